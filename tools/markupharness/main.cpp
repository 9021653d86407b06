// Shows a markup file in a TTextView, for looking at the view and taking pictures of it.
//
//   tavrolex-markupharness FILE [--png OUT.png] [--size WxH] [--font-size N] [--select-all]
//                          [--highlight-links]
//
// FILE holds markup as the program makes it: code page 1251 bytes, Greek in the Nelko encoding.
// With --png the view is painted once (with the focus, so a selection shows) and saved; without it
// the window stays open and link events are printed.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <cstdio>
#include <string>

#include "text/CodePage1251.h"
#include "markup/TextView.h"

using namespace tavrolex;

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: tavrolex-markupharness FILE [--png OUT.png] [--size WxH] [--font-size N]\n"
                 "                              [--select-all] [--highlight-links]\n");
    return 2;
}

void Print(const char* what, const std::string& text) {
    std::printf("%s \"%s\"\n", what, Cp1251ToUtf8(text).c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) return Usage();

    QString file, png;
    int width = 560, height = 360, fontSize = 10;
    bool highlight = false, selectAll = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool more = i + 1 < args.size();
        if (a == "--png" && more) {
            png = args[++i];
        } else if (a == "--size" && more) {
            const QStringList wh = args[++i].split('x');
            if (wh.size() != 2) return Usage();
            width = wh[0].toInt();
            height = wh[1].toInt();
        } else if (a == "--font-size" && more) {
            fontSize = args[++i].toInt();
        } else if (a == "--select-all") {
            selectAll = true;
        } else if (a == "--highlight-links") {
            highlight = true;
        } else if (a.startsWith("--") || !file.isEmpty()) {
            return Usage();
        } else {
            file = a;
        }
    }
    QFile in(file);
    if (file.isEmpty() || !in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        return 1;
    }
    const QByteArray markup = in.readAll();

    // The Greek face: beside the program, else from the source tree.
    const QString besides = QApplication::applicationDirPath() + "/Nelko.ttf";
    QFontDatabase::addApplicationFont(QFile::exists(besides) ? besides
                                                             : QString(TAVROLEX_SOURCE_DIR "/data/Nelko.ttf"));

    TTextView view;
    view.setWindowTitle("Markup view: " + file);
    view.SetDefFontSize(fontSize);
    view.SetHighlightLinks(highlight);
    // As the main window does: the Greek face is drawn antialiased.
    view.onFontChange = [](TTextView*, LogFont& f) {
        if (f.FaceName == "Nelko") f.Quality = kClearTypeQuality;
    };
    view.onLinkClicked = [](TTextView*, const std::string& t) { Print("clicked", t); };
    view.onLinkCovered = [](TTextView*, const std::string& t) { Print("covered", t); };
    view.onWordDblClick = [](TTextView*, const std::string& t) { Print("word", t); };
    view.resize(width, height);
    view.show();
    view.activateWindow();
    view.setFocus();
    try {
        view.SetMarkup(markup.toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    if (selectAll) {
        // The reader's Ctrl+A.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(&view, &key);
    }
    if (png.isEmpty()) return app.exec();

    QApplication::processEvents();
    if (!view.grab().save(png)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
        return 1;
    }
    return 0;
}
