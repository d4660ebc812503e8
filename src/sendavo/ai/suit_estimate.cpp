/*
 * Puts a bid on a four-card opening hand for one candidate trump suit. Value picks a method by the
 * suit's length and by whether it holds the king and queen, one of them or neither; the pair
 * methods settle their strong cases and pass the rest on to Three or Four. Scores and side cards
 * then shift the figure, often with a random extra point. All draws come from the one generator
 * that the caller passes in, so the number and order of draws affect whatever uses it next.
 */
#include <algorithm>

#include "sendavo/ai/opening_hand.h"
#include "sendavo/rules/call_bidder.h"

namespace com::ravik::cardgames::sendavo {
namespace {

constexpr int kNoBid = CallBidder::kNoBid;

/// What a hand is worth on its own with one suit as trump. A draw that is made before it is known
/// to matter stays where it is: moving it would change every seeded game.
class SuitEstimate {
public:
    SuitEstimate(const OpeningHand& hand, int suit, engine::Random& random)
        : me_(hand), trumps_(hand, suit), random_(random) {}

    // A suit of fewer than two cards is never bid on. Four cards always give at least 17, since
    // every four-card path ends in a figure of its own or in Four.
    int Value() {
        switch (trumps_.length) {
            case 2: return TwoCards();
            case 3:
                if (trumps_.HasPair()) return ThreeWithPair();
                return trumps_.HasHalfPair() ? ThreeWithHalfPair() : Three();
            case 4:
                if (trumps_.HasPair()) return FourWithPair();
                return trumps_.HasHalfPair() ? FourWithHalfPair() : Four();
            default: return kNoBid;
        }
    }

private:
    // The upper end of the range is excluded, so this adds 0 or 1: OrOneMore(18) is 18 or 19.
    int OrOneMore(int bid) { return bid + random_.Range(0, 2); }
    bool SomeoneNearsWinning() const { return me_.WeNearWinning() || me_.TheyNearWinning(); }
    /// The other side has come this far, and ours can afford to lose a round in stopping it.
    bool MustStopThem(int theirScore) const {
        return me_.theirScore >= theirScore && !me_.WeNearLosing();
    }
    /// Our side has come that far, or the other must be stopped, and this seat may risk it.
    bool Gambles(int ourScore, int theirScore) const {
        return me_.MayGamble() && (me_.ourScore >= ourScore || MustStopThem(theirScore));
    }
    /// An 18 that may stretch when the game is about to be won by either side.
    int StretchedEighteen() {
        // The plain 18 makes no draw; only the stretched case uses one.
        return !me_.TheyNearLosing() && SomeoneNearsWinning() ? OrOneMore(18) : 18;
    }
    bool MayBidOnSmallPoints() const {
        return !me_.isUsersPartner && !me_.isDefensive && trumps_.outsidePoints >= 1;
    }

    // Two cards are worth a bid only to keep the other side from finishing the game.
    int TwoCards() const {
        if (me_.isUsersPartner) return kNoBid;
        // Jacks and nines of the whole hand against those of this suit. Holding the trump jack and
        // a nine elsewhere gives 2 > 1, so there is a high card outside.
        const bool hasOutsideMaster =
            me_.jacks + CountOfRank(me_.cards, R9) > int{trumps_.jack} + int{trumps_.nine};
        if (me_.TheirNextRoundMayDecide() &&
            (me_.points > 6 || (trumps_.jack && hasOutsideMaster))) {
            return 16;
        }
        if (!MustStopThem(4) || !me_.MayGamble() || !trumps_.jack) return kNoBid;
        return trumps_.nine || (trumps_.outsidePoints >= 2 && trumps_.points >= 4) ? 18 : kNoBid;
    }

    int ThreeWithPair() {
        if (trumps_.jack) {
            if (me_.isDefensive || trumps_.outsidePoints < 2) return 20;
            // With 3 points outside and no defeat near, this is 21 or 22, otherwise 20 or 21.
            return OrOneMore(trumps_.outsidePoints == 3 && !me_.WeNearLosing() ? 21 : 20);
        }
        if (trumps_.nine) {
            if (trumps_.outsidePoints == 3) return 20;
            return SomeoneNearsWinning() ? OrOneMore(19) : 19;
        }
        // Neither jack nor nine is held here, so Three ends in kNoBid.
        return MayBidOnSmallPoints() && (trumps_.ace || trumps_.ten) ? 18 : Three();
    }

    int ThreeWithHalfPair() {
        if (trumps_.jack && trumps_.outsidePoints == 3 && !me_.isDefensive) {
            // The base itself moves before the draw: 19 or 20 when the game is close to being won,
            // else 18 or 19.
            return OrOneMore(!me_.TheyNearLosing() && SomeoneNearsWinning() ? 19 : 18);
        }
        if (trumps_.jack && trumps_.outsidePoints == 2) {
            if (me_.TheyNearLosing() || SomeoneNearsWinning()) return StretchedEighteen();
            // Reached only when the game is near no such end; one outcome in three gives 19.
            return random_.Range(0, 3) == 2 ? 19 : 18;
        }
        if (trumps_.nine && trumps_.outsidePoints == 3) return StretchedEighteen();
        return MayBidOnSmallPoints() && trumps_.ace && trumps_.ten ? 18 : Three();
    }

    int Three() {
        // Without the jack the suit has no value of its own, and only the nine can lift it above
        // kNoBid.
        if (!trumps_.jack) return ByTheNine(kNoBid);
        const bool seesALoss = me_.WeNearLosing() || me_.TheyNearLosing();
        if (trumps_.outsidePoints >= 2) {
            if (me_.isDefensive) return 18;
            if (trumps_.nine) return seesALoss ? 18 : 19;
            return StretchedEighteen();
        }
        if (trumps_.points >= 4) return seesALoss ? 17 : 18;
        return ThreeWithBareJack();
    }

    int ThreeWithBareJack() {
        // The draw comes last in the condition, so it is made only by a seat that is near winning
        // and may gamble. Two outcomes in three give 18; the third goes on to the tests below.
        if (me_.WeNearWinning() && me_.MayGamble() && random_.Range(0, 3) != 1) return 18;
        return MustStopThem(3) && !(me_.isHard && me_.isUsersPartner) ? 18 : ByTheNine(17);
    }

    /// What the nine of a three-card suit adds to an estimate of `bid`.
    int ByTheNine(int bid) {
        // From here on the nine is held, and the result is at least 16 even when `bid` came in as
        // kNoBid. The early returns replace `bid`; the later steps can only raise it.
        if (!trumps_.nine) return bid;
        if (trumps_.outsidePoints >= 2) return me_.isDefensive ? StretchedEighteen() : 18;
        if (trumps_.ace && trumps_.ten && !me_.isDefensive) {
            return trumps_.outsidePoints > 0 || !me_.TheyNearLosing() ? 18 : OrOneMore(17);
        }
        if (me_.TheyNearLosing() && (trumps_.ace || trumps_.ten)) {
            bid = std::max(bid, OrOneMore(17));
        }
        // The draw is made even when it cannot raise `bid`: an 18 from the step above stays 18
        // whether this gives 17 or 18.
        if (trumps_.points >= 3) bid = std::max(bid, OrOneMore(17));
        if (me_.WeNearLosing()) bid = std::max(bid, OrOneMore(16));
        if (MustStopThem(4) && me_.MayGamble()) return 18;
        return std::max(bid, me_.ourScore == -5 ? 16 : 17);
    }

    int FourWithPair() {
        if (trumps_.jack && trumps_.nine) return PairJackAndNine();
        if (trumps_.jack || trumps_.nine) {
            // Drawn before Gambles is asked, so every hand that gets here uses one draw. One
            // outcome in four is lucky.
            const bool feelsLucky = random_.Range(0, 4) == 2;
            return Gambles(4, 4) || feelsLucky ? 21 : 20;
        }
        if (trumps_.ace && trumps_.ten) return me_.ourScore == -5 ? 19 : 20;
        if (trumps_.points == 1) return me_.WeNearLosing() ? 18 : 19;
        return !me_.isDefensive && (me_.ourScore >= -4 || me_.points >= 1) ? 18 : Four();
    }

    // The first test that fits decides. Opponents near winning bring 22 unless this seat is
    // defensive; a score of 5 makes the usual 20 or 21 into 21 or 22; a score of 4 gives a flat
    // 21, again unless defensive.
    int PairJackAndNine() {
        const int usual = OrOneMore(20);
        if (me_.TheyNearWinning() && !me_.isDefensive) return 22;
        if (me_.ourScore == 5) return usual + 1;
        if (me_.ourScore == 4 && !me_.isDefensive) return 21;
        return me_.WeNearLosing() ? 20 : usual;
    }

    int FourWithHalfPair() {
        if (trumps_.jack && trumps_.nine) {
            // Returns before the draw, unlike FourWithPair, so a gambling seat uses none here.
            // Past this line the draw is made even if 19 is the answer.
            if (Gambles(4, 3)) return 20;
            const int stretched = OrOneMore(19);
            return me_.WeNearWinning() && !(me_.isHard && me_.isDefensive) ? stretched : 19;
        }
        if (trumps_.jack || trumps_.nine) {
            if (Gambles(5, 3)) return 19;
            const int stretched = OrOneMore(18);
            return (me_.ourScore == 3 || me_.ourScore == 4) && !me_.isDefensive ? stretched : 18;
        }
        return me_.points >= 1 && !me_.isDefensive ? 18 : Four();
    }

    int Four() {
        if (trumps_.jack && trumps_.nine && (trumps_.ace || trumps_.ten)) {
            const int stretched = OrOneMore(18);
            return me_.WeNearWinning() && !me_.isDefensive ? stretched : 18;
        }
        if (me_.points > 1) return 18;
        return me_.ourScore <= 4 && me_.TheyNearWinning() ? 18 : 17;
    }

    const OpeningHand& me_;
    const TrumpCandidate trumps_;
    engine::Random& random_;
};

}  // namespace

int CallBidder::calculateBidOfType(const AbstractGameData& gameValue, const Cards& playerCards,
                                   int targetType, int playerNo, engine::Random& random) const {
    // The estimate keeps a reference to the hand, so the hand must be a named local that outlives
    // it.
    const OpeningHand hand{gameValue, playerCards, playerNo};
    return SuitEstimate{hand, targetType, random}.Value();
}

}  // namespace com::ravik::cardgames::sendavo
