#pragma once

namespace tavrolex {

class TIniFile;
class TMainForm;

// The view and window options of the sections "Main" and "Fonts" in one pass: read into the
// controls when Ini.Writing is false, written from them (and the controls left alone) when true.
// The complete load and save are TMainForm::LoadSettings and SaveSettings.
void Settings(TMainForm& Form, TIniFile& Ini);

}  // namespace tavrolex
