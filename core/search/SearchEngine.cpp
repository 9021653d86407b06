#include "search/SearchEngine.h"

#include <algorithm>
#include <cstdio>

#include "data/Books.h"
#include "data/LittleEndian.h"
#include "search/SearchColors.h"
#include "search/SearchText.h"
#include "search/WordMatch.h"
#include "text/CodePage1251.h"

namespace tavrolex {
namespace {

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
int SynodalChapterCount(const TSimleTextModule& Module, int Book) {
    if (!Module.Books || Book < 1 || Book > Module.BookCount) return 0;
    return ReadU16(Module.Books + 4 * (Book - 1) + 2);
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
        if (!Module.Data || !Module.Units || Module.Units < Module.Data) return;
        const size_t room = Module.Size - std::min<size_t>(Module.Size, Module.Units - Module.Data);
        block_ = Module.Data;
        begin_ = Module.Units;
        size_ = std::min<size_t>(Module.UnitsSize, room);
    }
    // A chapter end marker needs 2 bytes to be recognised, a record 10.
    bool HasMarker(size_t Pos) const { return Pos + 2 <= size_ && ReadU16(begin_ + Pos) == 0; }
    bool HasRecord(size_t Pos) const { return Pos + kUnitSize <= size_ && ReadU16(begin_ + Pos) != 0; }
    PTextUnit At(size_t Pos) const { return reinterpret_cast<PTextUnit>(begin_ + Pos); }
    int32_t BlockOffset(size_t Pos) const { return static_cast<int32_t>(begin_ + Pos - block_); }

private:
    const uint8_t* block_ = nullptr;
    const uint8_t* begin_ = nullptr;
    size_t size_ = 0;
};

// One search in progress: the query, the result buffer and the word counts.
class SearchRun {
public:
    SearchRun(const TTextModule& Module, const TSimleTextModule& Synodal, TDataStruct& Query)
        : module_(Module), synodal_(Synodal), query_(Query), area_(Module),
          stats_(Query.Greek && Query.Method != kMethodSynodalText) {}

    int Run();
    TStringCopier& Copier() { return copier_; }
    TSearchStats& Stats() { return stats_; }

private:
    bool IsMatch(PTextUnit Record) { return tavrolex::IsMatch(query_, Record); }
    void CloseVerse(size_t HeaderPos, bool HaveHeader, bool& Found);
    std::string VerseLine(size_t HeaderPos, bool Highlight);
    const char* WordText(PTextUnit Record) const;
    std::string SynodalText(int Book, int Chapter, int Verse) const;
    int SearchWords();
    int MissingInGreek();
    int MissingInTranslation();

    const TTextModule& module_;
    const TSimleTextModule& synodal_;
    TDataStruct& query_;
    UnitArea area_;
    TStringCopier copier_{kCopierBlockSize};
    TSearchStats stats_;
    const std::string highlightHex_ = ColorToHex(SearchHighlightColor);
    int n_ = 1;
};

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

const char* SearchRun::WordText(PTextUnit Record) const {
    return query_.Greek ? module_.GreekWords.Get(Record->GreekWord) : module_.Glosses.Get(Record->Gloss);
}

std::string SearchRun::SynodalText(int Book, int Chapter, int Verse) const {
    const char* text = synodal_.GetVerse(static_cast<uint16_t>(Book), static_cast<uint16_t>(Chapter),
                                         static_cast<uint16_t>(Verse));
    return text ? text : "";
}

std::string SearchRun::VerseLine(size_t HeaderPos, bool Highlight) {
    std::string line;
    for (size_t pos = HeaderPos + kUnitSize; area_.HasRecord(pos) && !IsVerseHeader(area_.At(pos));
         pos += kUnitSize) {
        const PTextUnit record = area_.At(pos);
        const std::string_view w = WordText(record);
        if (Highlight && IsMatch(record)) {
            line += " <a href=\"!";
            line += std::to_string(area_.BlockOffset(pos));
            line += "\"><font color=\"";
            line += highlightHex_;
            line += "\">";
            line += w;
            line += "</font></a>";
            stats_.Add(StripPunctuation(w));
        } else if (!w.empty()) {
            line += ' ';
            line += w;
        }
    }
    return line;
}

void SearchRun::CloseVerse(size_t HeaderPos, bool HaveHeader, bool& Found) {
    if (Found && HaveHeader && AllMapsFound(query_)) {
        std::string line = VerseLine(HeaderPos, true);
        if (query_.Greek) line = InGreekFont(line);
        const PTextUnit header = area_.At(HeaderPos);
        AddResult(copier_, HeaderBook(header), HeaderChapter(header), header->Mnem, n_, line);
    }
    Found = false;
    ClearFound(query_);
}

int SearchRun::SearchWords() {
    query_.Maps = BuildMaps(module_, query_.Method, query_.Text);
    size_t header = 0;
    bool haveHeader = false, found = false;
    size_t pos = 0;
    while (true) {
        if (area_.HasMarker(pos)) {
            pos += kChapterEndSize;
            continue;
        }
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
    CloseVerse(header, haveHeader, found);
    return n_;
}

int SearchRun::MissingInGreek() {
    int book = 1, chapter = 1, verse = 1;
    int words = -1;  // the first header has no verse before it
    size_t pos = 0;
    while (true) {
        if (area_.HasMarker(pos)) {
            pos += kChapterEndSize;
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
        if (IsVerseHeader(record) && record->Mnem > synodalVerses)
            AddResult(copier_, HeaderBook(record), HeaderChapter(record), record->Mnem, n_,
                      VerseLine(pos, false));
        pos += kUnitSize;
    }
    return n_;
}

std::string Title(const TDataStruct& Query, const std::string& Text, const std::string& Word) {
    constexpr size_t kTitleCount = sizeof kMethodTitles / sizeof kMethodTitles[0];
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

void AddResult(TStringCopier& Copier, int Book, int Chapter, int Verse, int& N, std::string_view Line) {
    const std::string ref = FormatReference(Book, Chapter, Verse);
    char head[64];
    std::snprintf(head, sizeof head, "<font color=#0000FF>%d. <a href=\"#%d:%d:%d\"><u>", N, Book, Chapter, Verse);
    Copier.Add(head);
    Copier.Add(ref);
    Copier.Add("</u></a></font> ");
    Copier.Add(Line);
    Copier.Add("<br>");
    if (N % kResultsPerPage == 0) {
        Copier.Add("\r\n");
        Copier.Ranges += " - " + ref + "\r\n";
    } else if (N % kResultsPerPage == 1) {
        Copier.Ranges += ref;
    }
    Copier.Hits.Add(Book, N);
    ++N;
    Copier.LastBook = Book;
    Copier.LastChapter = Chapter;
    Copier.LastVerse = Verse;
}

std::vector<TStrItem> MakeQueryItems(std::string Text) {
    std::vector<TStrItem> items;
    while (!Text.empty()) items.insert(items.begin(), TStrItem{CutWord(Text, " "), false});
    return items;
}

bool MatchVerse(std::string_view Verse, std::vector<TStrItem>& Items, TSearchStats* Stats, std::string* Line,
                std::vector<TTextSpan>* Spans) {
    for (TStrItem& item : Items) item.Found = false;
    if (Line) Line->clear();
    size_t copyPos = 0;
    size_t wordBegin = 0;
    while (wordBegin <= Verse.size()) {
        size_t wordEnd = Verse.find(' ', wordBegin);
        if (wordEnd == std::string_view::npos) wordEnd = Verse.size();
        size_t start = wordBegin;
        while (start < wordEnd && IsSynodalDelimiter(static_cast<unsigned char>(Verse[start]))) ++start;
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
            if (Stats || Spans) {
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
    if (Stats && Line && !Line->empty()) *Line += Verse.substr(copyPos);
    return all;
}

int Search(const TSimleTextModule& Module, std::string_view Text, TSearchStats& Stats, TStringCopier& Copier) {
    std::vector<TStrItem> items = MakeQueryItems(std::string(Text));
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
                if (!MatchVerse(verse, items, nullptr, nullptr)) continue;
                MatchVerse(verse, items, &Stats, &line);
                AddResult(Copier, b, c, v, n, line);
            }
        }
    }
    return n;
}

void Search(const TTextModule& Module, const TSimleTextModule& Synodal, TLastSearch& LastSearch,
            PTextUnit Word, const std::string& Text, bool Greek, uint8_t Method, TSearchResult& Result) {
    Result = TSearchResult{};
    Result.Greek = Greek;
    LastSearch = TLastSearch{Word ? Module.UnitOffset(Word) : 0, Method, Text};
    TDataStruct query{Word, NormalizeQuery(Text), Greek, Method, nullptr};
    RebuildHighlightTag();

    const bool noLetters = HasNoLetters(Method, query.Text);

    SearchRun run(Module, Synodal, query);
    const int count = noLetters ? 0 : run.Run() - 1;
    TStringCopier& copier = run.Copier();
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
        out += title + ":</font>" + HighlightTag + " " + std::to_string(count) + ".</font><br><br>";
    } else if (noLetters) {
        out += "\"" + title + ": " + HighlightTag + Cp1251<"в запросе нет букв, ничего не найдено"> +
               ".</font><br></font><br>";
    } else {
        out += "\"" + title + ": " + HighlightTag + WordsText(stats.Sum) + Utf8ToCp1251(" в ") + VersesText(count) +
               ".</font><br>" + stats.Summary + "</font><br>";
    }
    Result.HeaderSize = out.size();
    Result.Hits = std::move(copier.Hits);
    out.append(copier.Buffer.get(), copier.Length);
}

}  // namespace tavrolex
