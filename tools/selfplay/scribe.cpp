/*
 * Builds a game's log by comparing the table's record, frame after frame, with what is already
 * noted. Observe opens and closes rounds as the round count rises, and in between notes the
 * auction and each card when it first appears; Finish closes the last round and gives the log
 * away. The draws and answers are shared with their owners and emptied when noted, so the moment
 * of noting decides where an entry is filed. Hands must be noted before plays, since a card's seat
 * is looked up in them.
 */
#include "selfplay/scribe.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace selfplay {
namespace {

using driver::Table;

constexpr int kSeats = 4;

bool Contains(const std::vector<int>& cards, int card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

/// A resumed trick can get its last card and go to the deck between two frames.
std::vector<int> CardsOnTheTable(const Table& table) {
    const bool isAwarded = table.State() == driver::GameState::GS_WAITING_FOR_TAKING_CARD;
    return isAwarded ? table.AwardedTrick() : table.Trick();
}

// A question that was not answered is written as null, so its key is still there.
template <class Value>
Json OrNull(const std::optional<Value>& answer) {
    return answer ? Json(*answer) : Json();
}

/// Sendavo counts in whole points. The other games' sums are written to the last bit, unrounded.
Json Total(const Table& table, int seat) {
    const float total = table.Record().GetFinalScore(seat);
    return table.SendavoRecord() ? Json(static_cast<int>(total)) : Json(total);
}

}  // namespace

void Scribe::Observe(const Table& table) {
    const int number = table.Record().GetRoundCount();
    if (number != round_.number) {
        // A jump of two would mean that a whole round went by unobserved.
        if (number != round_.number + 1) {
            throw std::runtime_error(fmt::format("round {} follows {}", number, round_.number));
        }
        // The count can rise before the cards are there. The old round then stays open, and the
        // next frame tries again.
        if (table.Hand(0).empty()) return;
        // Must come before OpenRound, which overwrites round_. At number 0 there is no round to
        // close.
        if (round_.number > 0) CloseRound(table);
        OpenRound(table);
    }
    if (round_.number == 0) return;

    if (const Sendavo* game = table.SendavoRecord()) {
        // Empty hands mean that the auction is not noted yet.
        if (round_.hands.empty()) NoteAuction(table, *game);
        // Copied in each frame, because CloseRound may run when the record already shows the next
        // round.
        round_.invalid = game->invalidDistributionType;
    }
    NotePlays(table);
}

Json Scribe::Finish(const Table& table) {
    CloseRound(table);
    return std::move(rounds_);
}

void Scribe::OpenRound(const Table& table) {
    // Assigns a whole new Round, which also clears the hands, the played cards and the trump flag.
    round_ = {.number = table.Record().GetRoundCount()};
    round_.log["dealer"] = table.Record().GetDealerSeat();
    // Takes all draws not yet noted, including any made after the last noted play of the round
    // before. In the calling games nothing else takes draws, so those made during a round are
    // listed with the next deal.
    round_.log["dealDraws"] = TakeDraws();
    if (!table.SendavoRecord()) NoteHands(table);
}

void Scribe::CloseRound(const Table& table) {
    // A round can end without a card played; the key is then an empty array.
    if (!round_.log.contains("plays")) round_.log["plays"] = Json::array();
    if (table.SendavoRecord()) {
        round_.log["invalid"] = round_.invalid;
        NoteAnswers();
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        round_.log["totals"].push_back(Total(table, seat));
    }
    rounds_.push_back(std::move(round_.log));
}

void Scribe::NoteHands(const Table& table) {
    for (int seat = 0; seat < kSeats; ++seat) round_.hands.push_back(table.Hand(seat));
    round_.log["hands"] = round_.hands;
}

void Scribe::NoteAuction(const Table& table, const Sendavo& game) {
    // Hands are still short, so nothing is noted and the next frame tries again. The values below
    // are those of the first frame with a full hand.
    if (game.playerCards.front().size() < Sendavo::CARD_PER_HAND) return;
    NoteHands(table);
    round_.log["auctionDraws"] = TakeDraws();
    round_.log["bidder"] = game.biddedPlayerNo;
    round_.log["bid"] = game.bidValue;
    round_.log["factor"] = game.scoreFactor;
    round_.log["trump"] = game.trumpType;
    // 0 stands for no seventh card, and the pointer is followed only when there is one.
    round_.log["seventh"] = game.is7thCardTrump ? game.card7thTrump->rawValue : 0;
}

void Scribe::NotePlays(const Table& table) {
    const Sendavo* game = table.SendavoRecord();
    for (const int card : CardsOnTheTable(table)) {
        // A trick lies on the table for many frames; a card is noted only in the first.
        if (Contains(round_.played, card)) continue;
        if (!game && round_.played.empty()) NoteCalls(table);
        round_.played.push_back(card);

        Json play{{"seat", SeatDealt(card)}, {"card", card}};
        if (game) {
            const bool isShown = game->isTrumpShowed && !game->isSingleHandPlaying;
            // True for one play at most: if the trump is first seen shown at the fifth card, plays
            // 1 to 4 have false, the fifth true and later ones false. The && keeps the flag
            // untouched until then.
            play["shown"] = isShown && !std::exchange(round_.isTrumpShown, true);
            // Everything drawn since the last noting is filed under this card. If two cards appear
            // in one frame, the first gets it all.
            play["draws"] = TakeDraws();
        }
        round_.log["plays"].push_back(std::move(play));
    }
}

void Scribe::NoteCalls(const Table& table) {
    for (int seat = 0; seat < kSeats; ++seat) {
        round_.log["calls"].push_back(table.Record().GetCurrentBid(seat));
    }
}

void Scribe::NoteAnswers() {
    // Leaves the user's answers empty for the next round.
    const driver::Answers answers = std::exchange(answers_, {});
    round_.log["userBids"] = answers.bids;
    round_.log["userTrump"] = OrNull(answers.trump);
    round_.log["userDouble"] = OrNull(answers.doubled);
    round_.log["userRedouble"] = OrNull(answers.redoubled);
    round_.log["userSingleHand"] = OrNull(answers.singleHand);
    round_.log["skipped"] = answers.skipped;
}

int Scribe::SeatDealt(int card) const {
    for (int seat = 0; seat < std::ssize(round_.hands); ++seat) {
        if (Contains(round_.hands[seat], card)) return seat;
    }
    throw std::runtime_error(fmt::format("card {} is played and was not dealt", card));
}

Json Scribe::TakeDraws() {
    Json list = Json::array();
    for (const auto& [min, max, value] : std::exchange(draws_, {})) {
        list.push_back({min, max, value});
    }
    return list;
}

}  // namespace selfplay
