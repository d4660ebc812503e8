/*
 * Replays a logged game on a BareTable and compares the table's record with the log stage by
 * stage. With usable draws it deals and bids again, and LoggedUser speaks for the user. Without
 * them it writes the logged hands and contract into the record and lays every card as logged. Both
 * ways then share the checks of contract, legality, round end and totals. The table draws from
 * random_, so each batch of draws is queued just before the step that uses it.
 */
#include "replay/sendavo/referee.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "replay/game_referee.h"
#include "replay/sendavo/bare_table.h"
#include "sendavo/steps/dealing.h"
#include "sendavo/steps/offers.h"
#include "sendavo/steps/scoring.h"
#include "sendavo/steps/tricks.h"

namespace replay {
namespace {

namespace steps = sendavo::steps;
using nlohmann::json;
using Game = sendavo::GameDataOffline;

// Lets hands be compared whatever their order: 3, 1, 2 and 2, 3, 1 both become 1, 2, 3. The
// caller's vector is copied, not changed.
std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

/// Gives the answers that the user gave in a logged round.
class LoggedUser final : public Bidder {
public:
    explicit LoggedUser(const json& round) : round_(round) {}

    int Bid(int offered) override {
        // Checked first, so that one question too many gives this complaint and not an index
        // error.
        Require(bidsMade_ < round_.at("userBids").size(), "the user is asked for one bid too many");
        const int bid = round_.at("userBids").at(bidsMade_++);
        // Passes are logged as 0 and count as bids made. When 18 is offered, 0 is accepted and 17
        // is refused.
        Require(bid == 0 || (bid >= offered && bid <= Game::BID_MAX),
                "the user's bid is not allowed");
        return bid;
    }
    int NameTrump() override { return Answer("userTrump"); }
    // Any offer but Double reads the redouble answer. AnswerOffer does not ask when the offer is
    // None.
    bool Accepts(sendavo::Offer offer) override {
        return Answer(offer == sendavo::Offer::Double ? "userDouble" : "userRedouble");
    }
    bool PlaysSingleHand() { return Answer("userSingleHand"); }

    // Finds answers that were logged but never asked for. If only userTrump and userDouble are
    // filled in, answers is 2, and exactly two questions must have been put. Bids are counted
    // apart, by their place in the list.
    void RequireNoAnswerLeft() const {
        Require(bidsMade_ == round_.at("userBids").size(), "the user is asked for too few bids");
        int answers = 0;
        for (const char* field : {"userTrump", "userDouble", "userRedouble", "userSingleHand"}) {
            answers += round_.at(field).is_null() ? 0 : 1;
        }
        RequireSame("questions to the user", questions_, answers);
    }

private:
    // The result refers into the logged round and is converted by the caller, so a field of the
    // wrong JSON type throws there.
    const json& Answer(const char* field) {
        ++questions_;
        Require(!round_.at(field).is_null(), fmt::format("{} is asked for and not logged", field));
        return round_.at(field);
    }

    const json& round_;
    std::size_t bidsMade_ = 0;
    int questions_ = 0;
};

class Referee final : public GameReferee {
public:
    Referee(const json& log, Report& report, std::string& place)
        : GameReferee(log, report, place),
          table_(random_, log.at("wins"), log.at("losses")),
          game_(table_.Record()) {}

private:
    const Game& Record() const override { return game_; }

    void PlayRound(const json& round) override {
        // Keeps the text that Run made for the round, because PlayTricks overwrites place_ for
        // each card.
        round_ = place_;
        LoggedUser user{round};
        const bool isValid = HasDraws() ? DealAndBid(round, user) : TakeContract(round);
        CompareContract(round);
        if (isValid) {
            const bool isOffered = steps::IsSingleHandOffered(game_);
            // The user is asked only if the single hand is offered; a needless question would
            // upset the count in RequireNoAnswerLeft. An interrupted game has to read the choice
            // from its plays.
            table_.StartTricks(isOffered &&
                               (HasDraws() ? user.PlaysSingleHand() : IsPartnerSkipped(round)));
            PlayTricks(round);
            table_.FinishRound();
        }
        Require(isValid || round.at("plays").empty(), "an invalid deal is played");
        // In an interrupted game nobody questions the LoggedUser, so its count would prove
        // nothing.
        if (HasDraws()) user.RequireNoAnswerLeft();
        // Done for an invalid deal too, which is not scored, so the log must then show the totals
        // as they already stood.
        for (int seat = 0; seat < game_.seatCount; ++seat) {
            RequireSame<int>("total", game_.ScoreOf(seat), round.at("totals").at(seat));
        }
    }

    // Runs one step on exactly the draws logged for it. A step that draws less than its log fails
    // here, and not at some later step.
    template <typename Step>
    void WithDraws(const json& draws, Step step) {
        QueueDraws(random_, draws);
        step();
        Require(random_.draws.empty(), "logged draws are left unused");
    }

    // Deal and auction have separate batches, so a leftover draw points to the right one. The
    // second set takes no draws: the deck was shuffled before the first.
    bool DealAndBid(const json& round, LoggedUser& user) {
        WithDraws(round.at("dealDraws"), [&] { table_.DealFirstSet(); });
        WithDraws(round.at("auctionDraws"), [&] { table_.SettleContract(&user); });
        return table_.DealSecondSet();
    }

    // Puts the record where the auction and both deals would have left it, and returns whether the
    // deal is valid, as DealSecondSet does.
    bool TakeContract(const json& round) {
        // After an invalid deal FinishRound was not called, so cards may still be out.
        steps::ReturnCardsToDeck(game_);
        steps::StartRound(game_);
        for (int seat = 0; seat < game_.seatCount; ++seat) {
            Require(round.at("hands").at(seat).size() == Game::CARD_PER_HAND, "a hand is misdealt");
            for (const int value : round.at("hands").at(seat)) {
                game_.playerCards[seat].push_back(game_.deck->DealCardWithRawValue(value));
                Require(game_.playerCards[seat].back() != nullptr, "a card is dealt twice");
            }
        }
        game_.biddedPlayerNo = round.at("bidder");
        game_.bidValue = round.at("bid");
        game_.scoreFactor = round.at("factor");
        game_.trumpType = round.at("trump");
        sendavo::Player& bidder = game_.PlayerAt(game_.biddedPlayerNo);
        // Looked up in the bidder's hand, so the hands must be filled first. The record and the
        // bidder then hold the same card.
        game_.card7thTrump = bidder.card7thTrump =
            game_.PeekParticipantCardWitRawValue(round.at("seventh"), game_.biddedPlayerNo);
        // With no such card the three flags are left alone; otherwise the card, the record and the
        // bidder are marked together.
        if (game_.card7thTrump) {
            game_.card7thTrump->is7thCard = game_.is7thCardTrump = bidder.is7thCardTrumpSelected =
                true;
        }
        steps::SortHands(game_);
        return steps::CheckTrumpValidity(game_);
    }

    // Tells a single hand by the seat left out of the first trick. Seats 0, 1, 3 give true, and 0,
    // 1, 2 give false. With fewer than three plays the answer is false.
    static bool IsPartnerSkipped(const json& round) {
        const json& plays = round.at("plays");
        return plays.size() >= 3 && plays[1].at("seat") == 1 && plays[2].at("seat") == 3;
    }

    void CompareContract(const json& round) const {
        for (int seat = 0; seat < game_.seatCount; ++seat) {
            RequireSame("hand", Sorted(sendavo::CardUtil::ToValueArray(game_.playerCards[seat])),
                        Sorted(round.at("hands").at(seat)));
        }
        RequireSame<int>("bidder", game_.biddedPlayerNo, round.at("bidder"));
        RequireSame<int>("bid", game_.bidValue, round.at("bid"));
        RequireSame<int>("trump", game_.trumpType, round.at("trump"));
        // The log holds 0 when the trump is not a seventh card, and card7thTrump is then not read.
        RequireSame<int>("seventh", game_.is7thCardTrump ? game_.card7thTrump->rawValue : 0,
                         round.at("seventh"));
        RequireSame<int>("factor", game_.scoreFactor, round.at("factor"));
        // TakeContract does not copy this from the log, so it is a real comparison in interrupted
        // games as well.
        RequireSame<int>("invalid", game_.invalidDistributionType, round.at("invalid"));
    }

    void PlayTricks(const json& round) {
        bool maySkip = false;
        for (const json& play : round.at("plays")) {
            place_ = fmt::format("{}, trick {}, seat {} ({})", round_, game_.trickRoundCount + 1,
                                 game_.nextPlayer, play.value("by", "card"));
            Require(!steps::IsRoundPlayedOut(game_), "the round was already over");
            PlayCard(play);
            table_.FinishTurn();
            // Once the round has been decided this stays true, whatever later tricks bring.
            maySkip = maySkip || steps::IsRoundDecided(game_);
        }
        place_ = round_;
        // A round logged as skipped may stop at any point after it was decided. Any other must be
        // played to its last trick.
        Require(round.at("skipped") ? maySkip : steps::IsRoundPlayedOut(game_),
                "the round ends too early");
    }

    void PlayCard(const json& play) {
        RequireSame<int>("seat on turn", game_.nextPlayer, play.at("seat"));
        const int card = play.at("card");
        const bool asksForTrump = play.at("shown");
        // Comes before anything is laid, since the table does not refuse a card that breaks the
        // rules.
        RequireLegal(card, asksForTrump);
        // Without draws the computer cannot choose again, so its cards are laid as logged, like
        // the user's.
        if (game_.IsUserTurn() || !HasDraws()) {
            if (asksForTrump) table_.AskForTrump();
            return table_.PlayCard(card);
        }
        const bool wasHidden = !game_.isTrumpShowed;
        WithDraws(play.at("draws"), [&] { RequireSame("card", table_.PlayComputerCard(), card); });
        // True only if this very turn showed the trump: hidden before and shown after. If it was
        // already shown, the log must say false.
        RequireSame("shown", wasHidden && game_.isTrumpShowed, asksForTrump);
        ++report_.computerCards;
    }

    void RequireLegal(int value, bool asksForTrump) {
        const sendavo::Cards hand = game_.CloneParticipantCardsInSeat(game_.nextPlayer);
        const int index = sendavo::IndexOfCard(hand, value);
        Require(index >= 0, "the card is not in the hand");
        // Refers to the card object in the hand, so the playable mark set by the checks below is
        // seen in the last line.
        const sendavo::Card& card = *hand[index];
        if (!asksForTrump) {
            game_.checkPlayerCardValidity(hand);
        } else {
            Require(!game_.isTrumpShowed, "the trump is shown twice");
            // A computer seat shows the trump by leading its face-down card.
            const bool leadsFaceDown = card.is7thCard && !game_.IsUserTurn();
            // In a trick already begun, the seat must be unable to follow suit. When leading, only
            // a computer seat with its face-down card passes, so a user who leads may not ask.
            Require(game_.trickCompleteCount > 0 ? !game_.CanFollowSuit(hand) : leadsFaceDown,
                    "the seat may not ask for the trump");
            game_.checkPlayerCardValidityAfterShowTrump(hand);
        }
        // A last card may be played whatever its mark.
        Require(card.isPlayable || hand.size() == 1, "the card breaks the rules");
    }

    std::string round_;
    // Must stay above table_, which keeps a reference to it, and table_ above game_, which refers
    // into the table.
    fakes::ScriptedRandom random_;
    BareTable table_;
    Game& game_;
};

}  // namespace

void ReplaySendavoGame(const json& game, Report& report, std::string& place) {
    Referee{game, report, place}.Run();
}

}  // namespace replay
