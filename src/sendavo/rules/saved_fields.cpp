/*
 * Hands the record of a game to an archive, one field at a time and each under a name of its own.
 * The offline record passes on the fields it inherits and then adds the players. Nothing is
 * computed or checked here, although many of the values depend on one another:
 * GameDataOffline::Validate tests whether they fit together.
 */
#include "engine/storage/archive.h"
#include "sendavo/rules/game_data_offline.h"

namespace com::ravik::cardgames::sendavo {

// The string and the member are tied only by the line they share. Renaming the member leaves the
// string as it was, and a new member stays out of the archive until it gets a line here.
void AbstractGameData::Describe(engine::Archive& archive) {
    archive.Field("seatCount", seatCount);
    archive.Field("gameDataState", gameDataState);
    archive.Field("gameLength", gameLength);
    archive.Field("gameLevel", gameLevel);
    archive.Field("userSeatNo", userSeatNo);
    archive.Field("defensiveAIPlayer", defensiveAIPlayer);
    archive.Field("dealer", dealer);
    archive.Field("roundCount", roundCount);
    archive.Field("topDownScoreValue", topDownScoreValue);
    archive.Field("leftRightScoreValue", leftRightScoreValue);
    // Validate accepts a record only while both of these are 0.
    archive.Field("pot", pot);
    archive.Field("bet", bet);

    // The deck, the hands and the table share out the pack, and no card may be in two of them. The
    // deck first holds the cards still to be dealt and later those of finished tricks, which is
    // what playedCard is tested against.
    archive.Field("deck", deck);
    archive.Field("playerCards", playerCards);
    archive.Field("middleCards", middleCards);
    archive.Field("playedCard", playedCard);
    archive.Field("invalidDistributionType", invalidDistributionType);
    archive.Field("isPreDistributionInvalid", isPreDistributionInvalid);

    archive.Field("call1", call1);
    archive.Field("call2", call2);
    archive.Field("call3", call3);
    archive.Field("call4", call4);
    // One more than the number of passes: after three passes it is 4, and the auction is over.
    archive.Field("bidCompleteCount", bidCompleteCount);
    archive.Field("currentMaxBidValue", currentMaxBidValue);
    archive.Field("currentMaxBiddedPlayerNo", currentMaxBiddedPlayerNo);
    archive.Field("baseBiddingPlayer", baseBiddingPlayer);
    archive.Field("seatToAsk", seatToAsk);

    archive.Field("biddedPlayerNo", biddedPlayerNo);
    // Already includes bidExtraValue: a call of 20 with an extra of -1 makes this 19.
    archive.Field("bidValue", bidValue);
    archive.Field("bidExtraValue", bidExtraValue);
    archive.Field("pairHolder", pairHolder);
    archive.Field("scoreFactor", scoreFactor);
    archive.Field("doubleGivenPlayer", doubleGivenPlayer);
    archive.Field("redoubleGivenPlayer", redoubleGivenPlayer);
    // Open only during the first set of cards, once the trump has been chosen.
    archive.Field("openOffer", openOffer);
    archive.Field("isSingleHandPlaying", isSingleHandPlaying);
    archive.Field("singleHandPlayingPlayer", singleHandPlayingPlayer);
    archive.Field("singleHandGainer", singleHandGainer);

    archive.Field("trumpType", trumpType);
    archive.Field("is7thCardTrump", is7thCardTrump);
    // While face down, this is the very object that lies in the bidder's hand and in the bidder's
    // own card7thTrump. Validate compares the pointers, so an equal copy would be refused.
    archive.Field("card7thTrump", card7thTrump);
    archive.Field("isTrumpShowed", isTrumpShowed);
    archive.Field("isTrumpEnable", isTrumpEnable);
    archive.Field("trumpWasShowed", trumpWasShowed);
    archive.Field("isUserTrumpShowedNow", isUserTrumpShowedNow);
    archive.Field("possibleTrumpType", possibleTrumpType);
    archive.Field("possibleSubTrumpType", possibleSubTrumpType);

    archive.Field("firstPlayingPlayer", firstPlayingPlayer);
    archive.Field("nextPlayer", nextPlayer);
    archive.Field("trickCompleteCount", trickCompleteCount);
    archive.Field("playType", playType);
    archive.Field("leadPlayedValue", leadPlayedValue);
    archive.Field("trumpValue", trumpValue);
    archive.Field("downPlayedValue", downPlayedValue);
    archive.Field("rightPlayedValue", rightPlayedValue);
    archive.Field("topPlayedValue", topPlayedValue);
    archive.Field("leftPlayedValue", leftPlayedValue);
    archive.Field("downPlayedActiveValue", downPlayedActiveValue);
    archive.Field("rightPlayedActiveValue", rightPlayedActiveValue);
    archive.Field("topPlayedActiveValue", topPlayedActiveValue);
    archive.Field("leftPlayedActiveValue", leftPlayedActiveValue);

    archive.Field("trickRoundCount", trickRoundCount);
    archive.Field("gainer", gainer);
    archive.Field("currentLeadGainer", currentLeadGainer);
    // The two sides' points add up to the points of the cards marked in playedCard.
    archive.Field("topDownPoint", topDownPoint);
    archive.Field("leftRightPoint", leftRightPoint);
    archive.Field("diamondPlayTypeTime", diamondPlayTypeTime);
    archive.Field("clubPlayTypeTime", clubPlayTypeTime);
    archive.Field("heartPlayTypeTime", heartPlayTypeTime);
    archive.Field("spadePlayTypeTime", spadePlayTypeTime);
    archive.Field("isSkipOffered", isSkipOffered);
    archive.Field("isRoundScored", isRoundScored);

    archive.Field("selectedCard", selectedCard);
    archive.Field("suggestedCall", suggestedCall);
    archive.Field("firstBiddingPlayer", firstBiddingPlayer);
    archive.Field("gameState", gameState);
    archive.Field("receivedCallValueFromRightPlayer", receivedCallValueFromRightPlayer);
    archive.Field("receivedCardValueFromRightPlayer", receivedCardValueFromRightPlayer);
    archive.Field("receivedCallValueFromTopPlayer", receivedCallValueFromTopPlayer);
    archive.Field("receivedCardValueFromTopPlayer", receivedCardValueFromTopPlayer);
    archive.Field("receivedCallValueFromLeftPlayer", receivedCallValueFromLeftPlayer);
    archive.Field("receivedCardValueFromLeftPlayer", receivedCardValueFromLeftPlayer);
    archive.Field("downCurrentBiddedValue", downCurrentBiddedValue);
    archive.Field("rightCurrentBiddedValue", rightCurrentBiddedValue);
    archive.Field("topCurrentBiddedValue", topCurrentBiddedValue);
    archive.Field("leftCurrentBiddedValue", leftCurrentBiddedValue);
    archive.Field("isTrumpSettingComplete", isTrumpSettingComplete);
    archive.Field("isSecondRoundDistributed", isSecondRoundDistributed);
    archive.Field("isPreDristibutionInvalidFor7thCardTrump",
                  isPreDristibutionInvalidFor7thCardTrump);
}

void GameDataOffline::Describe(engine::Archive& archive) {
    AbstractGameData::Describe(archive);
    // Four entries, no two of them the same. The bidder's entry may share its 7th card with the
    // record above.
    archive.Field("players", players);
    archive.Field("activePlayerCount", activePlayerCount);
}

}  // namespace com::ravik::cardgames::sendavo
