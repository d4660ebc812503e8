/*
 * Fills a participant's profile card and plays its opening. Show puts the card at its small scale
 * and the dim image at a clear colour, then starts two tweens: one grows the card, the other names
 * a message that OnMessage turns into the dim image's alpha. The setters write straight to the
 * widgets and keep no copy, so SetValueToDefault resets the card by overwriting them.
 */
#include "views/participant_profile_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "ui/view_util.h"

namespace {

constexpr float kDimAlpha = 100.0F / 255;
constexpr float kDimTime = 0.4F;
// Joins the tween in Show to OnMessage, which compares against the same constant.
constexpr const char* kUpdateColor = "UpdateColor";

// An empty flag gives "ZZ", which matches neither special case in SetCountryFlag and so gets the
// oblong frame. The name is lowered so that "NP" and "np" compare alike.
std::string CountryCode(engine::Sprite flag) {
    if (!flag) return "ZZ";
    std::string code{flag.Name()};
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char letter) { return std::tolower(letter); });
    return code;
}

}  // namespace

void ParticipantProfileView::Show() {
    // Both starting values are set before the tweens start, so a second Show grows and dims from
    // the beginning again.
    profileObject->localScale = minScale;
    Dim().color = transparentBlack;
    Object().SetActive(true);
    engine::named_tween::ScaleTo(*profileObject, profileObjectHash);
    engine::named_tween::ValueTo(
        Object(), {.from = 0.0F, .to = kDimAlpha, .time = kDimTime, .onUpdate = kUpdateColor});
}

void ParticipantProfileView::SetCountryFlag(engine::Sprite flag) {
    // Two flags are not oblong, and one of those is no rectangle at all.
    const std::string code = CountryCode(flag);
    const bool isSquare = code == "np" || code == "ch";
    engine::GameObject& frame = countryFagBorder->Object();
    frame.SetActive(true);
    frame.sizeDelta = isSquare ? countryFlagSquareSize : countryFlagRectSize;
    // Hides the border's own image through its alpha while its object stays active.
    countryFagBorder->color.a = code == "np" ? 0 : 1;
    countryFlag->sprite = flag;
}

void ParticipantProfileView::SetCurrentChips(std::int64_t chips) {
    currentChips->text = ViewUtil::FormatNumber(chips);
}

void ParticipantProfileView::SetHighestChips(std::int64_t chips) {
    engine::Log(fmt::format("set highest chips: {}", chips));
    highestChips->text = ViewUtil::FormatNumber(chips);
}

void ParticipantProfileView::SetWinCount(std::int64_t count) {
    winCount->text = ViewUtil::FormatNumber(count);
}

void ParticipantProfileView::SetPlayCount(std::int64_t count) {
    playedCount->text = ViewUtil::FormatNumber(count);
}

void ParticipantProfileView::SetValueToDefault() {
    profileImage->sprite = defaultProfileImage;
    for (const auto& label :
         {displayName, countryName, currentChips, highestChips, winCount, playedCount}) {
        label->text = defaultValue;
    }
    countryFlag->sprite = {};
    // SetCountryFlag switches the frame on again.
    countryFagBorder->Object().SetActive(false);
}

void ParticipantProfileView::OnMessage(std::string_view name, const engine::MessageValue& value) {
    if (name == kUpdateColor) UpdateColor(std::get<float>(value));
}

engine::Image& ParticipantProfileView::Dim() const {
    return *engine::Handle<engine::Image>{Object().GetComponent<engine::Image>()};
}
