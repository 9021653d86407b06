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

void InstallFont(const QString& filePath) {
    const QString folder = UserFontsFolder();
    // A stat, not an open: copying a FIFO or a device under the font's name would block for ever.
    if (folder.isEmpty() || filePath.isEmpty() || !QFileInfo(filePath).isFile()) return;
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QFileInfo(filePath).fileName());
    // The copy's outcome is not checked on its own: registration below fails without it. A file
    // found in the font folder itself is already there and must not be removed first.
    if (QFileInfo(target).canonicalFilePath() != QFileInfo(filePath).canonicalFilePath()) {
        QFile::remove(target);
        QFile::copy(filePath, target);
    }
    QFontDatabase::addApplicationFont(target);
}

}  // namespace tavrolex
