#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"

/// The packaged pictures, by what they show.
namespace scenes::art {

using engine::Sprite;

/// White, to be tinted.
enum class Icon {
    Check,
    Close,
    Crown,
    Eye,
    Help,
    Hint,
    Home,
    Left,
    Menu,
    Minus,
    Music,
    Play,
    Plus,
    Right,
    Score,
    Settings,
    Share,
    Skip,
    Sound,
    Star,
    Vibration,
};

/// Numbered as the games number them.
enum class Suit { Diamonds, Clubs, Hearts, Spades };

Sprite IconSprite(Icon icon);
Sprite SuitIcon(Suit suit);

/// A card by its rank and the initial of its suit, such as "10H" or "QS".
Sprite CardFace(std::string_view card);
Sprite CardBack();
/// Covers the face of Sendavo's hidden 7th card.
Sprite SeventhCardOverlay();
/// The faces in the order of the game's raw values, and then the back.
std::vector<Sprite> SendavoCards();
/// The same for Vornel and Ostrane.
std::vector<Sprite> FullPackCards();
/// By trump type: the four suits, the 7th card, and no trump. They are the size of cards.
std::vector<Sprite> TrumpFaces();

std::vector<Sprite> Avatars();
Sprite DealerChip();
Sprite PairMark();
Sprite Felt();
Sprite TableOutline();
Sprite Switch(bool isOn);

// White shapes, to be tinted and sliced.

/// The disc that is crispest at that radius.
Sprite Disc(float radius);
Sprite ThinRing();
Sprite BoldRing();
/// Fades from the middle outwards. Tinted black, it is a shadow.
Sprite Glow();

}  // namespace scenes::art
