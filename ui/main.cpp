#include <QApplication>

#include "app/MainUnit.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrolex Explorer"));
    QApplication::setApplicationVersion(QStringLiteral(TAVROLEX_VERSION));

    tavrolex::TMessageBoxPrompt prompt;
    if (!tavrolex::CheckGreekFont(prompt)) return 1;
    if (!tavrolex::LoadDataModule(prompt, tavrolex::DataModuleFolders())) return 1;

    tavrolex::TMainForm form;
    form.show();
    return app.exec();
}
