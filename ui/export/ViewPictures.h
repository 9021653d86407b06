#pragma once
#include <QString>
#include <string>

#include "export/ExportLayout.h"

namespace tavrolex {

class TGreekView;

// The view's rows as the metafiles draw them: its layout's widths and line metrics, its fonts'
// faces and pixel sizes, and its colours with system colours resolved.
TExportStyle ExportStyleOf(const TGreekView& View);

// One word box as a Windows metafile: the picture of the "as on screen" copy.
std::string WordMetafile(const TGreekView& View, const TWordBox& Box);

// Lays the view's selection out to MaxWidth and saves it as an enhanced metafile. A file that
// cannot be written is reported through ErrorReporter and nothing is left behind.
void ExportSelection(const TGreekView& View, int MaxWidth, const QString& FileName);

// Gives the view its two picture hooks (WordMetafile and ExportSelection). The main window calls
// it once after creating the view; OnExport stays the main window's.
void AssignExportHooks(TGreekView& View);

}  // namespace tavrolex
