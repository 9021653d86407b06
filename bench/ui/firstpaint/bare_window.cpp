// The floor of the start-up figures: the least a Qt Widgets program of the main window's size
// with a menu bar and a line of text costs, built the same way as the program, ending once its
// text is painted.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "FirstPaintExit.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(876, 634);
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    auto* text = new QLabel(QStringLiteral("Ἐν ἀρχῇ ἦν ὁ λόγος — В начале было Слово"));
    window.setCentralWidget(text);
    tavrolex::bench::ExitAfterFirstPaint([text](QWidget* widget) { return widget == text; });
    window.show();
    return app.exec();
}
