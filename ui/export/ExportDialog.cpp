#include "export/ExportDialog.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>

#include "common/GradientButton.h"
#include "common/QtConversions.h"
#include "settings/IniFile.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

constexpr int kMinWidth = 150;
constexpr int kMaxWidth = 2000;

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
    font.setStretch(std::max<int>(QFont::ExtraCondensed, 100 * room / wide));
    while (QFontMetrics(font).horizontalAdvance(label->text()) > room && font.pixelSize() > 8)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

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
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QFileInfo info(files.first());
        if (!info.isDir() && !info.absoluteDir().exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1\nПуть не существует. Проверьте правильность пути.")
                                     .arg(QDir::toNativeSeparators(info.absolutePath())));
            return;
        }
    }
    QFileDialog::accept();  // asks before replacing an existing file
}

// ---------------------------------------------------------------- the export form

TExpForm::TExpForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Экспорт в файл"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(288, 72);

    Label2 = new QLabel(QStringLiteral("Максимальная ширина изображения:"), this);
    QPalette blue = Label2->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label2->setPalette(blue);
    Label2->setGeometry(7, 11, 188, 13);
    FitText(Label2);

    SpinEx1 = new QSpinBox(this);
    SpinEx1->setRange(kMinWidth, kMaxWidth);
    SpinEx1->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    SpinEx1->setGeometry(208, 8, 77, 21);

    gbCancel = DialogButton(QStringLiteral("Отмена"), QStyle::SP_DialogCancelButton, this);
    gbCancel->setGeometry(90, 38, 95, 27);
    connect(gbCancel, &QPushButton::clicked, this, &QDialog::reject);
    gbOk = DialogButton(QStringLiteral("Сохранить"), QStyle::SP_DialogSaveButton, this);
    gbOk->setGeometry(188, 38, 95, 27);
    connect(gbOk, &QPushButton::clicked, this, &TExpForm::gbOkClick);

    SavePictureDialog1 = new TSavePictureDialog(this);

    // Key preview: the form sees every key first, wherever the focus is.
    for (QWidget* child : findChildren<QWidget*>())
        if (child != SavePictureDialog1 && !SavePictureDialog1->isAncestorOf(child)) child->installEventFilter(this);
}

bool TExpForm::ExportImage(QWidget* Owner, TIniFile& Ini, int& MaxWidth, QString& FileName) {
    // Selected, not opened: reading must not create the section.
    Ini.SelectSection("Export");
    MaxWidth = Ini.ReadInteger("Width", 600);
    FileName = Cp1251ToQString(Ini.ReadString("FileName", ToCp1251(FileName)));

    TExpForm form(Owner);
    if (!FileName.isEmpty()) form.SavePictureDialog1->selectFile(FileName);
    form.SpinEx1->setValue(MaxWidth);
    if (form.exec() != QDialog::Accepted) return false;

    FileName = form.SavePictureDialog1->selectedFiles().value(0);
    MaxWidth = form.MaxWidth();
    Ini.OpenSection("Export");
    Ini.WriteInteger("Width", MaxWidth);
    Ini.WriteString("FileName", ToCp1251(FileName));
    return true;
}

int TExpForm::MaxWidth() {
    // A value typed but not yet committed counts, held to the bounds as the spin edit would.
    bool ok = false;
    const int typed = SpinEx1->cleanText().toInt(&ok);
    if (ok) SpinEx1->setValue(std::clamp(typed, kMinWidth, kMaxWidth));
    return SpinEx1->value();
}

void TExpForm::gbOkClick() {
    MaxWidth();
    if (SavePictureDialog1->exec() == QDialog::Accepted && !SavePictureDialog1->selectedFiles().isEmpty())
        done(QDialog::Accepted);
}

void TExpForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

bool TExpForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

bool TExpForm::FormKeyDown(QKeyEvent* key) {
    if (key->key() != Qt::Key_Escape) return false;
    reject();
    return true;
}

}  // namespace tavrolex
