/*
 * Turns the settings' colour values and code page 1251 byte strings into Qt's types. ToQColor
 * treats a value whose top byte is 0xFF as a system colour index and reads it from the application
 * palette when called, so a palette change shows on the next call; any other value is a packed
 * RGB. Cp1251ToQString decodes byte by byte through the shared code page table.
 */
#include "common/QtConversions.h"

#include <QGuiApplication>
#include <QPalette>

#include "text/CodePage1251.h"

namespace tavrolex {

QColor ToQColor(TColor color) {
    const auto value = static_cast<uint32_t>(color);
    // Only a top byte of exactly 0xFF marks a system colour; any other top byte is ignored and the
    // low three bytes are read as RGB.
    if ((value & 0xFF000000u) == 0xFF000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (value & 0xFF) {
            case 0x05: return palette.color(QPalette::Base);             // window
            case 0x08: return palette.color(QPalette::Text);             // window text
            case 0x0D: return palette.color(QPalette::Highlight);
            case 0x0E: return palette.color(QPalette::HighlightedText);
            case 0x0F: return palette.color(QPalette::Button);           // button face
            case 0x12: return palette.color(QPalette::ButtonText);
            case 0x17: return palette.color(QPalette::ToolTipText);      // info text
            case 0x18: return palette.color(QPalette::ToolTipBase);      // info background
            // System indexes without a case of their own fall back to the window text colour
            // rather than failing.
            default: return palette.color(QPalette::WindowText);
        }
    }
    // Red sits in the lowest byte. For example, 0x00336699 gives red 0x99, green 0x66 and blue
    // 0x33.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QString Cp1251ToQString(std::string_view bytes) {
    // Each byte yields exactly one UTF-16 unit, so the length is known ahead and every slot is
    // written below; the uninitialized buffer is never read unfilled. Empty input gives an empty
    // string.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) *out++ = QChar(static_cast<char16_t>(Cp1251ToUnicode(static_cast<uint8_t>(c))));
    return text;
}

}  // namespace tavrolex
