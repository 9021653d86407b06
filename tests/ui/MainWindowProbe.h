/*
 * Gives tests direct access to the main form's widgets, actions, menus and dialogs, plus its
 * session, and fires the events its view and panels would fire. Every named member is looked up
 * once, when the probe is built, through NamedChild. A widget that has been renamed or removed
 * therefore stops the whole test run at construction, not at first use. The event helpers call the
 * view's and panels' handlers directly, passing the widget itself as the sender, and word
 * information is read through the session's word sources.
 */
#pragma once
// The main window as the tests reach it: its widgets, actions, menus and dialogs by their object
// names, its session, and the handlers behind its panels and view driven through the events those
// raise, as a person's clicks and the view do.
#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <string>

#include "NamedChild.h"
#include "interlinear/GreekView.h"
#include "mainwindow/HeaderControl.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/OwnerDrawCombo.h"
#include "markup/TextView.h"
#include "references/OpenPassageDialog.h"
#include "search/SearchDialog.h"
#include "search/StatisticsWindow.h"
#include "session/Session.h"
#include "wordpanel/WordInfo.h"

struct MainWindowProbe {
    // The session is taken from the form once, so both references stay tied to that form for the
    // probe's lifetime.
    explicit MainWindowProbe(tavrolex::TMainForm& Form) : Form(Form), Session(Form.Session()) {}

    // Named passes the form to NamedChild, which ends the run with qFatal when no child of that
    // type and name exists. Form is declared before all the default member initializers that call
    // Named, and members initialize in declaration order. Moving Form below them would have them
    // read an unbound reference.
    template <class T>
    T* Named(const char* Name) const {
        return NamedChild<T>(&Form, Name);
    }

    tavrolex::TMainForm& Form;
    tavrolex::TSession& Session;

    tavrolex::TGreekView* FView = Named<tavrolex::TGreekView>("FView");
    tavrolex::TTextView* SearchWnd = Named<tavrolex::TTextView>("SearchWnd");
    tavrolex::TTextView* WordWnd = Named<tavrolex::TTextView>("WordWnd");
    tavrolex::THeaderControl* Header = Named<tavrolex::THeaderControl>("Header");
    tavrolex::TOwnerDrawCombo* cbBook = Named<tavrolex::TOwnerDrawCombo>("cbBook");
    tavrolex::TOwnerDrawCombo* cbChapter = Named<tavrolex::TOwnerDrawCombo>("cbChapter");
    QWidget* searchPanel = Named<QWidget>("searchPanel");
    QWidget* viewPanel = Named<QWidget>("viewPanel");
    QSplitter* searchSplitter = Named<QSplitter>("searchSplitter");
    QSplitter* wordPanelSplitter = Named<QSplitter>("wordPanelSplitter");
    QToolButton* leftPanelButton = Named<QToolButton>("leftPanelButton");
    QToolButton* bookMenuButton = Named<QToolButton>("bookMenuButton");
    QToolButton* btnSearch = Named<QToolButton>("btnSearch");
    QToolButton* mBack = Named<QToolButton>("mBack");
    QToolButton* mForward = Named<QToolButton>("mForward");
    QToolButton* mPrevPage = Named<QToolButton>("mPrevPage");
    QToolButton* mNextPage = Named<QToolButton>("mNextPage");

    QAction* aPrevBook = Named<QAction>("aPrevBook");
    QAction* aPrevChapter = Named<QAction>("aPrevChapter");
    QAction* aNextBook = Named<QAction>("aNextBook");
    QAction* aNextChapter = Named<QAction>("aNextChapter");
    QAction* aMnem = Named<QAction>("aMnem");
    QAction* aStrong = Named<QAction>("aStrong");
    QAction* aText = Named<QAction>("aText");
    QAction* aBreak = Named<QAction>("aBreak");
    QAction* aLight = Named<QAction>("aLight");
    QAction* aLeft = Named<QAction>("aLeft");
    QAction* aCenter = Named<QAction>("aCenter");
    QAction* aRight = Named<QAction>("aRight");
    QAction* aHint = Named<QAction>("aHint");
    QAction* aBack = Named<QAction>("aBack");
    QAction* aForward = Named<QAction>("aForward");
    QAction* aOpen = Named<QAction>("aOpen");
    QAction* aPrev = Named<QAction>("aPrev");
    QAction* aNext = Named<QAction>("aNext");
    QAction* aCopySearch = Named<QAction>("aCopySearch");
    QAction* aSearch = Named<QAction>("aSearch");

    QMenu* bookMenu = Named<QMenu>("bookMenu");
    QMenu* menuBack = Named<QMenu>("menuBack");
    QMenu* menuForward = Named<QMenu>("menuForward");
    QMenu* menuPageA = Named<QMenu>("menuPageA");
    QMenu* menuPageB = Named<QMenu>("menuPageB");

    // These dialogs are found by type, not by name, so there is no fatal stop here; a pointer is
    // null when the form has no such child.
    tavrolex::TOpenForm* OpenForm = Form.findChild<tavrolex::TOpenForm*>();
    tavrolex::TSearchForm* SearchForm = Form.findChild<tavrolex::TSearchForm*>();
    tavrolex::TStatForm* StatForm = Form.findChild<tavrolex::TStatForm*>();

    // What the view raises on a click on a word, a search's end, and its "open word" command.
    void WordClick(tavrolex::PTextUnit Ref, int Line) const { FView->OnWordClick(Ref, Line); }
    // OpenPage is passed on to the view's handler unchanged.
    void SearchComplete(const tavrolex::TSearchResult& Result, bool OpenPage) const {
        FView->OnSearchComplete(Result, OpenPage);
    }
    // The view is passed as the sender of its own "open word" command.
    void MenuOpenWord() const { FView->OnOpenWord(FView); }
    // A link of the panels clicked, or covered by the pointer.
    void WordWndLinkClicked(const std::string& Link) const { WordWnd->onLinkClicked(WordWnd, Link); }
    void WordWndLinkCovered(const std::string& Link) const { WordWnd->onLinkCovered(WordWnd, Link); }
    // A page-bar link is "+" followed by the page number, so page 3 is "+3"; LoadPage builds it
    // this way.
    void SearchWndLinkClicked(const std::string& Link) const { SearchWnd->onLinkClicked(SearchWnd, Link); }
    void SearchWndLinkCovered(const std::string& Link) const { SearchWnd->onLinkCovered(SearchWnd, Link); }
    // A page chosen on the page bar.
    void LoadPage(int Page) const { SearchWndLinkClicked(std::string(1, '+').append(std::to_string(Page))); }

    // Word information comes from the session's word sources. Brief selects the short form.
    std::string GetWordInfo(tavrolex::PTextUnit Ref, bool Brief) const {
        return tavrolex::GetWordInfo(Session.WordSources(), Ref, Brief);
    }
};
