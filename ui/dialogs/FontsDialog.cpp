/*
 * Builds the fonts and colours dialog with three tabbed pages and keeps every edit local until the
 * dialog is accepted. FormCreate copies the main view's settings into a private TGreekView that
 * reads its own TTextModule. It copies the two main panels' fonts into the markup previews and the
 * four shared colour globals into FColors. Handlers change only the preview, the preview panels
 * and FColors. While a search or word preview is rebuilt, TColorsInstalled puts FColors into the
 * globals and afterwards restores them. On acceptance, done calls FormClose, which copies
 * everything back to the targets, installs the colours, runs the view's last search again and
 * calls Refresh.
 */
#include "dialogs/FontsDialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ErrorBox.h"
#include "common/GradientButton.h"
#include "dialogs/FontColorDialog.h"
#include "interlinear/GreekView.h"
#include "search/SearchColors.h"
#include "search/SearchTypes.h"
#include "settings/PreviewWords.h"
#include "text/CodePage1251.h"

namespace tavrolex {

namespace {

// The previews search for all forms of a lemma found in at most one page of verses.
constexpr int kSearchPreviewVerses = kResultsPerPage;
constexpr int kPreviewRightMargin = 110;

// Tahoma 8 pt; where it is missing a condensed face keeps the captions clear of their controls.
QFont FormFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    // 8 points at 96 dpi is 8 * 96 / 72 = 10.67 pixels, rounded to 11. A pixel size does not grow
    // with the screen's dpi, so text stays the same size in the hard-coded geometry below.
    font.setPixelSize(11);
    return font;
}

// Installs a set of shared colours for the lifetime of the guard, then puts the previous back.
class TColorsInstalled {
public:
    // The current globals are captured before Install overwrites them, so the destructor can put
    // them back.
    explicit TColorsInstalled(const TSharedColors& colors) : FPrevious(TSharedColors::Current()) { colors.Install(); }
    ~TColorsInstalled() {
        FPrevious.Install();
        // RebuildHighlightTag runs after the restore, so it works from the previous colours again.
        RebuildHighlightTag();
    }
    // Copying is deleted so the previous colours are put back exactly once.
    TColorsInstalled(const TColorsInstalled&) = delete;
    TColorsInstalled& operator=(const TColorsInstalled&) = delete;

private:
    TSharedColors FPrevious;
};

// These defaults hold only where CopyPanelFont does not overwrite them later, that is, when the
// matching main panel is missing.
void InitPreview(TTextView* view, const TSettingsTargets& targets) {
    view->SetDefFontName("Verdana");
    view->SetDefFontSize(10);
    view->SetDefFontColor(clBlack);
    view->SetHighlightLinks(false);
    view->SetScrollBars(ssVertical);
    view->onFontChange = targets.FontChange;
}

// Copies only name, size and colour. FormCreate uses it from the main panels to the previews, and
// FormClose uses it back.
void CopyPanelFont(const TTextView& source, TTextView& target) {
    target.SetDefFontName(source.DefFontName());
    target.SetDefFontSize(source.DefFontSize());
    target.SetDefFontColor(source.DefFontColor());
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TSharedColors TSharedColors::Current() {
    return {SearchStatusColor, SearchHighlightColor, WordGreekColor, WordMnemColor};
}

// Writes the globals that the previews and the main window's markup read. Until this runs, a
// change made in the dialog is visible to nothing else.
void TSharedColors::Install() const {
    SearchStatusColor = SearchStatus;
    SearchHighlightColor = SearchHighlight;
    WordGreekColor = WordGreek;
    WordMnemColor = WordMnem;
}

// Used in both directions. It does not call FontsChanged, so FormCreate and FormClose call it
// afterwards. Of GreekFont only the colour is copied, and the size goes through SetGreekSize.
void CopyViewSettings(const TGreekView& Source, TGreekView& Target) {
    Target.SetMarginColor(Source.MarginColor());
    Target.Font = Source.Font;
    Target.MarginFont = Source.MarginFont;
    Target.MnemFont = Source.MnemFont;
    Target.Interval = Source.Interval;
    Target.GreekFont.Color = Source.GreekFont.Color;
    Target.GreekNumberColor = Source.GreekNumberColor;
    Target.SetGreekSize(Source.GreekSize());
    Target.CurrentVerseColor = Source.CurrentVerseColor;
}

// ---------------------------------------------------------------------------------------------

TSettings::TSettings(const TSettingsTargets& Targets, QWidget* Parent) : TFormDialog(Parent), FTargets(Targets) {
    // Every handler checks these for emptiness, so clearing one makes its buttons do nothing
    // instead of failing.
    ChooseFont = [this](TViewFont& font) { return ExecuteFontDialog(this, font); };
    ChooseColor = [this](TColor& color) { return ExecuteColorDialog(this, color); };
    FormCreate();
}

// Members and Qt children are destroyed only after this body has run, so the module outlives the
// preview solely because the preview is deleted here.
TSettings::~TSettings() {
    // The preview reads the module until it is gone.
    delete FPreview;
}

QLabel* TSettings::Caption(const QString& Text, int X, int Y, QWidget* Page) {
    auto* label = new QLabel(Text, Page);
    label->move(X, Y);
    label->adjustSize();
    return label;
}

void TSettings::BuildGreekPage() {
    tsGreek = new QWidget;
    tsGreek->setObjectName(QStringLiteral("tsGreek"));
    pages->addTab(tsGreek, QStringLiteral("Подстрочник"));
    greekPreviewPanel = new QWidget(tsGreek);
    greekPreviewPanel->setGeometry(0, 0, 479, 223);
    auto* fill = new QVBoxLayout(greekPreviewPanel);
    fill->setContentsMargins(0, 0, 0, 0);

    FPreview = new TGreekView(greekPreviewPanel);
    FPreview->SetInteractive(false);
    FPreview->setFocusPolicy(Qt::StrongFocus);
    fill->addWidget(FPreview);
    // RebuildSearchPreview runs its search on this preview, and the result comes back through this
    // callback into htmlSearch.
    FPreview->OnSearchComplete = [this](const TSearchResult& r, bool open) { SearchComplete(r, open); };
    FPreview->SetRightMargin(kPreviewRightMargin);

    // With autoDefault off, a focused "..." button does not become the dialog's default button for
    // Enter.
    auto button = [this](const QString& caption, int x, int y, int w, int h) {
        auto* b = new QPushButton(caption, tsGreek);
        b->setGeometry(x, y, w, h);
        b->setAutoDefault(false);
        return b;
    };
    seGreekFSize = new TSpinEdit(5, 200, 1, tsGreek);
    seGreekFSize->setGeometry(140, 229, 78, 21);
    Caption(QStringLiteral("Размер шрифта:"), 11, 233, tsGreek);
    cbGreekTxt = new TColorCombo(tsGreek);
    cbGreekTxt->setGeometry(140, 252, 38, 22);
    cbGreekNum = new TColorCombo(tsGreek);
    cbGreekNum->setGeometry(180, 252, 38, 22);
    Caption(QStringLiteral("Цвет текста и номеров:"), 11, 256, tsGreek);
    currentVerseColorButton = button(QStringLiteral("..."), 140, 276, 78, 22);
    Caption(QStringLiteral("Цвет текущего стиха:"), 11, 280, tsGreek);
    btMarginColor = button(QStringLiteral("..."), 140, 299, 78, 22);
    Caption(QStringLiteral("Цвет поля:"), 12, 303, tsGreek);

    seInterval = new TSpinEdit(20, 500, 5, tsGreek);
    seInterval->setGeometry(408, 229, 64, 21);
    Caption(QStringLiteral("Межстрочный интервал, %:"), 248, 233, tsGreek);
    btMnemFont = button(QStringLiteral("..."), 408, 252, 64, 22);
    Caption(QStringLiteral("Шрифт морфологии:"), 248, 256, tsGreek);
    btTransFont = button(QStringLiteral("..."), 408, 276, 64, 22);
    Caption(QStringLiteral("Шрифт подстрочника:"), 248, 280, tsGreek);
    btMarginFont = button(QStringLiteral("..."), 408, 299, 64, 22);
    Caption(QStringLiteral("Шрифт сноски:"), 248, 303, tsGreek);

    connect(seGreekFSize, &TSpinEdit::Change, this, &TSettings::GreekFSizeChange);
    // Both combos go to one handler, which reads both, so it does not matter which combo changed.
    connect(cbGreekTxt, &QComboBox::currentIndexChanged, this, &TSettings::greekColorChange);
    connect(cbGreekNum, &QComboBox::currentIndexChanged, this, &TSettings::greekColorChange);
    connect(seInterval, &TSpinEdit::Change, this, &TSettings::seIntervalChange);
    connect(btMnemFont, &QPushButton::clicked, this, &TSettings::btMnemFontClick);
    connect(btTransFont, &QPushButton::clicked, this, &TSettings::btTransFontClick);
    connect(btMarginFont, &QPushButton::clicked, this, &TSettings::btMarginFontClick);
    connect(btMarginColor, &QPushButton::clicked, this, &TSettings::btMarginColorClick);
    connect(currentVerseColorButton, &QPushButton::clicked, this, &TSettings::CurrentVerseColorClick);
}

// The returned tuple is unpacked with std::tie in FormCreate, in the TPanelPage order: page,
// panel, preview, first combo, second combo, button.
TSettings::TPanelPage TSettings::BuildPanelPage(const QString& Title, const QString& FirstColor,
                                                const QString& SecondColor, void (TSettings::*ColorChange)(),
                                                void (TSettings::*FontClick)()) {
    auto* page = new QWidget;
    pages->addTab(page, Title);
    auto* panel = new QFrame(page);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(0, 0, 479, 270);
    auto* fill = new QVBoxLayout(panel);
    fill->setContentsMargins(1, 1, 1, 1);
    auto* preview = new TTextView(panel);
    fill->addWidget(preview);
    InitPreview(preview, FTargets);

    auto* first = new TColorCombo(page);
    first->setGeometry(130, 276, 64, 22);
    Caption(FirstColor, 11, 280, page);
    auto* second = new TColorCombo(page);
    second->setGeometry(130, 300, 64, 22);
    Caption(SecondColor, 11, 304, page);
    auto* font = new QPushButton(QStringLiteral("..."), page);
    font->setGeometry(408, 300, 64, 22);
    font->setAutoDefault(false);
    Caption(QStringLiteral("Базовый шрифт:"), 305, 304, page);

    // The combos and button connect through member-function pointers, so the search and word pages
    // share this one builder.
    connect(first, &QComboBox::currentIndexChanged, this, ColorChange);
    connect(second, &QComboBox::currentIndexChanged, this, ColorChange);
    connect(font, &QPushButton::clicked, this, FontClick);
    return {page, panel, preview, first, second, font};
}

// The order matters. The pages are built first, then the module is opened for the preview. The
// preview is laid out and copied from the main view, the controls are filled, and only then are
// the markup previews built.
void TSettings::FormCreate() {
    setWindowTitle(QStringLiteral("Выбор шрифтов"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(FormFont());
    setFixedSize(487, 397);

    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    pages->setGeometry(0, 0, 487, 354);
    BuildGreekPage();
    std::tie(searchPage, searchPreviewPanel, htmlSearch, cbSearchHi, cbSearchStat, searchFontButton) =
        BuildPanelPage(QStringLiteral("Результаты поиска"), QStringLiteral("Цвет выделения:"),
                       QStringLiteral("Цвет статистики:"), &TSettings::SearchColorChange, &TSettings::SearchFontChanged);
    std::tie(wordPage, wordPreviewPanel, htmlWord, cbWordGreek, cbWordMorth, wordFontButton) =
        BuildPanelPage(QStringLiteral("Словарь"), QStringLiteral("Греческий текст:"), QStringLiteral("Морфология:"),
                       &TSettings::WordGreekChange, &TSettings::WordFontClick);
    pages->setCurrentIndex(0);

    QFont bold = FormFont();
    bold.setBold(true);
    gbCancel = MakeGradientButton(QStringLiteral("Отмена"), this);
    gbCancel->setGeometry(318, 363, 79, 27);
    gbCancel->setFont(bold);
    connect(gbCancel, &QPushButton::clicked, this, &QDialog::reject);
    gbOk = MakeGradientButton(QStringLiteral("Ok"), this);
    gbOk->setGeometry(400, 363, 79, 27);
    gbOk->setFont(bold);
    connect(gbOk, &QPushButton::clicked, this, &TSettings::gbOkClick);

    // The preview reads its own module over the main module's block.
    const TGreekView* main = FTargets.View;
    FModule = std::make_unique<TTextModule>();
    // The private module is opened only when the main view has a module with data. It is opened on
    // the same block the main module uses.
    if (main && main->TextModule && main->TextModule->Data)
        FModule->Open(main->TextModule->Data, main->TextModule->Size);
    FPreview->TextModule = FModule.get();
    // The Synodal module is shared with the main view, not opened again.
    FPreview->SynodalModule = main ? main->SynodalModule : nullptr;
    FWordSample = WordPreviewUnit(*FModule);
    FSearchSample = SearchPreviewUnit(*FModule, kSearchPreviewVerses);

    // At its final size before the first chapter is laid out.
    FPreview->setGeometry(greekPreviewPanel->rect());
    FPreview->GoToVerse({4, 1, 1});
    // The main view's settings are copied after GoToVerse, and FontsChanged then measures again
    // with them, since CopyViewSettings does not.
    if (main) CopyViewSettings(*main, *FPreview);
    FPreview->FontsChanged();

    {
        // Signals are blocked so these programmatic changes reach no handler. FColors is filled
        // only at the end of this block, and a handler running earlier would rebuild a preview
        // with its zero-initialised members.
        const QSignalBlocker b1(seGreekFSize), b2(seInterval), b3(cbGreekTxt), b4(cbGreekNum), b5(cbSearchHi),
            b6(cbSearchStat), b7(cbWordGreek), b8(cbWordMorth);
        seGreekFSize->setValue(FPreview->GreekSize());
        cbGreekTxt->SelectColor(FPreview->GreekFont.Color);
        cbGreekNum->SelectColor(FPreview->GreekNumberColor);
        seInterval->setValue(FPreview->Interval);
        if (FTargets.SearchWnd) CopyPanelFont(*FTargets.SearchWnd, *htmlSearch);
        if (FTargets.WordWnd) CopyPanelFont(*FTargets.WordWnd, *htmlWord);
        cbSearchHi->SelectColor(SearchHighlightColor);
        cbSearchStat->SelectColor(SearchStatusColor);
        cbWordGreek->SelectColor(WordGreekColor);
        cbWordMorth->SelectColor(WordMnemColor);
        FColors = TSharedColors::Current();
    }
    // The previews are built once here, with the colours and panel fonts now in place.
    RebuildSearchPreview();
    RebuildWordPreview();

    PreviewKeys();
}

// ---------------------------------------------------------------- interlinear page

void TSettings::GreekFSizeChange() {
    const int v = seGreekFSize->Value();
    // Skipping an unchanged value avoids measuring the whole chapter again.
    if (v == FPreview->GreekSize()) return;
    FPreview->SetGreekSize(v);
    FPreview->FontsChanged();
}

void TSettings::greekColorChange() {
    // ReadColor leaves the value as it is when a combo has no selection, so a colour outside the
    // list survives until the reader picks one. A colour change needs only a repaint, not
    // FontsChanged.
    cbGreekTxt->ReadColor(FPreview->GreekFont.Color);
    cbGreekNum->ReadColor(FPreview->GreekNumberColor);
    FPreview->viewport()->update();
}

void TSettings::seIntervalChange() {
    const int v = seInterval->Value();
    if (v == FPreview->Interval) return;
    FPreview->Interval = v;
    FPreview->FontsChanged();
}

// The member pointer picks one of the three fonts. It is edited as a copy, so cancelling the
// chooser leaves the preview untouched.
void TSettings::ViewFontClick(TViewFont TGreekView::*Which) {
    TViewFont font = FPreview->*Which;
    if (!ChooseFont || !ChooseFont(font)) return;
    FPreview->*Which = font;
    FPreview->FontsChanged();
}

void TSettings::btMnemFontClick() { ViewFontClick(&TGreekView::MnemFont); }
void TSettings::btTransFontClick() { ViewFontClick(&TGreekView::Font); }
void TSettings::btMarginFontClick() { ViewFontClick(&TGreekView::MarginFont); }

void TSettings::btMarginColorClick() {
    TColor color = FPreview->MarginColor();
    if (ChooseColor && ChooseColor(color)) FPreview->SetMarginColor(color);
}

void TSettings::CurrentVerseColorClick() {
    TColor color = FPreview->CurrentVerseColor;
    if (ChooseColor && ChooseColor(color)) FPreview->CurrentVerseColor = color;
    // The repaint happens whether or not the chooser was confirmed.
    FPreview->viewport()->update();
}

// ---------------------------------------------------------------- search and word pages

void TSettings::SearchComplete(const TSearchResult& SearchResult, bool) {
    Guarded([&] { htmlSearch->SetMarkup(SearchResult.Text); });
}

void TSettings::RebuildSearchPreview() {
    // The working colours are in the globals only for the scope of this call; afterwards the main
    // window's values are back.
    const TColorsInstalled working(FColors);
    // The search runs on the sample's offset with an empty text and the all-forms method. With no
    // sample there is no search, and the previous markup stays.
    if (FSearchSample) FPreview->RunSearch(FModule->UnitOffset(FSearchSample), std::string(), kMethodAllForms);
}

void TSettings::RebuildWordPreview() {
    const TColorsInstalled working(FColors);
    // GetWordInfo reads WordGreekColor and WordMnemColor, which is why the guard installs FColors
    // first.
    if (FTargets.GetWordInfo) Guarded([&] { htmlWord->SetMarkup(FTargets.GetWordInfo(FWordSample, false)); });
}

void TSettings::SearchColorChange() {
    cbSearchStat->ReadColor(FColors.SearchStatus);
    cbSearchHi->ReadColor(FColors.SearchHighlight);
    RebuildSearchPreview();
}

void TSettings::PanelFontClick(TTextView* Panel) {
    TViewFont font;
    // The panel keeps a CP-1251 font name, which is converted for QFont here and converted back at
    // the end.
    font.Font = QFont(Cp1251ToQString(Panel->DefFontName()));
    // Size 0 draws at the application's default size; the chooser offers that one.
    if (Panel->DefFontSize() > 0)
        font.Font.setPointSize(Panel->DefFontSize());
    else
        font.Font.setPointSizeF(QGuiApplication::font().pointSizeF());
    font.Color = Panel->DefFontColor();
    const int shownSize = DialogPoints(font.Font);
    if (!ChooseFont || !ChooseFont(font)) return;
    Panel->SetDefFontName(Utf8ToCp1251(font.Font.family().toStdString()));
    // Size 0 (the system's default) stays 0 unless the reader chose another size.
    const int size = DialogPoints(font.Font);
    // Example: a panel at size 0 with a 9 pt application font opens the chooser at 9, so shownSize
    // is 9. Keeping 9 leaves the panel at 0, and choosing 11 stores 11. A panel that already had a
    // size always takes the chosen one.
    if (Panel->DefFontSize() > 0 || size != shownSize) Panel->SetDefFontSize(size);
    Panel->SetDefFontColor(font.Color);
}

void TSettings::SearchFontChanged() {
    // The font is set on the preview panel first, and the rebuild then lays out the markup in it.
    PanelFontClick(htmlSearch);
    RebuildSearchPreview();
}

void TSettings::WordGreekChange() {
    cbWordGreek->ReadColor(FColors.WordGreek);
    cbWordMorth->ReadColor(FColors.WordMnem);
    RebuildWordPreview();
}

void TSettings::WordFontClick() {
    PanelFontClick(htmlWord);
    RebuildWordPreview();
}

// ---------------------------------------------------------------- closing

void TSettings::gbOkClick() { accept(); }

bool TSettings::FormKeyDown(QObject* Control, QKeyEvent* Key) {
    auto* widget = qobject_cast<QWidget*>(Control);
    // The test compares top-level windows, so keys from a widget in another window, such as an
    // open drop-down list, go to that window.
    if (!widget || widget->window() != this) return false;
    return TFormDialog::FormKeyDown(Control, Key);
}

void TSettings::done(int Result) {
    // Applying inside done, before QDialog::done, means the targets change before exec returns,
    // whichever path accepted the dialog.
    if (Result == QDialog::Accepted) FormClose();
    QDialog::done(Result);
}

void TSettings::FormClose() {
    TGreekView* view = FTargets.View;
    if (view) {
        CopyViewSettings(*FPreview, *view);
        view->FontsChanged();
    }
    // The colours are installed before the last search is run again below, so that search is built
    // with the new colours.
    FColors.Install();
    if (FTargets.SearchWnd) CopyPanelFont(*htmlSearch, *FTargets.SearchWnd);
    if (FTargets.WordWnd) CopyPanelFont(*htmlWord, *FTargets.WordWnd);
    if (view && view->LastSearch) {
        // A copy: the search records itself into the very record it is given.
        const TLastSearch last = *view->LastSearch;
        view->RunSearch(last.WordOffset, last.Text, last.Method);
    }
    // Refresh comes last, after the view, colours and panel fonts have all been applied.
    if (FTargets.Refresh) FTargets.Refresh();
}

}  // namespace tavrolex
