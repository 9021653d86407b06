// Typed references read with a Books.ini made from the input: the first line is the reference the
// reader types, the rest is the abbreviation file, written to disk and read as the program reads
// it. Each reference is also read with the shipped Books.ini, so the parser sees real lists even
// when the fuzzed file is junk.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

#include "data/Books.h"
#include "references/LinkParser.h"

using namespace tavrolex;

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// Memory-backed when possible: rewriting a file on disk for every input is slow.
std::string BooksPath() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : tmp && *tmp ? tmp : "/tmp";
    return dir + "/tavrolex-references-fuzz-" + std::to_string(getpid()) + ".ini";
}

void ParseChecked(const TLinkParser& parser, std::string_view typed) {
    const TPlace place = parser.Parse(typed);
    Check(place.Book >= 0 && place.Book <= kBookCount);
    Check(place.Chapter >= 0 && place.Verse >= 0);
    if (place.Book == 0) Check(place.Chapter == 0 && place.Verse == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const struct Books {
        std::string path = BooksPath();
        ~Books() { unlink(path.c_str()); }
    } books_;
    const std::string& path = books_.path;
    static TLinkParser shipped = [] {
        TLinkParser p;
        p.LoadFromFile(TAVROLEX_SOURCE_DIR "/data/Books.ini");
        return p;
    }();

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    const std::string_view typed = input.substr(0, lineEnd);
    const std::string_view books = lineEnd == std::string_view::npos ? std::string_view{} : input.substr(lineEnd + 1);

    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(books.data(), 1, books.size(), f);
        std::fclose(f);
    }
    TLinkParser parser;
    parser.LoadFromFile(path);
    Check(parser.Loaded);
    for (const std::string& list : parser.AbbrLists) Check(list.empty() || list.front() == ';');

    ParseChecked(parser, typed);
    ParseChecked(shipped, typed);
    return 0;
}
