// The export dialog with its settings and file dialog, and the two pictures of the interlinear view:
// the enhanced-metafile export of a selection and the per-box pictures of the "as on screen" copy.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>

#include "../core/export/MetafileReader.h"
#include "FormChecks.h"
#include "common/ErrorBox.h"
#include "data/ModuleLoader.h"
#include "export/ExportDialog.h"
#include "export/ViewPictures.h"
#include "interlinear/GreekView.h"
#include "settings/IniFile.h"

using namespace tavrolex;
using namespace tavrolex::metafile_test;

namespace {

// Runs act once a visible modal dialog of type T other than `besides` is on top. Polls, because
// the dialog appears inside a nested event loop.
template <class T>
void OnNextModal(std::function<void(T*)> act, QWidget* besides = nullptr) {
    // The timer has no parent and deletes itself only after it fires. If no matching dialog ever
    // appears, it keeps polling every 10 ms for the rest of the run.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The lambda captures `act` by value, so the script outlives the caller's frame. The timer
    // stops before `act` runs, so a nested event loop that `act` opens cannot fire it a second
    // time.
    QObject::connect(timer, &QTimer::timeout, [timer, act, besides] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        // Skipping `besides` keeps a dialog that is already on top from matching, so a script can
        // wait for a box raised above it.
        if (!w || w == besides || !w->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start();
}

// Closes whatever dialog is left open, so that a broken script fails instead of hanging.
struct Watchdog {
    // The timer is a member, so the watchdog stops when the test function that owns it returns.
    QTimer timer;
    // Tests check this flag to tell a dialog that closed by script from one the watchdog had to
    // close.
    bool fired = false;
    Watchdog() {
        timer.setInterval(15000);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            fired = true;
            // Dialogs are closed from the top down. After each close, `processEvents` lets that
            // dialog's nested loop return, so `activeModalWidget` moves to the dialog beneath.
            while (QWidget* w = QApplication::activeModalWidget()) {
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                else w->close();
                QApplication::processEvents();
            }
        });
        timer.start();
    }
};

// Types a path into the file name box. The list's selection is cleared first, as typing with the
// focus in the box would.
void TypeFileName(QFileDialog* dialog, const QString& path) {
    for (auto* list : dialog->findChildren<QAbstractItemView*>()) list->clearSelection();
    // `"fileNameEdit"` is the object name of the widget-based dialog's name box. If it is missing,
    // `QVERIFY` records the failure and returns from this function only.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setText(path);
}

// Latin-1 maps each byte to one character. Two byte strings therefore compare equal exactly when
// their bytes do, whatever encoding they hold, and a mismatch prints one character per byte.
QString Ascii(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// `loader` stays null when the sample module was not built, and every test that needs the view
// skips on that. `text` and `synodal` are opened from the loader's blocks, and `work` holds every
// file the tests write.
class ExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TDllLoader> loader;
    TTextModule text;
    TSimpleTextModule synodal;
    QTemporaryDir work;

    // A view of John 1, the whole chapter selected, the picture hooks assigned.
    std::unique_ptr<TGreekView> View() {
        auto view = std::make_unique<TGreekView>();
        // The view reads both modules through these pointers, so the members must outlive every
        // view built here.
        view->TextModule = &text;
        view->SynodalModule = &synodal;
        view->resize(1000, 600);
        view->GoToVerse({4, 1, 1});
        // The hooks are assigned before the selection is made, so `ExportClick` and Ctrl+C find
        // them in place.
        AssignExportHooks(*view);
        view->SelectAll();
        return view;
    }

private slots:
    void initTestCase() {
        // The temporary folder and every file written into it are removed when the test object is
        // destroyed.
        QVERIFY(work.isValid());
        // The Greek face is registered from the source tree so that it exists even on the
        // offscreen platform. A negative id means the font did not load.
        QVERIFY(QFontDatabase::addApplicationFont(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf") >= 0);
        const QFileInfo module(TAVROLEX_SAMPLE_MODULE);
        // Returning here without failing leaves `loader` null. The dialog tests still run, and the
        // view's tests skip.
        if (!module.exists()) return;  // the view's tests skip
        loader = std::make_unique<TDllLoader>("Mirtosa", std::vector<std::string>{module.absolutePath().toStdString()});
        QVERIFY2(loader->Ready, loader->Error.c_str());
        QVERIFY(text.Open(loader->MainBlock, loader->MainSize));
        QVERIFY(synodal.Open(loader->RstBlock, loader->RstSize));
    }

    void dialogLooksAsDesigned() {
        TExpForm form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Экспорт в файл"));
        QCOMPARE(form.font().pixelSize(), 11);
        QCOMPARE(form.widthLabel->text(), QStringLiteral("Максимальная ширина изображения:"));
        QCOMPARE(form.widthEdit->minimum(), 150);
        QCOMPARE(form.widthEdit->maximum(), 2000);
        QCOMPARE(form.gbCancel->text(), QStringLiteral("Отмена"));
        QCOMPARE(form.gbOk->text(), QStringLiteral("Сохранить"));
        QVERIFY(form.gbOk->font().bold());
        // The caption fits beside the width, whatever face stands in for Tahoma; the width and both
        // buttons are reached by Tab in reading order.
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The expected Tab chain below begins at the width edit, so focus is placed there first.
        form.widthEdit->setFocus();
        // An empty string from each check means no control was reported.
        QCOMPARE(formchecks::ClippedControls(&form), QString());
        QCOMPARE(formchecks::OverlappingControls(&form), QString());
        QCOMPARE(formchecks::TabOrder(&form), (QList<QWidget*>{form.widthEdit, form.gbCancel, form.gbOk}));
        QFileDialog* files = form.saveDialog;
        QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(files->defaultSuffix(), QStringLiteral("emf"));
        QCOMPARE(files->nameFilters(), QStringList{QStringLiteral("Enhanced Metafiles (*.emf)")});
        // Overwrite confirmation must stay on, because `fileDialogGuards` answers the question it
        // raises.
        QVERIFY(!files->testOption(QFileDialog::DontConfirmOverwrite));
    }

    void widthIsHeldToItsBounds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("width");
        // Typing 100 lies below the minimum of 150, and `MaxWidth` returns 150. A value at the
        // minimum is kept as is.
        QTest::newRow("below") << "100" << 150;
        QTest::newRow("within") << "777" << 777;
        QTest::newRow("lowest") << "150" << 150;
    }
    void widthIsHeldToItsBounds() {
        QFETCH(QString, typed);
        QFETCH(int, width);
        TExpForm form;
        // Selecting all first makes the typed digits replace the current value instead of being
        // inserted into it.
        form.widthEdit->selectAll();
        QTest::keyClicks(form.widthEdit, typed);
        QCOMPARE(form.MaxWidth(), width);
        // `QSpinBox::setValue` clamps to the maximum, so 5000 becomes 2000.
        form.widthEdit->setValue(5000);  // above: the spin edit holds it
        QCOMPARE(form.MaxWidth(), 2000);
    }

    void savingStoresWidthAndFile() {
        Watchdog dog;
        TIniFile ini;
        // Lines end in CRLF, as in a settings file saved on Windows.
        ini.LoadFromText("[Export]\r\nWidth=800\r\nFileName=" + work.filePath("old.emf").toStdString() + "\r\n");
        const QString target = work.filePath("john.emf");
        int shownWidth = 0;
        QString shownFile;
        // The script must be registered before `ExportImage`, because that call runs the form
        // modally and does not return until it closes.
        OnNextModal<TExpForm>([&](TExpForm* form) {
            // This records what the form loaded from the settings: 800, and not the 600 passed in
            // below.
            shownWidth = form->widthEdit->value();
            shownFile = form->saveDialog->selectedFiles().value(0);
            form->widthEdit->setValue(450);
            // The file dialog's script is queued before Ok is clicked, since the click opens that
            // dialog modally and blocks until it closes.
            OnNextModal<TSavePictureDialog>([&](TSavePictureDialog* files) {
                TypeFileName(files, target);
                files->accept();
            });
            form->gbOk->click();
        });
        // 600 goes in, but the form shows the stored 800. The test then expects the 450 chosen in
        // the form to come back out.
        int width = 600;
        QString file;
        QVERIFY(TExpForm::ExportImage(nullptr, ini, width, file));
        QVERIFY(!dog.fired);
        QCOMPARE(shownWidth, 800);
        QCOMPARE(shownFile, work.filePath("old.emf"));
        QCOMPARE(width, 450);
        QCOMPARE(file, target);
        // `ReadInteger` and `ReadString` read from the selected section, so selecting it must
        // succeed first.
        QVERIFY(ini.SelectSection("Export"));
        QCOMPARE(ini.ReadInteger("Width", 0), 450);
        QCOMPARE(QString::fromStdString(ini.ReadString("FileName", "")), target);
    }

    void defaultsWithoutSettings() {
        Watchdog dog;
        TIniFile ini;
        int shownWidth = 0;
        OnNextModal<TExpForm>([&](TExpForm* form) {
            // With empty settings the form shows 600, even though 0 is passed in below. The
            // default therefore comes from the form, not from the argument.
            shownWidth = form->widthEdit->value();
            form->gbCancel->click();
        });
        int width = 0;
        QString file;
        QVERIFY(!TExpForm::ExportImage(nullptr, ini, width, file));
        QCOMPARE(shownWidth, 600);
        // No `Export` section exists afterwards, so reading the defaults did not create one.
        QVERIFY(ini.Sections().empty());  // reading created nothing, cancelling wrote nothing
    }

    void cancellingWritesNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("button") << false;
        QTest::newRow("Esc") << true;
    }
    void cancellingWritesNothing() {
        QFETCH(bool, escape);
        Watchdog dog;
        // There is no `FileName` key, so only the width could have been written back.
        const std::string settings = "[Export]\r\nWidth=800\r\n";
        TIniFile ini, untouched;
        ini.LoadFromText(settings);
        // The untouched copy gives a reference text. `SaveToText` of both must match byte for
        // byte, so even the 300 typed in the form must not be stored.
        untouched.LoadFromText(settings);
        OnNextModal<TExpForm>([&](TExpForm* form) {
            form->widthEdit->setValue(300);
            if (escape)
                QTest::keyClick(form->widthEdit, Qt::Key_Escape);
            else
                form->gbCancel->click();
        });
        int width = 0;
        QString file;
        QVERIFY(!TExpForm::ExportImage(nullptr, ini, width, file));
        QVERIFY(!dog.fired);
        QCOMPARE(ini.SaveToText(), untouched.SaveToText());
    }

    // Cancelling the file dialog leaves the export form open; an existing file is not replaced
    // without asking; a folder that does not exist is refused.
    void fileDialogGuards() {
        Watchdog dog;
        TIniFile ini;
        const QString existing = work.filePath("existing.emf");
        // This creates an empty file, so saving under its name raises the overwrite question.
        QFile(existing).open(QIODevice::WriteOnly);
        QString overwriteQuestion, missingFolder;
        bool formOpenAfterCancel = false;
        OnNextModal<TExpForm>([&](TExpForm* form) {
            OnNextModal<TSavePictureDialog>([&, form](TSavePictureDialog* files) {
                // The box's script is queued before `accept`, since `accept` shows the question
                // modally and returns only after it is answered.
                OnNextModal<QMessageBox>([&](QMessageBox* box) {
                    overwriteQuestion = box->text();
                    // Answering No must keep the file dialog open, which the `isVisible` check
                    // after `accept` verifies.
                    box->button(QMessageBox::No)->click();
                }, files);
                TypeFileName(files, existing);
                files->accept();
                QVERIFY(files->isVisible());

                OnNextModal<QMessageBox>([&](QMessageBox* box) {
                    missingFolder = box->text();
                    box->accept();
                }, files);
                TypeFileName(files, work.filePath("no-such-folder/john.emf"));
                files->accept();
                QVERIFY(files->isVisible());

                files->reject();
                // The check is deferred 50 ms, until after the file dialog's rejection has
                // returned control to the export form. `form` is captured by value because this
                // lambda outlives the enclosing script.
                QTimer::singleShot(50, [&, form] {
                    formOpenAfterCancel = form->isVisible();
                    form->reject();
                });
            });
            form->gbOk->click();
        });
        int width = 0;
        QString file;
        // The form was rejected in the end, so `ExportImage` reports false and writes no settings.
        QVERIFY(!TExpForm::ExportImage(nullptr, ini, width, file));
        QVERIFY(!dog.fired);
        QVERIFY2(overwriteQuestion.contains("existing.emf"), qPrintable(overwriteQuestion));
        QVERIFY2(missingFolder.contains("Путь не существует"), qPrintable(missingFolder));
        QVERIFY(formOpenAfterCancel);
        QVERIFY(ini.Sections().empty());
    }

    void exportWritesTheSelectionAsEmf() {
        if (!loader) QSKIP("sample module not built");
        auto view = View();
        const QString target = work.filePath("chapter.emf");
        // This hook replaces the dialog. It hands back width 700 and the target path, and returns
        // true as Ok would.
        view->OnExport = [&](int& maxWidth, QString& fileName) {
            maxWidth = 700;
            fileName = target;
            return true;
        };
        view->ExportClick();
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const std::string emf(bytes.constData(), static_cast<size_t>(bytes.size()));
        const std::vector<Record> records = EmfRecords(emf);
        QVERIFY(records.size() > 3);
        // Offset 40 of the EMF header is the signature. It follows the record type, the record
        // size and the two 16-byte rectangles.
        QCOMPARE(ReadU32(Bytes(emf, 40)), 0x464D4520u);  // " EMF"
        // Offsets 16 and 20 are the right and bottom of the inclusive bounds rectangle. A right
        // edge of 699 therefore gives a width of 700.
        const int width = ReadI32(Bytes(emf, 16)) + 1, height = ReadI32(Bytes(emf, 20)) + 1;

        // Every unit's Greek text once, in the view's Greek face, on rows one line height apart,
        // and nothing beyond the picture's right edge.
        const TGreekLayout& L = view->Layout();
        const std::string greekFace = view->GreekFont.Font.family().toStdString();
        int greek = 0;
        std::set<int> rows;
        for (const TextRun& r : EmfTexts(emf)) {
            int right = r.X;
            // A run's right edge is its start plus the sum of its per-glyph advances.
            for (int d : r.Dx) right += d;
            QVERIFY2(right <= width, r.Text.c_str());
            // Runs in the other faces are checked only for the right edge.
            if (r.Face != greekFace) continue;
            ++greek;
            rows.insert(r.Y);
            // Greek rows start half a line gap down and then step by the line height. For example,
            // a gap of 6 and a height of 40 put rows at 3, 43 and 83.
            QCOMPARE((r.Y - L.FLineGap / 2) % L.FLineHeight, 0);
            // A negative font height in the EMF means character height. It must equal the pixel
            // size of the view's Greek font.
            QCOMPARE(r.FontHeight, -QFontInfo(view->GreekFont.Font).pixelSize());
        }
        // There is exactly one Greek run per unit of the chapter.
        QCOMPARE(greek, L.FUnitCount);
        QVERIFY(rows.size() > 1);
        QCOMPARE(width, 700);
        // The picture is exactly as tall as the rows it holds. For example, 12 rows at 40 pixels
        // give 480.
        QCOMPARE(height, static_cast<int>(rows.size()) * L.FLineHeight);
    }

    void declinedExportWritesNothing() {
        if (!loader) QSKIP("sample module not built");
        auto view = View();
        const QString target = work.filePath("declined.emf");
        // The path is set even though the hook declines, so any write would land where the check
        // below looks.
        view->OnExport = [&](int&, QString& fileName) {
            fileName = target;
            return false;
        };
        view->ExportClick();
        QVERIFY(!QFile::exists(target));
    }

    void unwritableFileIsReported() {
        if (!loader) QSKIP("sample module not built");
        auto view = View();
        QStringList reported;
        // The global reporter is swapped and restored before the checks below. This way a failing
        // check returns with the original reporter back in place.
        const auto saved = ErrorReporter;
        ErrorReporter = [&](const QString& message) { reported << message; };
        const QString target = work.filePath("no-such-folder/x.emf");
        ExportSelection(*view, 600, target);
        ErrorReporter = saved;
        QCOMPARE(reported.size(), 1);
        // The message quotes the path with native separators, so the expected text is built the
        // same way.
        QVERIFY2(reported[0].startsWith(QStringLiteral("Cannot create file \"%1\".").arg(QDir::toNativeSeparators(target))),
                 qPrintable(reported[0]));
        QVERIFY(!QFile::exists(target));
    }

    // Ctrl+C copies "as on screen": a Windows-metafile picture per selected box, sized by the box.
    void ctrlCCopiesAPicturePerBox() {
        if (!loader) QSKIP("sample module not built");
        auto view = View();
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // Clearing first ensures that the data read below comes from this key press only.
        QApplication::clipboard()->clear();
        view->setFocus();
        QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        const QByteArray rtf = copied->data(QStringLiteral("text/rtf"));
        QCOMPARE(copied->data(QStringLiteral("application/rtf")), rtf);
        const TGreekLayout& L = view->Layout();
        int pictures = 0;
        // Each match starts one picture. `++at` moves past it, so the next search finds the
        // following picture, and `pictures` counts them.
        for (qsizetype at = 0; (at = rtf.indexOf("{\\pict\\picw", at)) >= 0; ++at, ++pictures) {
            const qsizetype bin = rtf.indexOf("\\bin", at);
            const qsizetype data = rtf.indexOf(' ', bin) + 1;
            // The byte count sits between `\bin` and the space that ends it. For example, with
            // `\bin` at 100 and a space at 107, the data starts at 108 and the count is the three
            // digits at 104.
            const int length = rtf.mid(bin + 4, data - bin - 5).toInt();
            const std::string wmf(rtf.constData() + data, static_cast<size_t>(length));
            // These bytes give the memory type, a header of 9 words and version 0x0300, in
            // little-endian order.
            QCOMPARE(Hex(wmf.substr(0, 6)), std::string("010009000003"));  // a memory metafile
            const std::vector<Record> records = WmfRecords(wmf);
            QVERIFY(records.size() >= 4);
            // Pictures appear in chain order, so the count so far indexes the box the picture
            // belongs to.
            const TWordBox& box = L.FChain[static_cast<size_t>(pictures)];
            // The window extent: the box's width, one line high.
            QCOMPARE(ReadI16(Bytes(records[1].Bytes, 8)), static_cast<int16_t>(std::max<int>(box.Width, 1)));
            QCOMPARE(ReadI16(Bytes(records[1].Bytes, 6)), static_cast<int16_t>(L.FLineHeight));
            const std::vector<TextRun> runs = WmfTexts(wmf);
            QVERIFY(!runs.empty());
            // Both sides go through `Ascii`, so a mismatch prints the bytes readably.
            QCOMPARE(Ascii(runs[0].Text), Ascii(std::string(L.GreekText(box.Unit))));
        }
        QCOMPARE(pictures, L.FUnitCount);
    }
};

int main(int argc, char** argv) {
    // An offscreen platform is chosen only when none is set, so the tests run without a display
    // but an explicit choice still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ExportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "exportdialog_test.moc"
