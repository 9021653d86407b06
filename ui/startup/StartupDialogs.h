#pragma once

namespace tavrolex {

class TMainForm;

// Creates the dialogs that live for the whole run (OpenForm, StatForm, SearchForm in Globals.h) in
// the program's order (open-passage dialog, statistics window, search dialog),
// owned by the main window, and wires them to it.
void CreateForms(TMainForm& Main);

}  // namespace tavrolex
