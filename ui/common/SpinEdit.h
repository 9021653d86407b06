#pragma once
#include <QSpinBox>

namespace tavrolex {

// A spin edit that lets any integer be typed and clamps it when read, rather than refusing keys.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    TSpinEdit(int Min, int Max, int Step, QWidget* Parent = nullptr);

    // The typed number clamped to the range; the last valid value while the text is no number.
    int Value() const;

    QValidator::State validate(QString& Input, int& Pos) const override;
    void fixup(QString& Input) const override;

signals:
    // The text changed: typed, stepped or set.
    void Change();
};

}  // namespace tavrolex
