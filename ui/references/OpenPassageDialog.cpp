#include "references/OpenPassageDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "common/GradientButton.h"
#include "common/QtConversions.h"
#include "data/Books.h"
#include "references/LinkParser.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

const QString kPrompt = QStringLiteral("Введите название отрывка:");
constexpr int kHistoryMax = 15;

}  // namespace

TOpenForm::TOpenForm(const TLinkParser* Parser, QWidget* parent) : QDialog(parent), LinkParser(Parser) {
    setWindowTitle(QStringLiteral("Отрыть текст"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(286, 84);

    Label2 = new QLabel(kPrompt, this);
    QPalette blue = Label2->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label2->setPalette(blue);
    // Room up to the right edge: the text changes with every keystroke.
    Label2->setGeometry(8, 6, width() - 8, Label2->sizeHint().height());

    Edit1 = new QComboBox(this);
    Edit1->setEditable(true);
    Edit1->setInsertPolicy(QComboBox::NoInsert);
    Edit1->setGeometry(8, 24, 274, Edit1->sizeHint().height());
    connect(Edit1, &QComboBox::editTextChanged, this, &TOpenForm::Edit1Change);

    gbCancel = MakeGradientButton(QStringLiteral("Отмена"), this);
    gbCancel->setGeometry(117, 50, 79, 27);
    gbCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(gbCancel, &QPushButton::clicked, this, &QDialog::reject);
    gbOk = MakeGradientButton(QStringLiteral("Ok"), this);
    gbOk->setGeometry(199, 50, 79, 27);
    gbOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    gbOk->setEnabled(false);
    connect(gbOk, &QPushButton::clicked, this, &QDialog::accept);

    // Key preview: the form sees every key first, wherever the focus is.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

bool TOpenForm::Execute(int& Book, int& Chapter, int& Verse) {
    if (exec() != QDialog::Accepted) return false;
    if (FOpenVerse == 0) FOpenVerse = 1;
    if (FOpenChapter == 0) FOpenChapter = 1;
    Book = FOpenBook;
    Chapter = FOpenChapter;
    Verse = FOpenVerse;
    return true;
}

void TOpenForm::Edit1Change() {
    QString label = kPrompt;
    bool ok = false;
    const QString text = Edit1->currentText();
    if (!text.isEmpty()) {
        const std::string typed = Utf8ToCp1251(text.toUtf8().toStdString());
        FOpenBook = LinkParser ? LinkParser->Parse(typed, FOpenChapter, FOpenVerse) : 0;
        if (!LinkParser) FOpenChapter = FOpenVerse = 0;
        if (FOpenBook >= 1 && FOpenBook <= kBookCount) {
            label = Cp1251ToQString(BookNames[FOpenBook]);
            if (FOpenChapter > 0) {
                label += QStringLiteral(" %1").arg(FOpenChapter);
                if (FOpenVerse > 0) label += QStringLiteral(":%1").arg(FOpenVerse);
            }
            ok = true;
        }
    }
    Label2->setText(label);
    gbOk->setEnabled(ok);
}

void TOpenForm::FormShow() {
    Edit1->clearEditText();
    Edit1Change();
    Edit1->setFocus();
    gbOk->setEnabled(false);
    FOpenBook = FOpenChapter = FOpenVerse = 0;
}

void TOpenForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
    FormShow();
}

bool TOpenForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event))) return true;
    return QDialog::eventFilter(watched, event);
}

bool TOpenForm::FormKeyDown(QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Escape: reject(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (gbOk->isEnabled()) accept();
            return true;
        default: return false;
    }
}

void TOpenForm::done(int result) {
    // Every accepted text is kept, repeats too.
    if (result == QDialog::Accepted) {
        Edit1->insertItem(0, Edit1->currentText());
        if (Edit1->count() > kHistoryMax) Edit1->removeItem(kHistoryMax);
    }
    QDialog::done(result);
}

}  // namespace tavrolex
