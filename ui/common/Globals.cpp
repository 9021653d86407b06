/*
 * Defines the program-wide variables, all null until their owners set them, and the default error
 * box.
 */
#include "common/Globals.h"

#include <QApplication>
#include <QMessageBox>

namespace tavrolex {

std::unique_ptr<TDllLoader> DllLoader;
const TSimleTextModule* SynodalModule = nullptr;

// While no Synodal module is set, a never-opened static module stands in, so callers always get a
// reference to read.
const TSimleTextModule& SynodalOrNone() {
    static const TSimleTextModule none;
    return SynodalModule ? *SynodalModule : none;
}
TLinkParser* LinkParser = nullptr;
TIniFile* IniFile = nullptr;
TOpenForm* OpenForm = nullptr;
TStatForm* StatForm = nullptr;
TSearchForm* SearchForm = nullptr;
TdcHintEx* CurrentHintEx = nullptr;
PTextUnit HintWord = nullptr;

std::function<void(const QString& Message)> ErrorReporter = [](const QString& Message) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), Message);
};

}  // namespace tavrolex
