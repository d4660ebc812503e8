/*
 * Keeps the participants of a table next to the record's own fields and answers questions about
 * them by seat. Init must run before the seats are used, because it fills `players`; PlayerAt
 * throws for a seat beyond that list. The overrides of Init, ResetValueForNewRound and
 * SetCurrentBid each add the participants' or the auction's part to what the base class does.
 */
#include "sendavo/rules/game_data_offline.h"

#include "engine/base/errors.h"

namespace com::ravik::cardgames::sendavo {

void GameDataOffline::Init(engine::Files& files) {
    AbstractGameData::Init(files);
    players.clear();
    for (int seat = 0; seat < seatCount; ++seat) players.push_back(std::make_shared<Player>());
    activePlayerCount = seatCount;
    deck = core::SendavoDeck::LoadOrFresh(files);
}

void GameDataOffline::ResetValueForNewRound() {
    AbstractGameData::ResetValueForNewRound();
    call1 = call2 = call3 = call4 = currentMaxBidValue = BID_MIN;
    bidCompleteCount = 1;
    // `dealer` must already be the new round's by now, as all four seats are counted from it.
    firstPlayingPlayer = nextPlayer = baseBiddingPlayer = seatToAsk = GetNextSeat(dealer);
    ++roundCount;
}

void GameDataOffline::SetCurrentBid(int seat, int value) {
    // A pass leaves `maxBidded` at the seat's last real bid.
    if (value != BID_PASS && !IsSeatEmpty(seat)) PlayerAt(seat).maxBidded = value;
    AbstractGameData::SetCurrentBid(seat, value);
}

void GameDataOffline::UpdateIs7thSelectedOfPlayer() {
    PlayerAt(biddedPlayerNo).is7thCardTrumpSelected = false;
}

bool GameDataOffline::SitsOut(int seat) const {
    return isSingleHandPlaying && seat == GetPartnerSeat(singleHandPlayingPlayer);
}

int GameDataOffline::SeatPlayingAfter(int seat) const {
    const int next = GetNextSeat(seat);
    // One skip is enough, since only the lone player's partner sits out. If seat 2 does and the
    // turn runs 1, 2, 3, seat 1 is followed by 3.
    return SitsOut(next) ? GetNextSeat(next) : next;
}

int GameDataOffline::GetParticipantSeatWithId(const std::string& /*id*/) const {
    throw engine::NotImplementedError("GetParticipantSeatWithId");
}

const Player* GameDataOffline::GetParticipantInSeat(int seat) const {
    // The pointer is borrowed from `players`, so it must not be kept across Init, which clears
    // that list.
    return seat >= 0 && seat < std::ssize(players) ? players[seat].get() : nullptr;
}

const Player* GameDataOffline::GetParticipantWithId(const std::string& /*id*/) const {
    throw engine::NotImplementedError("GetParticipantWithId");
}

std::int64_t GameDataOffline::GetParticipantChips(int seat) const {
    return IsSeatEmpty(seat) ? 0 : PlayerAt(seat).chips;
}

std::string GameDataOffline::GetParticipantCountry(int seat) const {
    return IsSeatEmpty(seat) ? Player::kUnknownCountry : PlayerAt(seat).countryISO;
}

std::string GameDataOffline::GetParticipantDisplayName(int seat) const {
    return IsSeatEmpty(seat) ? Player::kUnknownName : PlayerAt(seat).displayName;
}

int GameDataOffline::GetParticipantDisplayImage(int seat) const {
    return IsSeatEmpty(seat) ? 0 : PlayerAt(seat).displayImage;
}

Cards GameDataOffline::CloneParticipantCardsInSeat(int seat) const {
    Cards copies = GetParticipantCardsInSeat(seat);
    // Copying the list copies only the pointers. Each is replaced by a clone, so that marking a
    // copy does not mark the card in the hand.
    for (CardPtr& card : copies) card = card->Clone();
    return copies;
}

}  // namespace com::ravik::cardgames::sendavo
