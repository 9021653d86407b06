/*
 * Runs the two start-up checks that must pass before any window is made: the Greek font, offered
 * for installation when absent, and the data module, kept in the global loader. Each reports a
 * failure through the prompt and returns false.
 */
#include "startup/StartupChecks.h"

#include <QDir>

#include "startup/FontInstaller.h"

namespace tavrolex {

const char* const kGreekFontFace = "Nelko";
const char* const kGreekFontFile = "Nelko.ttf";

std::unique_ptr<TDllLoader> DllLoader;

bool CheckGreekFont(IStartupPrompt& prompt, const QStringList& folders) {
    if (!FontInstalled(kGreekFontFace)) {
        if (prompt.Confirm(QStringLiteral("Для работы программы необходим шрифт Nelko. Установить этот шрифт?"),
                           QStringLiteral("Подтверждение")))
            InstallFont(FindProgramFile(QString::fromLatin1(kGreekFontFile), folders));
    }
    // Checked again rather than trusting the install, so a declined offer, a missing file or a
    // failed copy all end here.
    if (FontInstalled(kGreekFontFace)) return true;
    prompt.Message(QStringLiteral("Шрифт Nelko не установлен. Работа программы невозможна"));
    return false;
}

bool LoadDataModule(IStartupPrompt& prompt, const QStringList& folders) {
    std::vector<std::string> dirs;
    for (const QString& f : folders) dirs.push_back(QDir::toNativeSeparators(f).toStdString());
    DllLoader = std::make_unique<TDllLoader>("Mirtosa", dirs);
    if (DllLoader->Ready) return true;
    prompt.Message(QStringLiteral("Ошибка загрузки модуля Mirtosa.dll"));
    // A loader that failed is not kept, so DllLoader is null exactly when loading failed.
    DllLoader.reset();
    return false;
}

}  // namespace tavrolex
