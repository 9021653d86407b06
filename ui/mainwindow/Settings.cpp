// The main window's settings: options, fonts, colours, panel sizes, placement, history and the
// remembered search texts, loaded when the window is first shown and saved when it closes. The
// file itself is read when the window is created and written when it is destroyed.
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <climits>
#include <string>

#include "interlinear/GreekView.h"
#include "mainwindow/HeaderControl.h"
#include "mainwindow/MainWindow.h"
#include "markup/TextView.h"
#include "search/SearchColors.h"
#include "search/SearchDialog.h"
#include "session/Session.h"
#include "settings/SettingsValues.h"
#include "text/CodePage1251.h"

namespace tavrolex {

namespace {

// Reading selects a section without creating it, so that a new file gets its sections in the
// order of saving rather than of loading.
void UseSection(TIniFile& Ini, std::string_view Name) {
    if (Ini.Writing)
        Ini.OpenSection(Name);
    else
        Ini.SelectSection(Name);
}

std::string FaceName(const QFont& Font) { return Utf8ToCp1251(Font.family().toStdString()); }

int PointsOf(const QFont& Font, int Dpi) {
    if (Font.pointSize() > 0) return Font.pointSize();
    return Dpi > 0 ? qRound(Font.pixelSize() * 72.0 / Dpi) : Font.pixelSize();
}

uint8_t StyleOf(const QFont& Font) {
    return static_cast<uint8_t>((Font.bold() ? kStyleBold : 0) | (Font.italic() ? kStyleItalic : 0) |
                                (Font.underline() ? kStyleUnderline : 0) | (Font.strikeOut() ? kStyleStrikeOut : 0));
}

void SyncViewFont(TIniFile& Ini, std::string_view Prefix, TViewFont& Font, int Dpi) {
    TFontEntry entry{FaceName(Font.Font), PointsOf(Font.Font, Dpi), StyleOf(Font.Font), Font.Color};
    SyncFontEntry(Ini, Prefix, entry);
    if (Ini.Writing) return;
    if (entry.Name != FaceName(Font.Font)) Font.Font.setFamily(Cp1251ToQString(entry.Name));
    // A pixel-sized font keeps its pixels unless the file asks for another size.
    if (entry.Size != PointsOf(Font.Font, Dpi)) Font.Font.setPointSize(entry.Size);
    if (entry.Style != StyleOf(Font.Font)) {
        Font.Font.setBold(entry.Style & kStyleBold);
        Font.Font.setItalic(entry.Style & kStyleItalic);
        Font.Font.setUnderline(entry.Style & kStyleUnderline);
        Font.Font.setStrikeOut(entry.Style & kStyleStrikeOut);
    }
    Font.Color = entry.Color;
}

void SyncPanelFont(TIniFile& Ini, std::string_view Prefix, TTextView& Panel) {
    TPanelFontEntry entry{Panel.DefFontName(), Panel.DefFontSize(), Panel.DefFontColor()};
    SyncPanelFontEntry(Ini, Prefix, entry);
    if (Ini.Writing) return;
    Panel.SetDefFontName(entry.Name);
    Panel.SetDefFontSize(entry.Size);
    Panel.SetDefFontColor(entry.Color);
}

void SyncColor(TIniFile& Ini, std::string_view Name, TColor& Color) { Color = Ini.SyncInteger(Name, Color); }

// The splitters give their stretching pane whatever is left, so the fixed pane gets exactly this.
void SetFirstPaneSize(QSplitter* Splitter, int Size) {
    const int total = Splitter->orientation() == Qt::Horizontal ? Splitter->width() : Splitter->height();
    Splitter->setSizes({Size, std::max(0, total - Size - Splitter->handleWidth())});
}

void SetSecondPaneSize(QSplitter* Splitter, int Size) {
    const int total = Splitter->orientation() == Qt::Horizontal ? Splitter->width() : Splitter->height();
    Splitter->setSizes({std::max(0, total - Size - Splitter->handleWidth()), Size});
}

void SaveHistory(TIniFile& Ini, std::string_view Section, const QMenu* Menu) {
    Ini.OpenSection(Section);
    Ini.EraseSection();
    const QList<QAction*> items = Menu->actions();
    for (qsizetype i = items.size() - 1; i >= 0; --i) Ini.WriteString(std::to_string(items[i]->data().toInt()), "");
}

void LoadTexts(TIniFile& Ini, std::string_view Section, QComboBox* Box) {
    if (Ini.SelectSection(Section)) TSearchForm::AppendBoxTexts(Box, RememberedTextsFromKeys(Ini.KeyNames()));
}

void SaveTexts(TIniFile& Ini, std::string_view Section, const QComboBox* Box) {
    Ini.OpenSection(Section);
    Ini.EraseSection();
    for (const std::string& text : TSearchForm::BoxTexts(Box))
        // A line break or zero byte in a name would cut the file's line and start another there.
        if (text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos) Ini.WriteString(text, "");
}

}  // namespace

void TMainForm::LoadHistory(TIniFile& Ini, const char* Section, QToolButton* Button) {
    if (!Ini.SelectSection(Section)) return;
    // Each entry goes on top, so the last name of the section ends as item 0.
    for (int32_t place : HistoryPlaces(Ini.KeyNames(), FSession->TextModule)) AddMenuItem(Button, place);
}

void TMainForm::Settings(TIniFile& Ini) {
    const bool loading = !Ini.Writing;
    TGreekView& view = *FView;

    UseSection(Ini, "Main");
    const int searchWidth = Ini.SyncInteger("SearchWidth", searchPanel->width());
    if (loading) SetFirstPaneSize(searchSplitter, std::max(0, searchWidth));
    const int wordHeight = Ini.SyncInteger("WordInfoHeight", WordWnd->height());
    if (loading) SetSecondPaneSize(wordPanelSplitter, std::max(0, wordHeight));
    // Stored inverted; loading leaves each action at the opposite of the wanted state, and
    // LoadSettings executes it once to turn it and push it into the view.
    const std::pair<const char*, QAction*> inverted[] = {
        {"BreakLines", aBreak}, {"Mnemonics", aMnem}, {"Strong", aStrong}, {"Text", aText}, {"Hint", aHint}};
    for (const auto& [name, action] : inverted) {
        const bool value = Ini.SyncBool(name, !action->isChecked());
        if (loading) action->setChecked(value);
    }
    const int align = Ini.SyncInteger("TextAlign", static_cast<int>(view.TextAlign()));
    if (loading) view.SetTextAlign(AlignmentFromSetting(align));
    const bool greekResults = Ini.SyncBool("Greek search results", view.GreekResults());
    if (loading) view.SetGreekResults(greekResults);
    int margin = Header->SectionWidth(1);
    if (!loading || Ini.KeyExists("RightMargin"))
        margin = SettingInRange(Ini.SyncInteger("RightMargin", margin), 0, INT_MAX, margin);
    else
        margin = DefaultRightMargin(Header->width());
    if (loading) {
        Header->SetSectionWidth(1, margin);
        ViewPanelResize(viewPanel);  // the Greek column takes the rest; the view learns the margin
    }
    const TColor marginColor = Ini.SyncInteger("MarginColor", view.MarginColor());
    if (loading) view.SetMarginColor(marginColor);
    SyncColor(Ini, "CurrentColor", view.CurrentVerseColor);
    const bool light = Ini.SyncBool("LightFound", aLight->isChecked());
    if (loading) {
        aLight->setChecked(light);
        UpdateLighting();
    }

    UseSection(Ini, "Fonts");
    const int dpi = view.logicalDpiY();
    SyncViewFont(Ini, "Trans", view.Font, dpi);
    SyncViewFont(Ini, "Mnem", view.MnemFont, dpi);
    SyncViewFont(Ini, "Marg", view.MarginFont, dpi);
    const int interval = Ini.SyncInteger("Interval", view.Interval);
    view.Interval = SettingInRange(interval, kMinInterval, kMaxInterval, view.Interval);
    SyncColor(Ini, "GreekColor", view.GreekFont.Color);
    SyncColor(Ini, "GreekNumColor", view.GreekNumberColor);
    const int greekSize = Ini.SyncInteger("GreekSize", view.GreekSize());
    if (loading && greekSize >= kMinGreekPoints && greekSize <= kMaxGreekPoints) view.SetGreekSize(greekSize);
    SyncColor(Ini, "Search Highlight", SearchHighlightColor);
    SyncColor(Ini, "Search Status", SearchStatusColor);
    SyncColor(Ini, "Word Greek", WordGreekColor);
    SyncColor(Ini, "Word Mnem", WordMnemColor);
    SyncPanelFont(Ini, "Search", *SearchWnd);
    SyncPanelFont(Ini, "Word", *WordWnd);
    if (loading) RebuildHighlightTag();
}

void TMainForm::LoadSettings() {
    TIniFile& ini = FSession->IniFile;
    ini.Writing = false;
    Settings(ini);
    FView->FontsChanged();

    if (!ini.SelectSection("MainForm") || ini.ReadBool("Maximized", true)) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        TWindowBounds bounds;
        bounds.Width = ini.ReadInteger("Width", width());
        bounds.Height = ini.ReadInteger("Height", height());
        bounds.Top = ini.ReadInteger("Top", y());
        bounds.Left = ini.ReadInteger("Left", x());
        // A window saved on a screen that is gone, or a size no screen has, comes back on the
        // desktop, frame included (the position is the frame's, the size the client's).
        const QSize frame = frameGeometry().size() - size();
        if (const QScreen* desktop = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = desktop->availableVirtualGeometry();
            bounds.Width += frame.width();
            bounds.Height += frame.height();
            bounds = FitWindowBounds(bounds, {area.left(), area.top(), area.width(), area.height()});
            bounds.Width = std::max(1, bounds.Width - frame.width());
            bounds.Height = std::max(1, bounds.Height - frame.height());
        }
        resize(bounds.Width, bounds.Height);
        move(bounds.Left, bounds.Top);
    }

    for (QAction* option : {aBreak, aMnem, aText, aHint, aStrong}) option->trigger();
    switch (FView->TextAlign()) {
        case taLeftJustify: actAlign(aLeft); break;
        case taRightJustify: actAlign(aRight); break;
        case taCenter: actAlign(aCenter); break;
    }

    LoadHistory(ini, "Back", mBack);
    LoadHistory(ini, "Forwared", mForward);
    LoadTexts(ini, "Search in translation", FSearchForm->cbRusText);
    LoadTexts(ini, "Search in Greek", FSearchForm->cbGreekText);
    aBack->setEnabled(!menuBack->actions().isEmpty());
    aForward->setEnabled(!menuForward->actions().isEmpty());

    // The last place and search are read when the window is shown; what this module does not
    // have must read as the defaults there rather than reach the view unchecked.
    ForgetMissingLastPosition(ini, FSession->TextModule);
}

void TMainForm::SaveSettings() {
    TIniFile& ini = FSession->IniFile;
    ini.Writing = true;

    ini.OpenSection("MainForm");
    if (!isMaximized()) {
        ini.WriteInteger("Width", width());
        ini.WriteInteger("Height", height());
        ini.WriteInteger("Top", y());
        ini.WriteInteger("Left", x());
        ini.WriteBool("Maximized", false);
    } else {
        ini.WriteBool("Maximized", true);  // the bounds keep those of the last normal window
    }

    Settings(ini);

    ini.OpenSection("Last Position");
    ini.WriteInteger("Book", FView->CurrentBook());
    ini.WriteInteger("Chapter", FView->CurrentChapter());
    ini.WriteInteger("Verse", FView->MarkedVerse());
    const TLastSearch& last = FSession->LastSearch;
    ini.WriteInteger("Word", last.WordOffset);
    ini.WriteInteger("Method", last.Method);
    ini.WriteString("TextToFind", last.Text);
    ini.WriteInteger("Page", FSession->CurrentPage);
    ini.WriteString("Term", FSession->Term);

    SaveHistory(ini, "Back", menuBack);
    SaveHistory(ini, "Forwared", menuForward);
    SaveTexts(ini, "Search in translation", FSearchForm->cbRusText);
    SaveTexts(ini, "Search in Greek", FSearchForm->cbGreekText);
}

}  // namespace tavrolex
