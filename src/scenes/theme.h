#pragma once

#include "engine/base/math.h"

/// The colours and sizes that all scenes share. Sizes are in canvas units.
namespace scenes::theme {

using engine::Color;
using engine::Vec2;

inline constexpr Color kFelt = Color::FromHex(0x14644c);
inline constexpr Color kDeepFelt = Color::FromHex(0x0a3b2e);
inline constexpr Color kPanel = Color::FromHex(0x0d2a24);
/// For what lies on the felt during play, and should not shout.
inline constexpr Color kPlate = kPanel.WithAlpha(0.8F);
/// A secondary control or a stripe, on a panel.
inline constexpr Color kRaised = Color::FromHex(0x29433d);
inline constexpr Color kStripe = Color::FromHex(0x193630);
inline constexpr Color kEdge = Color::FromHex(0xffffff, 0.16F);
inline constexpr Color kShadow = Color::FromHex(0x000000, 0.4F);
inline constexpr Color kDim = Color::FromHex(0x000000, 0.55F);
/// For the one main action.
inline constexpr Color kGold = Color::FromHex(0xf0bd55);
inline constexpr Color kPaper = Color::FromHex(0xfffdf7);
inline constexpr Color kRed = Color::FromHex(0xcc2936);
/// A red that can be read on a panel.
inline constexpr Color kLightRed = Color::FromHex(0xff8f87);
inline constexpr Color kInk = Color::FromHex(0x1b2230);
inline constexpr Color kQuiet = Color::FromHex(0xa9c7bc);

inline constexpr Vec2 kCanvasSize{1920, 1080};
inline constexpr float kUnitsPerWorldUnit = 150;

inline constexpr Vec2 kCardSize{216, 304};
/// A card's sprite is larger than the card, by the room for its shadow.
inline constexpr Vec2 kCardSpriteSize{232, 320};
inline constexpr Vec2 kAvatarSize{144, 144};
inline constexpr Vec2 kDealerChipSize{72, 72};
inline constexpr Vec2 kPairMarkSize{104, 84};

/// Nothing that can be tapped is smaller, either way.
inline constexpr float kTapSize = 96;
inline constexpr Vec2 kButtonSize{280, kTapSize};
inline constexpr float kPanelRadius = 40;
inline constexpr float kButtonRadius = 24;

/// No text is smaller.
inline constexpr float kSmallText = 30;
inline constexpr float kBodyText = 36;
inline constexpr float kButtonText = 40;
inline constexpr float kTitleText = 56;

}  // namespace scenes::theme
