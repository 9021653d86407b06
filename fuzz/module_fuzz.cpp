// The data module from arbitrary bytes: the PE resource reader, the loader's checks, and every
// read the program makes of blocks that passed them. The first byte picks what the rest is: a
// library image, or one block on its own (so the fuzzer reaches the block checks directly).
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/InterlinearModule.h"
#include "data/LittleEndian.h"
#include "data/ModuleLoader.h"
#include "data/PeResources.h"
#include "data/StringList.h"
#include "data/SynodalModule.h"

using namespace tavrolex;

namespace {

volatile size_t sink;

void Touch(const char* text) {
    if (text) sink = sink + std::strlen(text);
}

void ReadText(const TTextModule& text) {
    for (int book = 0; book <= text.BookCount + 1; ++book) {
        const int chapters = text.ChapterCount(book);
        for (int chapter = 0; chapter <= chapters + 1; ++chapter) {
            int b = book, c = chapter;
            // As the view does: records until the end marker.
            for (PTextUnit u = text.GetChapter({b, c}); u && u->GreekWord != 0; ++u) {
                sink = sink + text.GetWordText(u, true).size() + text.GetWordText(u, false).size();
                if (!IsVerseHeader(u)) {
                    Touch(text.Lemmas.Get(u->Lemma));
                    Touch(text.Mnemonics.Get(u->Mnem));
                }
                if (text.UnitAt(text.UnitOffset(u)) != u) __builtin_trap();
            }
        }
    }
    // As the search does: the whole area, stepping over end markers.
    const uint8_t* p = text.Units;
    const uint8_t* end = text.Units + text.UnitsSize;
    while (p && p < end) {
        PTextUnit u = reinterpret_cast<PTextUnit>(p);
        p += u->GreekWord == 0 ? kChapterEndSize : kUnitSize;
    }
    for (int offset : {-1, 0, 1, 47, 48, 1000, 1 << 20}) sink = sink + (text.UnitAt(offset) != nullptr);
}

void ReadSynodal(const TSimpleTextModule& synodal) {
    int budget = 100000;  // books may share chapters; keep one input quick
    for (int book = 0; book <= synodal.BookCount + 1 && book <= 0xFFFF; ++book) {
        const int chapters = book >= 1 && book <= synodal.BookCount ? ReadU16(synodal.Books + 4 * (book - 1) + 2) : 1;
        for (int chapter = 0; chapter <= chapters + 1; ++chapter) {
            const int verses = synodal.VerseCount(book, chapter);
            for (int verse = 0; verse <= verses + 1; ++verse) {
                if (--budget < 0) return;
                Touch(synodal.GetVerse(book, chapter, verse));
            }
        }
    }
}

void ReadList(const TStrList& list) {
    for (int i = -1; i <= list.Count; ++i) Touch(list.Get(i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t mode = data[0] % 4;
    // A copy of exactly the input's size, so that any read past it is caught.
    const std::vector<uint8_t> bytes(data + 1, data + size);
    const uint8_t* block = bytes.empty() ? nullptr : bytes.data();
    const uint32_t length = static_cast<uint32_t>(bytes.size());
    switch (mode) {
        case 0: {
            PeResources resources;
            std::vector<PeResourceInfo> list;
            if (resources.Open(block, length)) resources.List(&list);
            TDllLoader loader;
            if (!loader.LoadImage(block, length)) break;
            TTextModule text;
            if (text.Open(loader.MainBlock, loader.MainSize)) ReadText(text);
            TSimpleTextModule synodal;
            if (synodal.Open(loader.RstBlock, loader.RstSize)) ReadSynodal(synodal);
            TStrList strongs, dict;
            if (strongs.Load(loader.StrongsBlock, loader.StrongsSize)) ReadList(strongs);
            if (dict.Load(loader.DictBlock, loader.DictSize)) ReadList(dict);
            break;
        }
        case 1: {
            TTextModule text;
            if (text.Open(block, length)) ReadText(text);
            break;
        }
        case 2: {
            TSimpleTextModule synodal;
            if (synodal.Open(block, length)) ReadSynodal(synodal);
            break;
        }
        case 3: {
            TStrList list;
            if (list.Load(block, length)) ReadList(list);
            break;
        }
    }
    return 0;
}
