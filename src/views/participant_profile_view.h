/*
 * Declares the profile card: widget handles and tunable settings that are public, and a private
 * path by which a tween's messages reach the dim image. Show and Hide switch the whole object,
 * while the setters change single widgets.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/tween/named.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

/// A participant's profile card, which grows out of the dimming `Image` of its own object.
class ParticipantProfileView : public engine::Component {
public:
    void Show();
    // Stops at deactivating the object: texts, flag and picture stay as they were for the next
    // Show.
    void Hide() { Object().SetActive(false); }
    void SetDisplayName(const std::string& name) { displayName->text = name; }
    void SetCountryName(const std::string& name) { countryName->text = name; }
    void SetCountryFlag(engine::Sprite flag);
    void SetCurrentChips(std::int64_t chips);
    void SetHighestChips(std::int64_t chips);
    void SetWinCount(std::int64_t count);
    void SetPlayCount(std::int64_t count);
    void SetValueToDefault();
    void DataLoaded() {}

    engine::Handle<engine::GameObject> profileObject;
    engine::Handle<engine::Image> profileImage;
    engine::Handle<engine::Image> countryFlag;
    /// Its object is the flag's frame.
    engine::Handle<engine::Image> countryFagBorder;
    engine::Handle<engine::Text> displayName;
    engine::Handle<engine::Text> countryName;
    engine::Handle<engine::Text> currentChips;
    engine::Handle<engine::Text> highestChips;
    engine::Handle<engine::Text> winCount;
    engine::Handle<engine::Text> playedCount;
    engine::Sprite defaultProfileImage;
    std::string defaultValue = "....";
    // Show starts from here. Width and height grow from 0.2 to the 1 in `profileObjectHash`, and z
    // is at 1 already.
    engine::Vec3 minScale{0.2F, 0.2F, 1};
    engine::named_tween::Options profileObjectHash{
        .name = "ui", .x = 1, .y = 1, .z = 1, .time = 0.5F, .isLocal = true};
    engine::Color transparentBlack = engine::kClear;
    // As high as the oblong size, so a change of flag alters the frame's width alone, 64 against
    // 100.
    engine::Vec2 countryFlagSquareSize{64, 64};
    engine::Vec2 countryFlagRectSize{100, 64};

private:
    void OnMessage(std::string_view name, const engine::MessageValue& value) override;

    engine::Image& Dim() const;
    // Changes the alpha alone and keeps the red, green and blue that Show took from
    // `transparentBlack`.
    void UpdateColor(float alpha) { Dim().color.a = alpha; }
};
