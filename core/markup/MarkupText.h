#pragma once
#include <string>
#include <string_view>

#include "markup/TextStyle.h"

namespace tavrolex {

// Plain text of markup, for copying.

// Appends the plain text of result-page markup: <br> and opening <p...> give CR LF, other tags and
// source line breaks vanish, the rest is kept byte for byte.
void MarkupToText(std::string_view Markup, std::string& Text);

// The same text as UTF-8 for the clipboard: what the markup puts in the Greek face is Unicode Greek
// (NFC), everything else is read as code page 1251.
std::string MarkupToUnicodeText(std::string_view Markup);

// Characters Start + 1 .. Start + Count of a parsed text and its runs (see ParseMarkup) as UTF-8, the
// runs in the Greek face as Unicode Greek; cut to the text.
std::string StyledTextToUnicode(std::string_view Text, const TStyles& Styles, int Start, int Count);

}  // namespace tavrolex
