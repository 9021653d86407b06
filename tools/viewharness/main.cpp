// tavrolex-viewharness --module Mirtosa.dll --font Nelko.ttf [--book 4 --chapter 1 --verse 1]
//     [--strong] [--no-tense] [--no-gloss] [--lines-break] [--align left|center|right]
//     [--select START:COUNT] [--mark VERSE] [--size 1280x900] [--out picture.png]
// Opens a chapter in a TGreekView; with --out saves the view as a picture and quits, else shows it.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMouseEvent>
#include <cstdio>

#include "data/ModuleLoader.h"
#include "interlinear/GreekView.h"

using namespace tavrolex;

namespace {

// A point on the Greek row of a unit (1-based), in viewport coordinates.
QPoint UnitPoint(const TGreekLayout& layout, int unit) {
    // Finds the line span holding the 0-based index unit - 1: unit 5 is index 4, which lies in a
    // span with First 3 and Count 4 (indices 3 to 6).
    for (int l = 0; l < layout.FLineCount; ++l) {
        const TLineSpan& s = layout.FLines[l];
        if (unit - 1 >= s.First && unit - 1 < s.First + s.Count)
            return {layout.FChain[unit - 1].X + 1, layout.LineTop(l) + 6};
    }
    // A unit that no line holds gives the point (0, 0).
    return {};
}

// The event's own button is NoButton for a move and LeftButton otherwise, while buttons is the
// state after the event, which is why the release passes NoButton. sendEvent delivers the event at
// once, before returning.
void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
    QMouseEvent e(type, pos, target->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    const QCommandLineOption module("module", "Data module file.", "path");
    const QCommandLineOption font("font", "Greek font file.", "path");
    const QCommandLineOption book("book", "Book number.", "n", "4");
    const QCommandLineOption chapter("chapter", "Chapter.", "n", "1");
    const QCommandLineOption verse("verse", "Verse opened.", "n", "1");
    const QCommandLineOption strong("strong", "Show Strong's numbers.");
    const QCommandLineOption noTense("no-tense", "Hide morphology codes.");
    const QCommandLineOption noGloss("no-gloss", "Hide the gloss row.");
    const QCommandLineOption linesBreak("lines-break", "Every verse on a new line.");
    const QCommandLineOption align("align", "Row alignment.", "left|center|right", "center");
    const QCommandLineOption select("select", "Selected units.", "start:count");
    const QCommandLineOption mark("mark", "Marked verse.", "verse");
    const QCommandLineOption size("size", "View size.", "WxH", "1280x900");
    const QCommandLineOption out("out", "Save the view as this picture and quit.", "png");
    args.addOptions({module, font, book, chapter, verse, strong, noTense, noGloss, linesBreak, align, select, mark,
                     size, out});
    // Handles --help and parse errors itself, leaving the program in either case.
    args.process(app);

    // A font that fails to load only prints a warning; the view still opens.
    if (args.isSet(font) && QFontDatabase::addApplicationFont(args.value(font)) < 0)
        std::fprintf(stderr, "cannot load the font %s\n", qPrintable(args.value(font)));
    const QFileInfo file(args.value(module));
    // The loader gets the module file's name without its extension and its absolute directory:
    // "dir/Mirtosa.dll" gives "Mirtosa" and the path of dir.
    TDllLoader loader(file.completeBaseName().toStdString(), {file.absolutePath().toStdString()});
    if (!loader.Ready) {
        std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(args.value(module)), loader.Error.c_str());
        return 1;
    }
    TTextModule text;
    TSimpleTextModule synodal;
    if (!text.Open(loader.MainBlock, loader.MainSize) || !synodal.Open(loader.RstBlock, loader.RstSize)) {
        std::fprintf(stderr, "bad module: %s%s\n", text.Error.c_str(), synodal.Error.c_str());
        return 1;
    }

    TGreekView view;
    view.TextModule = &text;
    view.SynodalModule = &synodal;
    // "1280x900" splits into 1280 and 900; a missing or non-numeric part becomes 0.
    const QStringList wh = args.value(size).split('x');
    view.resize(wh.value(0).toInt(), wh.value(1).toInt());
    view.SetStrongNumbers(args.isSet(strong));
    view.SetTense(!args.isSet(noTense));
    view.SetShowTranslation(!args.isSet(noGloss));
    view.SetLinesBreak(args.isSet(linesBreak));
    const QString a = args.value(align);
    // Any value other than "left" or "right" falls back to centred.
    view.SetTextAlign(a == "left" ? taLeftJustify : a == "right" ? taRightJustify : taCenter);
    view.show();
    view.GoToVerse({args.value(book).toInt(), args.value(chapter).toInt(), args.value(verse).toInt()});
    if (args.isSet(mark)) view.MarkVerse(args.value(mark).toInt());
    if (args.isSet(select)) {
        // Dragged with the mouse from the first unit to the last, as the reader would.
        const QStringList sc = args.value(select).split(':');
        // "3:4" selects units 3 to 6: last = 3 + 4 - 1.
        const int first = sc.value(0).toInt(), last = first + sc.value(1).toInt() - 1;
        // Pending events run first, so that Layout() reflects the shown view and the verse just
        // opened before unit points are read from it.
        QApplication::processEvents();
        const QPoint from = UnitPoint(view.Layout(), first), to = UnitPoint(view.Layout(), last);
        // Press on the first unit, move to the last with the button held, then release there.
        SendMouse(view.viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton);
        SendMouse(view.viewport(), QEvent::MouseMove, to, Qt::LeftButton);
        SendMouse(view.viewport(), QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // Without --out, the view stays open in the normal event loop.
    if (!args.isSet(out)) return app.exec();
    // Lets pending painting finish before the view is grabbed.
    QApplication::processEvents();
    // QPixmap::save picks the image format from the file's extension.
    if (!view.grab().save(args.value(out))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.value(out)));
        return 1;
    }
    return 0;
}
