/*
 * Handles what may change the stakes between the bidding and the play: double, redouble, the
 * user's single hand and the turning up of the seventh card. The Ask functions find a seat that
 * accepts, and Double or Redouble then enters its answer in the record.
 */
#include "sendavo/steps/offers.h"

#include <array>
#include <utility>

namespace com::ravik::cardgames::sendavo::steps {
namespace {

using Game = GameDataOffline;

int AskSide(Game& game, Offer offer, bool isUserAutoBid) {
    const int user = game.userSeatNo;
    // A double comes from the defenders and a redouble from the bidders. If the user's side bid, a
    // double is thus asked of the previous and next seats, and a redouble of the partner and then
    // the user.
    const bool isForUsersSide = game.IsOnBiddingSide(user) == (offer == Offer::Redouble);
    const std::array seats = isForUsersSide
                                 ? std::array{game.GetPartnerSeat(user), user}
                                 : std::array{game.GetPreviousSeat(user), game.GetNextSeat(user)};
    for (const int seat : seats) {
        const Player& player = game.PlayerAt(seat);
        if (seat == user && !isUserAutoBid) {
            // The loop ends after this with kNoSeat, so the caller must look at openOffer to tell
            // a waiting offer from a refusal. A partner who accepts returns earlier and leaves the
            // offer unopened.
            game.openOffer = offer;
        } else if (offer == Offer::Double ? player.GiveDouble(game, seat)
                                          : player.giveRedouble(game, seat)) {
            return seat;
        }
    }
    return kNoSeat;
}

}  // namespace

int AskForDouble(Game& game, bool isUserAutoBid) {
    return AskSide(game, Offer::Double, isUserAutoBid);
}

int AskForRedouble(Game& game, bool isUserAutoBid) {
    return AskSide(game, Offer::Redouble, isUserAutoBid);
}

void Double(Game& game, int seat) {
    game.scoreFactor = kDoubledFactor;
    game.doubleGivenPlayer = seat;
    game.openOffer = Offer::None;
}

void Redouble(Game& game, int seat) {
    game.scoreFactor = kRedoubledFactor;
    game.redoubleGivenPlayer = seat;
    game.openOffer = Offer::None;
}

bool IsSingleHandOffered(const Game& game) { return game.scoreFactor <= kDoubledFactor; }

void StartSingleHand(Game& game) {
    game.scoreFactor = kSingleHandFactor;
    game.trumpType = Game::SUIT_NONE;
    // With a bid of 0 the contract counts as made from the start, until CompareTrick sees a trick
    // lost and raises the bid out of reach.
    game.bidValue = 0;
    game.isTrumpShowed = game.isSingleHandPlaying = true;
    game.singleHandPlayingPlayer = game.firstPlayingPlayer = game.nextPlayer = game.userSeatNo;
}

CardPtr TurnUpSeventhCard(Game& game) {
    Player& bidder = game.PlayerAt(game.biddedPlayerNo);
    if (!game.is7thCardTrump || !bidder.card7thTrump) return nullptr;
    bidder.card7thTrump->is7thCard = false;
    bidder.is7thCardTrumpSelected = false;
    game.card7thTrump = nullptr;
    // SortHands had put the face-down card last; as an ordinary card it goes back among the
    // others.
    if (game.biddedPlayerNo == game.userSeatNo) SortHand(game.playerCards[game.userSeatNo]);
    // Clearing the bidder's pointer makes a second call answer null, although game.is7thCardTrump
    // stays set.
    return std::exchange(bidder.card7thTrump, nullptr);
}

}  // namespace com::ravik::cardgames::sendavo::steps
