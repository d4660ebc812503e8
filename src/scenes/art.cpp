/*
 * Turns icons, suits, cards and pieces of the table into sprites named by their paths under
 * "sprites". Each path is put together by `In` from a folder and a name, so the tables of names
 * here have to agree with the asset files. Enum values pick their names by position, and a pack
 * gets its faces from `CardFace`, which works out the number in a card's file name.
 */
#include "scenes/art.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace scenes::art {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view kIconNames[] = {
    "check", "close",    "crown", "eye",   "help",  "hint", "home",
    "left",  "menu",     "minus", "music", "play",  "plus", "right",
    "score", "settings", "share", "skip",  "sound", "star", "vibration"};
// Catches a missing or extra name, but not two that have changed places: the order has to follow
// `Icon`.
static_assert(std::size(kIconNames) == static_cast<std::size_t>(Icon::Vibration) + 1);

// `SuitIcon` picks from these by the value of `Suit`, so their order matters as well.
constexpr std::string_view kTrumpNames[] = {"diamonds", "clubs",   "hearts",
                                            "spades",   "seventh", "none"};
constexpr std::string_view kFullPackRanks[] = {"2", "3",  "4", "5", "6", "7", "8",
                                               "9", "10", "J", "Q", "K", "A"};
// The order of these suits, and of the ranks above, fixes the numbers in the file names.
constexpr std::string_view kFullPackSuits = "HCDS";
// This order only decides where a card comes in the pack. Its number is still that of the full
// pack: the first card, 7D, is 2 * 13 + 5 + 1 = 32.
constexpr std::string_view kSendavoRanks[] = {"7", "8", "Q", "K", "10", "A", "9", "J"};
constexpr std::string_view kSendavoSuits = "DCHS";
constexpr int kAvatarCount = 12;

Sprite In(std::string_view folder, std::string_view name) {
    return Sprite{fmt::format("sprites/{}/{}", folder, name)};
}

std::vector<Sprite> Pack(std::string_view suits, Names ranks) {
    std::vector<Sprite> sprites;
    for (const char suit : suits) {
        for (const auto rank : ranks) sprites.push_back(CardFace(fmt::format("{}{}", rank, suit)));
    }
    // The back comes after all the faces, so it is the last of 33 sprites for the short pack and
    // of 53 for the full one.
    sprites.push_back(CardBack());
    return sprites;
}

}  // namespace

Sprite IconSprite(Icon icon) { return In("icons", kIconNames[static_cast<int>(icon)]); }
Sprite SuitIcon(Suit suit) { return In("icons", kTrumpNames[static_cast<int>(suit)]); }

Sprite CardFace(std::string_view card) {
    const Names ranks = kFullPackRanks;
    // The last character is the suit and all before it the rank, which lets "10" have two. An
    // empty card matches no rank and throws before its last character is looked at.
    const auto rank = std::find(ranks.begin(), ranks.end(), card.substr(0, card.size() - 1));
    if (rank == ranks.end() || kFullPackSuits.find(card.back()) == std::string_view::npos) {
        throw std::invalid_argument(fmt::format("no such card: {}", card));
    }
    // Counts from 1, suit by suit: 10C is 1 * 13 + 8 + 1 = 22, so its name is "22_10C".
    const auto number =
        kFullPackSuits.find(card.back()) * ranks.size() + (rank - ranks.begin()) + 1;
    return In("cards/fronts/0", fmt::format("{:02}_{}", number, card));
}

Sprite CardBack() { return In("cards/backs", "0"); }
Sprite SeventhCardOverlay() { return In("cards", "seventh"); }
std::vector<Sprite> SendavoCards() { return Pack(kSendavoSuits, kSendavoRanks); }
std::vector<Sprite> FullPackCards() { return Pack(kFullPackSuits, kFullPackRanks); }

std::vector<Sprite> TrumpFaces() {
    std::vector<Sprite> faces;
    for (const auto name : kTrumpNames) faces.push_back(In("cards/trumps", name));
    return faces;
}

std::vector<Sprite> Avatars() {
    std::vector<Sprite> avatars(kAvatarCount);
    // Two digits each, from "00" to "11".
    for (int i = 0; i < kAvatarCount; ++i) avatars[i] = In("avatars", fmt::format("{:02}", i));
    return avatars;
}

Sprite DealerChip() { return In("table", "dealer"); }
Sprite PairMark() { return In("table", "pair"); }
Sprite Felt() { return In("table", "felt"); }
Sprite TableOutline() { return In("table", "outline"); }
Sprite Switch(bool isOn) { return In("widgets", isOn ? "switch_on" : "switch_off"); }

// A radius of exactly 34 already takes the large disc.
Sprite Disc(float radius) { return In("shapes", radius < 34 ? "disc_small" : "disc"); }
Sprite ThinRing() { return In("shapes", "ring"); }
Sprite BoldRing() { return In("shapes", "ring_bold"); }
Sprite Glow() { return In("shapes", "glow"); }

}  // namespace scenes::art
