#pragma once

namespace tavrolex {

class TMainForm;
class TOpenForm;
class TSearchForm;
class TStatForm;

// The dialogs created once at start-up, after the main window, and living for the whole run.
extern TOpenForm* OpenForm;
extern TStatForm* StatForm;
extern TSearchForm* SearchForm;

// Creates them in the program's order (open-passage dialog, statistics window, search dialog),
// owned by the main window, and wires them to it.
void CreateForms(TMainForm& Main);

}  // namespace tavrolex
