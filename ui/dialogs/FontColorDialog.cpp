#include "dialogs/FontColorDialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/ColorCombo.h"

namespace tavrolex {

int DialogPoints(const QFont& Font) {
    if (Font.pointSizeF() > 0) return static_cast<int>(std::lround(Font.pointSizeF()));
    return static_cast<int>(std::lround(Font.pixelSize() * 72.0 / 96.0));
}

namespace {

const char* const kColorNames[16] = {
    "Чёрный", "Тёмно-красный", "Зелёный", "Оливковый", "Тёмно-синий", "Фиолетовый", "Сине-зелёный", "Серый",
    "Серебристый", "Красный", "Салатовый", "Жёлтый", "Синий", "Фуксия", "Голубой", "Белый",
};

// The platform's font chooser set inside another dialog: Escape and its own closing belong to the
// dialog around it, which would otherwise keep an empty page.
class TEmbeddedFontChooser : public QFontDialog {
public:
    explicit TEmbeddedFontChooser(QDialog* Outer) : QFontDialog(Outer) {
        setWindowFlags(Qt::Widget);
        setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        connect(this, &QDialog::accepted, Outer, &QDialog::accept);
        connect(this, &QDialog::rejected, Outer, &QDialog::reject);
    }

protected:
    void keyPressEvent(QKeyEvent* Event) override {
        if (Event->key() == Qt::Key_Escape) {
            Event->ignore();  // on to the dialog around
            return;
        }
        QFontDialog::keyPressEvent(Event);
    }
};

// The font dialog of the platform with the font colour added below it.
class TFontColorDialog : public QDialog {
public:
    TFontColorDialog(const TViewFont& Initial, QWidget* Parent) : QDialog(Parent) {
        setWindowTitle(QStringLiteral("Шрифт"));
        auto* layout = new QVBoxLayout(this);
        FFonts = new TEmbeddedFontChooser(this);
        FInitialFamily = Initial.Font.family();
        // A face this system lacks cannot be listed: the chooser shows the face that stands in for
        // it, at the configured size, and a line above says so.
        QFont shown = Initial.Font;
        if (!QFontDatabase::hasFamily(FInitialFamily)) {
            const QString substitute = QFontInfo(Initial.Font).family();
            shown.setFamily(substitute);
            FSubstitute = new QLabel(QStringLiteral("Шрифта «%1» в системе нет: текст рисуется шрифтом «%2», %3 пт.")
                                        .arg(FInitialFamily, substitute)
                                        .arg(DialogPoints(Initial.Font)),
                                    this);
            FSubstitute->setWordWrap(true);
            layout->addWidget(FSubstitute);
        }
        // The chooser lists styles by name ("Book", "Regular"); without one it would take the first.
        if (shown.styleName().isEmpty()) shown.setStyleName(QFontInfo(shown).styleName());
        FFonts->setCurrentFont(shown);
        FShownFamily = FFonts->currentFont().family();
        layout->addWidget(FFonts);

        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Цвет:"), this));
        FColors = new QComboBox(this);
        const int known = ColorChoiceIndex(Initial.Color);
        if (known < 0) AddColor(ToQColor(Initial.Color), QStringLiteral("Текущий"), Initial.Color);
        for (int i = 0; i < 16; ++i)
            AddColor(ToQColor(ColorChoices[i]), QString::fromUtf8(kColorNames[i]), ColorChoices[i]);
        FColors->setCurrentIndex(known < 0 ? 0 : known);
        row->addWidget(FColors, 1);
        layout->addLayout(row);

        auto* buttons = new QDialogButtonBox(this);
        buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
        buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }

    TViewFont Chosen() const {
        QFont font = FFonts->currentFont();
        // A face this system lacks shows as a stand-in; unless the reader picked another, keep it.
        if (font.family() == FShownFamily && font.family() != FInitialFamily) {
            font.setFamily(FInitialFamily);
            font.setStyleName(QString());  // a style name of the stand-in; weight and slant remain
        }
        return {font, FColors->currentData().value<int>()};
    }

private:
    void AddColor(const QColor& color, const QString& name, TColor value) {
        QPixmap swatch(16, 12);
        swatch.fill(color);
        QPainter(&swatch).drawRect(0, 0, 15, 11);
        FColors->addItem(QIcon(swatch), name, QVariant::fromValue<int>(value));
    }

    QFontDialog* FFonts;
    QComboBox* FColors;
    QLabel* FSubstitute = nullptr;
    QString FInitialFamily, FShownFamily;
};

}  // namespace

bool ExecuteFontDialog(QWidget* Parent, TViewFont& Font) {
    TFontColorDialog dialog(Font, Parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont previous = Font.Font;
    Font = dialog.Chosen();
    // The dialog's font is in points; keep the style strategy the view asked for.
    Font.Font.setStyleStrategy(previous.styleStrategy());
    return true;
}

bool ExecuteColorDialog(QWidget* Parent, TColor& Color) {
    QColorDialog dialog(ToQColor(Color), Parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    Color = FromQColor(dialog.selectedColor());
    return true;
}

}  // namespace tavrolex
