#pragma once

#include <memory>

#include "core/deck.h"
#include "engine/ports/files.h"
#include "sendavo/rules/card.h"

namespace com::ravik::cardgames::sendavo::core {

/// The 32-card pack. Its order carries over from one visit to the table to the next in a file.
class SendavoDeck : public cardgames::core::Deck<Card>, public Suits {
public:
    using enum Rank;

    explicit SendavoDeck(bool isEmpty = false);

    void Init() final;

    /// The deck in the file if that holds the whole pack, and else a fresh one.
    static std::shared_ptr<SendavoDeck> LoadOrFresh(const engine::Files& files);
    /// A failure is only logged: the deal does not depend on the file.
    void TrySave(engine::Files& files) const;

    void Validate() const;
};

}  // namespace com::ravik::cardgames::sendavo::core
