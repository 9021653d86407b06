/*
 * Starts the program: sets the application's name, version, desktop file name and icon, installs
 * Qt's Russian translation when it loads, runs the Greek font and data module checks, then shows
 * the main window and runs the event loop.
 */
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/Icons.h"
#include "mainwindow/MainWindow.h"
#include "startup/ProgramFiles.h"
#include "startup/StartupChecks.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrolex Explorer"));
    QApplication::setApplicationVersion(QStringLiteral(TAVROLEX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavrolex.explorer"));
    QApplication::setWindowIcon(tavrolex::ProgramIcon());
    // The program speaks Russian; Qt's own buttons and dialogs should too.
    QTranslator qtRussian;
    if (qtRussian.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtRussian);

    tavrolex::TMessageBoxPrompt prompt;
    // A failed check ends the run with exit code 1 before the main window is created.
    if (!tavrolex::CheckGreekFont(prompt)) return 1;
    if (!tavrolex::LoadDataModule(prompt, tavrolex::DataModuleFolders())) return 1;

    int result;
    {
        // The block ends the form's life, and its destructor saves the settings file, while app
        // still exists.
        tavrolex::TMainForm form;
        form.show();
        result = app.exec();
    }
    return result;
}
