#pragma once
#include <QString>
#include <QStringList>

namespace tavrolex {

// The help document shipped beside the program.
extern const char* const kHelpFileName;  // "tavrolex-help.html"

// Where the data module is looked for: the program's folder, the prefix install's data folder,
// then the current folder.
QStringList HelpFolders();

// The help document in the first of those folders that holds it; empty when none does.
QString FindHelpFile(const QStringList& folders);

// Opens the help document with the desktop's viewer; says so when it cannot be found or opened.
void ShowHelp();

}  // namespace tavrolex
