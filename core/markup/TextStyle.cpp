/*
 * Frees the font records that a parse chained after the default record, keeping the default record
 * itself.
 */
#include "markup/TextStyle.h"

namespace tavrolex {

void ReleaseFonts(TFontRec& Font) {
    TFontRec* rec = Font.Next;
    Font.Next = nullptr;
    while (rec) {
        TFontRec* next = rec->Next;
        delete rec;
        rec = next;
    }
}

}  // namespace tavrolex
