#pragma once
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/FormDialog.h"

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace tavrolex {

// The search dialog: texts in the translation or the glosses, Greek text typed through the Greek
// keyboard or the letter buttons, and the lists of verses one side lacks. Created once and shown
// modally (exec()) again and again; texts, choices and the active tab carry over.
//
// Wiring by the main window:
//   OnSearch   must run the search and hand the result over: the text module's Search with no word
//              and these arguments, then SearchComplete(result, true). It is called inside "Ok";
//              the dialog closes with Accepted once it returns.
//   BoxTexts / AppendBoxTexts on cbRusText and cbGreekText: the remembered texts for the settings.
class TSearchForm : public TFormDialog {
    Q_OBJECT
public:
    explicit TSearchForm(QWidget* parent = nullptr);

    // Method code (SearchTypes.h), text in code page 1251 (empty for methods 6 and 7), and whether
    // the results list Greek forms (true exactly for the Greek text search).
    std::function<void(uint8_t Method, const std::string& Text, bool Greek)> OnSearch;
    // Shows a message; a message box unless a test replaces it.
    std::function<void(const QString& Text)> OnMessage;

    // A box's items as the settings keep them: code page 1251, item 0 first.
    static std::vector<std::string> BoxTexts(const QComboBox* Box);
    static void AppendBoxTexts(QComboBox* Box, const std::vector<std::string>& Texts);

    // Moves the box's current text to the top of its items, at most 15 kept.
    static void RememberText(QComboBox* Box);

    // "Ok": searches with the active tab, or says why not.
    void gbOkClick();
    // A letter button: types its code into cbGreekText as if its key were pressed.
    void BtnClick(QToolButton* Sender);

    QTabWidget* Pages;
    QWidget* TransPage;
    QWidget* GreekPage;
    QWidget* AdvPage;
    QComboBox* cbRusText;
    QGroupBox* rgText;
    QRadioButton* rgTextItems[2];
    QComboBox* cbGreekText;
    QToolButton* LetterButtons[24];  // Tag 1..24 at index 0..23
    QLabel* letterRows[3];  // Image1..Image3: the pictures behind the rows of letter buttons
    QComboBox* cbAdvanced;
    QLabel* morphologyNote;  // Label1: where the morphological searches are
    QPushButton* gbCancel;
    QPushButton* gbOk;

    int rgTextIndex() const;

    // The Greek face of cbGreekText and the letter glyphs.
    static QFont GreekFont();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape cancels, Enter searches; keys typed into cbGreekText or cbAdvanced go through the Greek
    // keyboard.
    bool FormKeyDown(QObject* Control, QKeyEvent* Key) override;

private:
    void FormCreate();
    void MakeLetterButtons(const QFont& greek);
    // The Greek keyboard on a key press in cbGreekText or cbAdvanced; true when it was handled.
    bool cbGreekTextKeyPress(QObject* box, QKeyEvent* key);
};

}  // namespace tavrolex
