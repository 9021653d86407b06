#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "markup/TextStyle.h"

namespace tavrolex {

// Turns markup into plain text and style runs, in place.
//
// On entry Text is the markup; on return it is the plain text (code page 1251,
// line breaks only as CR LF from <p> and <br>) and TextLen its length. Styles
// holds runs 0..LastRun followed by a sentinel whose Pos is TextLen + 1; every
// real run is non-empty and run 0 starts at 1. Run fonts are DefaultFont or
// records appended to the list at DefaultFont->Next, which the caller frees
// with ReleaseFonts. `size` attributes scale DefaultFont->Size.
//
// A `size` value that is not a decimal integer throws EConvertError; the
// outputs are then those of an empty text (fonts made so far stay listed).
void ParseMarkup(std::string& Text, int& TextLen, TStyles& Styles, TFontRec* DefaultFont,
                 int& LastRun);

// What a tag says about fonts, read as ParseMarkup reads it. Tag is the text after "<" up to and
// including the tag's ">" ("/font>", "font face=\"Nelko\" size=\"5\">").
struct TFontTag {
    bool Font = false;     // an opening or closing font tag
    bool Closing = false;
    std::optional<std::string> Face;  // the face an opening tag names
};
TFontTag ReadFontTag(std::string_view Tag);

}  // namespace tavrolex
