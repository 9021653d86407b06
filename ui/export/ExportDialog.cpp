/*
 * Builds the export form, which asks for a maximum picture width and a target file, and the
 * non-native save dialog it uses. ExportImage reads both values from the "Export" settings
 * section, runs the form modally and writes the confirmed values back only on acceptance. The Save
 * button first commits any typed width through MaxWidth and then runs the save dialog. That
 * dialog's accept refuses a path whose folder does not exist, and only an accepted file dialog
 * closes the form with Accepted. FitText shrinks the width label when the face actually used
 * renders wider than the label's fixed geometry.
 */
#include "export/ExportDialog.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

#include "common/GradientButton.h"
#include "common/QtConversions.h"
#include "settings/IniFile.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Bounds of the width spin box; MaxWidth clamps typed text to the same pair, so 5000 becomes 2000
// and 40 becomes 150.
constexpr int kMinWidth = 150;
constexpr int kMaxWidth = 2000;

// Appends a black enabled-text rule to the gradient button's existing style sheet, bolds its font
// and takes the icon from the parent's style, so parent must not be null.
QPushButton* DialogButton(const QString& caption, QStyle::StandardPixmap glyph, QWidget* parent) {
    QPushButton* b = MakeGradientButton(caption, parent);
    b->setStyleSheet(b->styleSheet() + QStringLiteral("QPushButton:enabled { color: black; }"));
    QFont bold = b->font();
    bold.setBold(true);
    b->setFont(bold);
    b->setIcon(parent->style()->standardIcon(glyph));
    return b;
}

// Without Tahoma the fallback face is wider: the label is narrowed, then made smaller, until its
// text fits the room the form gives it.
void FitText(QLabel* label) {
    QFont font = label->font();
    const int room = label->width();
    const int wide = QFontMetrics(font).horizontalAdvance(label->text());
    if (wide <= room) return;
    // The stretch narrows in proportion to the overflow, floored at ExtraCondensed: room 188 and
    // text 235 give 100 * 188 / 235 = 80 percent. The pixel size then drops one at a time until
    // the text fits or the size reaches 8.
    font.setStretch(std::max<int>(QFont::ExtraCondensed, 100 * room / wide));
    while (QFontMetrics(font).horizontalAdvance(label->text()) > room && font.pixelSize() > 8)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

// The settings store names as code page 1251 bytes; the QString goes through UTF-8 on the way
// there.
std::string ToCp1251(const QString& text) { return Utf8ToCp1251(text.toUtf8().toStdString()); }

}  // namespace

// ---------------------------------------------------------------- the file dialog

TSavePictureDialog::TSavePictureDialog(QWidget* parent) : QFileDialog(parent) {
    setWindowTitle(QStringLiteral("Сохранить как"));
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(QStringLiteral("emf"));
    setNameFilter(QStringLiteral("Enhanced Metafiles (*.emf)"));
    // Our own dialog on every desktop, so that the folder check below always runs.
    setOption(QFileDialog::DontUseNativeDialog);
}

void TSavePictureDialog::accept() {
    // Only the first selected name is checked, and a selected directory is passed on to the base
    // dialog unchecked.
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QFileInfo info(files.first());
        if (!info.isDir() && !info.absoluteDir().exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1\nПуть не существует. Проверьте правильность пути.")
                                     .arg(QDir::toNativeSeparators(info.absolutePath())));
            // Returning without the base accept keeps the dialog open, so the path can be
            // corrected.
            return;
        }
    }
    QFileDialog::accept();  // asks before replacing an existing file
}

// ---------------------------------------------------------------- the export form

TExpForm::TExpForm(QWidget* parent) : TFormDialog(parent) {
    setWindowTitle(QStringLiteral("Экспорт в файл"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    // The geometries below are absolute pixels inside this fixed 288 by 72 client area.
    setFixedSize(288, 72);

    widthLabel = new QLabel(QStringLiteral("Максимальная ширина изображения:"), this);
    widthLabel->setObjectName(QStringLiteral("widthLabel"));
    QPalette blue = widthLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    widthLabel->setPalette(blue);
    widthLabel->setGeometry(7, 11, 188, 13);
    // Must follow setGeometry, because FitText measures against the label's current width.
    FitText(widthLabel);

    widthEdit = new QSpinBox(this);
    widthEdit->setObjectName(QStringLiteral("widthEdit"));
    widthEdit->setRange(kMinWidth, kMaxWidth);
    // An out-of-range entry snaps to the nearer bound instead of reverting to the previous value.
    widthEdit->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    widthEdit->setGeometry(208, 8, 77, 21);

    gbCancel = DialogButton(QStringLiteral("Отмена"), QStyle::SP_DialogCancelButton, this);
    gbCancel->setGeometry(90, 38, 95, 27);
    connect(gbCancel, &QPushButton::clicked, this, &QDialog::reject);
    gbOk = DialogButton(QStringLiteral("Сохранить"), QStyle::SP_DialogSaveButton, this);
    gbOk->setGeometry(188, 38, 95, 27);
    // Save does not close the form itself; gbOkClick must first get a file from the save dialog.
    connect(gbOk, &QPushButton::clicked, this, &TExpForm::gbOkClick);

    // Made once per form and reused, so ExportImage can preselect the remembered file before the
    // form is shown.
    saveDialog = new TSavePictureDialog(this);
    // The file dialog, a window of its own, keeps its keys.
    PreviewKeys(saveDialog);
}

bool TExpForm::ExportImage(QWidget* Owner, TIniFile& Ini, int& MaxWidth, QString& FileName) {
    // Selected, not opened: reading must not create the section.
    Ini.SelectSection("Export");
    // The in/out arguments are overwritten with the stored values; the caller's FileName serves
    // only as the fallback when the settings have none.
    MaxWidth = Ini.ReadInteger("Width", 600);
    FileName = Cp1251ToQString(Ini.ReadString("FileName", ToCp1251(FileName)));

    TExpForm form(Owner);
    if (!FileName.isEmpty()) form.saveDialog->selectFile(FileName);
    // setValue clamps to 150 .. 2000, so a stored width of 50 is shown as 150.
    form.widthEdit->setValue(MaxWidth);
    // On cancel nothing is written, and MaxWidth and FileName keep the values just read from the
    // settings.
    if (form.exec() != QDialog::Accepted) return false;

    // gbOkClick accepts the form only with a non-empty selection, so element 0 is the chosen file.
    FileName = form.saveDialog->selectedFiles().value(0);
    MaxWidth = form.MaxWidth();
    // The section is opened only once the export is confirmed, so a cancelled export leaves no new
    // section behind.
    Ini.OpenSection("Export");
    Ini.WriteInteger("Width", MaxWidth);
    Ini.WriteString("FileName", ToCp1251(FileName));
    return true;
}

int TExpForm::MaxWidth() {
    // A value typed but not yet committed counts, held to the bounds as the spin edit would.
    bool ok = false;
    // cleanText drops any prefix, suffix and surrounding spaces; text that is empty or not a whole
    // number leaves the committed value unchanged.
    const int typed = widthEdit->cleanText().toInt(&ok);
    if (ok) widthEdit->setValue(std::clamp(typed, kMinWidth, kMaxWidth));
    return widthEdit->value();
}

void TExpForm::gbOkClick() {
    // Commits and clamps the typed width now, so the spin box shows the value ExportImage will
    // read while the file dialog is open.
    MaxWidth();
    // A cancelled or empty file choice leaves the form open for another try.
    if (saveDialog->exec() == QDialog::Accepted && !saveDialog->selectedFiles().isEmpty())
        done(QDialog::Accepted);
}

}  // namespace tavrolex
