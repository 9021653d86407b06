/*
 * Dispatches the tavrolex-mkdata command line on argv[1]. Help goes to stdout with status 0.
 * "build" reads option pairs and runs BuildModuleFile. "search" hands the rest of argv to
 * RunSearchCommand. "inspect" takes exactly one file. Usage problems print to stderr and return 2,
 * which keeps them apart from a failed build or inspection, which returns 1.
 */
#include "MkdataCommand.h"

#include <iostream>
#include <string>

#include "BuildReport.h"
#include "Inspect.h"
#include "ModuleBuilder.h"
#include "SearchCommand.h"

namespace tavrolex {

namespace {

constexpr const char* kUsage =
    "usage: tavrolex-mkdata build --tables DIR --out FILE [--nelko TABLE] [--caption TEXT]\n"
    "       tavrolex-mkdata inspect FILE\n"
    "       tavrolex-mkdata search MODULE --method N [--text TEXT] [--word BOOK:CHAPTER:VERSE:K] [--greek]\n"
    "       tavrolex-mkdata search --help\n";

// An empty problem prints only the usage text. This is how a missing command is shown.
int Usage(const std::string& problem) {
    if (!problem.empty()) std::cerr << "tavrolex-mkdata: " << problem << '\n';
    std::cerr << kUsage;
    return 2;
}

int Build(int argc, char** argv) {
    std::string tables, out, nelko, caption;  // no table: the one compiled in
    // Options are read in pairs from argv[2]. An option left without a value is a usage error. A
    // repeated option keeps its last value.
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage("missing value of " + option);
        const std::string value = argv[++i];
        if (option == "--tables") tables = value;
        else if (option == "--out") out = value;
        else if (option == "--nelko") nelko = value;
        else if (option == "--caption") caption = value;
        else return Usage("unknown option " + option);
    }
    if (tables.empty() || out.empty()) return Usage("build needs --tables and --out");
    BuildReport report;
    const bool built = BuildModuleFile(tables, nelko, out, &report, caption);
    // The report goes to stdout after a successful build and to stderr after a failed one, so that
    // errors appear with the failure message.
    report.Print(built ? std::cout : std::cerr);
    if (!built) {
        std::cerr << "tavrolex-mkdata: " << report.ErrorCount() << " errors; nothing written\n";
        return 1;
    }
    if (report.WarningCount()) std::cout << report.WarningCount() << " warnings\n";
    return 0;
}

}  // namespace

int RunMkdata(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsage;
        return 0;
    }
    if (command == "build") return Build(argc, argv);
    // Shifting by one makes "search" the new argv[0], and the search parser starts reading at
    // index 1.
    if (command == "search") return RunSearchCommand(argc - 1, argv + 1, std::cout, std::cerr);
    if (command == "inspect") {
        if (argc != 3) return Usage("inspect needs one FILE");
        return InspectModule(argv[2], std::cout) ? 0 : 1;
    }
    // With no command at all, only the usage text is printed. The status is still 2.
    return Usage(command.empty() ? "" : "unknown command " + command);
}

}  // namespace tavrolex
