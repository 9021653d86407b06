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
#include "session/Session.h"
#include "text/ParseInteger.h"

namespace tavrolex {

std::string TMainForm::GetWordInfo(PTextUnit Ref, bool Brief) const {
    return tavrolex::GetWordInfo(FSession->WordSources(), Ref, Brief);
}

void TMainForm::WordClick(PTextUnit Ref, int Line) {
    if (!IsExplainableClick(Ref, Line)) return;
    std::string& term = FSession->Term;
    term.assign(1, '!');
    term += std::to_string(FSession->TextModule.UnitOffset(Ref));
    Guarded([&] { WordWnd->SetMarkup(GetWordInfo(Ref, false)); });
}

void TMainForm::MenuOpenWord() { WordClick(FView->ClickedWord, 1); }

void TMainForm::OpenStrong(int Number) {
    // A number beyond the Strong's entries (only a stored cross reference can give one) is ignored.
    if (Number < 0 || Number >= FSession->Strongs.Count) return;
    Guarded([&] { WordWnd->SetMarkup(StrongEntryText(FSession->WordSources(), Number)); });
}

void TMainForm::WordWndLinkClicked(const std::string& Link) {
    if (Link.empty()) return;
    const std::string_view arg = LinkArgument(Link);
    Guarded([&] {
        switch (Link.front()) {
            case '#':
                if (const auto place = ParseVerseTarget(arg)) FView->GoToVerse(*place);
                break;
            case '$': {
                // The term takes the link before the number is read, so a bad number still leaves
                // it; a number beyond the list is ignored altogether.
                const std::string previous = std::exchange(FSession->Term, Link);
                const int number = StrToInt(arg);
                if (number < 0 || number >= FSession->Strongs.Count) {
                    FSession->Term = previous;
                    return;
                }
                OpenStrong(number);
                break;
            }
            case '%': {
                const std::string previous = std::exchange(FSession->Term, Link);
                const int index = StrToInt(arg);
                if (index < 0 || index >= FSession->Dictionary.Count) {
                    FSession->Term = previous;
                    return;
                }
                const std::string text = DictionaryArticleText(FSession->WordSources(), index);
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
