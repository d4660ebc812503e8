/*
 * Sets up and resets a table's record, moves cards between hands and deck, and answers questions
 * about seats. `Init` makes the per-seat lists that `SeatPlayers` and the hand methods index.
 * Taking a card by raw value goes through its index in the hand, then a bounds-checked peek, then
 * the erase. The game, round and trick resets each clear their own counters, and the round reset
 * also gathers hands and table into the deck.
 */
#include "calling/rules/game_data.h"

#include <algorithm>

#include "calling/rules/card_util.h"
#include "core/seat_names.h"
#include "engine/base/errors.h"

namespace com::ravik::cardgames::calling {
namespace {

using engine::NotImplementedError;

struct ComputerSeat {
    int seat;
    int avatar;
};
constexpr ComputerSeat kComputerSeats[]{{1, 10}, {2, 1}, {3, 5}};
constexpr std::int64_t kComputerChips = 10'000'000;

}  // namespace

void GameData::Init() {
    // The sizes come from `seatCount` at this moment; a later `SetSeatCount` does not resize the
    // lists.
    playerCards.assign(seatCount, {});
    finalScores.assign(seatCount, 0);
    allScores.clear();
    players.resize(seatCount);
    for (auto& player : players) player = std::make_shared<Player>();
    activePlayerCount = seatCount;
}

// Needs the players that `Init` makes, for four seats at least. With fewer, `at` throws after the
// earlier seats have been filled.
void GameData::SeatPlayers() {
    userSeatNo = 0;
    players.at(userSeatNo)->SetDisplayName(core::kSeatNames.at(userSeatNo));
    for (const ComputerSeat& computer : kComputerSeats) {
        Player& player = *players.at(computer.seat);
        player.SetDisplayName(core::kSeatNames.at(computer.seat));
        player.SetDisplayImage(computer.avatar);
        player.SetStatus(Player::STATUS_BOT);
        player.SetChips(kComputerChips);
    }
}

void GameData::ResetValueForNewGame() {
    gameDataState = core::GameState::GS_WAITING_FOR_START;
    pot = 0;
    Zero(kGains);
    allScores.clear();
    finalScores.assign(seatCount, 0);
    roundCount = 0;
}

void GameData::ResetValueForNewRound() {
    trickCompleteCount = trickRoundCount = bidCompleteCount = 0;
    play = 0;
    Zero(kTrickValues);
    Zero(kGains);
    playedCard.fill(0);
    ReturnHandsToDeck();
    // Must come before the clear, or the cards of an unfinished trick would be missing from the
    // next deal.
    GetDeck().Add(middleCards);
    middleCards.clear();
    undoCards.clear();
}

// Tricks won and the count of completed tricks stay, as they belong to the round.
void GameData::ResetValueForNewTrickRound() {
    trickCompleteCount = 0;
    cvalue = 0;
    Zero(kTrickValues);
}

void GameData::Zero(const SeatFields& fields) {
    // Each entry is a member pointer, so one loop serves `play1` to `play4` as well as `gain1` to
    // `gain4`.
    for (const auto field : fields) this->*field = 0;
}

// The cards do not go to the deck. An empty hand stays for each seat, so looking up a seat still
// works.
void GameData::ClearPlayerCards() {
    for (CardList& hand : playerCards) hand.clear();
}

void GameData::ReturnHandsToDeck() {
    for (const CardList& hand : playerCards) GetDeck().Add(hand);
    ClearPlayerCards();
}

// A snapshot: cards that leave the hand later are still in it.
Holding GameData::HandOf(int seat) const {
    return Holding(CardUtil::ToValueArray(playerCards.at(seat)));
}

std::vector<core::HandCard> GameData::ReadHand(int seat) const {
    std::vector<core::HandCard> hand;
    for (const CardPtr& card : playerCards.at(seat)) {
        hand.push_back({card->rawValue, card->isPlayable});
    }
    return hand;
}

// A bad index throws here, where `PeekParticipantCardAt` gives null.
const Card& GameData::GetParticipantCardInSeat(int seat, int index) const {
    return *playerCards.at(seat).at(index);
}

CardPtr GameData::PeekParticipantCardAt(int cardIndex, int seat) const {
    const CardList& hand = playerCards.at(seat);
    // `std::ssize` is signed, so a negative index is compared as it is and gives null.
    return cardIndex >= 0 && cardIndex < std::ssize(hand) ? hand[cardIndex] : nullptr;
}

CardPtr GameData::GetParticipantCardAt(int cardIndex, int seat) {
    CardPtr card = PeekParticipantCardAt(cardIndex, seat);
    // `card` shares ownership, so the card outlives its place in the hand. The peek has already
    // checked the seat, which is why plain indexing will do.
    if (card) playerCards[seat].erase(playerCards[seat].begin() + cardIndex);
    return card;
}

CardPtr GameData::GetParticipantCardWitRawValue(int rawValue, int seat) {
    // A missing card gets the hand's size as its index, such as 13 in a hand of 13, which the
    // bounds check turns into null.
    return GetParticipantCardAt(IndexInHand(rawValue, seat), seat);
}

// One past the last card when the hand lacks it.
int GameData::IndexInHand(int rawValue, int seat) const {
    // The values keep the hand's order, so the position found is also the card's index in the
    // hand.
    const std::vector<int> hand = CardUtil::ToValueArray(playerCards.at(seat));
    return static_cast<int>(std::find(hand.begin(), hand.end(), rawValue) - hand.begin());
}

int GameData::GetCurrentBid(int seat) const {
    // The bound is the four call fields, not `seatCount`.
    return seat >= 0 && seat < std::ssize(kCalls) ? this->*kCalls[seat] : 0;
}

int GameData::GetCurrentLeadWinCount(int seat) const {
    return seat >= 0 && seat < std::ssize(kGains) ? this->*kGains[seat] : 0;
}

bool GameData::IsParticipantInSeatActive(int seat) const { return seat >= 0 && seat < seatCount; }

const Player& GameData::PlayerIn(int seat) const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const Player kNobody;
    return IsSeatEmpty(seat) ? kNobody : *players[seat];
}

std::int64_t GameData::GetParticipantChips(int seat) const { return PlayerIn(seat).chips; }

std::string GameData::GetParticipantCountry(int seat) const { return PlayerIn(seat).countryISO; }

std::string GameData::GetParticipantDisplayName(int seat) const {
    return PlayerIn(seat).displayName;
}

int GameData::GetParticipantDisplayImage(int seat) const { return PlayerIn(seat).displayImage; }

int GameData::GetPartnerSeat(int /*seat*/) const { throw NotImplementedError("GetPartnerSeat"); }

int GameData::GetRoundLength() const { throw NotImplementedError("GetRoundLength"); }

bool GameData::IsParticipantInSeatBot(int /*seat*/) const {
    throw NotImplementedError("IsParticipantInSeatBot");
}

int GameData::GetParticipantSeatWithId(const std::string& /*id*/) const {
    throw NotImplementedError("GetParticipantSeatWithId");
}

const core::IPlayer* GameData::GetParticipantWithId(const std::string& /*id*/) const {
    throw NotImplementedError("GetParticipantWithId");
}

CardPtr GameData::PeekParticipantCardWitRawValue(int rawValue, int seat) const {
    return PeekParticipantCardAt(IndexInHand(rawValue, seat), seat);
}

void GameData::RemoveParticipantCardWithRawValue(int rawValue, int seat) {
    // Removes every match, and leaves the hand as it was when there is none.
    std::erase_if(playerCards.at(seat),
                  [&](const CardPtr& card) { return card->rawValue == rawValue; });
}

CardList GameData::CloneParticipantCardsInSeat(int seat) const {
    CardList clones = playerCards.at(seat);
    // The list copy still points to the hand's own cards, so each pointer is replaced by one to a
    // clone.
    for (CardPtr& card : clones) card = card->Clone();
    return clones;
}

int GameData::CardsCountOfSuit(int seat, int suit) const {
    return HandOf(seat).Length(static_cast<Suit>(suit));
}

}  // namespace com::ravik::cardgames::calling
