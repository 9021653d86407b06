/*
 * Checks that the font stack returns pushed records last first, repeats included, yields null when
 * empty, and frees a deep chain of nodes without touching the pushed record.
 */
#include <gtest/gtest.h>

#include "markup/FontStack.h"

namespace tavrolex {
namespace {

TEST(FontStack, PopsInReverseOrderThenNull) {
    TFontRec a, b;
    TFontStack stack;
    EXPECT_EQ(stack.Pop(), nullptr);
    stack.Push(&a);
    stack.Push(&b);
    stack.Push(&b);
    EXPECT_EQ(stack.Pop(), &b);
    EXPECT_EQ(stack.Pop(), &b);
    EXPECT_EQ(stack.Pop(), &a);
    EXPECT_EQ(stack.Pop(), nullptr);
}

TEST(FontStack, FreesDeepStackOfNodesButNotFonts) {
    TFontRec font{"Verdana", 10, 0, nullptr};
    {
        TFontStack stack;
        for (int i = 0; i < 200000; ++i) stack.Push(&font);
    }
    EXPECT_EQ(font.Name, "Verdana");
}

}  // namespace
}  // namespace tavrolex
