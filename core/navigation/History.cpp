#include "navigation/History.h"

namespace tavrolex {

int32_t PackPlace(int Book, int Chapter, int Verse) {
    const uint32_t packed = (static_cast<uint32_t>(Book) & 0xFFu) | ((static_cast<uint32_t>(Chapter) & 0xFFu) << 8) |
                            ((static_cast<uint32_t>(Verse) & 0xFFFFu) << 16);
    return static_cast<int32_t>(packed);
}

int PlaceBook(int32_t Place) { return static_cast<int>(static_cast<uint32_t>(Place) & 0xFFu); }
int PlaceChapter(int32_t Place) { return static_cast<int>((static_cast<uint32_t>(Place) >> 8) & 0xFFu); }
int PlaceVerse(int32_t Place) { return static_cast<int>((static_cast<uint32_t>(Place) >> 16) & 0xFFFFu); }

void THistory::Push(std::vector<int32_t>& List, int32_t Place) {
    if (Place == 0) return;
    List.insert(List.begin(), Place);
    if (List.size() > Limit) List.resize(Limit);
}

void THistory::TextOpened(int32_t Opened) {
    if (CurrentPlace != 0 && !HistoryJump) {
        Push(Back, CurrentPlace);
        Forward.clear();
    }
    CurrentPlace = Opened;
}

bool THistory::Go(std::vector<int32_t>& From, std::vector<int32_t>& To, size_t Index, int32_t Current,
                  const std::function<void(int32_t Place)>& Jump) {
    if (Index >= From.size()) return false;
    Push(To, Current);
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
    if (Jump) Jump(target);
    if (!From.empty() && From.front() == target) From.erase(From.begin());
    return true;
}

bool THistory::GoBack(size_t Index, int32_t Current, const std::function<void(int32_t Place)>& Jump) {
    return Go(Back, Forward, Index, Current, Jump);
}

bool THistory::GoForward(size_t Index, int32_t Current, const std::function<void(int32_t Place)>& Jump) {
    return Go(Forward, Back, Index, Current, Jump);
}

}  // namespace tavrolex
