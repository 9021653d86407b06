/*
 * Tests that a place (book, chapter, verse) packs into one 32-bit number and unpacks again, and
 * the back and forward history built on those numbers. A Reader pairs a THistory with the packed
 * place now on screen. Every opening goes through TextOpened, including the jumps the history asks
 * for through its callback, so the history sees the same calls a view would make. The tests check
 * which places land on the Back and Forward lists, that the newest is first, the THistory::Limit
 * cap, and that an index outside a list changes nothing.
 */
#include <gtest/gtest.h>

#include "navigation/History.h"

namespace tavrolex {
namespace {

// The book takes the low byte, the chapter the next byte and the verse the high 16 bits, so {27,
// 22, 21} packs to 27 + 22 * 256 + 21 * 65536 = 1381915.
TEST(PackPlaceTest, PacksAndUnpacks) {
    struct Case {
        int book, chapter, verse;
        int32_t packed;
    } cases[] = {
        {1, 1, 1, 1 + 256 + 65536},
        {27, 22, 21, 27 + 22 * 256 + 21 * 65536},
        {5, 28, 31, 5 + 28 * 256 + 31 * 65536},
        {255, 255, 32767, 255 + 255 * 256 + 32767 * 65536},
        // Only the low bits of each field survive.
        {256 + 3, 256 + 4, 65536 + 5, 3 + 4 * 256 + 5 * 65536},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packed);
        EXPECT_EQ(PackPlace({c.book, c.chapter, c.verse}), c.packed);
        // The expected fields are the inputs masked to their widths, so the case {259, 260, 65541}
        // unpacks to 3, 4 and 5.
        EXPECT_EQ(UnpackPlace(c.packed).Book, c.book & 0xFF);
        EXPECT_EQ(UnpackPlace(c.packed).Chapter, c.chapter & 0xFF);
        EXPECT_EQ(UnpackPlace(c.packed).Verse, c.verse & 0xFFFF);
    }
    // Verses above 32767 use the sign bit and still unpack.
    const int32_t high = PackPlace({1, 2, 60000});
    // 60000 is above 32767, so bit 31 is set and the int32 is negative; the verse must still come
    // back as 60000, not as a negative number.
    EXPECT_LT(high, 0);
    EXPECT_EQ(UnpackPlace(high).Verse, 60000);
}

// A reader and a view: every opening goes through TextOpened as the view's event does.
struct Reader {
    // The history under test; Open, Jump, Back and Forward all reach it only through TextOpened,
    // GoBack and GoForward.
    THistory h;
    // The packed place on screen; GoBack and GoForward receive it unpacked as the current place,
    // to be kept on the opposite list.
    int32_t shown = 0;
    void Open(int book, int chapter, int verse = 1) {
        shown = PackPlace({book, chapter, verse});
        h.TextOpened({book, chapter, verse});
    }
    // Passed to the history as its jump callback, so a history jump updates the screen and calls
    // TextOpened just as a user's opening does.
    void Jump(const TPlace& place) {
        shown = PackPlace(place);
        h.TextOpened(place);
    }
    bool Back(size_t index = 0) {
        // The result is GoBack's: false when the index lies outside the Back list.
        return h.GoBack(index, UnpackPlace(shown), [this](const TPlace& p) { Jump(p); });
    }
    bool Forward(size_t index = 0) {
        return h.GoForward(index, UnpackPlace(shown), [this](const TPlace& p) { Jump(p); });
    }
};

const int32_t Mt5 = PackPlace({1, 5, 1});
const int32_t Mk1 = PackPlace({2, 1, 1});

// The first opening leaves no earlier place, so only CurrentPlace changes.
TEST(HistoryTest, FirstOpeningRecordsNothing) {
    Reader r;
    r.Open(1, 1);
    EXPECT_TRUE(r.h.Back.empty());
    EXPECT_EQ(r.h.CurrentPlace, PackPlace({1, 1, 1}));
}

TEST(HistoryTest, BackAndForwardAgain) {
    Reader r;
    r.Open(1, 1);
    r.Open(1, 5);
    r.Open(2, 1);
    // The place left last (1:5) comes first, ahead of 1:1.
    ASSERT_EQ(r.h.Back, (std::vector<int32_t>{Mt5, PackPlace({1, 1, 1})}));

    ASSERT_TRUE(r.Back());
    EXPECT_EQ(r.shown, Mt5);
    EXPECT_EQ(r.h.CurrentPlace, Mt5);
    EXPECT_EQ(r.h.Forward, std::vector<int32_t>{Mk1});
    EXPECT_EQ(r.h.Back, std::vector<int32_t>{PackPlace({1, 1, 1})});
    // After GoBack returns, HistoryJump must be false again, so that the next ordinary opening
    // counts as new navigation.
    EXPECT_FALSE(r.h.HistoryJump);

    ASSERT_TRUE(r.Forward());
    EXPECT_EQ(r.shown, Mk1);
    EXPECT_TRUE(r.h.Forward.empty());
    EXPECT_EQ(r.h.Back, (std::vector<int32_t>{Mt5, PackPlace({1, 1, 1})}));
}

TEST(HistoryTest, ChoosingTheThirdBackEntry) {
    Reader r;
    const int32_t a = PackPlace({1, 1, 1}), b = PackPlace({1, 2, 1}), c = PackPlace({1, 3, 1}),
                  d = PackPlace({1, 4, 1}), e = PackPlace({1, 5, 1});
    for (int chapter = 1; chapter <= 5; ++chapter) r.Open(1, chapter);
    ASSERT_EQ(r.h.Back, (std::vector<int32_t>{d, c, b, a}));
    r.h.Forward = {PackPlace({9, 9, 9})};  // an older forward entry stays behind the moved ones

    // Index 2 picks the third entry, b. The skipped entries d and c, and the current place e, go
    // to Forward as c, d, e in front of the older 9:9:9 entry. Only a is left on Back.
    ASSERT_TRUE(r.Back(2));
    EXPECT_EQ(r.shown, b);
    EXPECT_EQ(r.h.Back, std::vector<int32_t>{a});
    EXPECT_EQ(r.h.Forward, (std::vector<int32_t>{c, d, e, PackPlace({9, 9, 9})}));
}

TEST(HistoryTest, ChoosingTheThirdForwardEntry) {
    Reader r;
    for (int chapter = 1; chapter <= 5; ++chapter) r.Open(1, chapter);
    // Going back from 1:5 to 1:1 leaves Back empty. Forward(2) then picks 1:4, and the skipped 1:2
    // and 1:3 join the earlier place 1:1 on Back, newest first.
    ASSERT_TRUE(r.Back(3));  // at chapter 1; forward: 2, 3, 4, 5
    ASSERT_EQ(r.h.Forward.size(), 4u);
    ASSERT_TRUE(r.Forward(2));
    EXPECT_EQ(r.shown, PackPlace({1, 4, 1}));
    EXPECT_EQ(r.h.Back, (std::vector<int32_t>{PackPlace({1, 3, 1}), PackPlace({1, 2, 1}), PackPlace({1, 1, 1})}));
    EXPECT_EQ(r.h.Forward, std::vector<int32_t>{PackPlace({1, 5, 1})});
}

TEST(HistoryTest, NewNavigationClearsTheForwardList) {
    Reader r;
    r.Open(1, 5);
    r.Open(2, 1);
    ASSERT_TRUE(r.Back());
    ASSERT_FALSE(r.h.Forward.empty());
    // A new opening after going back empties Forward, and Back gains the place on screen (1:5).
    r.Open(3, 1);
    EXPECT_TRUE(r.h.Forward.empty());
    EXPECT_EQ(r.h.Back, std::vector<int32_t>{Mt5});
}

TEST(HistoryTest, ListsKeepTwentyEntries) {
    Reader r;
    // Opening chapters 1 to 22 leaves chapters 1 to 21 behind, the newest first.
    for (int chapter = 1; chapter <= 22; ++chapter) r.Open(1, chapter);
    // 21 places were left; the oldest (chapter 1) fell off.
    ASSERT_EQ(r.h.Back.size(), THistory::Limit);
    EXPECT_EQ(r.h.Back.front(), PackPlace({1, 21, 1}));
    EXPECT_EQ(r.h.Back.back(), PackPlace({1, 2, 1}));

    // The oldest entry of a full list can be chosen; the forward list is capped too.
    ASSERT_TRUE(r.Back(19));
    EXPECT_EQ(r.shown, PackPlace({1, 2, 1}));
    EXPECT_TRUE(r.h.Back.empty());
    EXPECT_EQ(r.h.Forward.size(), THistory::Limit);
    // Forward starts with the entry next to the chosen place (1:3) and ends with the place left
    // (1:22).
    EXPECT_EQ(r.h.Forward.front(), PackPlace({1, 3, 1}));
}

// Opening the place already shown is still recorded: three openings leave two entries. Push
// ignores a packed value of 0.
TEST(HistoryTest, SamePlaceIsRecordedAgainAndZeroNever) {
    Reader r;
    r.Open(1, 1);
    r.Open(1, 1);
    r.Open(1, 1);
    EXPECT_EQ(r.h.Back.size(), 2u);
    THistory::Push(r.h.Back, 0);
    EXPECT_EQ(r.h.Back.size(), 2u);
}

TEST(HistoryTest, IndexOutsideTheListChangesNothing) {
    Reader r;
    r.Open(1, 1);
    r.Open(1, 2);
    // With one Back entry, index 1 is outside the list, and an empty Forward list rejects index 0.
    // Both calls return false and leave the screen unchanged.
    EXPECT_FALSE(r.Back(1));
    EXPECT_FALSE(r.Forward(0));
    EXPECT_EQ(r.h.Back.size(), 1u);
    EXPECT_TRUE(r.h.Forward.empty());
    EXPECT_EQ(r.shown, PackPlace({1, 2, 1}));
}

}  // namespace
}  // namespace tavrolex
