#include "startup/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings/SettingsPath.h"

namespace tavrolex {

const char* const kPackageMarkerFile = "installed-by-package";

namespace {

QString ConfigHome() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return QFile::decodeName(
        XdgConfigHome(QFile::encodeName(qEnvironmentVariable("XDG_CONFIG_HOME")).toStdString(),
                      QFile::encodeName(QDir::homePath()).toStdString())
            .c_str());
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
}

}  // namespace

bool IsPortableFolder(const QString& folder) {
    const QDir dir(folder);
    // access(2) underneath: read-only mounts and other users' folders both count as not writable.
    // The data module beside the program tells a portable folder from a bin/ folder, where a
    // settings file would be out of place.
    return !folder.isEmpty() && QFileInfo(folder).isWritable() &&
           QFileInfo(dir, QStringLiteral("Mirtosa.dll")).isFile() &&
           !QFileInfo::exists(dir.filePath(QString::fromLatin1(kPackageMarkerFile)));
}

QString UserSettingsFolder() {
    return QFile::decodeName(UserSettingsFolder(QFile::encodeName(ConfigHome()).toStdString()).c_str());
}

QString SettingsFileLocation() {
    const QString program = QCoreApplication::applicationFilePath();
    const bool portable = !program.isEmpty() && IsPortableFolder(QFileInfo(program).absolutePath());
    const QString file =
        QFile::decodeName(SettingsFilePath(QFile::encodeName(program).toStdString(), portable,
                                           QFile::encodeName(ConfigHome()).toStdString())
                              .c_str());
    if (!file.isEmpty() && !portable) QDir().mkpath(QFileInfo(file).absolutePath());
    return file;
}

}  // namespace tavrolex
