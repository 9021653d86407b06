// The statistics window: the panel font it takes over, its font hook, closing, and resizing.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QPushButton>
#include <QtTest>

#include "FormChecks.h"
#include "search/StatisticsWindow.h"
#include "text/CodePage1251.h"

using namespace tavrolex;

namespace {

// Statistics markup as the search engine makes it: Greek forms in the Greek face, counts after.
std::string SampleStats() {
    // Forty lines cycle through the eight forms by i % 8, so the ninth line repeats the first
    // form. The count 40 - i runs down from 40 on the first line to 1 on the last. Only the
    // Cyrillic parts pass through Utf8ToCp1251, because the form names and the tags are plain
    // ASCII already.
    std::string m = Utf8ToCp1251("<b>Статистика по найденным словам:</b><br>");
    const char* forms[] = {"logow", "logon", "logou", "logv", "logoi", "logouw", "logvn", "logoiw"};
    for (int i = 0; i < 40; ++i)
        m += std::string("<font face=\"Nelko\" size=\"5\" color=#0000FF>") + forms[i % 8] +
             "</font> - " + std::to_string(40 - i) + Utf8ToCp1251(" раз<br>");
    return m;
}

}  // namespace

// Each slot builds its own TStatForm, so no state carries over from one test to the next.
class StatFormTest : public QObject {
    Q_OBJECT

private slots:
    // These are the settings the form gives its view before any LoadStats call. The form checks
    // return an empty QString when they report no clipped or overlapping control, so any text they
    // return names the offending controls.
    void looks() {
        TStatForm form;
        QCOMPARE(form.windowTitle(), QString("Статистика нахождения слов"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(formchecks::ClippedControls(&form), QString());
        QCOMPARE(formchecks::OverlappingControls(&form), QString());
        QVERIFY(form.gbOk->font().bold());
        QCOMPARE(form.statsView->DefFontName(), std::string("Verdana"));
        QCOMPARE(form.statsView->DefFontSize(), 10);
        QVERIFY(!form.statsView->HighlightLinks());
        QCOMPARE(form.statsView->ScrollBars(), ssVertical);
    }

    // The statistics fill the window above the button, which stays in the bottom right corner.
    void resizingKeepsTheButtonInTheCorner() {
        TStatForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The lambda rereads the geometry on each call, so it can be reused after every resize.
        // QRect::bottomRight lies one pixel inside the rectangle, so a button touching the corner
        // would give (1, 1), which still passes the check below.
        const auto corner = [&] { return QPoint(form.width(), form.height()) - form.gbOk->geometry().bottomRight(); };
        const QPoint gap = corner();
        QVERIFY(gap.x() > 0 && gap.x() < 10 && gap.y() > 0 && gap.y() < 10);
        // The first size is taller than it is wide and the second is smaller in both directions,
        // so the layout is checked while growing and while shrinking.
        for (const QSize size : {QSize(425, 577), QSize(300, 300)}) {
            form.resize(size);
            // QTRY_COMPARE keeps polling because the view is laid out again only when the resize
            // is processed, not inside resize() itself.
            QTRY_COMPARE(form.statsView->width(), form.width());
            QCOMPARE(form.statsView->pos(), QPoint(0, 0));
            QVERIFY(form.statsView->geometry().bottom() < form.gbOk->y());
            // The view must take all of the height except a strip of under 50 pixels, and that
            // strip holds the button.
            QVERIFY(form.height() - form.statsView->height() < 50);
            QCOMPARE(corner(), gap);
        }
    }

    // LoadStats must copy the panel's default face, size and colour and keep the markup byte for
    // byte. Plain setters are enough for the panel, since it is never shown.
    void takesThePanelFontAndShowsTheStatistics() {
        TTextView panel;
        panel.SetDefFontName("Tahoma");
        panel.SetDefFontSize(12);
        panel.SetDefFontColor(static_cast<TColor>(0x000080));
        TStatForm form;
        QStringList faces;
        // The hook is installed before LoadStats and show, so it sees fonts made while loading and
        // while painting. It only records the face names and leaves each font unchanged.
        form.OnFontChange = [&](TTextView* sender, LogFont& font) {
            QCOMPARE(sender, form.statsView);
            faces << QString::fromStdString(font.FaceName);
        };
        const std::string stats = SampleStats();
        form.LoadStats(panel, stats);
        QCOMPARE(form.statsView->Markup(), stats);
        QCOMPARE(form.statsView->DefFontName(), std::string("Tahoma"));
        QCOMPARE(form.statsView->DefFontSize(), 12);
        QCOMPARE(form.statsView->DefFontColor(), static_cast<TColor>(0x000080));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Every font the panel makes goes through the main window's hook, the Greek one too.
        QTRY_VERIFY(faces.contains("Nelko"));
        QVERIFY(faces.contains("Tahoma"));
        // A screenshot is written only when TAVROLEX_SHOT_DIR is set. mkpath creates any missing
        // directories first.
        const QString dir = qEnvironmentVariable("TAVROLEX_SHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            form.grab().save(dir + "/statistics.png");
        }
    }

    // Each row runs closing once: one closes with the button and one with Escape.
    void closing_data() {
        QTest::addColumn<bool>("byOk");
        QTest::newRow("Ok") << true;
        QTest::newRow("Escape in the panel") << false;
    }
    void closing() {
        QFETCH(bool, byOk);
        TStatForm form;
        form.show();
        // Escape goes to the view, not the form, so the dialog can only reject if the view passes
        // that key on to its parent.
        if (byOk)
            QTest::mouseClick(form.gbOk, Qt::LeftButton);
        else
            QTest::keyClick(form.statsView, Qt::Key_Escape);
        // The click and the key are delivered synchronously, so the form must already be hidden
        // without waiting.
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(byOk ? QDialog::Accepted : QDialog::Rejected));
    }
};

int main(int argc, char** argv) {
    // The offscreen platform is used unless the environment already names another one, so the
    // tests can run with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The sample markup names the Nelko face, so it is registered before any test. If it cannot be
    // loaded, main returns 1 without running any test.
    if (QFontDatabase::addApplicationFont(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf") < 0) {
        qCritical("cannot load data/Nelko.ttf");
        return 1;
    }
    StatFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "statisticswindow_test.moc"
