/*
 * Prints a readable summary of a module file: its size, its PE resources, the figures the module
 * loader reports for its parts, and its caption. InspectModule maps the file and lists resources
 * straight from the mapped bytes. Only then does it hand the same bytes to TDllLoader for the
 * content figures.
 */
#include "Inspect.h"

#include <iomanip>
#include <vector>

#include "data/Books.h"
#include "data/ModuleLoader.h"
#include "data/PeResources.h"
#include "text/CodePage1251.h"

namespace tavrolex {

namespace {

void PrintResources(const MappedFile& file, std::ostream& out) {
    PeResources resources;
    std::vector<PeResourceInfo> list;
    std::string error;
    // A failure in either step prints its message but does not stop the inspection; only the
    // loader decides validity.
    if (!resources.Open(file.Data(), file.Size(), &error) || !resources.List(&list, &error)) {
        out << "resources: " << error << '\n';
        return;
    }
    out << "resources: " << list.size() << '\n';
    for (const PeResourceInfo& r : list) {
        out << "  type ";
        // A named type is shown quoted. A numeric type prints RCDATA for kResourceTypeRcData and
        // the number otherwise.
        if (!r.typeName.empty()) out << '"' << r.typeName << '"';
        else if (r.typeId == kResourceTypeRcData) out << "RCDATA";
        else out << r.typeId;
        out << "  name ";
        if (!r.name.empty()) out << '"' << r.name << '"';
        else out << r.nameId;
        out << "  language " << r.language << "  " << r.size << " bytes\n";
    }
}

void PrintFigures(const ModuleInfo& info, std::ostream& out) {
    const MainBlockInfo& main = info.main;
    int chapters = 0;
    for (const BookFigures& book : main.books) chapters += book.chapters;
    out << "interlinear: " << main.bookCount << " books, " << chapters << " chapters, " << main.verses << " verses, "
        << main.words << " words\n";
    out << "  lists: " << main.lemmaCount << " lemmas, " << main.mnemonicCount << " morphology codes, "
        << main.greekWordCount << " Greek forms, " << main.glossCount << " glosses\n";
    for (size_t b = 0; b < main.books.size(); ++b) {
        const BookFigures& book = main.books[b];
        // BookCodes is indexed from 1, so book index 0 prints BookCodes[1]; books past kBookCount
        // print "?".
        out << "  " << std::setw(3) << b + 1 << ' ' << (b < size_t(kBookCount) ? BookCodes[b + 1] : "?") << ": "
            << book.chapters << " chapters, " << book.verses << " verses, " << book.words << " words\n";
    }
    int synodalChapters = 0;
    for (int c : info.synodal.chapters) synodalChapters += c;
    out << "synodal: " << info.synodal.bookCount << " books, " << synodalChapters << " chapters, "
        << info.synodal.verseCount << " verses\n";
    out << "strongs: " << info.strongsCount << " entries\n";
    out << "dict: " << info.dictCount << " entries\n";
}

}  // namespace

// Returns false, after printing the reason, only when the file cannot be opened or the loader
// rejects the image.
bool InspectModule(const std::string& path, std::ostream& out) {
    MappedFile file;
    std::string error;
    out << path << '\n';
    if (!file.Open(path, &error)) {
        out << "invalid: " << error << '\n';
        return false;
    }
    out << "size: " << file.Size() << " bytes\n";
    PrintResources(file, out);
    TDllLoader loader;
    if (!loader.LoadImage(file.Data(), file.Size())) {
        out << "invalid: " << loader.Error << '\n';
        return false;
    }
    PrintFigures(loader.Info, out);
    const std::string caption = loader.Caption();
    // An empty caption means none is stored; a present one is converted from code page 1251 to
    // UTF-8 for output.
    if (caption.empty())
        out << "caption: none (the program shows its own)\n";
    else
        out << "caption: \"" << Cp1251ToUtf8(caption) << "\"\n";
    out << "valid\n";
    return true;
}

}  // namespace tavrolex
