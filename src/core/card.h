#pragma once

/// A card as the deck, the views and the screens see it.
class ICard {
public:
    virtual ~ICard() = default;

    /// The card's number in its game's pack, from 1.
    virtual int GetRawValue() const = 0;
    virtual int GetRank() const = 0;
    /// Diamonds 0, clubs 1, hearts 2, spades 3.
    virtual int GetSuit() const = 0;
};
