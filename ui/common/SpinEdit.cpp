/*
 * Builds a QSpinBox that lets any signed integer be typed and clamps it only when it is read or
 * fixed up. validate refuses only text that is not a number. fixup and Value clamp to the range.
 * Value reads the text itself, so it sees a typed number before the box commits it. Every text
 * change is passed on as Change.
 */
#include "common/SpinEdit.h"

#include <QLineEdit>
#include <algorithm>

namespace tavrolex {

TSpinEdit::TSpinEdit(int Min, int Max, int Step, QWidget* Parent) : QSpinBox(Parent) {
    setRange(Min, Max);
    setSingleStep(Step);
    // Text left out of range when editing ends is corrected to the nearest bound instead of being
    // reverted.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // The line edit's text changes on typing, stepping and setValue alike, so Change fires for all
    // three.
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Change);
}

int TSpinEdit::Value() const {
    bool ok = false;
    // A number too large for qlonglong fails the conversion and falls back to the committed value.
    const qlonglong typed = text().trimmed().toLongLong(&ok);
    if (!ok) return value();
    // For example, with a range of 0 to 100, typed "-7" reads as 0 and "500" reads as 100.
    return static_cast<int>(std::clamp<qlonglong>(typed, minimum(), maximum()));
}

QValidator::State TSpinEdit::validate(QString& Input, int&) const {
    const QString text = Input.trimmed();
    // An empty field or a lone sign is an unfinished number, so it must stay allowed or no
    // negative number could be typed.
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+")) return QValidator::Intermediate;
    bool ok = false;
    const qlonglong typed = text.toLongLong(&ok);
    if (!ok) return QValidator::Invalid;
    // An out-of-range number is Intermediate rather than Invalid, so the key is accepted and
    // clamping is left to fixup or Value.
    return typed >= minimum() && typed <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& Input) const {
    bool ok = false;
    const qlonglong typed = Input.trimmed().toLongLong(&ok);
    // Text that is not a number is left as it is for the correction mode to handle.
    if (ok) Input = QString::number(std::clamp<qlonglong>(typed, minimum(), maximum()));
}

}  // namespace tavrolex
