#include "mainwindow/Help.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace tavrolex {

const char* const kHelpFileName = "tavrolex-help.html";

QStringList HelpFolders() {
    return {QCoreApplication::applicationDirPath(), QDir::currentPath()};
}

QString FindHelpFile(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), QString::fromLatin1(kHelpFileName));
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

void ShowHelp() {
    const QString file = FindHelpFile(HelpFolders());
    if (!file.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(file))) return;
    // The platform's help engine would have told the reader too.
    const QString text = file.isEmpty()
                             ? QStringLiteral("Не найден файл справки %1.").arg(QString::fromLatin1(kHelpFileName))
                             : QStringLiteral("Не удалось открыть файл справки %1.").arg(QDir::toNativeSeparators(file));
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), text);
}

}  // namespace tavrolex
