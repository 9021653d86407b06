#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/InterlinearModule.h"
#include "data/SynodalModule.h"

namespace tavrolex::fixture {

// A chapter written compactly: "1: aaaa bb 2: cc" is verse header 1, words "aaaa" and "bb",
// verse header 2, word "cc". A word may carry its gloss and code: "aaaa/gloss/N-NSM".
// Every word gets Strong's number 100 + its position in the chapter.
struct ChapterText {
    std::string units;
    std::vector<std::string> synodal;  // verse texts of the translation, verse 1 first
};

// An interlinear block and a Synodal block of one book built in memory, opened by the real
// module readers.
class TestModule {
public:
    explicit TestModule(const std::vector<ChapterText>& chapters);
    TestModule(const TestModule&) = delete;
    TestModule& operator=(const TestModule&) = delete;

    TTextModule Text;
    TSimpleTextModule Synodal;

private:
    std::vector<uint8_t> main_, rst_;
};

}  // namespace tavrolex::fixture
