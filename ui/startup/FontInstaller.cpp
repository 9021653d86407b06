#include "startup/FontInstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>

namespace tavrolex {

bool FontInstalled(const QString& faceName) {
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families)
        if (family.compare(faceName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString UserFontsFolder() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty()) home = QDir::homePath() + "/.local/share";
    return home + "/fonts";
#else
    return QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
#endif
}

void InstallFont(const QString& fileName) {
    const QString folder = UserFontsFolder();
    // A stat, not an open: copying a FIFO or a device under the font's name would block for ever.
    if (folder.isEmpty() || !QFileInfo(fileName).isFile()) return;
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QFileInfo(fileName).fileName());
    // The copy's outcome is not checked on its own: registration below fails without it.
    QFile::remove(target);
    QFile::copy(fileName, target);
    QFontDatabase::addApplicationFont(target);
}

}  // namespace tavrolex
