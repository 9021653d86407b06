// Russian written as UTF-8 in the source and converted once: the constants must be the very bytes
// the data module, the INI files and the markup use.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/Books.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Converted by the compiler, so usable where a constant is required.
static_assert(std::string_view(Cp1251<"Ёё №">) == "\xA8\xB8 \xB9");

TEST(Cp1251Literals, ConvertedConstantsHaveTheirKnownBytes) {
    const struct {
        std::string_view got;
        std::string_view bytes;
    } cases[] = {
        {BookNames[1], "\xCE\xF2 \xCC\xE0\xF2\xF4\xE5\xFF"},                           // От Матфея
        {BookNames[27], "\xCE\xF2\xEA\xF0\xEE\xE2\xE5\xED\xE8\xE5"},                   // Откровение
        {BookAbbrevs[15], "2 \xCA\xEE\xF0."},                                          // 2 Кор.
        {Cp1251<"Мф. 5:3">, "\xCC\xF4. 5:3"},
        {Cp1251<"АЯаяЁё">, "\xC0\xDF\xE0\xFF\xA8\xB8"},                                 // both ends of both runs
        {Cp1251<"плain">, "\xEF\xEB" "ain"},  // Latin passes through
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.bytes) << Cp1251ToUtf8(c.got);
}

}  // namespace
}  // namespace tavrolex
