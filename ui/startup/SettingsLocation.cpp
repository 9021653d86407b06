#include "startup/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings/SettingsPath.h"

namespace tavrolex {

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

QString SettingsFileLocation() {
    const QString program = QCoreApplication::applicationFilePath();
    // access(2) underneath: read-only mounts and other users' folders both count as not writable.
    const bool writable = !program.isEmpty() && QFileInfo(QFileInfo(program).absolutePath()).isWritable();
    const QString file =
        QFile::decodeName(SettingsFilePath(QFile::encodeName(program).toStdString(), writable,
                                           QFile::encodeName(ConfigHome()).toStdString())
                              .c_str());
    if (!file.isEmpty() && !writable) QDir().mkpath(QFileInfo(file).absolutePath());
    return file;
}

}  // namespace tavrolex
