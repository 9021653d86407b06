/*
 * Finds the help document in the data module folders and opens it with the desktop's viewer, or
 * warns in a message box that names the file.
 */
#include "mainwindow/Help.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

#include "startup/ProgramFiles.h"

namespace tavrolex {

const char* const kHelpFileName = "tavrolex-help.html";

QStringList HelpFolders() { return DataModuleFolders(); }

QString FindHelpFile(const QStringList& folders) {
    return FindProgramFile(QString::fromLatin1(kHelpFileName), folders);
}

void ShowHelp() {
    const QString file = FindHelpFile(HelpFolders());
    // Returns only when the file was found and the desktop opened it; otherwise the warning says
    // whether it was missing or could not be opened.
    if (!file.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return;
    // The platform's help engine would have told the reader too.
    const QString text = file.isEmpty()
                             ? QStringLiteral("Не найден файл справки %1.").arg(QString::fromLatin1(kHelpFileName))
                             : QStringLiteral("Не удалось открыть файл справки %1.").arg(QDir::toNativeSeparators(file));
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), text);
}

}  // namespace tavrolex
