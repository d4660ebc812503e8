/*
 * Represents the ranks of one suit as a small bit set, so that pickers can combine conditions with
 * union, intersection and difference and then ask for the highest or lowest member. The sets are
 * plain values and usable at compile time.
 */
#pragma once

#include <bit>
#include <initializer_list>

#include "sendavo/rules/card_util.h"

namespace com::ravik::cardgames::sendavo::play {

inline constexpr Rank Jack = RJ, Nine = R9, Ace = RA, Ten = R10, King = RK, Queen = RQ, Eight = R8;

constexpr Rank RankOf(int rawValue) { return Rank(CardUtil::GetCardRank(rawValue)); }

/// Some of the eight cards of one suit.
class Ranks {
public:
    constexpr Ranks() = default;
    constexpr Ranks(std::initializer_list<Rank> ranks) {
        // Repeated ranks do no harm, since they set the same bit.
        for (const Rank rank : ranks) bits_ |= 1U << rank;
    }

    static constexpr Ranks All() { return FromBits(kAllBits); }
    // Above the jack the shifted bits all fall outside the mask, which gives the empty set.
    static constexpr Ranks Above(Rank rank) { return FromBits(kAllBits << (rank + 1)); }
    static constexpr Ranks Below(Rank rank) { return FromBits((1U << rank) - 1); }
    static constexpr Ranks Worth(int points) {
        return Where([points](Rank rank) { return PointsOfRank(rank) == points; });
    }
    static constexpr Ranks Where(auto test) {
        unsigned bits = 0;
        for (int rank = R7; rank <= RJ; ++rank) bits |= test(Rank(rank)) ? 1U << rank : 0;
        return FromBits(bits);
    }

    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr int Count() const { return std::popcount(bits_); }
    constexpr bool Has(Rank rank) const { return (bits_ >> rank & 1U) != 0; }
    // An empty argument is always contained here, whereas HasAny says no to it.
    constexpr bool HasAll(Ranks ranks) const { return (ranks - *this).IsEmpty(); }
    constexpr bool HasAny(Ranks ranks) const { return !(ranks & *this).IsEmpty(); }
    // Only these four ranks score: 1 + 1 + 2 + 3 makes 7 for a full suit.
    constexpr int Points() const {
        int points = 0;
        for (const Rank rank : {Ten, Ace, Nine, Jack}) points += Has(rank) ? PointsOfRank(rank) : 0;
        return points;
    }

    // Neither may be asked of an empty set.
    constexpr Rank Highest() const { return Rank(std::bit_width(bits_) - 1); }
    // An empty set would give the width of the integer here, which is no rank.
    constexpr Rank Lowest() const { return Rank(std::countr_zero(bits_)); }

    constexpr Ranks operator|(Ranks other) const { return FromBits(bits_ | other.bits_); }
    constexpr Ranks operator&(Ranks other) const { return FromBits(bits_ & other.bits_); }
    constexpr Ranks operator-(Ranks other) const { return FromBits(bits_ & ~other.bits_); }
    bool operator==(const Ranks&) const = default;

private:
    static constexpr unsigned kAllBits = (1U << kRankCount) - 1;

    // Sets are built through this mask, so stray bits from shifts and complements cannot upset
    // Count, Highest or the comparison.
    static constexpr Ranks FromBits(unsigned bits) {
        Ranks ranks;
        ranks.bits_ = bits & kAllBits;
        return ranks;
    }

    // Bit n stands for the rank with value n, so a better rank has a higher bit.
    unsigned bits_ = 0;
};

/// The king and queen, which in the trump suit move the bid.
inline constexpr Ranks kPair{King, Queen};

constexpr Ranks Except(Ranks ranks) { return Ranks::All() - ranks; }

}  // namespace com::ravik::cardgames::sendavo::play
