// The statistics window: the panel font it takes over, its font hook, closing, and resizing.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPushButton>
#include <QtTest>

#include "search/StatisticsWindow.h"
#include "text/CodePage1251.h"

using namespace tavrolex;

namespace {

// Statistics markup as the search engine makes it: Greek forms in the Greek face, counts after.
std::string SampleStats() {
    std::string m = Utf8ToCp1251("<b>Статистика по найденным словам:</b><br>");
    const char* forms[] = {"logow", "logon", "logou", "logv", "logoi", "logouw", "logvn", "logoiw"};
    for (int i = 0; i < 40; ++i)
        m += std::string("<font face=\"Nelko\" size=\"5\" color=#0000FF>") + forms[i % 8] +
             "</font> - " + std::to_string(40 - i) + Utf8ToCp1251(" раз<br>");
    return m;
}

}  // namespace

class StatFormTest : public QObject {
    Q_OBJECT

private slots:
    void looks() {
        TStatForm form;
        QCOMPARE(form.windowTitle(), QString("Статистика нахождения слов"));
        QCOMPARE(form.TextView1->geometry(), QRect(0, 0, 325, 439));
        QCOMPARE(form.gbOk->geometry(), QRect(241, 446, 79, 27));
        QVERIFY(form.gbOk->font().bold());
        QCOMPARE(form.TextView1->DefFontName(), std::string("Verdana"));
        QCOMPARE(form.TextView1->DefFontSize(), 10);
        QVERIFY(!form.TextView1->HighlightLinks());
        QCOMPARE(form.TextView1->ScrollBars(), ssVertical);
    }

    void resizingKeepsTheButtonInTheCorner() {
        TStatForm form;
        form.show();
        form.resize(425, 577);
        QTRY_COMPARE(form.TextView1->geometry(), QRect(0, 0, 425, 539));
        QCOMPARE(form.gbOk->geometry(), QRect(341, 546, 79, 27));
    }

    void takesThePanelFontAndShowsTheStatistics() {
        TTextView panel;
        panel.SetDefFontName("Tahoma");
        panel.SetDefFontSize(12);
        panel.SetDefFontColor(static_cast<TColor>(0x000080));
        TStatForm form;
        QStringList faces;
        form.OnFontChange = [&](TTextView* sender, LogFont& font) {
            QCOMPARE(sender, form.TextView1);
            faces << QString::fromStdString(font.FaceName);
        };
        const std::string stats = SampleStats();
        form.LoadStats(panel, stats);
        QCOMPARE(form.TextView1->Markup(), stats);
        QCOMPARE(form.TextView1->DefFontName(), std::string("Tahoma"));
        QCOMPARE(form.TextView1->DefFontSize(), 12);
        QCOMPARE(form.TextView1->DefFontColor(), static_cast<TColor>(0x000080));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Every font the panel makes goes through the main window's hook, the Greek one too.
        QTRY_VERIFY(faces.contains("Nelko"));
        QVERIFY(faces.contains("Tahoma"));
        const QString dir = qEnvironmentVariable("TAVROLEX_SHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            form.grab().save(dir + "/statistics.png");
        }
    }

    void closing_data() {
        QTest::addColumn<bool>("byOk");
        QTest::newRow("Ok") << true;
        QTest::newRow("Escape in the panel") << false;
    }
    void closing() {
        QFETCH(bool, byOk);
        TStatForm form;
        form.show();
        if (byOk)
            QTest::mouseClick(form.gbOk, Qt::LeftButton);
        else
            QTest::keyClick(form.TextView1, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(byOk ? QDialog::Accepted : QDialog::Rejected));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (QFontDatabase::addApplicationFont(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf") < 0) {
        qCritical("cannot load data/Nelko.ttf");
        return 1;
    }
    StatFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "statisticswindow_test.moc"
