/*
 * Carries out one search and renders its result as markup. The word methods walk the interlinear
 * module's unit area record by record. The two missing-verse methods compare its verses with the
 * Synodal module's verse counts. The Synodal text method matches the query words against every
 * Synodal verse. Each path appends numbered results through AddResult into a TStringCopier, which
 * also gathers the page ranges and the hits per book, while TSearchStats collects the matched
 * words. The public Search rebuilds the highlight tag, runs a SearchRun, and then places the
 * header in front of the copier's text in Result.
 */
#include "search/SearchEngine.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "data/Books.h"
#include "data/LittleEndian.h"
#include "search/SearchColors.h"
#include "search/SearchText.h"
#include "search/WordMatch.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

// Indexed by method number; Title gives an empty name for any method past the end of this table.
const char* const kMethodTitles[] = {
    Cp1251<"Морфологический поиск всех форм">,
    Cp1251<"Морфологический поиск полного соответствия">,
    Cp1251<"Поиск по номеру Стронга">,
    Cp1251<"Поиск по подстрочнику">,
    Cp1251<"Поиск по греческому тексту">,
    Cp1251<"Поиск по Синодальному тексту">,
    Cp1251<"Стихи, отсутствующие в греческом тексте">,
    Cp1251<"Стихи, отсутствующие в тексте перевода">,
};

// These bytes are trimmed from both ends of a Synodal word before it is matched, counted or
// highlighted.
bool IsSynodalDelimiter(unsigned char c) {
    switch (c) {
        case '!': case '(': case ')': case ',': case '-': case '.': case ':': case ';': case '?':
        case '[': case ']': case '{': case '}': case 0x97: case 0xAB: case 0xBB:
            return true;
        default:
            return false;
    }
}

// The chapter count from the book table; the module checked the table on open.
int SynodalChapterCount(const TSimpleTextModule& Module, int Book) {
    if (!Module.Books || Book < 1 || Book > Module.BookCount) return 0;
    // Each book entry takes 4 bytes, with the chapter count in its second 16-bit half; for book 2
    // that half is read at offset 6.
    return ReadU16(Module.Books + 4 * (Book - 1) + 2);
}

void AppendDecimal(std::string& Out, int Value) {
    char digits[16];
    // to_chars writes no terminator, so only the digits it wrote are appended; 16 chars hold any
    // int with its sign.
    Out.append(digits, std::to_chars(digits, digits + sizeof digits, Value).ptr);
}

std::string InGreekFont(std::string_view Text) {
    std::string s = kGreekFontTag;
    s += Text;
    s += "</font>";
    return s;
}

// The unit area as offsets; every read is checked against its size, so an
// odd block ends the walk instead of reading past the area.
class UnitArea {
public:
    explicit UnitArea(const TTextModule& Module) {
        // Without data, without units, or with units placed before the block, size_ stays 0; every
        // marker and record test then fails, and each walk ends at once.
        if (!Module.Data || !Module.Units || Module.Units < Module.Data) return;
        // room is the number of bytes from the unit area to the end of the block, or 0 when Units
        // lies past that end; UnitsSize is capped by it.
        const size_t room = Module.Size - std::min<size_t>(Module.Size, Module.Units - Module.Data);
        block_ = Module.Data;
        begin_ = Module.Units;
        size_ = std::min<size_t>(Module.UnitsSize, room);
    }
    // A chapter end marker needs 2 bytes to be recognised, a record 10.
    bool HasMarker(size_t Pos) const { return Pos + 2 <= size_ && ReadU16(begin_ + Pos) == 0; }
    // A record whose first 16-bit value is zero counts as a chapter end marker instead.
    bool HasRecord(size_t Pos) const { return Pos + kUnitSize <= size_ && ReadU16(begin_ + Pos) != 0; }
    PTextUnit At(size_t Pos) const { return reinterpret_cast<PTextUnit>(begin_ + Pos); }
    // The offset is taken from the start of the whole module block and becomes the "!" link target
    // of a highlighted word.
    int32_t BlockOffset(size_t Pos) const { return static_cast<int32_t>(begin_ + Pos - block_); }

private:
    const uint8_t* block_ = nullptr;
    const uint8_t* begin_ = nullptr;
    size_t size_ = 0;
};

// One search in progress: the query, the result buffer and the word counts.
class SearchRun {
public:
    // The statistics work in Greek mode only for a Greek search that is not a Synodal text search.
    SearchRun(const TTextModule& Module, const TSimpleTextModule& Synodal, TDataStruct& Query)
        : module_(Module), synodal_(Synodal), query_(Query), area_(Module),
          stats_(Query.Greek && Query.Method != kMethodSynodalText) {}
    // Hands the buffer memory on to the next search. Search copies the copier's text into Result
    // before the run leaves scope.
    ~SearchRun() { KeepResultMemory(std::move(copier_.Memory)); }
    SearchRun(const SearchRun&) = delete;
    SearchRun& operator=(const SearchRun&) = delete;

    int Run();
    TStringCopier& Copier() { return copier_; }
    TSearchStats& Stats() { return stats_; }

private:
    bool IsMatch(PTextUnit Record) { return tavrolex::IsMatch(query_, Record); }
    void CloseVerse(size_t HeaderPos, bool HaveHeader, bool& Found);
    // Appends the verse's words to Line; Highlight links and counts the matching ones.
    void VerseLine(size_t HeaderPos, bool Highlight, std::string& Line);
    void CountWord(int Index, std::string_view Word);
    std::string SynodalText(int Book, int Chapter, int Verse) const;
    int SearchWords();
    int MissingInGreek();
    int MissingInTranslation();

    const TTextModule& module_;
    const TSimpleTextModule& synodal_;
    TDataStruct& query_;
    UnitArea area_;
    // Starts with memory kept from an earlier search on this thread, so a repeated heavy search
    // needs no new memory.
    TStringCopier copier_{kCopierBlockSize, TakeKeptResultMemory()};
    TSearchStats stats_;
    const std::string highlightHex_ = ColorToHex(SearchHighlightColor);
    // The result counter, from 1; after a run it is one past the number of results.
    int n_ = 1;
    // The words of the results come from one list (Greek forms or glosses), so each list entry
    // is looked up in the statistics once and counted by its entry after that.
    const TStrList& words_ = query_.Greek ? module_.GreekWords : module_.Glosses;
    std::vector<int32_t> statsEntry_;  // per list entry; -1 until first counted
    std::string line_;                 // the verse line being built, kept for its capacity
};

// Any method other than the three named here walks the word records.
int SearchRun::Run() {
    switch (query_.Method) {
        case kMethodSynodalText:
            return Search(synodal_, query_.Text, stats_, copier_);
        case kMethodMissingInGreek:
            return MissingInGreek();
        case kMethodMissingInTranslation:
            return MissingInTranslation();
        default:
            return SearchWords();
    }
}

// An index outside the list is counted by its text each time. For an index inside the list, the
// first count stores the stats entry it got, and later counts use AddAgain on that entry without a
// lookup. The table is only allocated at the first in-range count.
void SearchRun::CountWord(int Index, std::string_view Word) {
    if (Index < 0 || Index >= words_.Count) {
        stats_.Add(StripPunctuation(Word));
        return;
    }
    if (statsEntry_.empty()) statsEntry_.assign(static_cast<size_t>(words_.Count), -1);
    int32_t& entry = statsEntry_[static_cast<size_t>(Index)];
    if (entry < 0)
        entry = static_cast<int32_t>(stats_.Add(StripPunctuation(Word)));
    else
        stats_.AddAgain(static_cast<size_t>(entry));
}

std::string SearchRun::SynodalText(int Book, int Chapter, int Verse) const {
    const char* text = synodal_.GetVerse(static_cast<uint16_t>(Book), static_cast<uint16_t>(Chapter),
                                         static_cast<uint16_t>(Verse));
    // A verse the module does not have gives an empty line.
    return text ? text : "";
}

void SearchRun::VerseLine(size_t HeaderPos, bool Highlight, std::string& Line) {
    // A verse's words run from its header up to the next header, a chapter end marker, or the end
    // of the area.
    for (size_t pos = HeaderPos + kUnitSize; area_.HasRecord(pos) && !IsVerseHeader(area_.At(pos));
         pos += kUnitSize) {
        const PTextUnit record = area_.At(pos);
        const int index = query_.Greek ? record->GreekWord : record->Gloss;
        const std::string_view w(words_.Get(index), words_.Length(index));
        // Only matching words become links and are counted. An empty word that does not match is
        // skipped, so that no double blank appears.
        if (Highlight && IsMatch(record)) {
            Line += " <a href=\"!";
            AppendDecimal(Line, area_.BlockOffset(pos));
            Line += "\"><font color=\"";
            Line += highlightHex_;
            Line += "\">";
            Line += w;
            Line += "</font></a>";
            CountWord(index, w);
        } else if (!w.empty()) {
            Line += ' ';
            Line += w;
        }
    }
}

// The verse that ends here is emitted only when one of its records matched and AllMapsFound
// agrees. The first call, made before any header, emits nothing. The found state is cleared either
// way, so the next verse starts afresh.
void SearchRun::CloseVerse(size_t HeaderPos, bool HaveHeader, bool& Found) {
    if (Found && HaveHeader && AllMapsFound(query_)) {
        line_.clear();
        if (query_.Greek) line_ += kGreekFontTag;
        VerseLine(HeaderPos, true, line_);
        if (query_.Greek) line_ += "</font>";
        const PTextUnit header = area_.At(HeaderPos);
        // For a header record, the Mnem field serves as the verse number.
        AddResult(copier_, HeaderBook(header), HeaderChapter(header), header->Mnem, n_, line_);
    }
    Found = false;
    ClearFound(query_);
}

int SearchRun::SearchWords() {
    // The maps are built once, before the walk; IsMatch and AllMapsFound read them through query_.
    query_.Maps = BuildMaps(module_, query_.Method, query_.Text);
    size_t header = 0;
    bool haveHeader = false, found = false;
    size_t pos = 0;
    while (true) {
        // A marker only moves the position; the verse is closed at the next header.
        if (area_.HasMarker(pos)) {
            pos += kChapterEndSize;
            continue;
        }
        // The walk stops at the first bytes that form neither a marker nor a whole record.
        if (!area_.HasRecord(pos)) break;
        const PTextUnit record = area_.At(pos);
        if (IsVerseHeader(record)) {
            CloseVerse(header, haveHeader, found);
            header = pos;
            haveHeader = true;
        } else if (IsMatch(record)) {
            found = true;
        }
        pos += kUnitSize;
    }
    // The last verse has no header after it, so it is closed here.
    CloseVerse(header, haveHeader, found);
    return n_;
}

int SearchRun::MissingInGreek() {
    int book = 1, chapter = 1, verse = 1;
    // words counts the records after the current header. When a header arrives while the count is
    // 0, the previous verse had no Greek words, and its Synodal text is reported.
    int words = -1;  // the first header has no verse before it
    size_t pos = 0;
    while (true) {
        if (area_.HasMarker(pos)) {
            pos += kChapterEndSize;
            // At a chapter end, Synodal verses beyond the last header seen are reported. If that
            // header was verse 20 and the Synodal chapter has 22 verses, verses 21 and 22 are
            // added.
            const int synodalVerses = synodal_.VerseCount(static_cast<uint16_t>(book), static_cast<uint16_t>(chapter));
            for (int v = verse + 1; v <= synodalVerses; ++v)
                AddResult(copier_, book, chapter, v, n_, SynodalText(book, chapter, v));
            continue;
        }
        if (!area_.HasRecord(pos)) break;
        const PTextUnit record = area_.At(pos);
        if (IsVerseHeader(record)) {
            if (words == 0) AddResult(copier_, book, chapter, verse, n_, SynodalText(book, chapter, verse));
            words = 0;
            book = HeaderBook(record);
            chapter = HeaderChapter(record);
            verse = record->Mnem;
        } else {
            ++words;
        }
        pos += kUnitSize;
    }
    return n_;
}

int SearchRun::MissingInTranslation() {
    // No marker comes before the first chapter, so its count is read directly; after each marker,
    // the next header's book and chapter give the count.
    int synodalVerses = synodal_.VerseCount(1, 1);
    size_t pos = 0;
    while (true) {
        if (area_.HasMarker(pos)) {
            pos += kChapterEndSize;
            if (area_.HasRecord(pos)) {
                const PTextUnit next = area_.At(pos);
                synodalVerses = synodal_.VerseCount(HeaderBook(next), HeaderChapter(next));
            }
            continue;
        }
        if (!area_.HasRecord(pos)) break;
        const PTextUnit record = area_.At(pos);
        // A verse number above the Synodal chapter's verse count has no Synodal counterpart; its
        // words are listed without highlighting.
        if (IsVerseHeader(record) && record->Mnem > synodalVerses) {
            line_.clear();
            VerseLine(pos, false, line_);
            AddResult(copier_, HeaderBook(record), HeaderChapter(record), record->Mnem, n_, line_);
        }
        pos += kUnitSize;
    }
    return n_;
}

// Methods from kMethodMissingInGreek on show only their name. Methods up to kMethodStrong show the
// start word in the Greek font, the Greek text method shows the query in that font, and the others
// show the query as typed. Search adds the opening quote.
std::string Title(const TDataStruct& Query, const std::string& Text, const std::string& Word) {
    constexpr size_t kTitleCount = sizeof kMethodTitles / sizeof kMethodTitles[0];
    // A method past the table gets an empty name.
    const char* name = Query.Method < kTitleCount ? kMethodTitles[Query.Method] : "";
    if (Query.Method >= kMethodMissingInGreek) return name;
    std::string title;
    if (Query.Method <= kMethodStrong)
        title = InGreekFont(Word);
    else if (Query.Method == kMethodGreekText)
        title = InGreekFont(Text);
    else
        title = Text;
    return title + "\"<br>" + name;
}

}  // namespace

// The link target is "#book:chapter:verse" and the link text is the formatted reference.
void AddResult(TStringCopier& Copier, int Book, int Chapter, int Verse, int& N, std::string_view Line) {
    const std::string ref = FormatReference(Book, Chapter, Verse);
    std::string head = "<font color=#0000FF>";
    AppendDecimal(head, N);
    head += ". <a href=\"#";
    AppendDecimal(head, Book);
    head += ':';
    AppendDecimal(head, Chapter);
    head += ':';
    AppendDecimal(head, Verse);
    head += "\"><u>";
    Copier.Add(head);
    Copier.Add(ref);
    Copier.Add("</u></a></font> ");
    Copier.Add(Line);
    Copier.Add("<br>");
    // With 50 per page, result 1 opens the first range. Result 50 ends page 0 with CR LF and
    // closes the range as "ref1 - ref50" plus CR LF, and result 51 opens the next one. Ranges thus
    // holds one line per full page; Search closes a partial last range.
    if (N % kResultsPerPage == 0) {
        Copier.Add("\r\n");
        Copier.Ranges += " - " + ref + "\r\n";
    } else if (N % kResultsPerPage == 1) {
        Copier.Ranges += ref;
    }
    Copier.Hits.Add(Book, N);
    ++N;
    // The last reference is kept so that Search can close a partial last range.
    Copier.LastBook = Book;
    Copier.LastChapter = Chapter;
    Copier.LastVerse = Verse;
}

namespace {

// A quick test that lets most verses of a Synodal search skip the word-by-word match: an item
// is only ever found as a run of the verse equal to it, capitals of the verse taken as small
// letters, so a verse without such a run for every item cannot match. Both sides are folded, so
// the test never refuses a verse that MatchVerse would take.
class TVerseFilter {
public:
    // MatchVerse never finds an empty item, so a single empty item makes the filter refuse every
    // verse.
    explicit TVerseFilter(const std::vector<TStrItem>& Items) {
        for (const TStrItem& item : Items) {
            if (item.Word.empty()) never_ = true;
            std::string folded = item.Word;
            Fold(folded);
            items_.push_back(std::move(folded));
        }
    }
    bool MayMatch(std::string_view Verse) const {
        if (never_) return false;
        // With no items there is nothing to rule out.
        if (items_.empty()) return true;
        verse_.assign(Verse);
        Fold(verse_);
        for (const std::string& item : items_)
            if (verse_.find(item) == std::string::npos) return false;
        return true;
    }

private:
    // Adds 0x20 to the bytes 0xC0 to 0xDF, the same step MatchVerse takes from a verse capital to
    // an item's small letter. Equal bytes stay equal after folding, so every pair MatchVerse
    // accepts also passes here.
    static void Fold(std::string& Text) {
        for (char& ch : Text) {
            const auto c = static_cast<unsigned char>(ch);
            ch = static_cast<char>(c >= 0xC0 && c <= 0xDF ? c + 0x20 : c);
        }
    }
    std::vector<std::string> items_;
    bool never_ = false;
    mutable std::string verse_;  // the folded verse, kept for its capacity
};

}  // namespace

std::vector<TStrItem> MakeQueryItems(std::string Text) {
    // Each word cut from the front is inserted at the start of the list, so "a b" gives the items
    // b, a.
    std::vector<TStrItem> items;
    while (!Text.empty()) items.insert(items.begin(), TStrItem{CutWord(Text, " "), false});
    return items;
}

bool MatchVerse(std::string_view Verse, std::vector<TStrItem>& Items, TSearchStats* Stats, std::string* Line,
                std::vector<TTextSpan>* Spans) {
    // Found flags are reset so that the same items can be used for verse after verse.
    for (TStrItem& item : Items) item.Found = false;
    if (Line) Line->clear();
    size_t copyPos = 0;
    size_t wordBegin = 0;
    // The test uses <= so that the word after the last blank is still examined; an empty verse
    // still gets one empty word.
    while (wordBegin <= Verse.size()) {
        size_t wordEnd = Verse.find(' ', wordBegin);
        if (wordEnd == std::string_view::npos) wordEnd = Verse.size();
        // Leading delimiters are skipped, so an item can match from the first letter of the word.
        size_t start = wordBegin;
        while (start < wordEnd && IsSynodalDelimiter(static_cast<unsigned char>(Verse[start]))) ++start;
        // A word counts for the first item that matches in it; the break after a match keeps one
        // word from serving two items.
        for (TStrItem& item : Items) {
            const std::string& w = item.Word;
            if (w.empty()) break;  // an empty item ends the search for this word
            size_t i = 0, p = start;
            // The item may start anywhere in the word but never steps back after
            // a partial match; it gives up once too little of the word is left.
            const auto lastStart = static_cast<std::ptrdiff_t>(wordEnd) - static_cast<std::ptrdiff_t>(w.size());
            while (i < w.size() && p < wordEnd) {
                const auto c = static_cast<unsigned char>(Verse[p]);
                const auto q = static_cast<unsigned char>(w[i]);
                if (c == q || (c >= 0xC0 && c <= 0xDF && c + 0x20 == q)) {
                    ++i;
                    ++p;
                } else if (static_cast<std::ptrdiff_t>(p) >= lastStart) {
                    break;
                } else {
                    i = 0;
                    ++p;
                }
            }
            if (i < w.size()) continue;
            item.Found = true;
            // Word bounds and the highlighted copy are only worked out when they are asked for;
            // copyPos marks how much of the verse is already in Line.
            if (Stats || Spans) {
                // Trailing delimiters are cut off, so "слово," is counted and highlighted as
                // "слово", and the comma is copied after the closing tag.
                size_t end = wordEnd;
                while (end > start && IsSynodalDelimiter(static_cast<unsigned char>(Verse[end - 1]))) --end;
                const std::string_view word = Verse.substr(start, end - start);
                if (Spans) Spans->push_back({static_cast<int>(start), static_cast<int>(end - start)});
                if (Stats) Stats->Add(word);
                if (Stats && Line) {
                    *Line += Verse.substr(copyPos, start - copyPos);
                    *Line += HighlightTag;
                    *Line += word;
                    *Line += "</font>";
                }
                copyPos = end;
            }
            break;
        }
        wordBegin = wordEnd + 1;
    }
    bool all = true;
    for (const TStrItem& item : Items) all = all && item.Found;
    // The rest of the verse is copied only when a highlighted word already put text into Line.
    if (Stats && Line && !Line->empty()) *Line += Verse.substr(copyPos);
    return all;
}

// Every verse of every book is tried. The filter rejects most of them, a first MatchVerse call
// checks the rest without output, and only a verse that passes is matched again to count its words
// and build its highlighted line.
int Search(const TSimpleTextModule& Module, std::string_view Text, TSearchStats& Stats, TStringCopier& Copier) {
    std::vector<TStrItem> items = MakeQueryItems(std::string(Text));
    const TVerseFilter filter(items);
    int n = 1;
    std::string line;
    for (int b = 1; b <= Module.BookCount; ++b) {
        const int chapters = SynodalChapterCount(Module, b);
        for (int c = 1; c <= chapters; ++c) {
            const int verses = Module.VerseCount(static_cast<uint16_t>(b), static_cast<uint16_t>(c));
            for (int v = 1; v <= verses; ++v) {
                const char* text =
                    Module.GetVerse(static_cast<uint16_t>(b), static_cast<uint16_t>(c), static_cast<uint16_t>(v));
                const std::string_view verse = text ? text : "";
                // Checking first keeps statistics limited to the verses that are reported.
                if (!filter.MayMatch(verse) || !MatchVerse(verse, items, nullptr, nullptr)) continue;
                MatchVerse(verse, items, &Stats, &line);
                AddResult(Copier, b, c, v, n, line);
            }
        }
    }
    return n;
}

void Search(const TTextModule& Module, const TSimpleTextModule& Synodal, TLastSearch& LastSearch,
            PTextUnit Word, const std::string& Text, bool Greek, uint8_t Method, TSearchResult& Result) {
    // Result is reset so that nothing from an earlier search carries over.
    Result = TSearchResult{};
    Result.Greek = Greek;
    LastSearch = TLastSearch{Word ? Module.UnitOffset(Word) : 0, Method, Text};
    TDataStruct query{Word, NormalizeQuery(Text), Greek, Method, nullptr};
    RebuildHighlightTag();

    // A query that HasNoLetters reports is not run at all; it gives zero results and its own
    // message.
    const bool noLetters = HasNoLetters(Method, query.Text);

    SearchRun run(Module, Synodal, query);
    // Run returns the counter, which is one past the results, hence the "- 1".
    const int count = noLetters ? 0 : run.Run() - 1;
    TStringCopier& copier = run.Copier();
    // With 120 results, the ranges of pages 0 and 1 were closed at results 50 and 100; 120 % 50 is
    // 20, so the third range is closed here with the last reference.
    if (!copier.Ranges.empty()) {
        // A full last page has closed its range already.
        if (count % kResultsPerPage != 0)
            copier.Ranges += " - " + FormatReference(copier.LastBook, copier.LastChapter, copier.LastVerse);
        Result.Ranges = copier.Ranges;
    }
    const std::string word = Word ? StripPunctuation(Module.GetWordText(Word, true)) : std::string();
    const std::string title = Title(query, Text, word);
    const TSearchStats::TFormatted stats = run.Stats().Format(Greek);
    Result.FullStats = stats.FullStats;
    Result.Count = count;
    Result.Word = word;

    std::string& out = Result.Text;
    out = "<font color=\"#" + ColorToHex(SearchStatusColor) + "\">";
    if (Method == kMethodMissingInGreek || Method == kMethodMissingInTranslation) {
        // The missing-verse methods show only their name and the count, with no quoted query and
        // no word statistics.
        out += title + ":</font>" + HighlightTag + " " + std::to_string(count) + ".</font><br><br>";
    } else if (noLetters) {
        out += "\"" + title + ": " + HighlightTag + Cp1251<"в запросе нет букв, ничего не найдено"> +
               ".</font><br></font><br>";
    } else {
        // The header shows the matched word sum, the verse count, and the statistics summary under
        // them.
        out += "\"" + title + ": " + HighlightTag + WordsText(stats.Sum) + Utf8ToCp1251(" в ") + VersesText(count) +
               ".</font><br>" + stats.Summary + "</font><br>";
    }
    // HeaderSize marks where the result pages start in Text.
    Result.HeaderSize = out.size();
    // Hits are moved out and the text is copied into out while the run still owns its buffer; its
    // destructor then gives the memory back.
    Result.Hits = std::move(copier.Hits);
    out += copier.Text();
}

}  // namespace tavrolex
