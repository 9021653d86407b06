#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/Place.h"

namespace tavrolex {

// A verse address packed into 32 bits: book in bits 0-7, chapter in 8-15, verse in 16-31.
// 0 means "no place"; the history lists, their menus and the settings file hold the same numbers.
int32_t PackPlace(const TPlace& Place);
TPlace UnpackPlace(int32_t Packed);

// The back and forward lists of the main window. Item 0 of each list is the entry nearest to
// the current passage; each list keeps at most Limit entries.
class THistory {
public:
    static constexpr size_t Limit = 20;

    std::vector<int32_t> Back;
    std::vector<int32_t> Forward;
    int32_t CurrentPlace = 0;  // the passage opened last; 0 until the first one
    bool HistoryJump = false;  // true while a jump taken from a list is under way

    // Puts Place on top of List and drops the oldest entry beyond the limit; 0 is not recorded.
    static void Push(std::vector<int32_t>& List, int32_t Place);

    using TJump = std::function<void(const TPlace& Place)>;

    // Called after every opening of a passage: records the place being left (unless the opening
    // is itself a history jump), which also clears the forward list, and makes Opened current.
    void TextOpened(const TPlace& Opened);

    // Jumps to Back[Index]: the current place and the Index newer back entries move to the forward
    // list (nearest first), then Jump runs with the chosen place and HistoryJump set, and the entry
    // leaves the back list. False (nothing changed) when Index is outside the list.
    bool GoBack(size_t Index, const TPlace& Current, const TJump& Jump);
    // The mirror image over the forward list.
    bool GoForward(size_t Index, const TPlace& Current, const TJump& Jump);

private:
    bool Go(std::vector<int32_t>& From, std::vector<int32_t>& To, size_t Index, const TPlace& Current,
            const TJump& Jump);
};

}  // namespace tavrolex
