#pragma once
// Sets of list positions kept as bitsets: blocks of 64 positions followed by a
// summary, one bit a block, marking the blocks that hold set bits. Loops visit
// only the marked blocks, so that a set of few words costs little however far
// apart they lie in a long list. The letter bitsets of the word tables and the
// fitting sets of the walk share this layout.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Set bits of a block, counted inline: without a target-specific build the
// library's count is a function call, and counting sits on the hot path.
inline int CountBits(std::uint64_t bits) {
    bits -= (bits >> 1) & 0x5555555555555555ull;
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((bits * 0x0101010101010101ull) >> 56);
}

// Set bits of two 32-bit words, counted together.
inline std::pair<int, int> CountBitsOfEach(std::uint32_t a, std::uint32_t b) {
    std::uint64_t bits = static_cast<std::uint64_t>(a) << 32 | b;
    bits -= (bits >> 1) & 0x5555555555555555ull;
    bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    bits *= 0x01010101ull; // each half's byte sums in its top byte
    return {static_cast<int>(bits >> 56), static_cast<int>(bits >> 24 & 0xFF)};
}

// The shape of the bitsets over a list of count words.
struct BitsetShape {
    int blocks = 0;
    int summaries = 0;
    static BitsetShape For(int count) {
        const int blocks = (count + 63) / 64;
        return {blocks, (blocks + 63) / 64};
    }
    std::size_t Words() const { return static_cast<std::size_t>(blocks) + summaries; }
};

// Sets bit k of a bitset of the given shape, and its block's summary bit.
inline void MarkBit(std::uint64_t* bitset, const BitsetShape& shape, int k) {
    const int block = k / 64;
    bitset[block] |= std::uint64_t{1} << (k % 64);
    bitset[shape.blocks + block / 64] |= std::uint64_t{1} << (block % 64);
}

// Calls visit(block) for every block the summary marks, in order, until visit
// returns true; tells whether it did.
template <typename Visit>
bool UntilMarkedBlock(const std::uint64_t* summary, int summaries, Visit&& visit) {
    for (int word = 0; word < summaries; ++word)
        for (std::uint64_t bits = summary[word]; bits != 0; bits &= bits - 1)
            if (visit(word * 64 + std::countr_zero(bits)))
                return true;
    return false;
}

// The words of a slot that still fit at one level: where its bitset stands in
// the walk's storage (only the blocks its summary marks are meaningful) and the
// number of its words, counted when first asked for.
struct FitSet {
    static constexpr int kUncounted = -1;
    std::size_t at = 0;
    BitsetShape shape;
    int count = kUncounted;
    std::size_t Summary() const { return at + shape.blocks; }
};

// The storage of a walk's fitting sets: one region per level, each holding one
// bitset per slot.
class FitStore {
public:
    void Resize(std::size_t words) { bits_.assign(words, 0); }
    std::uint64_t* At(std::size_t offset) { return bits_.data() + offset; }

    // Calls visit(k) for every list position k of the set, in list order,
    // until visit returns true; tells whether it did.
    template <typename Visit> bool UntilWord(const FitSet& set, Visit&& visit) const {
        const std::uint64_t* blocks = bits_.data() + set.at;
        return UntilMarkedBlock(bits_.data() + set.Summary(), set.shape.summaries, [&](int block) {
            for (std::uint64_t bits = blocks[block]; bits != 0; bits &= bits - 1)
                if (visit(block * 64 + std::countr_zero(bits)))
                    return true;
            return false;
        });
    }

    int Count(FitSet& set) const {
        if (set.count == FitSet::kUncounted) {
            const std::uint64_t* blocks = bits_.data() + set.at;
            set.count = 0;
            UntilMarkedBlock(bits_.data() + set.Summary(), set.shape.summaries, [&](int block) {
                set.count += CountBits(blocks[block]);
                return false;
            });
        }
        return set.count;
    }

    bool Holds(const FitSet& set, int k) const {
        const int block = k / 64;
        return block < set.shape.blocks &&
               (bits_[set.Summary() + block / 64] >> (block % 64) & 1) != 0 &&
               (bits_[set.at + block] >> (k % 64) & 1) != 0;
    }

    // The words of the set that also have their bit set in letter (a bitset of
    // the same shape), stored at target, counted.
    FitSet Narrowed(const FitSet& from, const std::uint64_t* letter, std::size_t target) {
        const std::uint64_t* source = bits_.data() + from.at;
        std::uint64_t* to = bits_.data() + target;
        const std::uint64_t* fromSummary = bits_.data() + from.Summary();
        const std::uint64_t* letterSummary = letter + from.shape.blocks;
        std::uint64_t* toSummary = to + from.shape.blocks;
        int count = 0;
        for (int word = 0; word < from.shape.summaries; ++word) {
            std::uint64_t kept = 0;
            for (std::uint64_t bits = fromSummary[word] & letterSummary[word]; bits != 0;
                 bits &= bits - 1) {
                const int block = word * 64 + std::countr_zero(bits);
                const std::uint64_t both = source[block] & letter[block];
                to[block] = both;
                kept |= both != 0 ? bits & -bits : 0;
                count += CountBits(both);
            }
            toSummary[word] = kept;
        }
        return {target, from.shape, count};
    }

    // The words k of the set for which keep(k) holds, stored at target (which
    // may be where the set itself stands), counted.
    template <typename Keep> FitSet Kept(const FitSet& from, std::size_t target, Keep&& keep) {
        return KeptBlocks(from, target, [&](int block, std::uint64_t bits) {
            std::uint64_t left = 0;
            for (std::uint64_t candidates = bits; candidates != 0; candidates &= candidates - 1)
                if (keep(block * 64 + std::countr_zero(candidates)))
                    left |= candidates & -candidates;
            return left;
        });
    }

    // The same, a block at a time: keep(block, bits) returns the bits it keeps
    // of the block's set bits. Uncounted when keep counts them itself.
    template <bool kCounted = true, typename Keep>
    FitSet KeptBlocks(const FitSet& from, std::size_t target, Keep&& keep) {
        const std::uint64_t* source = bits_.data() + from.at;
        const std::uint64_t* fromSummary = bits_.data() + from.Summary();
        std::uint64_t* to = bits_.data() + target;
        std::uint64_t* toSummary = to + from.shape.blocks;
        int count = 0;
        for (int word = 0; word < from.shape.summaries; ++word) {
            std::uint64_t kept = 0;
            for (std::uint64_t bits = fromSummary[word]; bits != 0; bits &= bits - 1) {
                const int block = word * 64 + std::countr_zero(bits);
                const std::uint64_t left = keep(block, source[block]);
                to[block] = left;
                kept |= left != 0 ? bits & -bits : 0;
                if constexpr (kCounted)
                    count += CountBits(left);
            }
            toSummary[word] = kept;
        }
        return {target, from.shape, kCounted ? count : FitSet::kUncounted};
    }

private:
    std::vector<std::uint64_t> bits_;
};
