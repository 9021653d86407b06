/*
 * Builds the About dialog and the link label it uses. TShellLink keeps a target string: hovering
 * toggles an underline, and a left-button release inside the label hands the target to the
 * desktop's URL handler. An empty target leaves it an inert plain label. The TAboutForm
 * constructor fills its labels from the given addresses, the program version and the release date,
 * and stacks them with bevels in one vertical layout. It then fixes the width and takes the height
 * the wrapped text needs. paintEvent draws the program icon in the space the caption margins leave
 * at the top left. ContactMailTarget builds the mailto target for the contact link.
 */
#include "dialogs/AboutBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "about/ProgramVersion.h"
#include "common/Icons.h"
#include "dialogs/AboutBoxDetails.h"

namespace tavrolex {

namespace {

// Used both in the product caption and as the subject of the contact mail.
const QString kProductName = QStringLiteral("Tavrolex Explorer");
const QColor kCaptionBlue(0x00, 0x00, 0xff);

// Set on the dialog, so every child label starts from this face and size unless it changes its own
// font.
QFont FormFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}

QFrame* Bevel(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Raised);
    return line;
}

// The blue is set through the palette's WindowText role, the colour QLabel draws its text with;
// the bold comes from the label's inherited font.
QLabel* CaptionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kCaptionBlue);
    label->setPalette(palette);
    return label;
}

// Russian credits of every source the data module is built from, with their licences.
QString CreditsHtml() {
    // Each item is UTF-8 rich text with its own links, converted with fromUtf8 below; the Credits
    // label must stay in rich-text mode for the links to work.
    const char* const items[] = {
        "Греческий текст: Nestle 1904 — общественное достояние. Леммы, номера Стронга, "
        "морфологические коды и английские пословные переводы — Nestle1904GBI (Tony Jurg) "
        "из MACULA Greek Linguistic Datasets (Clear Bible), "
        "<a href=\"https://creativecommons.org/licenses/by/4.0/\">CC BY 4.0</a>; "
        "морфологический анализ Ульрика Сандборга-Петерсена — CC0.",
        "Русский Синодальный перевод (1876) — общественное достояние; подготовка электронного "
        "текста — Clear Bible, <a href=\"https://creativecommons.org/licenses/by/4.0/\">CC BY 4.0</a>.",
        "Греческий словарь Стронга (1890), XML-издание Ульрика Петерсена — общественное достояние.",
        "Греко-английский лексикон Нового Завета Джеффри Додсона — общественное достояние (CC0).",
        "G. Abbott-Smith, «A Manual Greek Lexicon of the New Testament» (1922) — общественное достояние.",
        "Описание морфологических кодов Мориса Робинсона — общественное достояние.",
        "Таблицы нумерации стихов (Copenhagen Alliance) — "
        "<a href=\"https://creativecommons.org/licenses/by-sa/4.0/\">CC BY-SA 4.0</a>.",
        "Шрифт Nelko создан на основе шрифта Gentium Plus (SIL International) и распространяется "
        "по лицензии <a href=\"https://openfontlicense.org\">SIL Open Font License 1.1</a>.",
    };
    // A table rather than a list: rich-text lists indent too deeply for a narrow box.
    QString html = QStringLiteral("<b>Источники данных</b><table cellspacing=\"0\" cellpadding=\"1\">");
    // Each item becomes a row with a bullet cell and a text cell, so wrapped lines line up under
    // the text and not under the bullet.
    for (const char* item : items)
        html += QStringLiteral("<tr><td>•&nbsp;</td><td>") + QString::fromUtf8(item) + QStringLiteral("</td></tr>");
    return html + QStringLiteral("</table>");
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TShellLink::TShellLink(const QString& Caption, const QString& Target, const QString& Hint, QWidget* Parent)
    : QLabel(Caption, Parent), FTarget(Target) {
    // With no target the label keeps the default colour and cursor and gets no tooltip; the event
    // handlers below also check for an empty target, so it never underlines or opens anything.
    if (Target.isEmpty()) return;
    setToolTip(Hint);
    setCursor(Qt::PointingHandCursor);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, kCaptionBlue);
    setPalette(palette);
}

// Copies the current font and changes only the underline, so the inherited face and size are kept.
void TShellLink::SetUnderline(bool On) {
    QFont f = font();
    f.setUnderline(On);
    setFont(f);
}

void TShellLink::enterEvent(QEnterEvent* Event) {
    SetUnderline(!FTarget.isEmpty());
    QLabel::enterEvent(Event);
}

void TShellLink::leaveEvent(QEvent* Event) {
    SetUnderline(false);
    QLabel::leaveEvent(Event);
}

void TShellLink::mouseReleaseEvent(QMouseEvent* Event) {
    // Only a left-button release still inside the label opens the target, so pressing and dragging
    // off the label cancels the click.
    if (!FTarget.isEmpty() && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()))
        QDesktopServices::openUrl(QUrl(FTarget));
    QLabel::mouseReleaseEvent(Event);
}

TAboutAddresses ConfiguredAboutAddresses() {
    // QStringLiteral needs string literals, so both build settings must expand to quoted strings,
    // possibly empty.
    return {QStringLiteral(TAVROLEX_HOMEPAGE), QStringLiteral(TAVROLEX_CONTACT)};
}

// The address goes in the URL path and the product name in a subject query. FullyEncoded writes
// the space in the subject as %20 so a mail client can parse the target.
QString ContactMailTarget(const QString& Address) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(Address);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), kProductName);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// ---------------------------------------------------------------------------------------------

TAboutForm::TAboutForm(QWidget* Parent, const TAboutAddresses& Addresses) : QDialog(Parent) {
    setWindowTitle(QStringLiteral("О программе Tavrolex Explorer"));
    setFont(FormFont());
    setModal(true);

    // The version text comes back as std::string and is read as UTF-8.
    productLabel = CaptionLabel(kProductName + QLatin1Char(' ') + QString::fromStdString(FileVersionText()), this);
    dateLabel = CaptionLabel(QString::fromUtf8(about::kReleaseDate), this);
    noticeLabel = new QLabel(QStringLiteral("Греческий Новый Завет с подстрочным переводом"), this);
    // Where the program has no web page or contact address yet, the box says so rather than
    // offering a link that leads nowhere.
    const QString& homePage = Addresses.HomePage;
    // With no home page the caption says so and the target is empty, which turns the link into
    // plain text.
    homePageLink = new TShellLink(
        homePage.isEmpty() ? QStringLiteral("Домашней страницы у программы пока нет") : homePage, homePage,
        QStringLiteral("Посетить домашнюю страницу программы"), this);
    // The caption is fixed wording rather than the address itself; only the target carries the
    // address.
    contactLink = new TShellLink(Addresses.Contact.isEmpty() ? QStringLiteral("Адреса для писем у программы пока нет")
                                                            : QStringLiteral("E-mail для контактов"),
                                Addresses.Contact.isEmpty() ? QString() : ContactMailTarget(Addresses.Contact),
                                QStringLiteral("Написать автору письмо"), this);
    QString gloss = QStringLiteral("Русский подстрочник составлен проектом Tavrolex по Синодальному переводу "
                                   "(пословное сопоставление текстов)");
    // The home page is shown under the gloss credit only when there is one. The same empty-or-not
    // page is the target, so the credit is a link only when a page exists.
    if (!homePage.isEmpty()) gloss += QLatin1Char('\n') + homePage;
    glossCreditLink =
        new TShellLink(gloss, homePage, QStringLiteral("Посетить домашнюю страницу проекта Tavrolex"), this);
    glossCreditLink->setWordWrap(true);
    Licence = new QLabel(
        QStringLiteral("Tavrolex Explorer — свободная программа: её можно распространять и изменять на условиях "
                       "<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">GNU General Public License</a> "
                       "версии 3 или (по вашему выбору) любой более поздней версии. Программа распространяется "
                       "без каких-либо гарантий."),
        this);
    Licence->setWordWrap(true);
    Licence->setTextFormat(Qt::RichText);
    // Without this, clicking the licence link would only emit linkActivated and open nothing.
    Licence->setOpenExternalLinks(true);
    Credits = new QLabel(CreditsHtml(), this);
    Credits->setWordWrap(true);
    Credits->setTextFormat(Qt::RichText);
    Credits->setOpenExternalLinks(true);
    gbOk = new QPushButton(QStringLiteral("Ok"), this);
    gbOk->setDefault(true);
    // The fixed size and the style sheet keep the button's look independent of the platform style.
    gbOk->setFixedSize(79, 27);
    gbOk->setStyleSheet(QStringLiteral(
        "QPushButton { font-weight: bold; border: 1px solid palette(dark); border-radius: 2px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, stop:1 palette(button)); }"
        "QPushButton:pressed { background: palette(button); }"
        "QPushButton:focus { border: 1px solid palette(shadow); }"));
    // Accepting ends the modal run; the caller still owns and frees the form.
    connect(gbOk, &QPushButton::clicked, this, &QDialog::accept);

    // The icon is painted at (11, 11); the captions start right of it.
    auto* captions = new QVBoxLayout;
    // Added to the outer margins of 15 and 12, these place the captions at x 78 and y 15. The
    // 48-pixel icon at (11, 11) ends at x 59, so the captions start 19 pixels to its right.
    captions->setContentsMargins(78 - 15, 15 - 12, 0, 0);
    captions->setSpacing(6);
    captions->addWidget(productLabel);
    captions->addWidget(dateLabel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(gbOk);

    auto* layout = new QVBoxLayout(this);
    // The left margin of 15 is the base that the caption margins above are computed from; changing
    // it shifts the captions relative to the icon.
    layout->setContentsMargins(15, 12, 10, 8);
    layout->setSpacing(5);
    layout->addLayout(captions);
    layout->addSpacing(16);
    layout->addWidget(Bevel(this));
    layout->addWidget(noticeLabel);
    layout->addWidget(homePageLink);
    layout->addWidget(contactLink);
    layout->addWidget(Bevel(this));
    layout->addWidget(glossCreditLink);
    layout->addWidget(Bevel(this));
    layout->addWidget(Licence);
    layout->addWidget(Bevel(this));
    layout->addWidget(Credits);
    layout->addWidget(Bevel(this));
    layout->addLayout(buttons);

    // Wide enough for the credits to read as a column; as tall as they need.
    setFixedWidth(440);
    // The word-wrapped labels make the layout report a height for the width. If it reports none (a
    // non-positive value), the size hint's height is used instead.
    setFixedHeight(heightForWidth(440) > 0 ? heightForWidth(440) : sizeHint().height());
}

void TAboutForm::paintEvent(QPaintEvent* Event) {
    // The base paints first so the icon is drawn over the dialog's background and not under it.
    QDialog::paintEvent(Event);
    QPainter painter(this);
    // The rectangle must match the caption offsets set in the constructor, or the captions would
    // overlap the icon.
    ProgramIcon().paint(&painter, QRect(11, 11, 48, 48));
}

}  // namespace tavrolex
