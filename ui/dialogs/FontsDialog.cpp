#include "dialogs/FontsDialog.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/ErrorBox.h"
#include "common/GradientButton.h"
#include "interlinear/GreekView.h"
#include "search/SearchColors.h"
#include "search/SearchTypes.h"
#include "settings/PreviewWords.h"
#include "text/CodePage1251.h"

namespace tavrolex {

const TColor ColorChoices[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

int ColorChoiceIndex(TColor Color) {
    const auto* at = std::find(std::begin(ColorChoices), std::end(ColorChoices), Color);
    return at == std::end(ColorChoices) ? -1 : static_cast<int>(at - std::begin(ColorChoices));
}

TColor FromQColor(const QColor& Color) { return Color.red() | (Color.green() << 8) | (Color.blue() << 16); }

namespace {

// The previews search for all forms of a lemma found in at most one page of verses.
constexpr int kSearchPreviewVerses = kResultsPerPage;
constexpr int kPreviewRightMargin = 110;

const char* const kColorNames[16] = {
    "Чёрный", "Тёмно-красный", "Зелёный", "Оливковый", "Тёмно-синий", "Фиолетовый", "Сине-зелёный", "Серый",
    "Серебристый", "Красный", "Салатовый", "Жёлтый", "Синий", "Фуксия", "Голубой", "Белый",
};

void DrawSwatch(QPainter& p, const QRect& rect, const QColor& color) {
    const QBrush background = p.brush();
    p.fillRect(rect, background);
    const QRect frame = rect.adjusted(2, 2, -3, -2);
    p.setPen(ToQColor(kSysWindowText));
    // A QPainter outline covers one pixel more to the right and below than the Windows rectangle.
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.fillRect(frame.adjusted(1, 1, -1, -1), color);
    p.setBrush(background);
}

class TColorDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QPalette& pal = option.palette;
        p->save();
        p->setBrush(option.state & QStyle::State_Selected ? pal.highlight() : pal.base());
        cbGreekTxtDrawItem(*p, option.rect, index.row());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(16, TColorCombo::kItemHeight);
    }
};

// Tahoma 8 pt; where it is missing a condensed face keeps the captions clear of their controls.
QFont FormFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(11);
    return font;
}

// Points of a font as the dialogs report them; pixel-sized fonts are converted at 96 dpi.
int PointsOf(const QFont& font) {
    if (font.pointSizeF() > 0) return static_cast<int>(std::lround(font.pointSizeF()));
    return static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
}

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
        Fonts = new TEmbeddedFontChooser(this);
        FInitialFamily = Initial.Font.family();
        // A face this system lacks cannot be listed: the chooser shows the face that stands in for
        // it, at the configured size, and a line above says so.
        QFont shown = Initial.Font;
        if (!QFontDatabase::hasFamily(FInitialFamily)) {
            const QString substitute = QFontInfo(Initial.Font).family();
            shown.setFamily(substitute);
            Substitute = new QLabel(QStringLiteral("Шрифта «%1» в системе нет: текст рисуется шрифтом «%2», %3 пт.")
                                        .arg(FInitialFamily, substitute)
                                        .arg(PointsOf(Initial.Font)),
                                    this);
            Substitute->setWordWrap(true);
            layout->addWidget(Substitute);
        }
        // The chooser lists styles by name ("Book", "Regular"); without one it would take the first.
        if (shown.styleName().isEmpty()) shown.setStyleName(QFontInfo(shown).styleName());
        Fonts->setCurrentFont(shown);
        FShownFamily = Fonts->currentFont().family();
        layout->addWidget(Fonts);

        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Цвет:"), this));
        Colors = new QComboBox(this);
        const int known = ColorChoiceIndex(Initial.Color);
        if (known < 0) AddColor(ToQColor(Initial.Color), QStringLiteral("Текущий"), Initial.Color);
        for (int i = 0; i < 16; ++i) AddColor(ToQColor(ColorChoices[i]), QString::fromUtf8(kColorNames[i]), ColorChoices[i]);
        Colors->setCurrentIndex(known < 0 ? 0 : known);
        row->addWidget(Colors, 1);
        layout->addLayout(row);

        auto* buttons = new QDialogButtonBox(this);
        buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
        buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }

    TViewFont Chosen() const {
        QFont font = Fonts->currentFont();
        // A face this system lacks shows as a stand-in; unless the reader picked another, keep it.
        if (font.family() == FShownFamily && font.family() != FInitialFamily) {
            font.setFamily(FInitialFamily);
            font.setStyleName(QString());  // a style name of the stand-in; weight and slant remain
        }
        return {font, Colors->currentData().value<int>()};
    }

private:
    void AddColor(const QColor& color, const QString& name, TColor value) {
        QPixmap swatch(16, 12);
        swatch.fill(color);
        QPainter(&swatch).drawRect(0, 0, 15, 11);
        Colors->addItem(QIcon(swatch), name, QVariant::fromValue<int>(value));
    }

    QFontDialog* Fonts;
    QComboBox* Colors;
    QLabel* Substitute = nullptr;
    QString FInitialFamily, FShownFamily;
};

bool ExecuteFontDialog(QWidget* parent, TViewFont& font) {
    TFontColorDialog dialog(font, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont previous = font.Font;
    font = dialog.Chosen();
    // The dialog's font is in points; keep the style strategy the view asked for.
    font.Font.setStyleStrategy(previous.styleStrategy());
    return true;
}

bool ExecuteColorDialog(QWidget* parent, TColor& color) {
    QColorDialog dialog(ToQColor(color), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    color = FromQColor(dialog.selectedColor());
    return true;
}

// Installs a set of shared colours for the lifetime of the guard, then puts the previous back.
class TColorsInstalled {
public:
    explicit TColorsInstalled(const TSharedColors& colors) : FPrevious(TSharedColors::Current()) { colors.Install(); }
    ~TColorsInstalled() {
        FPrevious.Install();
        RebuildHighlightTag();
    }
    TColorsInstalled(const TColorsInstalled&) = delete;
    TColorsInstalled& operator=(const TColorsInstalled&) = delete;

private:
    TSharedColors FPrevious;
};

void InitPreview(TTextView* view, const TSettingsTargets& targets) {
    view->SetDefFontName("Verdana");
    view->SetDefFontSize(10);
    view->SetDefFontColor(clBlack);
    view->SetHighlightLinks(false);
    view->SetScrollBars(ssVertical);
    view->onFontChange = targets.FontChange;
}

void CopyPanelFont(const TTextView& source, TTextView& target) {
    target.SetDefFontName(source.DefFontName());
    target.SetDefFontSize(source.DefFontSize());
    target.SetDefFontColor(source.DefFontColor());
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void cbGreekTxtDrawItem(QPainter& Canvas, const QRect& Rect, int Index) {
    if (Index < 0 || Index >= 16) return;
    DrawSwatch(Canvas, Rect, ToQColor(ColorChoices[Index]));
}

TColorCombo::TColorCombo(QWidget* Parent) : QComboBox(Parent) {
    setItemDelegate(new TColorDelegate(this));
    setMaxVisibleItems(16);
    for (int i = 0; i < kComboColors; ++i) addItem(QString());
    setCurrentIndex(-1);
    // The list is wider than the box so the swatches stay visible in the 38-pixel combos.
    view()->setMinimumWidth(64);
}

void TColorCombo::SelectColor(TColor Color) {
    const int index = ColorChoiceIndex(Color);
    setCurrentIndex(index < kComboColors ? index : -1);
}

void TColorCombo::ReadColor(TColor& Value) const {
    const int index = currentIndex();
    if (index >= 0 && index < kComboColors) Value = ColorChoices[index];
}

void TColorCombo::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (currentIndex() < 0) return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    p.setBrush(hasFocus() ? palette().highlight() : palette().base());
    cbGreekTxtDrawItem(p, field, currentIndex());
}

// ---------------------------------------------------------------------------------------------

TSpinEdit::TSpinEdit(int Min, int Max, int Step, QWidget* Parent) : QSpinBox(Parent) {
    setRange(Min, Max);
    setSingleStep(Step);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Change);
}

int TSpinEdit::Value() const {
    bool ok = false;
    const qlonglong typed = text().trimmed().toLongLong(&ok);
    if (!ok) return value();
    return static_cast<int>(std::clamp<qlonglong>(typed, minimum(), maximum()));
}

QValidator::State TSpinEdit::validate(QString& Input, int&) const {
    const QString text = Input.trimmed();
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+")) return QValidator::Intermediate;
    bool ok = false;
    const qlonglong typed = text.toLongLong(&ok);
    if (!ok) return QValidator::Invalid;
    return typed >= minimum() && typed <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& Input) const {
    bool ok = false;
    const qlonglong typed = Input.trimmed().toLongLong(&ok);
    if (ok) Input = QString::number(std::clamp<qlonglong>(typed, minimum(), maximum()));
}

// ---------------------------------------------------------------------------------------------

TSharedColors TSharedColors::Current() {
    return {SearchStatusColor, SearchHighlightColor, WordGreekColor, WordMnemColor};
}

void TSharedColors::Install() const {
    SearchStatusColor = SearchStatus;
    SearchHighlightColor = SearchHighlight;
    WordGreekColor = WordGreek;
    WordMnemColor = WordMnem;
}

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

TSettings::TSettings(const TSettingsTargets& Targets, QWidget* Parent) : QDialog(Parent), FTargets(Targets) {
    FontDialog1 = [this](TViewFont& font) { return ExecuteFontDialog(this, font); };
    ColorDialog1 = [this](TColor& color) { return ExecuteColorDialog(this, color); };
    FormCreate();
}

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
    PageControl1->addTab(tsGreek, QStringLiteral("Подстрочник"));
    Panel1 = new QWidget(tsGreek);
    Panel1->setGeometry(0, 0, 479, 223);
    auto* fill = new QVBoxLayout(Panel1);
    fill->setContentsMargins(0, 0, 0, 0);

    FPreview = new TGreekView(Panel1);
    FPreview->SetInteractive(false);
    FPreview->setFocusPolicy(Qt::StrongFocus);
    fill->addWidget(FPreview);
    FPreview->OnSearchComplete = [this](const TSearchResult& r, bool open) { SearchComplete(r, open); };
    FPreview->SetRightMargin(kPreviewRightMargin);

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
    Button3 = button(QStringLiteral("..."), 140, 276, 78, 22);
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
    connect(cbGreekTxt, &QComboBox::currentIndexChanged, this, &TSettings::greekColorChange);
    connect(cbGreekNum, &QComboBox::currentIndexChanged, this, &TSettings::greekColorChange);
    connect(seInterval, &TSpinEdit::Change, this, &TSettings::seIntervalChange);
    connect(btMnemFont, &QPushButton::clicked, this, &TSettings::btMnemFontClick);
    connect(btTransFont, &QPushButton::clicked, this, &TSettings::btTransFontClick);
    connect(btMarginFont, &QPushButton::clicked, this, &TSettings::btMarginFontClick);
    connect(btMarginColor, &QPushButton::clicked, this, &TSettings::btMarginColorClick);
    connect(Button3, &QPushButton::clicked, this, &TSettings::Button3Click);
}

void TSettings::BuildSearchPage() {
    TabSheet2 = new QWidget;
    PageControl1->addTab(TabSheet2, QStringLiteral("Результаты поиска"));
    Panel2 = new QFrame(TabSheet2);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setGeometry(0, 0, 479, 270);
    auto* fill = new QVBoxLayout(Panel2);
    fill->setContentsMargins(1, 1, 1, 1);
    htmlSearch = new TTextView(Panel2);
    fill->addWidget(htmlSearch);
    InitPreview(htmlSearch, FTargets);

    cbSearchHi = new TColorCombo(TabSheet2);
    cbSearchHi->setGeometry(130, 276, 64, 22);
    Caption(QStringLiteral("Цвет выделения:"), 11, 280, TabSheet2);
    cbSearchStat = new TColorCombo(TabSheet2);
    cbSearchStat->setGeometry(130, 300, 64, 22);
    Caption(QStringLiteral("Цвет статистики:"), 11, 304, TabSheet2);
    Button1 = new QPushButton(QStringLiteral("..."), TabSheet2);
    Button1->setGeometry(408, 300, 64, 22);
    Button1->setAutoDefault(false);
    Caption(QStringLiteral("Базовый шрифт:"), 305, 304, TabSheet2);

    connect(cbSearchHi, &QComboBox::currentIndexChanged, this, &TSettings::SearchColorChange);
    connect(cbSearchStat, &QComboBox::currentIndexChanged, this, &TSettings::SearchColorChange);
    connect(Button1, &QPushButton::clicked, this, &TSettings::SearchFontChanged);
}

void TSettings::BuildWordPage() {
    TabSheet1 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Словарь"));
    Panel3 = new QFrame(TabSheet1);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel3->setGeometry(0, 0, 479, 270);
    auto* fill = new QVBoxLayout(Panel3);
    fill->setContentsMargins(1, 1, 1, 1);
    htmlWord = new TTextView(Panel3);
    fill->addWidget(htmlWord);
    InitPreview(htmlWord, FTargets);

    cbWordGreek = new TColorCombo(TabSheet1);
    cbWordGreek->setGeometry(130, 276, 64, 22);
    Caption(QStringLiteral("Греческий текст:"), 11, 280, TabSheet1);
    cbWordMorth = new TColorCombo(TabSheet1);
    cbWordMorth->setGeometry(130, 300, 64, 22);
    Caption(QStringLiteral("Морфология:"), 11, 304, TabSheet1);
    Button2 = new QPushButton(QStringLiteral("..."), TabSheet1);
    Button2->setGeometry(408, 300, 64, 22);
    Button2->setAutoDefault(false);
    Caption(QStringLiteral("Базовый шрифт:"), 305, 304, TabSheet1);

    connect(cbWordGreek, &QComboBox::currentIndexChanged, this, &TSettings::WordGreekChange);
    connect(cbWordMorth, &QComboBox::currentIndexChanged, this, &TSettings::WordGreekChange);
    connect(Button2, &QPushButton::clicked, this, &TSettings::Button2Click);
}

void TSettings::FormCreate() {
    setWindowTitle(QStringLiteral("Выбор шрифтов"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(FormFont());
    setFixedSize(487, 397);
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(0, 0, 487, 354);
    BuildGreekPage();
    BuildSearchPage();
    BuildWordPage();
    PageControl1->setCurrentIndex(0);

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
    if (main && main->TextModule && main->TextModule->Data)
        FModule->Open(main->TextModule->Data, main->TextModule->Size);
    FPreview->TextModule = FModule.get();
    FWordSample = WordPreviewUnit(*FModule);
    FSearchSample = SearchPreviewUnit(*FModule, kSearchPreviewVerses);

    // At its final size before the first chapter is laid out.
    FPreview->setGeometry(Panel1->rect());
    FPreview->GoToVerse(4, 1, 1);
    if (main) CopyViewSettings(*main, *FPreview);
    FPreview->FontsChanged();

    {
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
    RebuildSearchPreview();
    RebuildWordPreview();

    // Key preview: the form sees the keys before its controls do.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// ---------------------------------------------------------------- interlinear page

void TSettings::GreekFSizeChange() {
    const int v = seGreekFSize->Value();
    if (v == FPreview->GreekSize()) return;
    FPreview->SetGreekSize(v);
    FPreview->FontsChanged();
}

void TSettings::greekColorChange() {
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

void TSettings::ViewFontClick(TViewFont TGreekView::*Which) {
    TViewFont font = FPreview->*Which;
    if (!FontDialog1 || !FontDialog1(font)) return;
    FPreview->*Which = font;
    FPreview->FontsChanged();
}

void TSettings::btMnemFontClick() { ViewFontClick(&TGreekView::MnemFont); }
void TSettings::btTransFontClick() { ViewFontClick(&TGreekView::Font); }
void TSettings::btMarginFontClick() { ViewFontClick(&TGreekView::MarginFont); }

void TSettings::btMarginColorClick() {
    TColor color = FPreview->MarginColor();
    if (ColorDialog1 && ColorDialog1(color)) FPreview->SetMarginColor(color);
}

void TSettings::Button3Click() {
    TColor color = FPreview->CurrentVerseColor;
    if (ColorDialog1 && ColorDialog1(color)) FPreview->CurrentVerseColor = color;
    FPreview->viewport()->update();
}

// ---------------------------------------------------------------- search and word pages

void TSettings::SearchComplete(const TSearchResult& SearchResult, bool) {
    Guarded([&] { htmlSearch->SetMarkup(SearchResult.Text); });
}

void TSettings::RebuildSearchPreview() {
    const TColorsInstalled working(FColors);
    if (FSearchSample) FPreview->RunSearch(FModule->UnitOffset(FSearchSample), std::string(), kMethodAllForms);
}

void TSettings::RebuildWordPreview() {
    const TColorsInstalled working(FColors);
    if (FTargets.GetWordInfo) Guarded([&] { htmlWord->SetMarkup(FTargets.GetWordInfo(FWordSample, false)); });
}

void TSettings::SearchColorChange() {
    cbSearchStat->ReadColor(FColors.SearchStatus);
    cbSearchHi->ReadColor(FColors.SearchHighlight);
    RebuildSearchPreview();
}

void TSettings::PanelFontClick(TTextView* Panel) {
    TViewFont font;
    font.Font = QFont(Cp1251ToQString(Panel->DefFontName()));
    // Size 0 draws at the application's default size; the chooser offers that one.
    if (Panel->DefFontSize() > 0)
        font.Font.setPointSize(Panel->DefFontSize());
    else
        font.Font.setPointSizeF(QGuiApplication::font().pointSizeF());
    font.Color = Panel->DefFontColor();
    const int shownSize = PointsOf(font.Font);
    if (!FontDialog1 || !FontDialog1(font)) return;
    Panel->SetDefFontName(Utf8ToCp1251(font.Font.family().toStdString()));
    // Size 0 (the system's default) stays 0 unless the reader chose another size.
    const int size = PointsOf(font.Font);
    if (Panel->DefFontSize() > 0 || size != shownSize) Panel->SetDefFontSize(size);
    Panel->SetDefFontColor(font.Color);
}

void TSettings::SearchFontChanged() {
    PanelFontClick(htmlSearch);
    RebuildSearchPreview();
}

void TSettings::WordGreekChange() {
    cbWordGreek->ReadColor(FColors.WordGreek);
    cbWordMorth->ReadColor(FColors.WordMnem);
    RebuildWordPreview();
}

void TSettings::Button2Click() {
    PanelFontClick(htmlWord);
    RebuildWordPreview();
}

// ---------------------------------------------------------------- closing

void TSettings::gbOkClick() { accept(); }

bool TSettings::eventFilter(QObject* Watched, QEvent* Event) {
    // An open drop-down list (a window of its own) takes its Escape itself.
    auto* widget = qobject_cast<QWidget*>(Watched);
    if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape && widget &&
        widget->window() == this) {
        reject();
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TSettings::done(int Result) {
    if (Result == QDialog::Accepted) FormClose();
    QDialog::done(Result);
}

void TSettings::FormClose() {
    TGreekView* view = FTargets.View;
    if (view) {
        CopyViewSettings(*FPreview, *view);
        view->FontsChanged();
    }
    FColors.Install();
    if (FTargets.SearchWnd) CopyPanelFont(*htmlSearch, *FTargets.SearchWnd);
    if (FTargets.WordWnd) CopyPanelFont(*htmlWord, *FTargets.WordWnd);
    if (view && view->LastSearch) {
        // A copy: the search records itself into the very record it is given.
        const TLastSearch last = *view->LastSearch;
        view->RunSearch(last.WordOffset, last.Text, last.Method);
    }
    if (FTargets.Refresh) FTargets.Refresh();
}

}  // namespace tavrolex
