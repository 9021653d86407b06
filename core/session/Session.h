#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/InterlinearModule.h"
#include "data/ModuleLoader.h"
#include "data/StringList.h"
#include "data/SynodalModule.h"
#include "navigation/History.h"
#include "references/LinkParser.h"
#include "search/FoundWords.h"
#include "search/SearchTypes.h"
#include "settings/IniFile.h"
#include "wordpanel/WordInfo.h"

namespace tavrolex {

// One run of the program as the reader sees it: the data module's texts and dictionaries, the book
// abbreviations typed references are read with, the settings file, where the reader has been, and
// the last search with its pages. The main window owns it; the dialogs are handed what they work on.
// Everything here is read in place from the module, which must outlive the session.
class TSession {
public:
    // Reads the module's blocks (a null module gives empty texts and lists), the abbreviation files
    // in order (a later file's lists win) and the settings file (written back by the main window).
    TSession(const TDllLoader* Module, const std::vector<std::string>& BooksFiles, const std::string& SettingsFile);
    TSession(const TSession&) = delete;
    TSession& operator=(const TSession&) = delete;

    // --- the data module
    TTextModule TextModule;          // the interlinear text
    TSimpleTextModule SynodalModule; // the Synodal translation
    TStrList Strongs;                // FStrongs in the design
    TStrList Dictionary;             // FDictionary in the design
    // What the word panel's descriptions are built from, with the current word colours.
    TWordSources WordSources() const;

    // --- the program's files
    TLinkParser LinkParser;
    TIniFile IniFile;

    // --- where the reader has been; History.CurrentPlace is the place shown
    THistory History;

    // --- the last search and its pages
    TLastSearch LastSearch;                   // the window's searches record themselves here
    TSearchResult SearchResult;
    std::vector<std::string> ResultPages;     // the markup of each page
    std::vector<std::string> PageRanges;      // the first and last verse of each page
    int CurrentPage = 0;                      // the page shown
    std::unique_ptr<TFoundWords> FoundWords;  // what the last search lights in each chapter
    std::string Term;                         // the link that last filled the word panel

    // Keeps a finished search (LastSearch already names it): its pages, the chart's link closing the
    // first page's header when the search counted its hits, its page ranges and the words it lights.
    void KeepResult(const TSearchResult& Result);
};

}  // namespace tavrolex
