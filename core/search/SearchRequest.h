#pragma once
#include <cstdint>
#include <string>

namespace tavrolex {

// What the search dialog's "Ok" does with the state of its tabs.

// The dialog's tabs, in their order.
enum class TSearchPage { Trans, Greek, Adv };

struct TSearchRequest {
    enum TKind {
        Nothing,   // empty text or no list item: the dialog stays open, silently
        TooShort,  // one character: the dialog says so and stays open
        Run,       // run the search, then close
    };
    TKind Kind = Nothing;
    uint8_t Method = 0;
    std::string Text;  // code page 1251, as typed (no trimming)
    bool Greek = false;
};

// Text: the text box of the Trans or Greek page; TextIndex: the "Искать в" choice (0 the
// translation, 1 the gloss); AdvIndex: the list item of the Adv page, -1 for none.
TSearchRequest MakeSearchRequest(TSearchPage Page, const std::string& Text, int TextIndex, int AdvIndex);

}  // namespace tavrolex
