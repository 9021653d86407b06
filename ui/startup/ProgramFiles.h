#pragma once
#include <QString>
#include <QStringList>

namespace tavrolex {

// Where the program finds the files it ships with (Mirtosa.dll, Books.ini, Nelko.ttf, the help).
// A portable folder and the package keep them beside the program; an install into a prefix puts
// the program in bin/ and its files in share/tavrolex/.

// The program's folder, then the prefix install's data folder (../share/tavrolex from it).
QStringList ProgramDataFolders();

// Where the data module and the help are looked for: ProgramDataFolders(), then the current folder.
QStringList DataModuleFolders();

// Where Books.ini and Nelko.ttf are looked for: the current folder, where their bare names point,
// then ProgramDataFolders().
QStringList ProgramFileFolders();

// The first of the folders that holds a file of that name, as an absolute path; empty when none
// does. Every look-up of a shipped file goes through here.
QString FindProgramFile(const QString& fileName, const QStringList& folders);

// The user's own Books.ini in the user's settings folder, read after the program's; empty when
// there is no settings folder (no home).
QString UserBooksFile();

// The abbreviation files to read, in order: the program's own (when found), then the user's.
QStringList BooksFiles(const QStringList& folders = ProgramFileFolders());

}  // namespace tavrolex
