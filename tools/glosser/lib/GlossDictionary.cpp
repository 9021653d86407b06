/*
 * Builds a map from lower-case English headwords to Russian words out of a dict-format dictionary,
 * then answers which Russian words an English gloss points to. Load reads the file, inflates it
 * when it starts with the gzip magic bytes, and hands the text to Parse. Parse cuts the text into
 * headword and indented article for AddArticle. AddArticle keeps the Russian content words of
 * all-Russian pieces or, failing that, records a pointer to another headword. ForGloss reduces a
 * gloss to content words and base forms and looks each one up through Find.
 */
#include "GlossDictionary.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>

#include "RussianText.h"
#include "files/RegularFile.h"

namespace tavrolex {
namespace {

bool IsLatin(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A word of Russian letters only (two-byte UTF-8 in the Cyrillic block).
bool IsCyrillicWord(std::string_view word) {
    // Any ASCII byte other than a hyphen rejects the word, so "мир" passes but "мир1" or a Latin
    // word does not.
    if (word.empty()) return false;
    for (unsigned char c : word) {
        if (c < 0x80 && c != '-') return false;
    }
    return true;
}

// The article without what is not a translation: parenthesised notes and examples, labels
// (_v., _церк.) and transcriptions in brackets.
std::string WithoutNotes(std::string_view article) {
    std::string out;
    int parentheses = 0, brackets = 0;
    // A label runs from "_" to the next space or newline and is skipped whole. Text is kept only
    // outside every parenthesis and bracket.
    for (size_t i = 0; i < article.size(); ++i) {
        const char c = article[i];
        // Depths are clamped at zero: a stray ")" would otherwise leave the depth negative and
        // drop all following text as if it were inside a note.
        if (c == '(') ++parentheses;
        else if (c == ')') parentheses = std::max(0, parentheses - 1);
        else if (c == '[') ++brackets;
        else if (c == ']') brackets = std::max(0, brackets - 1);
        else if (c == '_') {
            while (i + 1 < article.size() && article[i + 1] != ' ' && article[i + 1] != '\n') ++i;
        } else if (parentheses == 0 && brackets == 0) {
            out += c;
        }
    }
    return out;
}

// The article in pieces: senses (1), 2., а)) and the parts of a sense between semicolons, where
// the first part is the translation and later ones are mostly examples.
std::vector<std::string> Pieces(const std::string& text) {
    // Starts with one empty piece so text before the first mark has a home; empty pieces can
    // result.
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A digit followed by ")" or "." starts a new piece, and the skip drops the mark with it:
        // "1) свет 2. огонь" gives "", " свет ", " огонь".
        const bool senseMark = std::isdigit(static_cast<unsigned char>(c)) && i + 1 < text.size() &&
                               (text[i + 1] == ')' || text[i + 1] == '.');
        if (c == ';' || c == '\n' || senseMark) {
            if (senseMark) ++i;
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

const std::vector<std::string_view>& EnglishStopWords() {
    static const std::vector<std::string_view> kWords = {
        "a", "an", "the", "to", "of", "in", "on", "at", "by", "for", "with", "from", "into", "upon", "and", "or",
        "be", "been", "being", "am", "is", "are", "was", "were", "will", "would", "shall", "should", "may", "might",
        "can", "could", "must", "have", "has", "had", "having", "do", "does", "did", "not", "no", "i", "me", "my",
        "you", "your", "he", "him", "his", "she", "her", "it", "its", "we", "us", "our", "they", "them", "their",
        "this", "that", "these", "those", "who", "whom", "which", "what", "one", "ones", "let", "o", "s", "thing",
        "things", "there", "so", "as", "up", "out", "off", "over", "about",
    };
    return kWords;
}

}  // namespace

std::vector<std::string> EnglishContentWords(std::string_view gloss) {
    std::vector<std::string> words;
    std::string word;
    // Keeps the collected word, lower-cased, only when it has at least two characters and is no
    // stop word. It runs at every other character and once at the end.
    auto flush = [&] {
        const std::string lower = LowerAscii(word);
        word.clear();
        if (lower.size() < 2) return;
        const auto& stop = EnglishStopWords();
        if (std::find(stop.begin(), stop.end(), lower) == stop.end()) words.push_back(lower);
    };
    for (char c : gloss) {
        // A hyphen joins only after a letter, so "well-known" stays one word while a leading "-"
        // is dropped.
        if (IsLatin(c) || (c == '-' && !word.empty())) {
            word += c;
        } else {
            flush();
        }
    }
    flush();
    return words;
}

std::vector<std::string> EnglishBaseForms(const std::string& word) {
    std::vector<std::string> forms{word};
    auto ends = [&](std::string_view end) {
        // At least three characters must remain after the ending: "sing" is never cut, "singing"
        // is.
        return word.size() > end.size() + 2 && word.compare(word.size() - end.size(), end.size(), end) == 0;
    };
    auto add = [&](size_t cut, std::string_view append = "") {
        std::string base = word.substr(0, word.size() - cut);
        base += append;
        if (std::find(forms.begin(), forms.end(), base) == forms.end()) forms.push_back(base);
        // A doubled consonant before the ending is single in the base (stopped, stop).
        if (append.empty() && base.size() >= 3 && base.back() == base[base.size() - 2]) {
            forms.push_back(base.substr(0, base.size() - 1));
        }
    };
    if (ends("ies") || ends("ied")) add(3, "y");
    if (ends("ier")) add(3, "y");
    if (ends("iest")) add(4, "y");
    // "goes" matches both "es" and "s", giving "go" and "goe".
    if (ends("es")) add(2);
    if (ends("s") && !ends("ss")) add(1);
    // For "stopped", add(2) gives "stopp" and then "stop" by the doubled-consonant rule, and
    // add(1) gives "stoppe".
    if (ends("ed")) {
        add(2);
        add(1);
    }
    if (ends("ing")) {
        add(3);
        add(3, "e");
    }
    if (ends("er")) {
        add(2);
        add(1);
    }
    if (ends("est")) add(3);
    if (ends("ly")) add(2);
    return forms;
}

void EnglishRussianWords::Add(const std::string& headword, const std::vector<std::string>& russian) {
    // A repeated headword merges into one list, each Russian word kept once in first-seen order.
    auto& list = words_[headword];
    for (const auto& word : russian) {
        if (std::find(list.begin(), list.end(), word) == list.end()) list.push_back(word);
    }
}

void EnglishRussianWords::AddArticle(const std::string& headword, const std::string& article) {
    std::vector<std::string> russian;
    const std::string text = WithoutNotes(article);
    for (const std::string& piece : Pieces(text)) {
        // An example pairs English with its Russian; only a piece all in Russian is a translation.
        if (std::any_of(piece.begin(), piece.end(), IsLatin)) continue;
        for (const auto& token : TokenizeRussian(piece)) {
            const std::string& lower = token.lower;
            // A kept token is all non-ASCII bytes, has at least three letters and has no hyphen.
            if (!IsCyrillicWord(lower) || LetterCount(lower) < 3 || lower.find('-') != std::string::npos) continue;
            if (IsRussianFunctionWord(lower) || IsPersonalPronoun(lower)) continue;
            russian.push_back(lower);
        }
    }
    // Only an article with no kept Russian word at all is read as a pointer to another headword.
    if (!russian.empty()) {
        Add(headword, russian);
        return;
    }
    // A form with no article of its own points to its word: "shod ... от shoe".
    static const std::string kFrom = "от ";
    // The Latin letters right after the first "от " of the cleaned text, lower-cased, name the
    // headword Find falls back to. Nothing is recorded when no Latin letter follows.
    const size_t from = text.find(kFrom);
    if (from == std::string::npos) return;
    size_t start = from + kFrom.size(), end = start;
    while (end < text.size() && IsLatin(text[end])) ++end;
    if (end > start) seeAlso_.emplace(headword, LowerAscii(std::string_view(text).substr(start, end - start)));
}

void EnglishRussianWords::Parse(std::string_view text) {
    std::string headword, article;
    auto finish = [&] {
        if (!headword.empty()) AddArticle(LowerAscii(headword), article);
        headword.clear();
        article.clear();
    };
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty()) continue;
        // An indented line belongs to the current headword; after a rejected headword line the
        // headword is empty, so those lines are dropped.
        if (line[0] == ' ' || line[0] == '\t') {
            if (!headword.empty()) {
                article.append(line);
                article += '\n';
            }
        } else {
            // Any unindented line closes the previous article, even one then rejected as a
            // headword.
            finish();
            // Headwords of English letters only: the file's own entries (00-database-...) and
            // abbreviations (_a.) are not words.
            if (std::all_of(line.begin(), line.end(), [](char c) { return IsLatin(c) || c == ' ' || c == '-' || c == '\''; }) &&
                IsLatin(line[0])) {
                headword = std::string(line);
            }
        }
    }
    finish();
}

namespace {

// gzip (dictzip is gzip too) inflated in memory, at most maxSize bytes of it; false for a broken
// or oversized stream.
bool Gunzip(const std::string& packed, size_t maxSize, std::string* text) {
    z_stream stream{};
    // Window bits 15+16 ask zlib to expect a gzip wrapper.
    if (inflateInit2(&stream, 15 + 16) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    char buffer[1 << 16];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        // Output is appended one 64 KiB chunk at a time, and the size limit is checked after each
        // chunk.
        text->append(buffer, sizeof buffer - stream.avail_out);
        if (text->size() > maxSize) status = Z_MEM_ERROR;
        // With no input left, Z_BUF_ERROR means the stream ended early. Only Z_STREAM_END counts
        // as success.
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // truncated
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

}  // namespace

bool EnglishRussianWords::Load(const std::string& path, std::string* error) {
    // 64 MiB for the file as read, 256 MiB for its inflated text.
    static constexpr size_t kMaxFile = size_t{64} << 20, kMaxText = size_t{256} << 20;
    std::string bytes;
    if (ReadRegularFile(path, kMaxFile, bytes, error) != TFileStatus::Read) {
        // The reader may fail without saying why, so a generic message fills the empty error.
        if (error->empty()) *error = "cannot read " + path;
        return false;
    }
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F && static_cast<unsigned char>(bytes[1]) == 0x8B) {
        std::string text;
        if (!Gunzip(bytes, kMaxText, &text)) {
            *error = path + ": not a whole gzip stream, or too large";
            return false;
        }
        bytes.swap(text);
    }
    Parse(bytes);
    return true;
}

const std::vector<std::string>* EnglishRussianWords::Find(const std::string& word) const {
    auto found = words_.find(word);
    // A direct headword wins. A see-also entry is followed one step only, and only to a headword
    // with words of its own.
    if (found != words_.end()) return &found->second;
    auto see = seeAlso_.find(word);
    if (see == seeAlso_.end()) return nullptr;
    found = words_.find(see->second);
    return found == words_.end() ? nullptr : &found->second;
}

std::vector<std::string> EnglishRussianWords::ForGloss(std::string_view gloss) const {
    std::vector<std::string> russian;
    if (words_.empty()) return russian;
    // Each content word contributes only the first of its forms found, so "healing" uses "heal"
    // only when "healing" is no headword. The result keeps each Russian word once, in first-found
    // order.
    for (const auto& word : EnglishContentWords(gloss)) {
        for (const auto& form : EnglishBaseForms(word)) {
            const std::vector<std::string>* found = Find(form);
            if (!found) continue;
            for (const auto& r : *found) {
                if (std::find(russian.begin(), russian.end(), r) == russian.end()) russian.push_back(r);
            }
            break;
        }
    }
    return russian;
}

}  // namespace tavrolex
