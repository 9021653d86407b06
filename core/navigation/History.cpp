/*
 * Keeps back and forward lists of places packed into 32-bit values, newest first; 0 means no place
 * and is never put in a list. TextOpened files the previous place on Back and empties Forward,
 * except during a jump made by GoBack or GoForward, which shift entries between the two lists.
 */
#include "navigation/History.h"

namespace tavrolex {

int32_t PackPlace(const TPlace& Place) {
    // The book goes in the low byte, the chapter in the next byte and the verse in the top 16
    // bits: book 40, chapter 3, verse 16 packs to 1049384.
    const uint32_t packed = (static_cast<uint32_t>(Place.Book) & 0xFFu) |
                            ((static_cast<uint32_t>(Place.Chapter) & 0xFFu) << 8) |
                            ((static_cast<uint32_t>(Place.Verse) & 0xFFFFu) << 16);
    return static_cast<int32_t>(packed);
}

TPlace UnpackPlace(int32_t Packed) {
    const auto bits = static_cast<uint32_t>(Packed);
    return {static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu), static_cast<int>(bits >> 16)};
}

void THistory::Push(std::vector<int32_t>& List, int32_t Place) {
    if (Place == 0) return;
    List.insert(List.begin(), Place);
    if (List.size() > Limit) List.resize(Limit);
}

void THistory::TextOpened(const TPlace& Opened) {
    if (CurrentPlace != 0 && !HistoryJump) {
        Push(Back, CurrentPlace);
        Forward.clear();
    }
    CurrentPlace = PackPlace(Opened);
}

bool THistory::Go(std::vector<int32_t>& From, std::vector<int32_t>& To, size_t Index, const TPlace& Current,
                  const TJump& Jump) {
    if (Index >= From.size()) return false;
    Push(To, PackPlace(Current));
    // With From [a, b, c] and Index 2, a and then b move to the front of To, giving [b, a,
    // current], and c becomes the target.
    for (size_t i = 0; i < Index; ++i) {
        Push(To, From.front());
        From.erase(From.begin());
    }
    const int32_t target = From.front();
    HistoryJump = true;
    // The jump may re-enter TextOpened; the flag keeps it from recording anything.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{HistoryJump};
    if (Jump) Jump(UnpackPlace(target));
    if (!From.empty() && From.front() == target) From.erase(From.begin());
    return true;
}

bool THistory::GoBack(size_t Index, const TPlace& Current, const TJump& Jump) {
    return Go(Back, Forward, Index, Current, Jump);
}

bool THistory::GoForward(size_t Index, const TPlace& Current, const TJump& Jump) {
    return Go(Forward, Back, Index, Current, Jump);
}

}  // namespace tavrolex
