#pragma once
#include <QIcon>
#include <QPixmap>

namespace tavrolex {

// The pictures of the main window's actions, menus and tool bars, drawn in code so that they
// need no image files. Indexes are fixed by the actions that use them:
//   0 previous book, 1 previous chapter, 2 next chapter, 3 next book, 4 book-and-chapter menu,
//   5 list of results, 6 paste, 7 copy, 8 back / previous page, 9 forward / next page,
//   10-12 align left, centre, right, 13 gloss row, 14 morphology codes, 15 Strong's numbers,
//   16 verses on separate lines, 17 chapter item, 18 book item, 19 about, 20 exit, 21 search,
//   22 open word, 23 search word forms, 24 export to file, 25 hints, 26 open text,
//   27 statistics, 28 copy as picture, 29 Greek letters, 30 fonts and colours, 31 left panel.
constexpr int kImageCount = 32;
constexpr int kImageSize = 16;

// One picture at Size x Size pixels (drawn on a 16-unit grid and scaled); Enabled false gives
// the greyed variant. An index outside the list gives a transparent picture. Painted once for
// each index, size and state, and shared after that.
QPixmap ImageListPixmap(int Index, int Size = kImageSize, bool Enabled = true);

// The enabled picture, carrying its greyed variant for the disabled state, at any size up to 32
// pixels; each size and state is painted when first shown and shared by every icon of the index.
// Null for an index outside the list.
QIcon ImageListIcon(int Index);

// The greyed picture alone, for places that show a disabled image list of their own.
QIcon ImageListDisabledIcon(int Index);

// The program's icon: the application icon the desktop menu shows, at every size it comes in.
QIcon ProgramIcon();

}  // namespace tavrolex
