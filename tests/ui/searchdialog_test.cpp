// The search dialog: its look, the Greek keyboard and letter buttons, and what "Ok" asks for.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "FormChecks.h"
#include "search/SearchDialog.h"
#include "text/CodePage1251.h"

using namespace tavrolex;

namespace {

// One recorded OnSearch call.
struct SearchCall {
    // The method byte passed to OnSearch, widened to int for comparison.
    int method;
    QString text;  // decoded from code page 1251
    bool greek;
};

// Characters as a keyboard types them: a key press carrying the text, into the focused box.
void Type(QWidget* target, const QString& chars) {
    for (QChar c : chars) {
        // Backspace gets Qt::Key_Backspace. An ASCII letter gets its upper-case code, which equals
        // Qt's key code, so 'a' gives Qt::Key_A. Any other character, such as 'Ф' or 'λ', gets key
        // 0, so the widget must go by the event text alone.
        const int key = c == u'\b' ? int(Qt::Key_Backspace) : c.isLetter() && c.unicode() < 128 ? c.toUpper().unicode() : 0;
        // Shift is set only for upper-case characters. The release carries no modifier, as a real
        // key release after the press would.
        QKeyEvent press(QEvent::KeyPress, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

void PressKey(QWidget* target, Qt::Key key) { QTest::keyClick(target, key); }

void SaveShot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("TAVROLEX_SHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    QCoreApplication::processEvents();
    w->grab().save(dir + "/" + name + ".png");
}

}  // namespace

class SearchFormTest : public QObject {
    Q_OBJECT
    TSearchForm* form = nullptr;
    // Filled by the OnSearch and OnMessage hooks and cleared in init, so each test sees only its
    // own calls.
    QList<SearchCall> searches;
    QStringList messages;

private slots:
    void init() {
        form = new TSearchForm;
        searches.clear();
        messages.clear();
        // OnSearch receives code page 1251 bytes. They are converted to UTF-8 and then to QString
        // so the tests can compare readable text.
        form->OnSearch = [this](uint8_t method, const std::string& text, bool greek) {
            searches.append({method, QString::fromStdString(Cp1251ToUtf8(text)), greek});
        };
        form->OnMessage = [this](const QString& text) { messages << text; };
    }
    void cleanup() { delete form; }

    void looks() {
        QCOMPARE(form->windowTitle(), QString("Поиск"));
        QCOMPARE(form->Pages->count(), 3);
        QCOMPARE(form->Pages->tabText(0), QString("Русский текст"));
        QCOMPARE(form->Pages->tabText(1), QString("Греческий текст"));
        QCOMPARE(form->Pages->tabText(2), QString("Дополнительно"));
        // The first tab's page must be current when the form is new.
        QCOMPARE(form->Pages->currentWidget(), form->TransPage);
        QCOMPARE(form->rgText->title(), QString(" Искать в: "));
        QCOMPARE(form->rgTextItems[0]->text(), QString("В Синодальном переводе"));
        QCOMPARE(form->rgTextItems[1]->text(), QString("В тексте подстрочника"));
        QCOMPARE(form->rgTextIndex(), 0);
        QCOMPARE(form->cbAdvanced->count(), 2);
        QCOMPARE(form->cbAdvanced->itemText(0), QString("Показать стихи, отсутствующие в греческом тексте"));
        QCOMPARE(form->cbAdvanced->itemText(1), QString("Показать стихи, отсутствующие в тексте перевода"));
        // No advanced item is chosen initially (-1).
        QCOMPARE(form->cbAdvanced->currentIndex(), -1);
        QVERIFY(form->morphologyNote->text().startsWith("\nДля морфологического поиска используйте контекстное меню"));
        QVERIFY(form->morphologyNote->text().endsWith("правой кнопкой мыши и выберите \"Поиск\")."));
        QCOMPARE(form->gbOk->text(), QString("Ok"));
        QCOMPARE(form->gbCancel->text(), QString("Отмена"));
        // On each page nothing is cut off or covered; on the first, Tab goes from the text to its
        // choice and on to the buttons.
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The pages are walked from last to first, so the form ends on the first page for the
        // Tab-order check below.
        for (int page = 2; page >= 0; --page) {
            form->Pages->setCurrentIndex(page);
            QCOMPARE(formchecks::ClippedControls(form), QString());
            QCOMPARE(formchecks::OverlappingControls(form), QString());
        }
        form->cbRusText->setFocus();
        const QList<QWidget*> order = formchecks::TabOrder(form);
        QCOMPARE(order.mid(0, 2), (QList<QWidget*>{form->cbRusText, form->rgTextItems[0]}));
        QVERIFY(order.contains(form->gbCancel) && order.contains(form->gbOk));
        QVERIFY(order.indexOf(form->gbCancel) < order.indexOf(form->gbOk));
        // Greek is shown in the Greek face, not in a stand-in.
        QCOMPARE(QFontInfo(form->cbGreekText->font()).family(), QString("Nelko"));
    }

    void letterButtons() {
        // The 24 buttons in alphabet order. Tag holds the 1-based position, and keys gives the
        // letter each tooltip names.
        const QString names[] = {"sA", "sB", "sG", "sD", "sE", "sZ", "aH", "sF", "sI", "sK", "sL", "sM",
                                 "sN", "sQ", "sO", "sP", "sR", "sS", "sT", "sU", "sPh", "sCh", "sX", "sW"};
        const QString keys = "ABGDEZHYIKLMNJOPRSTUFXCV";
        for (int i = 0; i < 24; ++i) {
            QToolButton* b = form->LetterButtons[i];
            QCOMPARE(b->objectName(), names[i]);
            QCOMPARE(b->property("Tag").toInt(), i + 1);
            // Three rows of eight in the alphabet's order, each button in its row's picture.
            if (i % 8 > 0) {
                QCOMPARE(b->y(), form->LetterButtons[i - 1]->y());
                QVERIFY(b->x() > form->LetterButtons[i - 1]->geometry().right());
            } else if (i > 0) {
                QVERIFY(b->y() > form->LetterButtons[i - 8]->geometry().bottom());
            }
            QVERIFY(form->letterRows[i / 8]->geometry().intersects(b->geometry()));
            QCOMPARE(b->toolTip(), QString("Клавиша ") + keys[i]);
            QVERIFY(!b->icon().isNull());
        }
    }

    void greekKeyboard_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Typed characters become lower-case Latin codes. A Russian-layout letter maps by its key
        // position, and a Greek letter maps to its code. A lower-case w is stored as s, and a
        // blank is kept. Digits, punctuation, q and capital W add nothing, and backspace deletes.
        QTest::newRow("Russian key of alpha") << "Ф" << "a";
        QTest::newRow("q types nothing") << "q" << "";
        QTest::newRow("capitals become small codes") << "LOGOS" << "logos";
        QTest::newRow("on the Russian layout") << "ДщпщЫ" << "logos";
        QTest::newRow("digits, W and punctuation") << "1W,.;Q0" << "";
        QTest::newRow("final sigma typed as sigma, blank kept") << "logow kai" << "logos kai";
        QTest::newRow("backspace") << "abg\b" << "ab";
        QTest::newRow("on a Greek layout") << "Λόγος" << "logos";
    }
    void greekKeyboard() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Type(form->cbGreekText, typed);
        QCOMPARE(form->cbGreekText->currentText(), shown);
    }

    // Greek pasted from another program searches as the same letters typed.
    void pastedGreekSearchesAsTyped_data() {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("composed") << "λόγος";
        QTest::newRow("capital") << "Λόγος";
        QTest::newRow("decomposed") << QString::fromUtf8("λο\u0301γος");
        QTest::newRow("with punctuation") << "λόγος,";
        QTest::newRow("Latin codes") << "logos";
    }
    void pastedGreekSearchesAsTyped() {
        QFETCH(QString, pasted);
        // AppendBoxTexts only adds items to the list and leaves the edit text empty (see
        // rememberedTexts).
        form->AppendBoxTexts(form->cbGreekText, {"agaph"});  // a remembered text
        form->Pages->setCurrentIndex(1);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(form->cbGreekText->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->cbGreekText->currentText(), QString("logos"));
        // Pasting from the context menu, into the middle of the text, goes the same way.
        form->cbGreekText->lineEdit()->setCursorPosition(2);
        form->cbGreekText->lineEdit()->paste();
        QCOMPARE(form->cbGreekText->currentText(), QString("lologosgos"));
        QCOMPARE(form->cbGreekText->lineEdit()->cursorPosition(), 7);
        form->cbGreekText->setEditText("");
        // Two copies joined by a blank, so the blank must survive the paste conversion.
        QApplication::clipboard()->setText(pasted + " " + pasted);
        form->cbGreekText->lineEdit()->paste();
        QTest::mouseClick(form->gbOk, Qt::LeftButton);
        QCOMPARE(searches.size(), 1);
        QCOMPARE(searches[0].text, QString("logos logos"));
        QCOMPARE(searches[0].greek, true);
        // The remembered texts stay as they were, the new one on top.
        QCOMPARE(TSearchForm::BoxTexts(form->cbGreekText), (std::vector<std::string>{"logos logos", "agaph"}));
        form->cbGreekText->setCurrentIndex(1);
        QCOMPARE(form->cbGreekText->currentText(), QString("agaph"));
    }

    void advancedListTakesNoTypedLetters() {
        form->cbAdvanced->setCurrentIndex(1);
        // Type sends the letter as key text, which a combo box would otherwise use to select by
        // first letter.
        Type(form->cbAdvanced, "П1");  // would pick item 0 by its first letter
        QCOMPARE(form->cbAdvanced->currentIndex(), 1);
    }

    void letterButtonsTypeAtTheCaret() {
        // Clicking all 24 buttons in order types their codes in alphabet order.
        for (QToolButton* b : form->LetterButtons) QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(form->cbGreekText->currentText(), QString("abgdezhyiklmnjoprstufxcv"));
        form->cbGreekText->setEditText("lgos");
        form->cbGreekText->lineEdit()->setCursorPosition(1);
        // Inserted at caret 1 of "lgos", giving "logos".
        QTest::mouseClick(form->LetterButtons[14], Qt::LeftButton);  // omicron
        QCOMPARE(form->cbGreekText->currentText(), QString("logos"));
    }

    void okRunsTheSearchOfTheActiveTab_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("choice");  // radio item on the first tab, list item on the third
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("greek");
        // The expected method codes are 5 for the Synodal text, 3 for the gloss, 4 for Greek, and
        // 6 and 7 for the two advanced items. The advanced searches carry an empty text.
        QTest::newRow("synodal") << 0 << 0 << "свет мира" << 5 << false;
        QTest::newRow("gloss") << 0 << 1 << "свет" << 3 << false;
        QTest::newRow("greek") << 1 << 0 << "logos" << 4 << true;
        QTest::newRow("missing in Greek") << 2 << 0 << "" << 6 << false;
        QTest::newRow("missing in translation") << 2 << 1 << "" << 7 << false;
    }
    void okRunsTheSearchOfTheActiveTab() {
        QFETCH(int, tab);
        QFETCH(int, choice);
        QFETCH(QString, text);
        QFETCH(int, method);
        QFETCH(bool, greek);
        form->Pages->setCurrentIndex(tab);
        if (tab == 0) {
            form->rgTextItems[choice]->setChecked(true);
            form->cbRusText->setEditText(text);
        } else if (tab == 1) {
            Type(form->cbGreekText, text);
        } else {
            form->cbAdvanced->setCurrentIndex(choice);
        }
        form->show();
        QTest::mouseClick(form->gbOk, Qt::LeftButton);
        QCOMPARE(searches.size(), 1);
        QCOMPARE(searches[0].method, method);
        QCOMPARE(searches[0].text, text);
        QCOMPARE(searches[0].greek, greek);
        // A started search closes the dialog as accepted, with no message.
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QVERIFY(messages.isEmpty());
        // On the text tabs, the searched text becomes the only list item and stays current.
        if (tab < 2) {
            QComboBox* box = tab == 0 ? form->cbRusText : form->cbGreekText;
            QCOMPARE(box->count(), 1);
            QCOMPARE(box->itemText(0), text);
            QCOMPARE(box->currentText(), text);
        }
    }

    void tooLittleToSearch_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("told");
        // A single letter brings a message, while empty text or no advanced item is silently
        // refused. In every case nothing is searched, the dialog stays open and nothing is stored.
        QTest::newRow("one Russian letter") << 0 << "я" << true;
        QTest::newRow("one Greek letter") << 1 << "a" << true;
        QTest::newRow("empty") << 0 << "" << false;
        QTest::newRow("no list item") << 2 << "" << false;
    }
    void tooLittleToSearch() {
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(bool, told);
        form->Pages->setCurrentIndex(tab);
        (tab == 0 ? form->cbRusText : form->cbGreekText)->setEditText(text);
        form->show();
        // Return is sent to the current page widget, not to a button, and must still reach the
        // dialog's Ok handling.
        PressKey(form->Pages->currentWidget(), Qt::Key_Return);
        QVERIFY(searches.isEmpty());
        QVERIFY(form->isVisible());
        QCOMPARE(messages, told ? QStringList{"Одного символа недостаточно для поиска"} : QStringList{});
        QCOMPARE(form->cbRusText->count() + form->cbGreekText->count(), 0);
    }

    void enterAndEscapeFromAnyControl() {
        form->cbRusText->setEditText("вера");
        form->show();
        // Enter on a radio button starts the search, just as Ok would.
        PressKey(form->rgTextItems[1], Qt::Key_Enter);
        QCOMPARE(searches.size(), 1);
        QCOMPARE(form->result(), int(QDialog::Accepted));
        form->show();
        // Escape from the text box rejects without searching.
        PressKey(form->cbRusText, Qt::Key_Escape);
        QCOMPARE(searches.size(), 1);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->result(), int(QDialog::Rejected));
    }

    void showingFocusesTheActiveTabsBox() {
        form->Pages->setCurrentIndex(1);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // QTRY_COMPARE waits, since the focus may land on the Greek box only after queued events
        // run.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->cbGreekText));
        // A letter typed on the keyboard now lands in the Greek text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V);
        QCOMPARE(form->cbGreekText->currentText(), QString("v"));
    }

    void rememberedTexts() {
        // Remembered texts are stored in code page 1251, so they are converted before being added.
        form->AppendBoxTexts(form->cbRusText, {Utf8ToCp1251("вера"), Utf8ToCp1251("Свет"), Utf8ToCp1251("любовь")});
        // Restored texts fill the list only.
        QCOMPARE(form->cbRusText->currentText(), QString());
        QCOMPARE(form->cbRusText->count(), 3);
        // "свет" differs from the remembered "Свет" only in case. After Ok it goes to the top and
        // "Свет" is gone, while the other items keep their order.
        form->cbRusText->setEditText("свет");
        form->show();
        QTest::mouseClick(form->gbOk, Qt::LeftButton);
        const std::vector<std::string> expected = {Utf8ToCp1251("свет"), Utf8ToCp1251("вера"), Utf8ToCp1251("любовь")};
        QVERIFY(TSearchForm::BoxTexts(form->cbRusText) == expected);
        // Texts and choices carry over to the next showing.
        form->show();
        // The searched text stays in the box for the next showing.
        QCOMPARE(form->cbRusText->currentText(), QString("свет"));
    }

    void screenshots() {
        if (qEnvironmentVariableIsEmpty("TAVROLEX_SHOT_DIR")) QSKIP("TAVROLEX_SHOT_DIR not set");
        form->AppendBoxTexts(form->cbGreekText, {"logos", "agaph"});
        // The keyboard mapping turns "logow" into "logos" before the picture is taken.
        Type(form->cbGreekText, "en arxh hn o logow");
        form->cbRusText->setEditText("В начале было Слово");
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // One picture per tab, in tab order.
        const char* names[] = {"search-russian", "search-greek", "search-advanced"};
        for (int tab = 0; tab < 3; ++tab) {
            form->Pages->setCurrentIndex(tab);
            SaveShot(form, names[tab]);
        }
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The looks test needs the Nelko font, so the run stops with exit code 1 if it cannot be
    // loaded.
    if (QFontDatabase::addApplicationFont(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf") < 0) {
        qCritical("cannot load data/Nelko.ttf");
        return 1;
    }
    SearchFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "searchdialog_test.moc"
