// A record that passes these checks can be resumed and played to the end of its game.

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

#include "engine/storage/require.h"
#include "sendavo/rules/game_data_offline.h"

namespace com::ravik::cardgames::sendavo {
namespace {

using engine::Require;
using engine::RequireWithin;
using Game = GameDataOffline;
using enum GameState;

constexpr int kSeats = Game::DEFAULT_SEAT_COUNT;
constexpr int kTricks = Game::TRICK_ROUND_PER_ROUND;

// Reads through the deck pointer, so CheckTable tests that first. The result may hold null cards
// until CheckTable has ruled them out.
Cards AllCards(const Game& game) {
    Cards cards = game.deck->GetAllCards();
    for (const Cards& hand : game.playerCards) cards.insert(cards.end(), hand.begin(), hand.end());
    cards.insert(cards.end(), game.middleCards.begin(), game.middleCards.end());
    return cards;
}

void CheckTable(const Game& game) {
    // The sizes come first, since the checks below index both lists by seat.
    Require(game.seatCount == kSeats && game.activePlayerCount == kSeats &&
                game.players.size() == kSeats && game.playerCards.size() == kSeats,
            "the table does not have four seats");
    Require(game.userSeatNo == 0, "the user is in another's seat");
    for (int seat = 0; seat < kSeats; ++seat) {
        Require(std::count(game.players.begin(), game.players.end(), game.players[seat]) == 1 &&
                    !game.IsSeatEmpty(seat),
                "a seat has no player of its own");
        Require(game.IsParticipantInSeatBot(seat) == (seat != game.userSeatNo),
                "the user does not face three computer players");
    }
    Require(game.deck != nullptr, "there is no deck");
    std::bitset<kPackSize + 1> seen;
    for (const CardPtr& card : AllCards(game)) {
        // The null test stands before the raw value is read. Once this loop has passed, the later
        // checks may use every card without testing it. A pack with cards missing still passes
        // here; CheckCardsAfter counts them.
        Require(card && !seen[card->rawValue], "a card is missing or there twice");
        seen.set(card->rawValue);
    }
}

void CheckRanges(const Game& game) {
    // These must always name a seat. Later checks use some of them as an index, such as
    // biddedPlayerNo into the hands, so the ranges are tested before anything that depends on the
    // state.
    for (const int seat : {game.dealer, game.firstPlayingPlayer, game.nextPlayer, game.gainer,
                           game.biddedPlayerNo, game.baseBiddingPlayer, game.seatToAsk,
                           game.defensiveAIPlayer, game.singleHandPlayingPlayer}) {
        RequireWithin(seat, 0, kSeats - 1, "a seat");
    }
    // These may also be kNoSeat, for something that has not happened in the round.
    for (const int seat :
         {game.currentLeadGainer, game.singleHandGainer, game.pairHolder,
          game.currentMaxBiddedPlayerNo, game.doubleGivenPlayer, game.redoubleGivenPlayer}) {
        RequireWithin(seat, kNoSeat, kSeats - 1, "a seat");
    }
    for (const int suit : {game.playType, game.possibleTrumpType, game.possibleSubTrumpType}) {
        RequireWithin(suit, Game::SUIT_NONE, Game::SPADE, "a suit");
    }
    // Wider than the suits above, because the trump may still be the 7th card, whose suit is
    // unknown until it is dealt. CheckSecondSet narrows this to a real suit.
    RequireWithin(game.trumpType, Game::SUIT_NONE, Game::card7th, "the trump");
    Require(game.gameLength == kWinningScore, "the game is not played to six");
    RequireWithin(game.gameLevel, Game::GAME_LEVEL_EASY, Game::GAME_LEVEL_HARD, "the level");
    RequireWithin(game.roundCount, 0, 1'000'000'000, "the round");
    RequireWithin(game.trickRoundCount, 0, kTricks, "the count of tricks");
    RequireWithin(game.trickCompleteCount, 0, kSeats, "the count of cards played");
    RequireWithin(game.bidCompleteCount, 0, kSeats, "the count of passes");
    // A pair can raise the contract above the highest call, and a single hand has a contract of 0.
    RequireWithin(game.bidValue, 0, Game::BID_MAX + kPairWorth, "the contract");
    RequireWithin(game.bidExtraValue, -kPairWorth, kPairWorth, "the pair's worth");
    RequireWithin(game.scoreFactor, 1, kRedoubledFactor, "the round's worth");
    RequireWithin(game.invalidDistributionType, Game::NONE, Game::OPPONENT_NO_TRUMP_CARD,
                  "the kind of invalid deal");
    // Compared as a number, because an enum can hold a value that none of its names stands for.
    RequireWithin(static_cast<int>(game.openOffer), 0, static_cast<int>(Offer::Redouble),
                  "the offer");
    Require(game.pot == 0 && game.bet == 0, "chips are at stake");
    const int farthestScore = kWinningScore - 1;  // A finished game is never saved.
    for (int index = 0; index < kSeats; ++index) {
        // In a game to six, scores from -5 to 5 pass.
        RequireWithin(game.ScoreOf(index), -farthestScore, farthestScore, "a score");
        RequireWithin(game.getCurrentGainPoint(index), 0, kBeyondAllPoints - 1, "a side's points");
        // Here the index is a suit and not a seat. One loop serves both because there are as many
        // suits as seats.
        RequireWithin(game.getPlayTimeOfType(index), 0, kTricks, "a count of leads");
        RequireWithin(game.GetCurrentBid(index), Game::BID_PASS, Game::BID_MAX, "a call");
    }
}

void CheckCalls(const Game& game) {
    int passes = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const int call = game.GetCurrentBid(seat);
        // The range check lets through the values between a pass and the lowest bid; this refuses
        // them.
        Require(call == Game::BID_PASS || call >= Game::BID_MIN, "a call is too low");
        passes += call == Game::BID_PASS ? 1 : 0;
    }
    // Four passes would need a count of 5, which CheckRanges refuses, so at least one seat has not
    // passed.
    Require(game.bidCompleteCount == passes + 1, "the passes are miscounted");
    RequireWithin(game.currentMaxBidValue, Game::BID_MIN, Game::BID_MAX, "the highest call");
}

/// The face-down card is the bidder's, and no other card is marked as such.
void CheckSeventhCard(const Game& game, bool isFaceDown) {
    const Cards cards = AllCards(game);
    // With no card face down this is null, so the loop below demands that no card is marked at
    // all.
    const Card* faceDown = isFaceDown ? game.card7thTrump.get() : nullptr;
    for (const CardPtr& card : cards) {
        Require(card->is7thCard == (card.get() == faceDown), "the wrong card is face down");
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        // The bidder's choice is noted from the auction until the trump is shown. It can therefore
        // be set during the first set of cards, before there is a 7th card to lie face down.
        const bool hasChosenIt =
            game.is7thCardTrump && !game.isTrumpShowed && seat == game.biddedPlayerNo;
        Require(game.PlayerAt(seat).is7thCardTrumpSelected == hasChosenIt,
                "the wrong seat has chosen the 7th card");
    }
    if (!isFaceDown) return;
    Require(faceDown && faceDown->type == game.trumpType &&
                game.PlayerAt(game.biddedPlayerNo).card7thTrump == game.card7thTrump,
            "the 7th card is not the trump");
    // The user may play it last of all without showing the trump.
    const Cards& hand = game.playerCards[game.biddedPlayerNo];
    // With an empty hand, the 7th card has gone to the table or into the deck, so the whole pack
    // is searched.
    const Cards& place = hand.empty() ? cards : hand;
    Require(std::count(place.begin(), place.end(), game.card7thTrump) == 1,
            "the bidder does not hold the 7th card");
}

void CheckContract(const Game& game) {
    // Together with CheckCalls this means that exactly three seats have passed.
    Require(game.bidCompleteCount == kSeats, "the auction is not over");
    // A single hand is played by the user, who also leads, without a trump. The trump counts as
    // shown, so that nothing waits for it, and bidValue stays 0 unless the hand is lost.
    if (game.isSingleHandPlaying) {
        Require(game.scoreFactor == kSingleHandFactor && game.trumpType == Game::SUIT_NONE &&
                    game.isTrumpShowed && game.singleHandPlayingPlayer == game.userSeatNo &&
                    game.firstPlayingPlayer == game.userSeatNo &&
                    (game.bidValue == 0 || game.HasSingleHandLost()),
                "the single hand has a contract");
        return;
    }
    // Taking the pair's worth off the contract must give back the bidder's own call. The pair can
    // count only once the trump is shown.
    Require(game.scoreFactor != kSingleHandFactor && game.bidValue >= Game::BID_MIN &&
                game.bidValue - game.bidExtraValue == game.GetCurrentBid(game.biddedPlayerNo) &&
                (game.isTrumpShowed || game.bidExtraValue == 0),
            "the contract was not bid");
}

/// Every card is where `tricks` finished tricks and the cards on the table have left it.
void CheckCardsAfter(const Game& game, int tricks, int dealt) {
    // CheckTable has ruled out duplicates, so the right number of cards means that the whole pack
    // is there.
    Require(AllCards(game).size() == kPackSize, "a card is lost");
    std::array<int, kSeats> onTable{};
    int player = game.firstPlayingPlayer;
    for (int card = 0; card < std::ssize(game.middleCards); ++card) {
        // std::exchange gives the seat that played this card and moves on to the next one, so each
        // card on the table is credited to its player.
        ++onTable[std::exchange(player, game.SeatPlayingAfter(player))];
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        // With 8 cards dealt, 3 tricks finished and a card on the table, a seat holds 8 - 4 = 4. A
        // seat that sits out keeps all of its cards.
        const int played = game.SitsOut(seat) ? 0 : tricks + onTable[seat];
        Require(std::ssize(game.playerCards[seat]) == dealt - played, "a hand has the wrong size");
    }
    for (int value = 0; value < std::ssize(game.playedCard); ++value) {
        // Before the first trick ends, a card in the deck has merely not been dealt. After that,
        // the deck holds only cards that were taken.
        const bool isTaken = tricks > 0 && game.deck->HasCardWithRawValue(value);
        Require(game.playedCard[value] == (isTaken ? 1 : 0), "the cards taken are misnoted");
    }
    Require(game.topDownPoint + game.leftRightPoint == game.getNoOfPointPlayed(),
            "the points do not add up");
}

void CheckNothingPlayed(const Game& game, int dealt) {
    // Before play the trump is open only in a single hand, hence the comparison of the two flags.
    Require(game.middleCards.empty() && game.trickRoundCount == 0 && !game.isRoundScored &&
                game.isTrumpShowed == game.isSingleHandPlaying && !game.isUserTrumpShowedNow &&
                !game.HasSingleHandLost() && game.bidExtraValue == 0 && !game.isSkipOffered,
            "play has begun too early");
    CheckCardsAfter(game, 0, dealt);
}

void CheckFirstSet(const Game& game) {
    CheckCalls(game);
    CheckNothingPlayed(game, kCardsPerSet);
    CheckSeventhCard(game, false);
    Require(!game.isSingleHandPlaying, "a single hand has begun too early");
    const bool isUsersContract = game.gameDataState == GS_TRUMP_SETUP_SHOWING;
    // The contract is tested only where the auction must be over: while the user sets the trump or
    // an offer is open. During the bidding it does not exist yet.
    if (isUsersContract || game.openOffer != Offer::None) CheckContract(game);
    Require(!isUsersContract || game.biddedPlayerNo == game.userSeatNo,
            "the user is not the bidder");
    // An open offer to redouble means that a double was given, so the stakes are already doubled.
    // At any other point in the first set they are still 1.
    Require(game.scoreFactor == (game.openOffer == Offer::Redouble ? kDoubledFactor : 1),
            "the stakes do not fit the offer");
    // Offers follow the choice of the trump, so an open one needs either the 7th card or a named
    // suit.
    Require(game.openOffer == Offer::None
                ? !game.is7thCardTrump
                : game.is7thCardTrump || (game.trumpType >= 0 && game.trumpType <= Game::SPADE),
            "the trump does not fit the offer");
}

void CheckSecondSet(const Game& game) {
    CheckCalls(game);
    CheckContract(game);
    Require(game.openOffer == Offer::None, "an offer is still open");
    // By now the 7th card is dealt and its suit known, so card7th no longer passes as the trump.
    if (!game.isSingleHandPlaying) RequireWithin(game.trumpType, 0, Game::SPADE, "the trump");
    CheckSeventhCard(game, game.is7thCardTrump && !game.isTrumpShowed);
}

void CheckHandsSorted(const Game& game) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto place = [&](const CardPtr& card) {
            // Hands run from the highest raw value to the lowest: 30, 12, 5 become -30, -12, -5,
            // which rise. The user's face-down card gets 0 and so comes last. In the other hands
            // it is sorted like any other card.
            return seat == game.userSeatNo && card->is7thCard ? 0 : -card->rawValue;
        };
        const Cards& hand = game.playerCards[seat];
        Require(std::is_sorted(hand.begin(), hand.end(),
                               [&](const auto& a, const auto& b) { return place(a) < place(b); }),
                "a hand is out of order");
    }
}

/// The values of the trick are those that its `recorded` cards give.
void CheckTrickValues(const Game& game, const Cards& recorded) {
    // The first card sets the suit of the trick, and an empty trick has none.
    Require(game.playType == (recorded.empty() ? Game::SUIT_NONE : recorded.front()->type) &&
                game.leadPlayedValue == HighestOfSuit(recorded, game.playType),
            "the lead is misnoted");
    std::array<const Card*, kSeats> bySeat{};
    int player = game.firstPlayingPlayer;
    for (const CardPtr& card : recorded) {
        bySeat[std::exchange(player, game.SeatPlayingAfter(player))] = card.get();
    }
    bool isTrumpValueSound = game.trumpValue == -1 || game.trumpValue == 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const Card* card = bySeat[seat];
        const int value = card ? card->rawValue : 0;
        const int worth = game.GetPlayedActiveValue(seat);
        const bool follows = card && card->type == game.playType;
        // A trump counts as a ruff only when another suit was led and its worth includes the
        // bonus. One played before the trump was shown keeps a worth of 0, and the next check
        // accepts that even after the showing.
        const bool ruffs = card && !follows && card->type == game.trumpType && game.isTrumpShowed &&
                           worth == value + kRuffBonus;
        Require(game.GetPlayedRawValue(seat) == value && (ruffs || worth == (follows ? value : 0)),
                "a card of the trick is misnoted");
        // Besides -1 and 0, trumpValue may be the raw value of a card that counted as a ruff.
        isTrumpValueSound |= ruffs && game.trumpValue == value;
    }
    Require(isTrumpValueSound, "the highest ruff is misnoted");
}

void CheckOpenTrick(const Game& game) {
    const GameState state = game.gameDataState;
    const int turn = game.trickCompleteCount;
    const int full = game.CardsPerTrick();
    // In these two states the current card is recorded, but trickCompleteCount does not include it
    // yet.
    const bool hasPlayed =
        state == GS_PARTICIPANT_PLAYING || state == GS_WAITING_TO_PLAY_NEXT_TRICK;
    Require(game.trickRoundCount < kTricks && !game.HasSingleHandLost(), "the round is over");
    // A full trick belongs to the comparison. It is also accepted while waiting for a
    // participant's decision, before the state has moved on.
    Require(state == GS_WAITING_TO_COMPARE
                ? turn == full
                : turn < full || (turn == full && state == GS_WAITING_PARTICIPANT_DECISION),
            "the trick has the wrong size");
    int seat = game.firstPlayingPlayer;
    // Walks one seat for each completed card, which ends at the seat whose turn it must be.
    for (int card = 0; card < turn; ++card) seat = game.SeatPlayingAfter(seat);
    Require(game.nextPlayer == seat && (state != GS_WAITING_USER_DECISION || game.IsUserTurn()),
            "the wrong seat is on turn");

    Cards recorded = game.middleCards;
    // The chosen card may still be in the hand, known only by its raw value. It is looked up there
    // and added to this copy, so that the values of the trick can be tested as if it lay on the
    // table.
    if (state == GS_PARTICIPANT_PLAYING && std::ssize(recorded) == turn) {
        recorded.push_back(game.PeekParticipantCardWitRawValue(game.GetPlayedRawValue(seat), seat));
        Require(recorded.back() && !recorded.back()->is7thCard, "the chosen card cannot be played");
    }
    // With 2 cards completed and a third being played, 3 must be recorded.
    Require(std::ssize(recorded) == turn + (hasPlayed ? 1 : 0), "the trick has the wrong size");
    Require(game.isTrumpShowed || !game.isUserTrumpShowedNow, "the trump is both shown and hidden");
    CheckTrickValues(game, recorded);
    // Counts from middleCards and not from the copy, so a chosen card that has not left the hand
    // still counts as held.
    CheckCardsAfter(game, game.trickRoundCount, Game::CARD_PER_HAND);
}

void CheckComparedTrick(const Game& game) {
    // The cards go back to the deck before trickRoundCount goes up. While the third trick is being
    // taken the count is 2, and 1 is added; in GS_TRICK_ROUND_COMPLETE it is already 3.
    const int tricks =
        game.trickRoundCount + (game.gameDataState == GS_TRICK_ROUND_COMPLETE ? 0 : 1);
    RequireWithin(tricks, 1, kTricks, "the count of tricks");
    Require(game.middleCards.empty() && !game.isUserTrumpShowedNow &&
                (game.HasSingleHandLost() || game.nextPlayer == game.firstPlayingPlayer),
            "the trick has not been compared");
    CheckCardsAfter(game, tricks, Game::CARD_PER_HAND);
}

}  // namespace

void GameDataOffline::Validate() const {
    // The order matters: the table check makes seats and cards usable, the range check makes the
    // stored seat numbers valid as indexes, and the checks for each state rely on both.
    CheckTable(*this);
    CheckRanges(*this);
    switch (gameDataState) {
        case GS_CARD_DISTRIBUTING:
        case GS_CARD_DISTRIBUTING_FIRST:
        case GS_BIDDING_CALL:
        case GS_TRUMP_SETUP_SHOWING:
            CheckFirstSet(*this);
            CheckHandsSorted(*this);
            break;
        // All the cards are already in the hands here, but their order is tested only in the
        // states that follow.
        case GS_CARD_DISTRIBUTING_SECOND:
            Require(!isSingleHandPlaying, "a single hand has begun too early");
            CheckSecondSet(*this);
            CheckNothingPlayed(*this, CARD_PER_HAND);
            break;
        case GS_WAITING_PARTICIPANT_SINGLE_HAND:
        case GS_SINGLE_HAND_VIEW_SHOWING:
        case WAIT_FOR_TRICK_ROUNDS_START:
        case START_TRICK_ROUND:
            CheckSecondSet(*this);
            CheckNothingPlayed(*this, CARD_PER_HAND);
            CheckHandsSorted(*this);
            break;
        case GS_WAITING_PARTICIPANT_DECISION:
        case GS_WAITING_USER_DECISION:
        case GS_PARTICIPANT_PLAYING:
        case GS_WAITING_TO_PLAY_NEXT_TRICK:
        case GS_WAITING_TO_COMPARE:
            CheckSecondSet(*this);
            CheckOpenTrick(*this);
            CheckHandsSorted(*this);
            break;
        case GS_WAITING_FOR_TAKING_CARD:
        case GS_GAINER_TAKING_CARD:
        case GS_TRICK_ROUND_COMPLETE:
            CheckSecondSet(*this);
            CheckComparedTrick(*this);
            CheckHandsSorted(*this);
            break;
        default: break;  // Every other state goes on with a fresh deal.
    }
}

}  // namespace com::ravik::cardgames::sendavo
