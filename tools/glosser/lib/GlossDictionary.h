#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrolex {

// Russian words an English-Russian dictionary gives for the English gloss of the Greek source.
// They are only evidence: a word of the Synodal verse that shares a stem with one of them renders
// the Greek word (the gloss "cleanse" finds "очистит"); the dictionary's words never become a
// gloss themselves.
class EnglishRussianWords {
public:
    // Reads a dictionary in the plain text of the dict format, compressed by gzip or not: a headword
    // at the start of a line, its article on the indented lines below. Returns false (and says why)
    // when the file cannot be read; a file of another shape gives few or no words.
    bool Load(const std::string& path, std::string* error);

    // Reads the text of such a dictionary (for a file already in memory, and for tests).
    void Parse(std::string_view text);

    // The translations of an English headword (lower case): lower-case Russian words, ё as е.
    void Add(const std::string& headword, const std::vector<std::string>& russian);

    // The Russian words for the content words of an English gloss ("[the] healing", "having been
    // foreknown"), each looked up as written, then by its regular base forms; none for an empty
    // dictionary.
    std::vector<std::string> ForGloss(std::string_view gloss) const;

    bool Empty() const { return words_.empty(); }

private:
    void AddArticle(const std::string& headword, const std::string& article);
    const std::vector<std::string>* Find(const std::string& word) const;

    std::unordered_map<std::string, std::vector<std::string>> words_;
    std::unordered_map<std::string, std::string> seeAlso_;  // "shod": past of "shoe"
};

// The content words of an English gloss, lower case: articles, auxiliaries, pronouns and the
// like left out.
std::vector<std::string> EnglishContentWords(std::string_view gloss);

// An English word and the base forms its regular endings allow (healing: heal, heale;
// believed: believ, believe), the word itself first.
std::vector<std::string> EnglishBaseForms(const std::string& word);

}  // namespace tavrolex
