/*
 * Manages the growable block that result strings are copied into. TResultMemory owns either malloc
 * memory or, on Linux for sizes in whole kLargeStep units, an aligned mapping, and records which
 * so that Free releases it the right way. TStringCopier appends into such a block. Each thread
 * keeps its largest returned block for reuse.
 */
#include "search/ResultBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace tavrolex {

namespace {

#if defined(__linux__)
// Size bytes (whole large steps) mapped at a multiple of kLargeStep, so that every step can be
// one huge page; nullptr when the system refuses.
char* MapLarge(size_t Size) {
    // Maps one extra step so an aligned start fits inside, then unmaps the unaligned head and the
    // tail beyond Size.
    const size_t spare = Size + kLargeStep;
    void* area = mmap(nullptr, spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<uintptr_t>(area);
    // Rounds up to a multiple of kLargeStep; the mask needs kLargeStep to be a power of two.
    const uintptr_t aligned = (start + kLargeStep - 1) & ~(uintptr_t{kLargeStep} - 1);
    if (aligned > start) munmap(area, aligned - start);
    if (aligned + Size < start + spare) munmap(reinterpret_cast<void*>(aligned + Size), start + spare - aligned - Size);
#if defined(MADV_HUGEPAGE)
    madvise(reinterpret_cast<void*>(aligned), Size, MADV_HUGEPAGE);  // only advice: refused is fine
#endif
    return reinterpret_cast<char*>(aligned);
}
#endif

}  // namespace

TResultMemory::TResultMemory(TResultMemory&& Other) noexcept
    : data_(std::exchange(Other.data_, nullptr)),
      capacity_(std::exchange(Other.capacity_, 0)),
      mapped_(std::exchange(Other.mapped_, false)) {}

TResultMemory& TResultMemory::operator=(TResultMemory&& Other) noexcept {
    if (this != &Other) {
        Free();
        data_ = std::exchange(Other.data_, nullptr);
        capacity_ = std::exchange(Other.capacity_, 0);
        mapped_ = std::exchange(Other.mapped_, false);
    }
    return *this;
}

TResultMemory::~TResultMemory() { Free(); }

void TResultMemory::Free() {
#if defined(__linux__)
    // A mapping is released with munmap, and data_ is cleared so the following free gets null.
    if (mapped_) {
        munmap(data_, capacity_);
        data_ = nullptr;
    }
#endif
    std::free(data_);
    data_ = nullptr;
    capacity_ = 0;
    mapped_ = false;
}

void TResultMemory::Grow(size_t Size, size_t Used) {
    if (Size <= capacity_) return;
#if defined(__linux__)
    // Only sizes in whole large steps try the mapping; if the mapping is refused, heap memory is
    // used below.
    if (Size % kLargeStep == 0) {
        if (char* block = MapLarge(Size)) {
            if (Used) std::memcpy(block, data_, Used);
            Free();
            data_ = block;
            capacity_ = Size;
            mapped_ = true;
            return;
        }
    }
#endif
    char* block;
    // Leaving a mapping takes a fresh malloc and a copy, since realloc cannot take mapped memory.
    if (mapped_) {
        block = static_cast<char*>(std::malloc(Size));
        if (!block) throw std::bad_alloc();
        if (Used) std::memcpy(block, data_, Used);
        Free();
    } else {
        // realloc frees the old block only when it succeeds; until then it stays owned here.
        block = static_cast<char*>(std::realloc(data_, Size));
        if (!block) throw std::bad_alloc();
    }
    data_ = block;
    capacity_ = Size;
    mapped_ = false;
}

TStringCopier::TStringCopier(size_t Block, TResultMemory Kept)
    : Memory(std::move(Kept)), BlockSize(Block ? Block : 1) {
    Memory.Grow(BlockSize, 0);
    Capacity = Memory.Capacity();
}

void TStringCopier::Add(std::string_view S) {
    if (S.size() > Capacity - Length) {
        const size_t needed = Length + S.size();
        const size_t blocks = (needed + BlockSize - 1) / BlockSize;
        // Grows by whole blocks but at least doubles; for example, with capacity 100, length 90,
        // block 64 and 30 bytes to add, 120 rounds up to 128, but doubling gives 200.
        Memory.Grow(std::max(2 * Capacity, blocks * BlockSize), Length);
        Capacity = Memory.Capacity();
    }
    std::memcpy(Memory.Data() + Length, S.data(), S.size());
    Length += S.size();
}

namespace {
thread_local TResultMemory keptResultMemory;
}  // namespace

// Leaves the thread's kept memory empty.
TResultMemory TakeKeptResultMemory() { return std::move(keptResultMemory); }

void KeepResultMemory(TResultMemory Memory) {
    // Only a block at least as large as the kept one replaces it; a smaller one is freed when
    // Memory goes out of scope.
    if (Memory.Capacity() >= keptResultMemory.Capacity()) keptResultMemory = std::move(Memory);
}

}  // namespace tavrolex
