/*
 * Turns the search dialog's tab and fields into a request: Adv list item 0 or 1 picks a verse
 * check, and the text tabs need at least two bytes of text.
 */
#include "search/SearchRequest.h"

#include "search/SearchTypes.h"

namespace tavrolex {

TSearchRequest MakeSearchRequest(TSearchPage Page, const std::string& Text, int TextIndex, int AdvIndex) {
    TSearchRequest r;
    if (Page == TSearchPage::Adv) {
        if (AdvIndex != 0 && AdvIndex != 1) return r;
        r.Kind = TSearchRequest::Run;
        r.Method = AdvIndex == 0 ? kMethodMissingInGreek : kMethodMissingInTranslation;
        return r;
    }
    if (Text.empty()) return r;
    // Size counts bytes, and each code page 1251 character is one byte.
    if (Text.size() == 1) {
        r.Kind = TSearchRequest::TooShort;
        return r;
    }
    r.Kind = TSearchRequest::Run;
    r.Text = Text;
    r.Greek = Page == TSearchPage::Greek;
    if (r.Greek)
        r.Method = kMethodGreekText;
    else
        r.Method = TextIndex == 0 ? kMethodSynodalText : kMethodGloss;
    return r;
}

}  // namespace tavrolex
