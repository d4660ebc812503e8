/*
 * Applies the rules that set playable cards, trick state and scores.
 */
#include "ostrane/rules/game_data.h"

namespace com::ravik::cardgames::ostrane {

void AbstractGameData::ResetValueForNewTrickRound() {
    GameData::ResetValueForNewTrickRound();
    // With `trump` at 0, `MustHeadTrick` holds again.
    play = trump = 0;
}

void AbstractGameData::MarkPlayableCards() {
    for (const calling::CardPtr& card : playerCards.at(userSeatNo)) {
        // `IsPlayable` reads `play1`, so it must be set first; afterwards it keeps the last card's
        // value.
        play1 = card->rawValue;
        card->isPlayable = IsPlayable();
    }
}

float AbstractGameData::GetScore(int seat) const {
    const int call = GetCurrentBid(seat);
    const int overtricks = GetCurrentLeadWinCount(seat) - call;
    // A call of 3 with 5 tricks adds 0.2 to `CallScore`; a missed call adds nothing.
    if (overtricks < 0 || call == kBonusCall) return CallScore(seat);
    return CallScore(seat) + static_cast<float>(overtricks) / 10;
}

bool AbstractGameData::IsCardPlayable(int cardIndex, int seat) const {
    const calling::CardPtr card = PeekParticipantCardAt(cardIndex, seat);
    return card && MayPlay(seat, card->rawValue);
}

void GameDataOffline::Describe(engine::Archive& archive) {
    DescribeWith<core::Card>(archive);
    archive.Field("deck", deck);
}

}  // namespace com::ravik::cardgames::ostrane
