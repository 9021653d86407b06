#pragma once

namespace tavrolex {

// How a row's text stands inside its box.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

}  // namespace tavrolex
