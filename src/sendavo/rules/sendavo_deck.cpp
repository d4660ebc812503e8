/*
 * Builds the pack, keeps its order in a file between visits and checks a deck that was read back.
 * Loading ends with a usable deck whether the file is missing, damaged or incomplete, and saving
 * lets a storage error pass, so that a deal can go ahead either way.
 */
#include "sendavo/rules/sendavo_deck.h"

#include <fmt/core.h>

#include <bitset>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/require.h"

namespace com::ravik::cardgames::sendavo::core {

// The sizes are set before Init, which relies on Size(). Init is final, so the call from the
// constructor runs the version below.
SendavoDeck::SendavoDeck(bool isEmpty) {
    SIZE_DECK = kPackSize;
    SIZE_SUIT = kSuitCount;
    SIZE_RANK = kRankCount;
    if (!isEmpty) Init();
}

// Gives raw values 1 to 32 once each, in rising order. The cards are new objects, so pointers kept
// from before no longer belong to the deck.
void SendavoDeck::Init() {
    allCards.clear();
    for (int value = 1; value <= Size(); ++value) Add(std::make_shared<Card>(value));
}

std::shared_ptr<SendavoDeck> SendavoDeck::LoadOrFresh(const engine::Files& files) {
    // A missing or damaged file only means that the old order is forgotten.
    const auto replace = [](std::string_view why) {
        engine::LogWarning(
            fmt::format("{} is damaged and is replaced by a new deck: {}", KEY, why));
        return std::make_shared<SendavoDeck>();
    };
    try {
        auto saved = ravik::util::SaveAndLoad::Load<SendavoDeck>(files, std::string{KEY});
        if (!saved) return replace("it holds no deck");
        // Validate lets a partial pack pass, so the full count is tested here.
        if (saved->Count() != kPackSize) {
            return replace(fmt::format("it holds {} cards, not {}", saved->Count(), kPackSize));
        }
        // The mark belongs to a round that is gone. Left set, it would make CheckSeventhCard
        // refuse the next record.
        for (const CardPtr& card : saved->allCards) card->is7thCard = false;
        return saved;
    } catch (const engine::FileNotFoundError&) {
        return std::make_shared<SendavoDeck>();
    } catch (const std::runtime_error& error) {
        return replace(error.what());
    }
}

void SendavoDeck::TrySave(engine::Files& files) const {
    try {
        Save(files);
    } catch (const engine::NotSavedError&) {
        // The files port has said so once, and would say nothing new.
    } catch (const engine::IoError& error) {
        engine::LogWarning(std::string{"Unable to save the deck: "} + error.what());
    }
}

void SendavoDeck::Validate() const {
    Deck::Validate();
    engine::Require(SIZE_DECK == kPackSize && SIZE_SUIT == kSuitCount && SIZE_RANK == kRankCount,
                    "the deck belongs to another game");
    std::bitset<kPackSize + 1> seen;
    for (const CardPtr& card : allCards) {
        // Comes before the lookup, because the bitset's operator[] does not check its index.
        card->Validate();
        engine::Require(!seen[card->rawValue], "the deck holds a card twice");
        seen.set(card->rawValue);
    }
}

}  // namespace com::ravik::cardgames::sendavo::core
