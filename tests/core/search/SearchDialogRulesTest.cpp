// What the search dialog's "Ok" asks for, and the remembered search texts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "search/RememberedTexts.h"
#include "search/SearchRequest.h"
#include "search/SearchTypes.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// One row of the table: the dialog's state (page, text in UTF-8, text choice and advanced choice
// indexes) and the expected request. Method and greek are checked only when the kind is Run.
struct RequestCase {
    const char* name;
    TSearchPage page;
    const char* text;  // UTF-8
    int textIndex, advIndex;
    TSearchRequest::TKind kind;
    int method;
    bool greek;
};

// gtest uses this to print a parameter, so a failure shows the case name.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class SearchRequestTest : public testing::TestWithParam<RequestCase> {};

TEST_P(SearchRequestTest, Decides) {
    const RequestCase& c = GetParam();
    // The dialog's text is in code page 1251, so the UTF-8 row is converted first.
    const std::string text = Utf8ToCp1251(c.text);
    const TSearchRequest r = MakeSearchRequest(c.page, text, c.textIndex, c.advIndex);
    EXPECT_EQ(r.Kind, c.kind);
    if (c.kind != TSearchRequest::Run) return;
    EXPECT_EQ(r.Method, c.method);
    EXPECT_EQ(r.Greek, c.greek);
    // Adv requests carry no text, and the other pages pass the text on unchanged, blanks included.
    EXPECT_EQ(r.Text, c.page == TSearchPage::Adv ? std::string() : text);
}

using P = TSearchPage;
constexpr auto kNothing = TSearchRequest::Nothing, kShort = TSearchRequest::TooShort, kRun = TSearchRequest::Run;

// On Trans, textIndex 0 asks for the Synodal text and 1 for the gloss. Text of one character is
// TooShort and empty text is Nothing. The Greek page ignores both indexes. On Adv, advIndex 0 or 1
// picks a listing whatever the text holds, and -1 or 2 gives Nothing.
INSTANTIATE_TEST_SUITE_P(
    Pages, SearchRequestTest,
    testing::Values(
        RequestCase{"synodal", P::Trans, "свет", 0, -1, kRun, kMethodSynodalText, false},
        RequestCase{"gloss", P::Trans, "свет", 1, -1, kRun, kMethodGloss, false},
        RequestCase{"two letters are enough", P::Trans, "яд", 0, -1, kRun, kMethodSynodalText, false},
        RequestCase{"blanks are kept", P::Trans, " я ", 0, -1, kRun, kMethodSynodalText, false},
        RequestCase{"one letter", P::Trans, "я", 0, -1, kShort, 0, false},
        RequestCase{"one blank", P::Trans, " ", 0, -1, kShort, 0, false},
        RequestCase{"empty", P::Trans, "", 0, -1, kNothing, 0, false},
        RequestCase{"greek", P::Greek, "logos", 0, -1, kRun, kMethodGreekText, true},
        RequestCase{"greek ignores the choice", P::Greek, "logos", 1, 1, kRun, kMethodGreekText, true},
        RequestCase{"greek one letter", P::Greek, "o", 0, -1, kShort, 0, true},
        RequestCase{"greek empty", P::Greek, "", 0, -1, kNothing, 0, true},
        RequestCase{"missing in greek", P::Adv, "свет", 0, 0, kRun, kMethodMissingInGreek, false},
        RequestCase{"missing in translation", P::Adv, "", 0, 1, kRun, kMethodMissingInTranslation, false},
        RequestCase{"nothing chosen", P::Adv, "свет", 0, -1, kNothing, 0, false},
        RequestCase{"no such item", P::Adv, "", 0, 2, kNothing, 0, false}));

// Builds the expected list in code page 1251 from readable UTF-8.
std::vector<std::string> Cp(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* s : utf8) out.push_back(Utf8ToCp1251(s));
    return out;
}

TEST(RememberText, NewTextGoesOnTop) {
    auto items = Cp({"вера", "любовь"});
    RememberText(items, Utf8ToCp1251("надежда"));
    EXPECT_EQ(items, Cp({"надежда", "вера", "любовь"}));
}

// Matching ignores case, so "свет МИРА" replaces "Свет мира" instead of being added beside it.
TEST(RememberText, ListedTextMovesUpInItsNewSpelling) {
    auto items = Cp({"вера", "Свет мира", "любовь"});
    RememberText(items, Utf8ToCp1251("свет МИРА"));
    EXPECT_EQ(items, Cp({"свет МИРА", "вера", "любовь"}));
}

// Sixteen texts go into a list capped at kRememberedTextsMax, so the oldest, "text 1", is dropped.
TEST(RememberText, KeepsFifteenNewestFirst) {
    std::vector<std::string> items;
    for (int i = 1; i <= 16; ++i) RememberText(items, "text " + std::to_string(i));
    ASSERT_EQ(items.size(), kRememberedTextsMax);
    EXPECT_EQ(items.front(), "text 16");
    EXPECT_EQ(items.back(), "text 2");
    // Searching a listed text again does not push anything out.
    RememberText(items, "TEXT 2");
    ASSERT_EQ(items.size(), kRememberedTextsMax);
    EXPECT_EQ(items.front(), "TEXT 2");
    EXPECT_EQ(items.back(), "text 3");
}

}  // namespace
}  // namespace tavrolex
