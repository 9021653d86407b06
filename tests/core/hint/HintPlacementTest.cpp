#include <gtest/gtest.h>

#include "hint/HintPlacement.h"

namespace tavrolex {
namespace {

TEST(HintKind, WordOnlyForExactTextMarkupForAnyAngleBracket) {
    struct Case {
        const char* hint;
        THintKind kind;
    } cases[] = {
        {"#hint", THintKind::Word},
        {"#hint ", THintKind::Plain},
        {"#HINT", THintKind::Plain},
        {"<font face=\"Nelko\">a</font>", THintKind::Markup},
        {"a < b", THintKind::Markup},  // no closing bracket: still markup
        {"#hint<b>", THintKind::Markup},
        {"Поиск (F7)", THintKind::Plain},
        {"", THintKind::Plain},
    };
    for (const Case& c : cases) EXPECT_EQ(HintKind(c.hint), c.kind) << '"' << c.hint << '"';
}

struct PlaceCase {
    const char* name;
    THintRect atPointer;
    TDesktopArea desktop;
    THintRect expected;
};

class PlaceHintTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceHintTest, EnlargesForFrameAndKeepsOffEdges) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(PlaceHint(c.atPointer, c.desktop), c.expected);
}

const TDesktopArea kScreen{0, 0, 1280, 900};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceHintTest,
    ::testing::Values(
        PlaceCase{"middle", {100, 200, 400, 300}, kScreen, {100, 200, 402, 302}},
        // 1260 + 302 + 20 > 1280 and 880 + 102 + 20 > 900.
        PlaceCase{"bottomRight", {1260, 880, 1560, 980}, kScreen, {958, 778, 1260, 880}},
        PlaceCase{"topLeft", {3, 10, 103, 40}, kScreen, {20, 20, 122, 52}},
        // Right and bottom edges land exactly 20 pixels in: no move.
        PlaceCase{"exactFit", {1158, 778, 1258, 878}, kScreen, {1158, 778, 1260, 880}},
        PlaceCase{"oneOver", {1159, 779, 1259, 879}, kScreen, {1158, 778, 1260, 880}},
        // Taller than the desktop: the top rule wins, the hint runs off the bottom.
        PlaceCase{"tallerThanDesktop", {50, 50, 150, 1050}, kScreen, {50, 20, 152, 1022}},
        // The far edges compare with the extent alone: on a desktop starting at -1280 the
        // right edge is taken as 1280, not 0.
        PlaceCase{"negativeOrigin", {500, 100, 700, 200}, {-1280, 0, 2560, 900}, {500, 100, 702, 202}},
        PlaceCase{"leftOfNegativeOrigin", {-1275, 100, -1075, 200}, {-1280, 0, 2560, 900},
                  {-1260, 100, -1058, 202}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

TEST(HintSize, PlainHintIsTextPlusPaddingPlusFrame) {
    // "Поиск (F7)" measured 62 x 13 gives a window of 62 + 5 + 2 by 13 + 5 + 2.
    const THintRect plain = PlainHintRect(62, 13);
    const THintRect placed = PlaceHint({400, 300, 400 + plain.Width(), 300 + plain.Height()}, kScreen);
    EXPECT_EQ(placed.Width(), 69);
    EXPECT_EQ(placed.Height(), 20);
    // A markup hint: the view's 300-pixel client width and a scroll range of text height + 10.
    THintRect markup = MarkupHintRect(300, 47 + 10);
    EXPECT_EQ(PlaceHint({10, 600, 10 + markup.Width(), 600 + markup.Height()}, kScreen),
              (THintRect{20, 600, 322, 659}));
}

}  // namespace
}  // namespace tavrolex
