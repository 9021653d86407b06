#include "markup/FontStack.h"

namespace tavrolex {

TFontStack::~TFontStack() {
    // One node at a time: a recursive unique_ptr teardown of a deep stack
    // could exhaust the call stack.
    while (FTop) Pop();
}

void TFontStack::Push(TFontRec* Font) {
    FTop = std::make_unique<TNode>(TNode{Font, std::move(FTop)});
}

TFontRec* TFontStack::Pop() {
    if (!FTop) return nullptr;
    TFontRec* font = FTop->Font;
    FTop = std::move(FTop->Next);
    return font;
}

}  // namespace tavrolex
