#pragma once
// Letter counts packed four bits a letter, thirteen letters to a 64-bit word,
// so that what a word needs is compared with what the pool still holds in two
// steps. Counts are held at 7 at most: more than any word of five letters needs.

#include <algorithm>
#include <array>
#include <cstdint>

constexpr int kLetters = 26;

using PackedCounts = std::array<std::uint64_t, 2>;

namespace packed_counts {
constexpr std::uint64_t kHigh = 0x8888888888888ull; // bit 3 of each of the 13 nibbles
constexpr int kMost = 7;
} // namespace packed_counts

inline void AddLetter(PackedCounts& counts, int letter, int count) {
    counts[letter / 13] += static_cast<std::uint64_t>(count) << (4 * (letter % 13));
}

inline int FilledCount(const PackedCounts& counts, int letter) {
    return static_cast<int>(counts[letter / 13] >> (4 * (letter % 13)) & 15);
}

inline PackedCounts WithLetter(PackedCounts counts, int letter) {
    AddLetter(counts, letter, 1);
    return counts;
}

inline void SetLetterCount(PackedCounts& counts, int letter, int count) {
    const int shift = 4 * (letter % 13);
    counts[letter / 13] = (counts[letter / 13] & ~(std::uint64_t{15} << shift)) |
                          static_cast<std::uint64_t>(std::clamp(count, 0, packed_counts::kMost))
                              << shift;
}

// a + b letter by letter, each sum held at 7. Both hold at most 7 a letter, and
// at most 5 in b, so no carry leaves a nibble; bit 3 set means over 7.
inline PackedCounts CappedSum(const PackedCounts& a, const PackedCounts& b) {
    PackedCounts sum = {a[0] + b[0], a[1] + b[1]};
    for (std::uint64_t& half : sum) {
        const std::uint64_t over = (half & packed_counts::kHigh) >> 3;
        half = (half & ~(over * 15)) | over * packed_counts::kMost;
    }
    return sum;
}

// True when every letter count of need is within allowance.
inline bool Within(const PackedCounts& need, const PackedCounts& allowance) {
    using packed_counts::kHigh;
    for (int half = 0; half < 2; ++half)
        if ((((allowance[half] | kHigh) - need[half]) & kHigh) != kHigh)
            return false;
    return true;
}

// The letters the pool still holds for the free cells, exactly and packed.
class PoolLeft {
public:
    int Count(int letter) const { return left_[letter]; }
    void Set(int letter, int count) {
        left_[letter] = count;
        SetLetterCount(packed_, letter, count);
        present_ = (present_ & ~(std::uint32_t{1} << letter)) |
                   static_cast<std::uint32_t>(count > 0) << letter;
        twice_ = (twice_ & ~(std::uint32_t{1} << letter)) | static_cast<std::uint32_t>(count > 1)
                                                                << letter;
    }
    // Bit L set while the pool holds letter 'A' + L at least twice.
    std::uint32_t Twice() const { return twice_; }
    // Bit L set while the pool holds letter 'A' + L.
    std::uint32_t Present() const { return present_; }
    void Add(int letter, int count) { Set(letter, left_[letter] + count); }
    // What a line can take: the pool's letters plus those of its filled cells.
    PackedCounts Allowance(const PackedCounts& filled) const { return CappedSum(packed_, filled); }

private:
    std::array<int, kLetters> left_{};
    PackedCounts packed_{};
    std::uint32_t present_ = 0;
    std::uint32_t twice_ = 0;
};
