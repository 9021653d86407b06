// The word panel of the main window; the markup itself is built by WordInfo.
#include <QToolTip>
#include <utility>

#include "common/ErrorBox.h"
#include "common/QtConversions.h"
#include "hint/HintWindow.h"
#include "interlinear/GreekView.h"
#include "mainwindow/MainWindow.h"
#include "markup/TextView.h"
#include "navigation/LinkTargets.h"
#include "search/SearchColors.h"
#include "text/ParseInteger.h"

namespace tavrolex {

TWordSources TMainForm::WordSources() const {
    TWordSources s;
    s.Module = &Module();
    s.Strongs = &FStrongs;
    s.Dictionary = &FDictionary;
    s.GreekColor = WordGreekColor;
    s.MnemColor = WordMnemColor;
    return s;
}

std::string TMainForm::GetWordInfo(PTextUnit Ref, bool Brief) const {
    return tavrolex::GetWordInfo(WordSources(), Ref, Brief);
}

void TMainForm::WordClick(PTextUnit Ref, int Line) {
    if (!IsExplainableClick(Ref, Line)) return;
    FTerm.assign(1, '!');
    FTerm += std::to_string(Module().UnitOffset(Ref));
    Guarded([&] { WordWnd->SetMarkup(GetWordInfo(Ref, false)); });
}

void TMainForm::MenuOpenWord() { WordClick(FView->ClickedWord, 1); }

void TMainForm::OpenStrong(int Number) {
    // A number beyond the Strong's entries (only a stored cross reference can give one) is ignored.
    if (Number < 0 || Number >= FStrongs.Count) return;
    Guarded([&] { WordWnd->SetMarkup(StrongEntryText(WordSources(), Number)); });
}

void TMainForm::WordWndLinkClicked(const std::string& Link) {
    if (Link.empty()) return;
    const std::string_view arg = LinkArgument(Link);
    Guarded([&] {
        switch (Link.front()) {
            case '#': {
                int book, chapter, verse;
                if (ParseVerseTarget(arg, book, chapter, verse)) FView->GoToVerse(book, chapter, verse);
                break;
            }
            case '$': {
                // FTerm takes the link before the number is read, so a bad number still leaves it;
                // a number beyond the list is ignored altogether.
                const std::string previous = std::exchange(FTerm, Link);
                const int number = StrToInt(arg);
                if (number < 0 || number >= FStrongs.Count) {
                    FTerm = previous;
                    return;
                }
                OpenStrong(number);
                break;
            }
            case '%': {
                const std::string previous = std::exchange(FTerm, Link);
                const int index = StrToInt(arg);
                if (index < 0 || index >= FDictionary.Count) {
                    FTerm = previous;
                    return;
                }
                const std::string text = DictionaryArticleText(WordSources(), index);
                if (!text.empty()) WordWnd->SetMarkup(text);
                break;
            }
            default: break;
        }
    });
}

void TMainForm::WordWndLinkCovered(const std::string& Link) {
    if (Link.empty()) {
        if (!FHint.empty()) CancelHint();
        SetHint(std::string());
        return;
    }
    if (Link.front() == '*')
        if (auto hint = AbbreviationHint(Link)) SetHint(*hint);
}

void TMainForm::SetHint(const std::string& Text) {
    FHint = Text;
    // The panels show the window's hint; QWidget tool tips climb to the parent when a child has none.
    setToolTip(Cp1251ToQString(Text));
}

void TMainForm::CancelHint() {
    QToolTip::hideText();
    if (CurrentHintEx) CurrentHintEx->CancelHint();
}

}  // namespace tavrolex
