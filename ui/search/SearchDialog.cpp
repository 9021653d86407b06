/*
 * Builds a three-tab search form and turns its input into a search request handed to the main
 * window. Ok and Enter both run gbOkClick, which passes the active tab's text in code page 1251
 * and the radio and list choices to MakeSearchRequest. The request then either ends silently,
 * reports a too-short text through OnMessage, or calls OnSearch, files the text in its box's
 * history and accepts. Greek reaches cbGreekText by three paths that all end as the box's letter
 * codes: key presses remapped in cbGreekTextKeyPress, letter buttons that send synthetic key
 * presses, and a validator that converts pasted or dropped Unicode.
 */
#include "search/SearchDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

#include "common/GradientButton.h"
#include "common/QtConversions.h"
#include "search/GreekKeyboard.h"
#include "search/RememberedTexts.h"
#include "search/SearchRequest.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Converts QString to code page 1251 through UTF-8; every text handed to the search and to the box
// histories goes this way.
std::string ToCp1251(const QString& text) { return Utf8ToCp1251(text.toUtf8().toStdString()); }

// The design's names, but for phi and chi, which it left at SButton29 and SButton30.
const char* const kLetterButtonNames[kGreekLetterCount] = {
    "sA", "sB", "sG", "sD", "sE", "sZ", "aH", "sF", "sI", "sK", "sL", "sM",
    "sN", "sQ", "sO", "sP", "sR", "sS", "sT", "sU", "sPh", "sCh", "sX", "sW"};

// The 24 letter buttons sit 8 per row in 3 rows; a 41-pixel step with 40-pixel buttons leaves a
// 1-pixel gap. Example: index 10 is column 2 of row 1, at x = 5 + 2 * 41 = 87 and y = 38 + 27 =
// 65.
constexpr int kLetterLeft = 5, kLetterTop = 38, kLetterStepX = 41, kLetterStepY = 27;
constexpr int kLetterWidth = 40, kLetterHeight = 26;
// The glyph pixmap size, also used as the buttons' icon size, so the glyph is not scaled.
constexpr int kGlyphWidth = 28, kGlyphHeight = 18;

// The picture behind a row of letter buttons.
QPixmap RowPicture(const QPalette& palette) {
    QPixmap picture(325, 25);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, picture.height());
    fill.setColorAt(0, palette.color(QPalette::Base));
    fill.setColorAt(1, palette.color(QPalette::Button).darker(108));
    p.setBrush(fill);
    p.setPen(palette.color(QPalette::Midlight));
    // Inset by half a pixel so the one-pixel outline falls on pixel centres and stays sharp under
    // antialiasing.
    p.drawRoundedRect(QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    return picture;
}

// The letter string drawn in the Greek font; transparent where the button face would be, so
// the row's picture shows through as it does around a flat button.
QPixmap LetterGlyph(const QString& letters, const QFont& greek) {
    QPixmap glyph(kGlyphWidth, kGlyphHeight);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setFont(greek);
    p.setPen(Qt::blue);
    p.drawText(glyph.rect(), Qt::AlignCenter | Qt::TextSingleLine, letters);
    return glyph;
}

// Text that reaches the Greek box other than by a key press (pasted, dropped) becomes the codes that
// typing it gives, so Greek copied from another program searches as typed Greek. What the keys type
// and the remembered texts are such codes already and stay as they are.
class TGreekTextValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& Input, int& Pos) const override {
        // The text before the caret is converted on its own, so the caret lands after the same
        // letters in the converted text.
        const QByteArray before = Input.left(Pos).toUtf8(), all = Input.toUtf8();
        Pos = static_cast<int>(UnicodeToSearchLetters(std::string_view(before.data(), before.size())).size());
        const std::string letters = UnicodeToSearchLetters(std::string_view(all.data(), all.size()));
        Input = QString::fromLatin1(letters.data(), static_cast<qsizetype>(letters.size()));
        // Nothing is refused; the input is only rewritten.
        return Acceptable;
    }
};

}  // namespace

TSearchForm::TSearchForm(QWidget* parent) : TFormDialog(parent) {
    FormCreate();
}

QFont TSearchForm::GreekFont() {
    QFont font(QStringLiteral("Nelko"));
    // Set in pixels, like the fixed glyph and button sizes it has to fit.
    font.setPixelSize(18);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void TSearchForm::FormCreate() {
    setWindowTitle(QStringLiteral("Поиск"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(346, 194);

    Pages = new QTabWidget(this);
    Pages->setGeometry(0, 0, 346, 151);
    TransPage = new QWidget;
    GreekPage = new QWidget;
    AdvPage = new QWidget;
    Pages->addTab(TransPage, QStringLiteral("Русский текст"));
    Pages->addTab(GreekPage, QStringLiteral("Греческий текст"));
    Pages->addTab(AdvPage, QStringLiteral("Дополнительно"));
    Pages->setCurrentWidget(TransPage);

    gbCancel = MakeGradientButton(QStringLiteral("Отмена"), this);
    gbCancel->setGeometry(161, 160, 88, 27);
    gbCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(gbCancel, &QPushButton::clicked, this, &QDialog::reject);
    gbOk = MakeGradientButton(QStringLiteral("Ok"), this);
    gbOk->setGeometry(251, 160, 88, 27);
    gbOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // Not connected to accept: the dialog closes only once gbOkClick has run a search.
    connect(gbOk, &QPushButton::clicked, this, &TSearchForm::gbOkClick);

    // Russian text.
    cbRusText = new QComboBox(TransPage);
    cbRusText->setEditable(true);
    cbRusText->setInsertPolicy(QComboBox::NoInsert);
    cbRusText->setGeometry(5, 5, 329, cbRusText->sizeHint().height());
    rgText = new QGroupBox(QStringLiteral(" Искать в: "), TransPage);
    rgText->setGeometry(5, 29, 329, 60);
    auto* rgLayout = new QVBoxLayout(rgText);
    rgLayout->setContentsMargins(8, 2, 8, 2);
    rgLayout->setSpacing(0);
    auto* rgGroup = new QButtonGroup(rgText);
    const QString rgCaptions[2] = {QStringLiteral("В Синодальном переводе"), QStringLiteral("В тексте подстрочника")};
    for (int i = 0; i < 2; ++i) {
        rgTextItems[i] = new QRadioButton(rgCaptions[i], rgText);
        // Button ids 0 and 1 match what rgTextIndex reports.
        rgGroup->addButton(rgTextItems[i], i);
        rgLayout->addWidget(rgTextItems[i]);
    }
    rgTextItems[0]->setChecked(true);

    // Greek text.
    const QFont greek = GreekFont();
    cbGreekText = new QComboBox(GreekPage);
    cbGreekText->setEditable(true);
    cbGreekText->setInsertPolicy(QComboBox::NoInsert);
    cbGreekText->setFont(greek);
    QPalette blue = cbGreekText->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    cbGreekText->setPalette(blue);
    // The Greek face is taller than the form's; the box still ends above the letter buttons.
    cbGreekText->setGeometry(5, 5, 329, std::min(cbGreekText->sizeHint().height(), kLetterTop - 5 - 2));
    // Parented to the box, so the validator is deleted with it.
    cbGreekText->setValidator(new TGreekTextValidator(cbGreekText));
    MakeLetterButtons(greek);

    // The lists of verses one side lacks.
    cbAdvanced = new QComboBox(AdvPage);
    cbAdvanced->addItems({QStringLiteral("Показать стихи, отсутствующие в греческом тексте"),
                          QStringLiteral("Показать стихи, отсутствующие в тексте перевода")});
    // No list is chosen at first; gbOkClick passes this -1 on until the reader picks one.
    cbAdvanced->setCurrentIndex(-1);
    cbAdvanced->setGeometry(5, 5, 329, cbAdvanced->sizeHint().height());
    morphologyNote = new QLabel(AdvPage);
    morphologyNote->setObjectName(QStringLiteral("morphologyNote"));
    morphologyNote->setText(QStringLiteral(
        "\nДля морфологического поиска используйте контекстное меню греческих слов в главном окне "
        "программы (нажмите на любое греческое слово правой кнопкой мыши и выберите \"Поиск\")."));
    morphologyNote->setWordWrap(true);
    morphologyNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    morphologyNote->setFixedHeight(71);
    morphologyNote->setAutoFillBackground(true);
    QPalette info = morphologyNote->palette();
    info.setColor(QPalette::Window, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::WindowText, info.color(QPalette::ToolTipText));
    morphologyNote->setPalette(info);
    auto* advLayout = new QVBoxLayout(AdvPage);
    advLayout->setContentsMargins(0, 0, 0, 0);
    advLayout->addStretch();
    advLayout->addWidget(morphologyNote);

    OnMessage = [this](const QString& text) {
        QMessageBox::information(this, QGuiApplication::applicationDisplayName(), text);
    };

    PreviewKeys();
}

void TSearchForm::MakeLetterButtons(const QFont& greek) {
    // The three row labels are created before the buttons, so the buttons, as later siblings, are
    // drawn over the pictures.
    const QPixmap row = RowPicture(palette());
    for (int i = 0; i < 3; ++i) {
        letterRows[i] = new QLabel(GreekPage);
        letterRows[i]->setObjectName(QStringLiteral("letterRow%1").arg(i + 1));
        letterRows[i]->setGeometry(6, kLetterTop + i * kLetterStepY, 325, 25);
        letterRows[i]->setScaledContents(true);
        letterRows[i]->setPixmap(row);
    }
    for (int tag = 1; tag <= kGreekLetterCount; ++tag) {
        auto* button = new QToolButton(GreekPage);
        const int index = tag - 1;
        button->setObjectName(QString::fromLatin1(kLetterButtonNames[index]));
        // Tags run 1..24 and are read back in BtnClick; GreekLetterStrings is indexed by the tag,
        // the name table and LetterButtons by tag - 1.
        button->setProperty("Tag", tag);
        button->setGeometry(kLetterLeft + (index % 8) * kLetterStepX, kLetterTop + (index / 8) * kLetterStepY,
                            kLetterWidth, kLetterHeight);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);  // the caret stays in the Greek text
        button->setIconSize(QSize(kGlyphWidth, kGlyphHeight));
        button->setIcon(QIcon(LetterGlyph(Cp1251ToQString(GreekLetterStrings[tag]), greek)));
        button->setToolTip(Cp1251ToQString(GreekLetterHint(tag)));
        // The button is captured so that BtnClick can read its tag.
        connect(button, &QToolButton::clicked, this, [this, button] { BtnClick(button); });
        LetterButtons[index] = button;
    }
}

// Any state other than the second radio button being checked counts as 0.
int TSearchForm::rgTextIndex() const { return rgTextItems[1]->isChecked() ? 1 : 0; }

void TSearchForm::BtnClick(QToolButton* Sender) {
    const char code = GreekLetterCode(Sender->property("Tag").toInt());
    if (!code) return;
    // Typed through the keyboard like any key, so it lands at the caret.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (code - 'a'), Qt::NoModifier, QString(QChar::fromLatin1(code)));
    // The code is already a box code, so the Greek keyboard mapping leaves it unchanged and it is
    // typed as it is.
    QApplication::sendEvent(cbGreekText, &key);
}

void TSearchForm::showEvent(QShowEvent* event) {
    TFormDialog::showEvent(event);
    QWidget* page = Pages->currentWidget();
    // The active tab carries over between showings, so the focus goes to that tab's input each
    // time.
    if (page == TransPage)
        cbRusText->setFocus();
    else if (page == GreekPage)
        cbGreekText->setFocus();
    else
        cbAdvanced->setFocus();
}

bool TSearchForm::FormKeyDown(QObject* Control, QKeyEvent* Key) {
    switch (Key->key()) {
        // Both keys are consumed; Enter runs gbOkClick, which closes the dialog only when a search
        // runs.
        case Qt::Key_Escape: reject(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: gbOkClick(); return true;
        default: break;
    }
    // Keys in an editable combo box arrive at its line edit, so the line edit is checked alongside
    // the box.
    const bool greekBox = Control == cbGreekText || Control == cbGreekText->lineEdit() || Control == cbAdvanced;
    // For other controls this returns false and the key goes on to its target.
    return greekBox && cbGreekTextKeyPress(Control, Key);
}

bool TSearchForm::cbGreekTextKeyPress(QObject* box, QKeyEvent* key) {
    // Only keys that type characters are mapped; Tab moves the focus and Delete edits. Pasting goes
    // on to the box, whose validator maps what is pasted.
    const QString typed = key->text();
    if (typed.isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
        key->key() == Qt::Key_Delete || key->matches(QKeySequence::Paste))
        return false;
    QString mapped;
    for (QChar c : typed) {
        // A Greek keyboard layout types Greek letters, which give their codes too.
        const char code = c.isSurrogate() ? 0 : GreekKeyForUnicode(c.unicode());
        if (code) mapped += QChar::fromLatin1(code);
    }
    // Nothing changed, so the original event goes on untouched.
    if (mapped == typed) return false;
    // Characters without a code are dropped; when none of them has one, the key is swallowed and
    // nothing is typed.
    if (!mapped.isEmpty()) {
        // What the box takes maps to itself, so this passes the filter unchanged.
        QKeyEvent replaced(QEvent::KeyPress, key->key(), Qt::NoModifier, mapped, key->isAutoRepeat());
        QApplication::sendEvent(box, &replaced);
    }
    return true;
}

void TSearchForm::gbOkClick() {
    // The Adv tab has no text box; it searches with an empty text and the list choice.
    TSearchPage page = TSearchPage::Adv;
    QComboBox* box = nullptr;
    if (Pages->currentWidget() == TransPage) {
        page = TSearchPage::Trans;
        box = cbRusText;
    } else if (Pages->currentWidget() == GreekPage) {
        page = TSearchPage::Greek;
        box = cbGreekText;
    }
    const TSearchRequest request =
        MakeSearchRequest(page, box ? ToCp1251(box->currentText()) : std::string(), rgTextIndex(),
                          cbAdvanced->currentIndex());
    switch (request.Kind) {
        // Nothing to search: the dialog stays open without a message.
        case TSearchRequest::Nothing: return;
        case TSearchRequest::TooShort:
            if (OnMessage) OnMessage(QStringLiteral("Одного символа недостаточно для поиска"));
            // The dialog stays open so that the text can be extended.
            return;
        case TSearchRequest::Run: break;
    }
    // OnSearch runs before the text is remembered and before the dialog closes.
    if (OnSearch) OnSearch(request.Method, request.Text, request.Greek);
    // Only the two text boxes keep histories.
    if (box) RememberText(box);
    accept();
}

std::vector<std::string> TSearchForm::BoxTexts(const QComboBox* Box) {
    std::vector<std::string> texts;
    texts.reserve(Box->count());
    for (int i = 0; i < Box->count(); ++i) texts.push_back(ToCp1251(Box->itemText(i)));
    return texts;
}

void TSearchForm::AppendBoxTexts(QComboBox* Box, const std::vector<std::string>& Texts) {
    // The list grows under the text: adding to an empty list must not pick its first item.
    const QString text = Box->currentText();
    const int index = Box->currentIndex();
    for (const std::string& item : Texts) Box->addItem(Cp1251ToQString(item));
    if (Box->currentIndex() != index) {
        // Adding the first item to an empty combo box selects it; this restores the previous
        // index, -1 included, and the typed text.
        Box->setCurrentIndex(index);
        Box->setEditText(text);
    }
}

void TSearchForm::RememberText(QComboBox* Box) {
    const QString text = Box->currentText();
    std::vector<std::string> items = BoxTexts(Box);
    // Qualified so that the namespace's RememberText on the list is called, not this static
    // member, which name lookup inside the class would find first.
    tavrolex::RememberText(items, ToCp1251(text));
    // clear also empties the edit text, so the text is set again after the list is rebuilt.
    Box->clear();
    AppendBoxTexts(Box, items);
    Box->setEditText(text);
}

}  // namespace tavrolex
