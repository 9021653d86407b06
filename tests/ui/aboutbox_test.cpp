// The About box (version caption, links, closing) and the look-up of the help document.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "about/ProgramVersion.h"
#include "common/Icons.h"
#include "dialogs/AboutBox.h"
#include "mainwindow/Help.h"

using namespace tavrolex;

// Stands in for the desktop: records the addresses handed to it.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Addresses are kept in the order they were received, so tests can check each click by its
    // position.
    QList<QUrl> opened;
public slots:
    // The slot's name must match the "open" passed to setUrlHandler, which invokes the method by
    // that name.
    void open(const QUrl& url) { opened << url; }
};

class AboutTest : public QObject {
    Q_OBJECT
    UrlRecorder recorder;

private slots:
    // With the recorder registered for these schemes, clicking a link records the address instead
    // of opening a browser or mail program.
    void initTestCase() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    }
    // The handlers are removed at the end because the recorder is destroyed with this object.
    void cleanupTestCase() {
        for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    // init runs before every test function, so each test sees only its own clicks.
    void init() { recorder.opened.clear(); }

    void versionIsShortened_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shown");
        QTest::newRow("four parts lose the third") << "1.2.3.4" << "1.2.4";
        QTest::newRow("two parts keep the second") << "1.2" << "2";
        QTest::newRow("no dots") << "7" << "7";
        QTest::newRow("none") << "" << "";
        QTest::newRow("long parts") << "10.20.300.4000" << "10.20.4000";
    }
    void versionIsShortened() {
        QFETCH(QString, version);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(ShortenVersion(version.toStdString())), shown);
    }

    void projectVersionReadsAsFileVersion_data() {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("shown");
        // An executable's file version has four parts; the caption drops the third.
        QTest::newRow("three parts") << "0.1.0" << "0.1.0";
        // "2.5" is shown as "2.5.0", so the part the caption keeps after the padding reads as 0.
        QTest::newRow("two parts") << "2.5" << "2.5.0";
        QTest::newRow("four parts") << "1.4.2.17" << "1.4.17";
        QTest::newRow("none") << "" << "";
    }
    void projectVersionReadsAsFileVersion() {
        QFETCH(QString, project);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(ShortenVersion(FileVersionOf(project.toStdString()))), shown);
    }

    void captionCarriesCompiledVersion() {
        TAboutForm form;
        // The expected caption is built from FileVersionText, so the check holds for whatever
        // version the program was built with.
        QCOMPARE(form.productLabel->text(),
                 QStringLiteral("Tavrolex Explorer ") + QString::fromStdString(FileVersionText()));
        QCOMPARE(form.windowTitle(), QStringLiteral("О программе Tavrolex Explorer"));
    }

    void linksOpenTheirTargets() {
        // glossCreditLink is expected to open the home page as well, which makes three left clicks
        // and three addresses.
        const TAboutAddresses addresses{QStringLiteral("https://tavrolex.test/"), QStringLiteral("team@tavrolex.test")};
        TAboutForm form(nullptr, addresses);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.homePageLink, Qt::LeftButton);
        QTest::mouseClick(form.contactLink, Qt::LeftButton);
        QTest::mouseClick(form.glossCreditLink, Qt::LeftButton);
        QTest::mouseClick(form.homePageLink, Qt::RightButton);  // only the left button follows a link
        QCOMPARE(recorder.opened.size(), 3);
        QCOMPARE(recorder.opened[0], QUrl(addresses.HomePage));
        QCOMPARE(recorder.opened[1].scheme(), QStringLiteral("mailto"));
        QCOMPARE(recorder.opened[1].path(), addresses.Contact);
        // The contact opens as a mailto address with the program's name as its subject, read here
        // after decoding.
        QCOMPARE(QUrlQuery(recorder.opened[1]).queryItemValue("subject", QUrl::FullyDecoded),
                 QStringLiteral("Tavrolex Explorer"));
        QCOMPARE(recorder.opened[2], QUrl(addresses.HomePage));
        QCOMPARE(form.homePageLink->text(), addresses.HomePage);
        QVERIFY(form.glossCreditLink->text().endsWith(QLatin1Char('\n') + addresses.HomePage));
        QCOMPARE(form.homePageLink->toolTip(), QStringLiteral("Посетить домашнюю страницу программы"));
        QCOMPARE(form.contactLink->toolTip(), QStringLiteral("Написать автору письмо"));
    }

    // Without a web page or a contact address the box says so and offers nothing to click.
    void missingAddressesAreSaidPlainly() {
        // Empty addresses turn every link into plain text.
        TAboutForm form(nullptr, TAboutAddresses{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.homePageLink->text(), QStringLiteral("Домашней страницы у программы пока нет"));
        QCOMPARE(form.contactLink->text(), QStringLiteral("Адреса для писем у программы пока нет"));
        QVERIFY(!form.glossCreditLink->text().contains(QLatin1Char('\n')));
        // Each link is clicked, and afterwards it must show no tooltip and only the arrow cursor.
        for (TShellLink* link : {form.contactLink, form.homePageLink, form.glossCreditLink}) {
            QTest::mouseClick(link, Qt::LeftButton);
            QVERIFY(link->toolTip().isEmpty());
            QCOMPARE(link->cursor().shape(), Qt::ArrowCursor);
        }
        QVERIFY(recorder.opened.isEmpty());
    }

    // Nothing a user reads points at an address nobody owns.
    void configuredAddressesAreRealOrNone() {
        // An empty address passes this check, since it contains no "example.".
        const TAboutAddresses configured = ConfiguredAboutAddresses();
        for (const QString& address : {configured.HomePage, configured.Contact})
            QVERIFY2(!address.contains(QStringLiteral("example.")), qPrintable(address));
    }

    void licenceIsNamed() {
        TAboutForm form;
        QVERIFY(form.Licence->text().contains(QStringLiteral("GNU General Public License")));
        QVERIFY(form.Licence->text().contains(QStringLiteral("версии 3 или (по вашему выбору) любой более поздней")));
    }

    // The window and the About box show the icon the desktop menu shows.
    void iconIsTheDesktopIcon() {
        // The source folder is pasted in as a literal, and both %1 are filled with the icon size.
        const QString icons = TAVROLEX_SOURCE_DIR "/data/desktop/icons/hicolor/%1x%1/apps/org.tavrolex.explorer.png";
        for (int size : {16, 32, 48, 256}) {
            // Both images are converted to one format, so QCOMPARE compares pixels and not storage
            // formats.
            const QImage desktop = QImage(icons.arg(size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QVERIFY(!desktop.isNull());
            const QImage program = ProgramIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(program, desktop);
        }
    }

    void creditsNameEverySourceAndLicence() {
        TAboutForm form;
        const QString credits = form.Credits->text();
        for (const char* needed : {"Nestle 1904", "Синодальный", "Стронга", "Додсона", "Abbott-Smith",
                                   "Робинсона", "Nelko", "Gentium Plus", "SIL Open Font License 1.1",
                                   "CC BY 4.0", "CC0", "CC BY-SA 4.0"})
            QVERIFY2(credits.contains(QString::fromUtf8(needed)), needed);
        QVERIFY(form.glossCreditLink->text().contains(QStringLiteral("Синодальному переводу")));
    }

    void escapeAndOkClose_data() {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("result");
        // Escape closes the dialog as Rejected, and the OK button closes it as Accepted.
        QTest::newRow("escape") << true << int(QDialog::Rejected);
        QTest::newRow("ok") << false << int(QDialog::Accepted);
    }
    void escapeAndOkClose() {
        QFETCH(bool, escape);
        QFETCH(int, result);
        TAboutForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (escape)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            QTest::mouseClick(form.gbOk, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), result);
    }

    // The folders are searched in the order given, and the absolute path of the first existing
    // file is returned; with none, the result is an empty string. A file in the current folder
    // alone is found. Once a file sits beside the program too, that one wins, because its folder
    // is listed first.
    void helpFoundBesideProgramFirst() {
        QTemporaryDir program, current;
        const QString name = QString::fromLatin1(kHelpFileName);
        QCOMPARE(FindHelpFile({program.path(), current.path()}), QString());
        // Opening a QFile for writing creates an empty file. The temporary QFile closes it at the
        // end of the statement.
        QFile(current.filePath(name)).open(QIODevice::WriteOnly);
        QCOMPARE(FindHelpFile({program.path(), current.path()}), QFileInfo(current.filePath(name)).absoluteFilePath());
        QFile(program.filePath(name)).open(QIODevice::WriteOnly);
        QCOMPARE(FindHelpFile({program.path(), current.path()}), QFileInfo(program.filePath(name)).absoluteFilePath());
        // A folder of that name is no document.
        QTemporaryDir other;
        QVERIFY(QDir(other.path()).mkdir(name));
        QCOMPARE(FindHelpFile({other.path()}), QString());
    }
};

int main(int argc, char** argv) {
    // Tests run on the offscreen platform unless the environment chooses another, so no display is
    // needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AboutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "aboutbox_test.moc"
