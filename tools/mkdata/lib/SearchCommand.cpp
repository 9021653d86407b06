/*
 * Implements the "search" subcommand. It parses and cross-checks the arguments, maps the module
 * file, loads it through TDllLoader, and opens the main and Synodal blocks. Methods 0 to 2 locate
 * the --word record. Methods 3 to 5 convert --text into the form the search dialog passes. A
 * single Search call runs the search, and Print writes its counts, pages, statistics and text.
 * Every usage, reference or module problem is thrown as a UsageError and caught in
 * RunSearchCommand, which returns 2.
 */
#include "SearchCommand.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LittleEndian.h"
#include "data/MappedFile.h"
#include "data/ModuleLoader.h"
#include "markup/MarkupText.h"
#include "navigation/LinkTargets.h"
#include "search/GreekKeyboard.h"
#include "search/ResultPages.h"
#include "search/SearchEngine.h"
#include "search/SearchText.h"
#include "text/CodePage1251.h"
#include "text/GreekUnicode.h"

namespace tavrolex {

const char* const kSearchHelp =
    "usage: tavrolex-mkdata search MODULE --method N [--text TEXT] [--word BOOK:CHAPTER:VERSE:K] [--greek]\n"
    "\n"
    "Runs one search of the program over the data module file MODULE (a Mirtosa.dll) and prints\n"
    "what the search panel would show, as UTF-8 plain text: first \"count: N\", the number of\n"
    "verses found; then \"pages: P\" and one line per page of 50 (its result numbers and its first\n"
    "and last reference); then \"statistics:\" with every word found and its count (when fewer than\n"
    "four words are found they are listed only in the heading of the text); then \"text:\" and the\n"
    "result text, Greek as Greek letters.\n"
    "\n"
    "Methods:\n"
    "  0  all forms: the words with the lemma of the --word\n"
    "  1  exact form: the words with the lemma and morphology code of the --word\n"
    "  2  Strong's number: the words with the Strong's number of the --word\n"
    "  3  gloss: --text in the Russian glosses\n"
    "  4  Greek text: --text in the Greek forms\n"
    "  5  Synodal text: --text in the Synodal translation\n"
    "  6  verses missing in the Greek\n"
    "  7  verses missing in the translation\n"
    "\n"
    "--word BOOK:CHAPTER:VERSE:K  the K-th word of the verse, from 1 (methods 0 to 2). Books are\n"
    "      numbered as the module's book table: Matthew 1, Mark 2, Luke 3, John 4, Acts 5, James 6,\n"
    "      1 Peter 7, 2 Peter 8, 1 John 9, ... Romans 13, 1 Corinthians 14, ... Revelation 27.\n"
    "      John 1:1 word 5 is logos: --word 4:1:1:5\n"
    "--text TEXT  methods 3 to 5. Russian for 3 and 5, several words all of which a verse must\n"
    "      hold. For 4, Greek letters with or without accents (λόγος), or the Latin or Russian keys\n"
    "      of the Greek keyboard (logos); accents and breathings are ignored, as the search does.\n"
    "--greek  methods 0 to 2: list the found verses in Greek rather than in the glosses.\n"
    "\n"
    "Exit status 0 after a search (whatever it found), 2 with one line on stderr for a module the\n"
    "program would not open, or a bad method, reference, word or text.\n";

namespace {

// Thrown by argument parsing, word lookup, text conversion and module loading. Only
// RunSearchCommand catches it.
class UsageError {
public:
    explicit UsageError(std::string Message) : message(std::move(Message)) {}
    std::string message;
};

struct Arguments {
    std::string module;
    int method = -1;
    std::string text;  // UTF-8
    // Tracked separately from text, so that --text "" still counts as given. SearchText then
    // rejects it for having no letter.
    bool haveText = false;
    std::string word;  // BOOK:CHAPTER:VERSE:K
    bool greek = false;
};

// argv[0] is "search". Options may come in any order. A bare argument is the module, and a
// repeated option keeps its last value.
Arguments ParseArguments(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--greek") {
            a.greek = true;
            continue;
        }
        if (option.rfind("--", 0) != 0) {
            if (!a.module.empty()) throw UsageError("one MODULE only, not also " + option);
            a.module = option;
            continue;
        }
        if (option != "--method" && option != "--text" && option != "--word")
            throw UsageError("unknown option " + option);
        if (i + 1 >= argc) throw UsageError("missing value of " + option);
        const std::string value = argv[++i];
        if (option == "--method") {
            const auto n = ParseNumberTarget(value);
            // Non-numeric values give no number and are rejected along with numbers outside 0 to
            // kMethodMissingInTranslation.
            if (!n || *n < 0 || *n > kMethodMissingInTranslation) throw UsageError("no method " + value + ": 0 to 7");
            a.method = *n;
        } else if (option == "--text") {
            a.text = value;
            a.haveText = true;
        } else {
            a.word = value;
        }
    }
    if (a.module.empty()) throw UsageError("no MODULE");
    if (a.method < 0) throw UsageError("no --method");
    // Methods up to kMethodStrong need --word. Gloss to Synodal text need --text. The two
    // missing-verse methods take neither, nor --greek.
    const bool wordMethod = a.method <= kMethodStrong;
    const bool textMethod = a.method >= kMethodGloss && a.method <= kMethodSynodalText;
    if (wordMethod && a.word.empty()) throw UsageError("method " + std::to_string(a.method) + " needs --word");
    if (!wordMethod && !a.word.empty()) throw UsageError("--word is for methods 0 to 2");
    if (!wordMethod && a.greek) throw UsageError("--greek is for methods 0 to 2");
    if (textMethod && !a.haveText) throw UsageError("method " + std::to_string(a.method) + " needs --text");
    if (!textMethod && a.haveText) throw UsageError("--text is for methods 3 to 5");
    return a;
}

// The K-th word of a verse, as "B:C:V:K"; the module was checked whole on open, so every chapter
// runs to its end marker.
PTextUnit FindWord(const TTextModule& Module, const std::string& Reference) {
    // K comes after the last colon, and the part before it is parsed as a verse target. For
    // "4:1:1:5", K is 5 and the verse is 4:1:1. The colon count rejects forms like "4:1:5".
    const size_t lastColon = Reference.rfind(':');
    const auto k = lastColon == std::string::npos ? std::nullopt
                                                  : ParseNumberTarget(std::string_view(Reference).substr(lastColon + 1));
    const auto target = k ? ParseVerseTarget(std::string_view(Reference).substr(0, lastColon)) : std::nullopt;
    if (!target || std::count(Reference.begin(), Reference.end(), ':') != 3)
        throw UsageError("--word " + Reference + " is not BOOK:CHAPTER:VERSE:K");
    const auto [book, chapter, verse] = *target;
    if (book < 1 || book > Module.BookCount) throw UsageError("no book " + std::to_string(book) + " in the module");
    if (chapter < 1 || chapter > Module.ChapterCount(book))
        throw UsageError("no chapter " + std::to_string(book) + ":" + std::to_string(chapter) + " in the module");
    const std::string place = std::to_string(book) + ":" + std::to_string(chapter) + ":" + std::to_string(verse);
    // Walks fixed-size records from the chapter start until a record whose first field is zero,
    // which is the chapter end marker.
    const auto* unit = reinterpret_cast<const uint8_t*>(Module.GetChapter({book, chapter}));
    bool inVerse = false;
    int words = 0;
    for (; unit && ReadU16(unit) != 0; unit += kUnitSize) {
        const auto* record = reinterpret_cast<PTextUnit>(unit);
        // A verse header after the wanted verse ends the search. Words are counted from 1, so K =
        // 0 never matches and ends in the word-count error.
        if (IsVerseHeader(record)) {
            if (inVerse) break;
            inVerse = record->Mnem == verse;
        } else if (inVerse && ++words == *k) {
            return record;
        }
    }
    // Tells a verse absent from the chapter apart from a verse with fewer than K words.
    if (!inVerse) throw UsageError("no verse " + place + " in the module");
    throw UsageError("verse " + place + " has " + std::to_string(words) + " words, no word " + std::to_string(*k));
}

// The text of methods 3 to 5 as the search dialog passes it.
std::string SearchText(const Arguments& a) {
    const bool greek = a.method == kMethodGreekText;
    std::string text;
    if (greek) {
        // What the Greek tab takes: Greek letters (accents dropped) and the keys of its keyboard.
        for (size_t pos = 0; pos < a.text.size();) {
            const char32_t c = NextUtf8(a.text, pos);
            // U+FFFD is rejected along with any character that is not Greek, not a combining mark
            // and not in 1251. The 1251 check is what admits the Latin and Russian keyboard keys.
            if (c == 0xFFFD || (!InGreekBlocks(c) && !IsCombiningMark(c) && UnicodeToCp1251(c) < 0))
                throw UsageError("--text has characters the Greek keyboard cannot type");
        }
        text = UnicodeToSearchLetters(a.text);
    } else {
        int bad = 0;
        // Any character without a 1251 byte makes bad nonzero and rejects the text.
        text = Utf8ToCp1251(a.text, &bad);
        if (bad) throw UsageError("--text has characters that are not Russian (code page 1251)");
    }
    // Both paths need at least one searchable letter after normalisation, so punctuation-only text
    // such as "..." is refused.
    if (!HasSearchLetter(NormalizeQuery(text), greek)) throw UsageError("--text has no letter to search for");
    return text;
}

// Plain text for a terminal: the CR LF of copied text as LF. A result text is written a page at
// a time (each page closes its tags), so that a heavy result is never held whole as text too.
void WriteAsLines(std::string_view Markup, std::ostream& out) {
    std::string line;
    while (!Markup.empty()) {
        size_t end = Markup.find("\r\n");
        end = end == std::string_view::npos ? Markup.size() : end + 2;
        const std::string text = MarkupToUnicodeText(Markup.substr(0, end));
        Markup.remove_prefix(end);
        line.clear();
        for (size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) line += text[i];
        out << line;
    }
}

// Ranges holds one line per result page. Each line becomes a menu caption in 1251 and is converted
// to UTF-8 for printing.
void Print(const TSearchResult& Result, std::ostream& out) {
    out << "count: " << Result.Count << '\n';
    const std::vector<std::string> ranges = SplitLines(Result.Ranges);
    out << "pages: " << ranges.size() << '\n';
    for (size_t i = 0; i < ranges.size(); ++i)
        out << Cp1251ToUtf8(PageMenuCaption(static_cast<int>(i), Result.Count, ranges[i])) << '\n';
    out << "statistics:\n";
    WriteAsLines(Result.FullStats, out);
    out << "text:\n";
    WriteAsLines(Result.Text, out);
}

}  // namespace

int RunSearchCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
    // --help anywhere wins, even alongside invalid arguments, and exits 0 before any parsing.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            out << kSearchHelp;
            return 0;
        }
    }
    try {
        const Arguments a = ParseArguments(argc, argv);
        MappedFile file;
        std::string error;
        TDllLoader loader;
        // File and load failures are usage errors here, giving the status 2 that the help text
        // promises.
        if (!file.Open(a.module, &error)) throw UsageError("cannot read the module: " + error);
        if (!loader.LoadImage(file.Data(), file.Size()))
            throw UsageError(a.module + " is not a data module the program opens: " + loader.Error);
        TTextModule module;
        TSimpleTextModule synodal;
        // Both blocks' Error strings are joined into one message.
        if (!module.Open(loader.MainBlock, loader.MainSize) || !synodal.Open(loader.RstBlock, loader.RstSize))
            throw UsageError(a.module + " is not a data module the program opens: " + module.Error + synodal.Error);

        const auto method = static_cast<uint8_t>(a.method);
        const PTextUnit word = a.method <= kMethodStrong ? FindWord(module, a.word) : nullptr;
        const std::string text = a.haveText ? SearchText(a) : std::string();
        // The Greek flag as the program's callers set it: the view's option for the word searches,
        // Greek for the Greek text, glosses or Russian otherwise.
        const bool greek = a.method <= kMethodStrong ? a.greek : method == kMethodGreekText;
        // A fresh TLastSearch for each run, so no earlier search affects this one.
        TLastSearch last;
        TSearchResult result;
        Search(module, synodal, last, word, text, greek, method, result);
        Print(result, out);
        // The search succeeded whatever it found, including a count of 0.
        return 0;
    } catch (const UsageError& e) {
        err << "tavrolex-mkdata search: " << e.message << '\n';
        return 2;
    }
}

}  // namespace tavrolex
