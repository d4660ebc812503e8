/*
 * Keeps a pile of shared cards that can be dealt by position or by raw value, and saves or loads
 * it under `KEY`. Dealing removes a card and hands over its pointer, while peeking leaves it in
 * place. Lookups by value go through `IndexOf`, and those by position through `at`, which checks
 * the range.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/card.h"
#include "core/save_and_load.h"

namespace com::ravik::cardgames::core {

/// An ordered list of cards, dealt from its end. A position outside it throws `std::out_of_range`.
/// `T` is a described `ICard`, and may name its deck's file in a constant `kDeckKey`.
template <class T>
class Deck {
public:
    using CardPtr = std::shared_ptr<T>;

    static constexpr std::string_view kClassName = "com.ravik.cardgames.core.Deck";
    // The lambda runs at compile time, and its `requires` test lets a card type without `kDeckKey`
    // fall back to "deck".
    static constexpr std::string_view KEY = [] {
        if constexpr (requires { T::kDeckKey; }) return std::string_view(T::kDeckKey);
        return std::string_view("deck");
    }();

    /// A base's constructor cannot reach an override, so a game's deck calls its own `Init`.
    explicit Deck(bool isEmpty = true) {
        if (!isEmpty) Deck::Init();
    }
    // Declaring the virtual destructor would suppress the implicit moves, so all four are spelled
    // out. A copied deck has its own list but shares the card objects.
    Deck(const Deck&) = default;
    Deck(Deck&&) noexcept = default;
    Deck& operator=(const Deck&) = default;
    Deck& operator=(Deck&&) noexcept = default;
    virtual ~Deck() = default;

    /// A game's deck builds its full pack here, in raw-value order.
    virtual void Init() { allCards.clear(); }

    // The nominal size of a full pack, which stays the same as cards are dealt; `Count` tells how
    // many are here now.
    int Size() const { return SIZE_DECK; }
    int SuitSize() const { return SIZE_SUIT; }
    int RankSize() const { return SIZE_RANK; }
    int Count() const { return static_cast<int>(allCards.size()); }

    std::vector<CardPtr>& GetAllCards() { return allCards; }
    const std::vector<CardPtr>& GetAllCards() const { return allCards; }
    CardPtr& operator[](int index) { return allCards.at(index); }
    const CardPtr& operator[](int index) const { return allCards.at(index); }

    // `at` throws before anything is erased, so a bad index leaves the deck unchanged. Later cards
    // move down one position.
    CardPtr DealCard(int index) {
        CardPtr card = allCards.at(index);
        allCards.erase(allCards.begin() + index);
        return card;
    }
    // On an empty deck the index is -1, which `at` sees as a huge unsigned number and refuses.
    CardPtr DealLastCard() { return DealCard(Count() - 1); }

    void Add(CardPtr c) { allCards.push_back(std::move(c)); }
    void Add(std::vector<CardPtr> cards) {
        for (CardPtr& card : cards) Add(std::move(card));
    }

    void Save(engine::Files& files) const {
        com::ravik::util::SaveAndLoad::Save(files, std::string(KEY), *this);
    }
    static std::shared_ptr<Deck> Load(const engine::Files& files) {
        return com::ravik::util::SaveAndLoad::Load<Deck>(files, std::string(KEY));
    }

    void Describe(engine::Archive& archive) {
        archive.Field("SIZE_DECK", SIZE_DECK);
        archive.Field("SIZE_SUIT", SIZE_SUIT);
        archive.Field("SIZE_RANK", SIZE_RANK);
        archive.Field("allCards", allCards);
    }
    // A null card would be dereferenced by `IndexOf`, so a deck that holds one is refused.
    void Validate() const {
        if (std::find(allCards.begin(), allCards.end(), nullptr) != allCards.end()) {
            throw engine::FormatError("a card of the deck is missing");
        }
    }

    CardPtr DealFirstCard() { return DealCard(0); }
    CardPtr PeekCard(int index) const { return allCards.at(index); }
    bool HasCardWithRawValue(int value) const { return IndexOf(value) < Count(); }
    // An absent card gives null here, unlike a bad position, which throws.
    CardPtr DealCardWithRawValue(int value) {
        return HasCardWithRawValue(value) ? DealCard(IndexOf(value)) : nullptr;
    }
    CardPtr PeekCardWithRawValue(int value) const {
        return HasCardWithRawValue(value) ? PeekCard(IndexOf(value)) : nullptr;
    }

protected:
    int SIZE_DECK = 52;
    int SIZE_SUIT = 4;
    int SIZE_RANK = 13;
    std::vector<CardPtr> allCards;

private:
    // Returns `Count()` when no card matches, which is what `HasCardWithRawValue` tests for. If a
    // value occurs twice, the first one is found.
    int IndexOf(int rawValue) const {
        const auto hasValue = [&](const CardPtr& card) { return card->GetRawValue() == rawValue; };
        return std::find_if(allCards.begin(), allCards.end(), hasValue) - allCards.begin();
    }
};

}  // namespace com::ravik::cardgames::core
