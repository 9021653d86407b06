/*
 * Holds the program's loaded modules, settings and last search; KeepResult splits a finished
 * search into pages and builds what it lights.
 */
#include "session/Session.h"

#include <string_view>

#include "search/HitsByBook.h"
#include "search/ResultPages.h"
#include "search/SearchColors.h"

namespace tavrolex {

TSession::TSession(const TDllLoader* Module, const std::vector<std::string>& BooksFiles,
                   const std::string& SettingsFile)
    : IniFile(SettingsFile) {
    // A null module leaves the texts and lists unopened.
    if (Module) {
        TextModule.Open(Module->MainBlock, Module->MainSize);
        SynodalModule.Open(Module->RstBlock, Module->RstSize);
        Strongs.Load(Module->StrongsBlock, Module->StrongsSize);
        Dictionary.Load(Module->DictBlock, Module->DictSize);
    }
    LinkParser.LoadFromFiles(BooksFiles);
}

TWordSources TSession::WordSources() const {
    TWordSources sources;
    sources.Module = &TextModule;
    sources.Strongs = &Strongs;
    sources.Dictionary = &Dictionary;
    sources.GreekColor = WordGreekColor;
    sources.MnemColor = WordMnemColor;
    return sources;
}

void TSession::KeepResult(const TSearchResult& Result) {
    SearchResult = Result;
    ResultPages = SplitLines(Result.Text);
    PageRanges = SplitLines(Result.Ranges);
    // The chart's link goes before the break that ends the first page's header.
    if (Result.Hits.Total() > 0 && !ResultPages.empty() && Result.HeaderSize <= ResultPages[0].size()) {
        size_t at = Result.HeaderSize;
        // If the header ends with the break, e.g. a HeaderSize of 20 ending in "<br>", the link
        // goes in at 16, before it.
        if (std::string_view(ResultPages[0]).substr(0, at).ends_with("<br>")) at -= 4;
        ResultPages[0].insert(at, ByBookLinkMarkup());
    }
    // Built from LastSearch, which must already describe this result.
    FoundWords = std::make_unique<TFoundWords>(TextModule, SynodalModule, LastSearch);
}

}  // namespace tavrolex
