// The open-passage dialog: live recognition, "Ok" only for a known book, the accepted texts.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "FormChecks.h"
#include "references/LinkParser.h"
#include "references/OpenPassageDialog.h"

using namespace tavrolex;

namespace {

const QString kPrompt = "Введите название отрывка:";

// Writes a picture of the widget only when TAVROLEX_SHOT_DIR is set. The events are processed
// first so pending layout and painting reach the grab, and mkpath creates the folder and any
// missing parents.
void SaveShot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("TAVROLEX_SHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QCoreApplication::processEvents();
    w->grab().save(dir + "/" + name + ".png");
}

}  // namespace

// init creates a fresh form for each test and cleanup deletes it. The parser is loaded once in
// initTestCase and shared by every form, and as a member it outlives them all.
class OpenFormTest : public QObject {
    Q_OBJECT
    TLinkParser parser;
    TOpenForm* form = nullptr;

    // Runs Execute with the reader's doings scripted once the dialog is up; the passage opened, if
    // any, lands in book, chapter and verse.
    bool Execute(const std::function<void()>& reader, int& book, int& chapter, int& verse) {
        // The zero-delay timer queues the reader's script, so it runs from the event loop that
        // form->Execute enters rather than before the dialog shows. Because form is the timer's
        // context, the script is dropped if the form is gone.
        QTimer::singleShot(0, form, reader);
        const auto place = form->Execute();
        // The out-parameters are written only when a place comes back. Callers can therefore
        // preset sentinels, such as -1, and check that a cancelled run left them untouched.
        if (place) {
            book = place->Book;
            chapter = place->Chapter;
            verse = place->Verse;
        }
        return place.has_value();
    }
    void TypeAndPress(const QString& text, Qt::Key key) {
        form->passageEdit->setEditText(text);
        QTest::keyClick(form->passageEdit, key);
    }
    // Types the text, presses Return and discards the place. Tests use it where only acceptance
    // matters, or to fill the remembered-text list.
    bool Accept(const QString& text) {
        int b, c, v;
        return Execute([&] { TypeAndPress(text, Qt::Key_Return); }, b, c, v);
    }

private slots:
    void initTestCase() {
        // TAVROLEX_SOURCE_DIR is joined to the path by adjacent string literal concatenation, so
        // it must expand to a string literal.
        parser.LoadFromFile(TAVROLEX_SOURCE_DIR "/data/Books.ini");
        QVERIFY(parser.Loaded);
    }
    void init() { form = new TOpenForm(&parser); }
    void cleanup() { delete form; }

    void looks() {
        QCOMPARE(form->windowTitle(), QString("Открыть текст"));
        QCOMPARE(form->passageLabel->text(), kPrompt);
        QVERIFY(!form->gbOk->isEnabled());
        // The longest passage name fits beside the buttons; nothing is cut off or covered.
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // A long passage name, set only to load the layout for the clipping and overlap checks.
        form->passageEdit->setEditText("2 Фес 3:18");
        QCOMPARE(formchecks::ClippedControls(form), QString());
        QCOMPARE(formchecks::OverlappingControls(form), QString());
        // Tab goes from the text to "Отмена" and "Ok", and round again.
        QCOMPARE(formchecks::TabOrder(form), (QList<QWidget*>{form->passageEdit, form->gbCancel, form->gbOk}));
    }

    void recognisesWhileTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        // Book 0 with the neutral prompt as label marks text the parser does not recognise. A
        // chapter or verse of 0 means that part was not typed.
        QTest::newRow("book only") << "Мф" << "От Матфея" << 1 << 0 << 0;
        QTest::newRow("book and chapter") << "Мф 5" << "От Матфея 5" << 1 << 5 << 0;
        QTest::newRow("full reference") << "Мф 5:3" << "От Матфея 5:3" << 1 << 5 << 3;
        QTest::newRow("numbered book") << "1 Кор 13:4" << "1 Коринфянам 13:4" << 14 << 13 << 4;
        QTest::newRow("unknown") << "Хх 1:1" << kPrompt << 0 << 0 << 0;
    }
    void recognisesWhileTyping() {
        QFETCH(QString, typed);
        QFETCH(QString, label);
        QFETCH(int, book);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        form->show();
        QTest::keyClicks(form->passageEdit, "x");  // typing goes through the change handler too
        form->passageEdit->setEditText(typed);
        QCOMPARE(form->passageLabel->text(), label);
        // "Ok" must be enabled exactly when a book is recognised, whether or not a chapter or
        // verse is given.
        QCOMPARE(form->gbOk->isEnabled(), book > 0);
        QCOMPARE(form->FOpenPlace.Book, book);
        QCOMPARE(form->FOpenPlace.Chapter, chapter);
        QCOMPARE(form->FOpenPlace.Verse, verse);
        // Emptied again: the neutral label and no "Ok".
        form->passageEdit->clearEditText();
        QCOMPARE(form->passageLabel->text(), kPrompt);
        QVERIFY(!form->gbOk->isEnabled());
    }

    void okOpensTheFirstChapterAndVerseWhenNotGiven_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        // A chapter or verse of 0 from recognition becomes 1 once the dialog is accepted. Every
        // row expects book 4.
        QTest::newRow("book only") << "Ин" << 1 << 1;
        QTest::newRow("book and chapter") << "Ин 3" << 3 << 1;
        QTest::newRow("full reference") << "Ин 3:16" << 3 << 16;
    }
    void okOpensTheFirstChapterAndVerseWhenNotGiven() {
        QFETCH(QString, typed);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        int b = 0, c = 0, v = 0;
        // The keypad Enter key is used here, while other tests use Return, so both keys are
        // covered as accepting.
        QVERIFY(Execute([&] { TypeAndPress(typed, Qt::Key_Enter); }, b, c, v));
        QCOMPARE(b, 4);
        QCOMPARE(c, chapter);
        QCOMPARE(v, verse);
        // The filled-in first chapter and verse must also be written back into FOpenPlace, not
        // only returned.
        QCOMPARE(form->FOpenPlace.Chapter, chapter);
        QCOMPARE(form->FOpenPlace.Verse, verse);
    }

    void unrecognisedTextCannotBeAccepted() {
        int b = -1, c = -1, v = -1;
        bool stayedOpen = false;
        const bool accepted = Execute(
            [&] {
                // The loaded book list yields no book for this text, so Return must leave the
                // dialog open.
                TypeAndPress("Быт 1:1", Qt::Key_Return);
                stayedOpen = form->isVisible();
                QTest::mouseClick(form->gbOk, Qt::LeftButton);  // disabled
                stayedOpen = stayedOpen && form->isVisible();
                // Escape ends the modal run, so Execute returns with no place.
                QTest::keyClick(form->passageEdit, Qt::Key_Escape);
            },
            b, c, v);
        QVERIFY(stayedOpen);
        QVERIFY(!accepted);
        QCOMPARE(b, -1);
        // A text that was not accepted must not enter the remembered list.
        QCOMPARE(form->passageEdit->count(), 0);
    }

    void everyShowingStartsAfresh() {
        QVERIFY(Accept("Мк 2:3"));
        form->show();
        QCOMPARE(form->passageEdit->currentText(), QString());
        QCOMPARE(form->passageLabel->text(), kPrompt);
        QVERIFY(!form->gbOk->isEnabled());
        // A sum of 0 here stands for all three parts having been reset by the new showing.
        QCOMPARE(form->FOpenPlace.Book + form->FOpenPlace.Chapter + form->FOpenPlace.Verse, 0);
    }

    void acceptedTexts() {
        QVERIFY(Accept("Мф 1"));
        // The same text accepted twice is stored twice.
        QVERIFY(Accept("Мф 1"));
        int b, c, v;
        QVERIFY(!Execute([&] { TypeAndPress("Лк 2", Qt::Key_Escape); }, b, c, v));
        QCOMPARE(form->passageEdit->count(), 2);  // repeats kept, cancelled texts not
        // Fifteen more accepted texts on top of the two earlier ones, yet the count stays 15. The
        // list keeps the newest first and drops the oldest: "Рим 16" is at 0, "Рим 2" at 14, and
        // both "Мф 1" entries are gone.
        for (int i = 2; i <= 16; ++i) QVERIFY(Accept(QString("Рим %1").arg(i)));
        QCOMPARE(form->passageEdit->count(), 15);
        QCOMPARE(form->passageEdit->itemText(0), QString("Рим 16"));
        QCOMPARE(form->passageEdit->itemText(14), QString("Рим 2"));
        // Picking an earlier text works like typing it.
        form->show();
        // Index 3 holds "Рим 13" (16, 15, 14, 13 from the top). Selecting it must run recognition
        // like typed text.
        form->passageEdit->setCurrentIndex(3);
        QCOMPARE(form->passageLabel->text(), QString("Римлянам 13"));
        QVERIFY(form->gbOk->isEnabled());
    }

    void withoutParserNothingIsRecognised() {
        // Built with no parser, so recognition has nothing to consult.
        TOpenForm bare;
        bare.show();
        bare.passageEdit->setEditText("Мф 5:3");
        QCOMPARE(bare.passageLabel->text(), kPrompt);
        QVERIFY(!bare.gbOk->isEnabled());
    }

    void screenshots() {
        // Skips the test unless a folder for pictures is given.
        if (qEnvironmentVariableIsEmpty("TAVROLEX_SHOT_DIR")) QSKIP("TAVROLEX_SHOT_DIR not set");
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        SaveShot(form, "open-empty");
        form->passageEdit->setEditText("1 Кор 13:4");
        SaveShot(form, "open-recognised");
    }
};

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so the tests run without a display, while an explicitly
    // set platform is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    OpenFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "openpassagedialog_test.moc"
