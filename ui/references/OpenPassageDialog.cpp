/*
 * Lets the reader type a passage reference, resolves it with the link parser on every edit, and
 * returns the place on acceptance. The combo box's edit signal drives PassageEditChange, which
 * stores the parse in FOpenPlace, rewrites the label and enables Ok only for a book in
 * 1..kBookCount. Each show clears the text and the stored place first. Acceptance goes through
 * done, by the Ok button or by Enter while Ok is enabled. done files the text at the top of the
 * history, and Execute then fills in chapter and verse 1 where they are missing.
 */
#include "references/OpenPassageDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "common/GradientButton.h"
#include "common/QtConversions.h"
#include "data/Books.h"
#include "references/LinkParser.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

const QString kPrompt = QStringLiteral("Введите название отрывка:");
// The most accepted texts the drop-down keeps; done removes the item at this index, the sixteenth,
// whenever an insert pushes the count past it.
constexpr int kHistoryMax = 15;

}  // namespace

TOpenForm::TOpenForm(const TLinkParser* Parser, QWidget* parent) : TFormDialog(parent), LinkParser(Parser) {
    setWindowTitle(QStringLiteral("Открыть текст"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(286, 84);

    passageLabel = new QLabel(kPrompt, this);
    passageLabel->setObjectName(QStringLiteral("passageLabel"));
    QPalette blue = passageLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    passageLabel->setPalette(blue);
    // Room up to the right edge: the text changes with every keystroke.
    passageLabel->setGeometry(8, 6, width() - 8, passageLabel->sizeHint().height());

    passageEdit = new QComboBox(this);
    passageEdit->setObjectName(QStringLiteral("passageEdit"));
    passageEdit->setEditable(true);
    // Enter must not add the typed text by itself; done keeps the history, so that only accepted
    // texts enter it.
    passageEdit->setInsertPolicy(QComboBox::NoInsert);
    passageEdit->setGeometry(8, 24, 274, passageEdit->sizeHint().height());
    connect(passageEdit, &QComboBox::editTextChanged, this, &TOpenForm::PassageEditChange);

    gbCancel = MakeGradientButton(QStringLiteral("Отмена"), this);
    gbCancel->setGeometry(117, 50, 79, 27);
    gbCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(gbCancel, &QPushButton::clicked, this, &QDialog::reject);
    gbOk = MakeGradientButton(QStringLiteral("Ok"), this);
    gbOk->setGeometry(199, 50, 79, 27);
    gbOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    gbOk->setEnabled(false);
    connect(gbOk, &QPushButton::clicked, this, &QDialog::accept);

    PreviewKeys();
}

std::optional<TPlace> TOpenForm::Execute() {
    if (exec() != QDialog::Accepted) return std::nullopt;
    // Example: a reference with only a book parses with chapter and verse 0 and opens as chapter
    // 1, verse 1 of that book.
    if (FOpenPlace.Verse == 0) FOpenPlace.Verse = 1;
    if (FOpenPlace.Chapter == 0) FOpenPlace.Chapter = 1;
    return FOpenPlace;
}

void TOpenForm::PassageEditChange() {
    QString label = kPrompt;
    bool ok = false;
    const QString text = passageEdit->currentText();
    if (!text.isEmpty()) {
        const std::string typed = Utf8ToCp1251(text.toUtf8().toStdString());
        // The parser takes code page 1251 text; without a parser a default TPlace is stored.
        FOpenPlace = LinkParser ? LinkParser->Parse(typed) : TPlace();
        const TPlace& place = FOpenPlace;
        if (place.Book >= 1 && place.Book <= kBookCount) {
            label = Cp1251ToQString(BookNames[place.Book]);
            if (place.Chapter > 0) {
                // Example: chapter 5 and verse 3 make the label the book's name followed by "
                // 5:3"; a verse without a chapter is not shown.
                label += QStringLiteral(" %1").arg(place.Chapter);
                if (place.Verse > 0) label += QStringLiteral(":%1").arg(place.Verse);
            }
            ok = true;
        }
    }
    passageLabel->setText(label);
    gbOk->setEnabled(ok);
}

void TOpenForm::FormShow() {
    passageEdit->clearEditText();
    PassageEditChange();
    passageEdit->setFocus();
    gbOk->setEnabled(false);
    FOpenPlace = TPlace();
}

void TOpenForm::showEvent(QShowEvent* event) {
    TFormDialog::showEvent(event);
    // Runs on every show, so each opening starts with an empty text, a disabled Ok and no stored
    // place.
    FormShow();
}

bool TOpenForm::FormKeyDown(QObject* Control, QKeyEvent* Key) {
    switch (Key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter opens only a recognised passage, but the key is consumed either way and never
            // reaches the base handler.
            if (gbOk->isEnabled()) accept();
            return true;
        default: return TFormDialog::FormKeyDown(Control, Key);
    }
}

void TOpenForm::done(int result) {
    // Every accepted text is kept, repeats too.
    if (result == QDialog::Accepted) {
        // Every close passes through here, from the Ok button and from Enter alike; a rejected
        // close records nothing.
        passageEdit->insertItem(0, passageEdit->currentText());
        if (passageEdit->count() > kHistoryMax) passageEdit->removeItem(kHistoryMax);
    }
    QDialog::done(result);
}

}  // namespace tavrolex
