/*
 * Builds the ordered folder lists in which shipped files are looked for and resolves a file name
 * against them, the first folder holding it winning. The list of abbreviation files joins the
 * program's Books.ini with the user's copy in the settings folder, so the user's is read second.
 */
#include "startup/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "startup/SettingsLocation.h"

namespace tavrolex {

namespace {

const char* const kBooksFile = "Books.ini";

}  // namespace

QStringList ProgramDataFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    // cleanPath folds the "..", so a program in /usr/bin gives /usr/share/tavrolex.
    return {program, QDir::cleanPath(program + QStringLiteral("/../share/tavrolex"))};
}

QStringList DataModuleFolders() { return ProgramDataFolders() << QDir::currentPath(); }

QStringList ProgramFileFolders() { return QStringList{QDir::currentPath()} + ProgramDataFolders(); }

QString FindProgramFile(const QString& fileName, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), fileName);
        // isFile passes over a directory of that name, and the absolute path stays valid if the
        // current folder changes later.
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

QString UserBooksFile() {
    const QString folder = UserSettingsFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(kBooksFile));
}

QStringList BooksFiles(const QStringList& folders) {
    QStringList files;
    const QString own = FindProgramFile(QString::fromLatin1(kBooksFile), folders);
    if (!own.isEmpty()) files << own;
    const QString user = UserBooksFile();
    // When the settings folder itself holds the Books.ini found first, it is listed once, not read
    // twice.
    if (!user.isEmpty() && user != own) files << user;
    return files;
}

}  // namespace tavrolex
