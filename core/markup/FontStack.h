#pragma once
#include <memory>

#include "markup/TextStyle.h"

namespace tavrolex {

// The fonts enclosing the current position of a parse. Owns its nodes, not
// the font records.
class TFontStack {
public:
    TFontStack() = default;
    ~TFontStack();
    TFontStack(const TFontStack&) = delete;
    TFontStack& operator=(const TFontStack&) = delete;

    void Push(TFontRec* Font);
    // The top font, or nullptr when the stack is empty.
    TFontRec* Pop();

private:
    struct TNode {
        TFontRec* Font;
        std::unique_ptr<TNode> Next;
    };
    std::unique_ptr<TNode> FTop;
};

}  // namespace tavrolex
