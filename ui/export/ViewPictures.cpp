/*
 * Turns the interlinear view's current look into an export style and produces enhanced-metafile
 * bytes from it. One path makes a picture of a single word box for the clipboard copy; the other
 * lays the whole selection out to a maximum width and saves it to a file. Fonts are reduced to a
 * code page 1251 face name, a negative pixel height, weight, italic, underline and charset, and
 * colours are resolved to plain RGB values. AssignExportHooks connects both producers to the
 * view's hooks.
 */
#include "export/ViewPictures.h"

#include <QDir>
#include <QFontInfo>
#include <QSaveFile>

#include "common/ErrorBox.h"
#include "interlinear/GreekView.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Russian text and Nelko Greek are both code page 1251 bytes to the metafile's reader.
constexpr uint8_t kRussianCharSet = 204;

TColor ResolvedColor(TColor color) {
    const QColor c = ToQColor(color);
    // Red goes in the low byte, then green, then blue, so system colour codes become concrete
    // values: pure blue (0, 0, 255) packs to 0xFF0000.
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

void FillFont(const TViewFont& from, TExportFont& to) {
    const QFont& f = from.Font;
    to.Font.FaceName = Utf8ToCp1251(f.family().toUtf8().toStdString());
    // The pixel size the matched font really has, negated, in the Windows LOGFONT sense of a
    // character height; point-sized fonts are converted this way too.
    to.Font.Height = -QFontInfo(f).pixelSize();
    to.Font.Weight = f.weight();
    to.Font.Italic = f.italic();
    to.Font.Underline = f.underline();
    to.Font.CharSet = kRussianCharSet;
    to.Color = ResolvedColor(from.Color);
}

}  // namespace

TExportStyle ExportStyleOf(const TGreekView& View) {
    TExportStyle style;
    StyleFromLayout(View.Layout(), style);
    FillFont(View.GreekFont, style.GreekFont);
    FillFont(View.MnemFont, style.MnemFont);
    FillFont(View.Font, style.Font);
    style.GreekNumberColor = ResolvedColor(View.GreekNumberColor);
    return style;
}

std::string WordMetafile(const TGreekView& View, const TWordBox& Box) {
    return BoxMetafile(ExportBoxOf(View.Layout(), Box), ExportStyleOf(View));
}

void ExportSelection(const TGreekView& View, int MaxWidth, const QString& FileName) {
    int nextWidth = 0;
    // SelectedBoxes also fills nextWidth, which is handed on to PlanExport; an empty selection
    // returns without writing or reporting anything.
    const std::vector<TExportBox> boxes = SelectedBoxes(View.Layout(), nextWidth);
    if (boxes.empty()) return;
    const TExportStyle style = ExportStyleOf(View);
    const std::string emf = DrawExport(boxes, PlanExport(boxes, nextWidth, style, MaxWidth), style);
    // Written beside the target and renamed over it: a failed save leaves no partial picture.
    QSaveFile file(FileName);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(emf.data(), static_cast<qint64>(emf.size()));
        // commit replaces the target only when every byte was written; any failure falls through
        // to the report below.
        if (file.commit()) return;
    }
    // With no reporter installed, a failed save is silent.
    if (ErrorReporter)
        ErrorReporter(QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(FileName), file.errorString()));
}

void AssignExportHooks(TGreekView& View) {
    // The view is captured by reference, so this hook must not outlive the view.
    View.WordMetafile = [&View](const TWordBox& Box) { return WordMetafile(View, Box); };
    // The export hook takes its view as an argument instead of capturing one.
    View.ExportSelection = [](TGreekView& Sender, int MaxWidth, const QString& FileName) {
        ExportSelection(Sender, MaxWidth, FileName);
    };
}

}  // namespace tavrolex
