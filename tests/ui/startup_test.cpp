// Start-up checks: the Greek font and the data module, answered by a scripted prompt; where the
// program's own files are looked for and where its settings go.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "startup/FontInstaller.h"
#include "startup/ProgramFiles.h"
#include "startup/SettingsLocation.h"
#include "startup/StartupChecks.h"

using namespace tavrolex;

namespace {

struct ScriptedPrompt : IStartupPrompt {
    bool answer = false;
    QStringList asked, told;
    bool Confirm(const QString& text, const QString& caption) override {
        asked << caption + ": " + text;
        return answer;
    }
    void Message(const QString& text) override { told << text; }
};

const QString kMissingFont = "Шрифт Nelko не установлен. Работа программы невозможна";
const QString kLoadError = "Ошибка загрузки модуля Mirtosa.dll";

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
    QTemporaryDir work;  // current directory of the checks: holds Nelko.ttf or not

private slots:
    void initTestCase() {
        QVERIFY(work.isValid());
        QDir::setCurrent(work.path());
        QVERIFY(!FontInstalled("Nelko"));  // the fresh font home holds no Nelko yet
    }

    void fontDeclined() {
        ScriptedPrompt p;
        p.answer = false;
        QVERIFY(!CheckGreekFont(p, {work.path()}));
        QCOMPARE(p.asked.size(), 1);
        QVERIFY(p.asked[0].startsWith("Подтверждение: Для работы программы необходим шрифт Nelko."));
        QCOMPARE(p.told, QStringList{kMissingFont});
    }

    void fontAcceptedButFileAbsent() {
        ScriptedPrompt p;
        p.answer = true;
        QVERIFY(!CheckGreekFont(p, {work.path()}));
        QCOMPARE(p.told, QStringList{kMissingFont});
        QVERIFY(!QFile::exists(UserFontsFolder() + "/Nelko.ttf"));
    }

    // Copying a FIFO would wait for a writer for ever; it is no font file.
    void fontAcceptedButFileIsAFifo() {
        QVERIFY(mkfifo(QFile::encodeName(work.filePath("Nelko.ttf")).constData(), 0600) == 0);
        ScriptedPrompt p;
        p.answer = true;
        alarm(20);  // a blocked open ends the test rather than hanging it
        const bool present = CheckGreekFont(p, {work.path()});
        alarm(0);
        QVERIFY(!present);
        QCOMPARE(p.told, QStringList{kMissingFont});
        QVERIFY(QFile::remove(work.filePath("Nelko.ttf")));
    }

    // Started from another folder (a terminal, a launcher that ignores Path=): the font lies beside
    // the program, or in a prefix install's data folder, not in the current folder.
    void fontAcceptedAndInstalledFromBesideTheProgram() {
        QTemporaryDir program;
        QVERIFY(QFile::copy(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf", program.filePath("Nelko.ttf")));
        ScriptedPrompt p;
        p.answer = true;
        QVERIFY(CheckGreekFont(p, {work.path(), program.path()}));
        QVERIFY(p.told.isEmpty());
        QVERIFY(QFile::exists(UserFontsFolder() + "/Nelko.ttf"));
        // Present now, whatever the letter case asked for; no second question.
        QVERIFY(FontInstalled("nELKO"));
        ScriptedPrompt again;
        QVERIFY(CheckGreekFont(again, {work.path()}));
        QVERIFY(again.asked.isEmpty());
    }

    void programFilesAreLookedForInOrder() {
        const QString program = QCoreApplication::applicationDirPath();
        const QString shared = QDir::cleanPath(program + "/../share/tavrolex");
        QCOMPARE(ProgramDataFolders(), (QStringList{program, shared}));
        QCOMPARE(ProgramFileFolders(), (QStringList{QDir::currentPath(), program, shared}));
        QCOMPARE(DataModuleFolders(), (QStringList{program, shared, QDir::currentPath()}));

        QTemporaryDir first, second;
        QVERIFY(QDir().mkdir(first.filePath("Books.ini")));  // a folder of that name is no file
        QFile f(second.filePath("Books.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(FindProgramFile("Books.ini", {first.path(), second.path()}), second.filePath("Books.ini"));
        QCOMPARE(FindProgramFile("Books.ini", {first.path()}), QString());
        QCOMPARE(BooksFiles({first.path(), second.path()}),
                 (QStringList{second.filePath("Books.ini"), UserBooksFile()}));
        QCOMPARE(BooksFiles({first.path()}), QStringList{UserBooksFile()});
    }

    void settingsStayBesideTheProgramOnlyInAPortableFolder_data() {
        QTest::addColumn<bool>("module");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("portable");
        QTest::newRow("portable folder") << true << false << false << true;
        QTest::newRow("bin folder of a prefix install") << false << false << false << false;
        QTest::newRow("folder of the package") << true << true << false << false;
        QTest::newRow("folder the user cannot write") << true << false << true << false;
    }
    void settingsStayBesideTheProgramOnlyInAPortableFolder() {
        QFETCH(bool, module);
        QFETCH(bool, marker);
        QFETCH(bool, readOnly);
        QFETCH(bool, portable);
        if (readOnly && geteuid() == 0) QSKIP("root may write any folder");
        QTemporaryDir dir;
        if (module) QVERIFY(QFile::copy(TAVROLEX_SAMPLE_MODULE, dir.filePath("Mirtosa.dll")));
        if (marker) {
            QFile f(dir.filePath(kPackageMarkerFile));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        if (readOnly) QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(IsPortableFolder(dir.path()), portable);
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void userFilesLiveInTheConfigHome() {
        QCOMPARE(UserSettingsFolder(), QDir::homePath() + "/.config/tavrolex");
        QCOMPARE(UserBooksFile(), QDir::homePath() + "/.config/tavrolex/Books.ini");
        qputenv("XDG_CONFIG_HOME", "/elsewhere/cfg");
        QCOMPARE(UserBooksFile(), QStringLiteral("/elsewhere/cfg/tavrolex/Books.ini"));
        qunsetenv("XDG_CONFIG_HOME");
    }

    void moduleMissingOrCorrupt_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("absent") << QByteArray();
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("text file") << QByteArray("this is not a library\n");
        QTest::newRow("FIFO") << QByteArray();
    }
    void moduleMissingOrCorrupt() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        if (QTest::currentDataTag() == QByteArray("FIFO")) {
            QVERIFY(mkfifo(QFile::encodeName(dir.filePath("Mirtosa.dll")).constData(), 0600) == 0);
        } else if (QTest::currentDataTag() != QByteArray("absent")) {
            QFile f(dir.filePath("Mirtosa.dll"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        ScriptedPrompt p;
        alarm(20);  // a blocked open ends the test rather than hanging it
        const bool loaded = LoadDataModule(p, {dir.path()});
        alarm(0);
        QVERIFY(!loaded);
        QCOMPARE(p.told, QStringList{kLoadError});
        QVERIFY(!DllLoader);
    }

    void moduleFoundInSecondFolder() {
        QTemporaryDir empty, second;
        QVERIFY(QFile::copy(TAVROLEX_SAMPLE_MODULE, second.filePath("Mirtosa.dll")));
        ScriptedPrompt p;
        QVERIFY(LoadDataModule(p, {empty.path(), second.path()}));
        QVERIFY(p.told.isEmpty());
        QVERIFY(DllLoader && DllLoader->Ready);
        DllLoader.reset();
    }
};

int main(int argc, char** argv) {
    // A font home of our own, so an installed Nelko elsewhere cannot hide the missing-font path.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "startup_test.moc"
