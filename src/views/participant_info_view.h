#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "ui/text_label_view.h"
#include "ui/ui_animator.h"

/// A seat's badge. Its labels need not be its children.
class ParticipantInfoView : public engine::Component {
public:
    void SetDisplayName(const std::string& name) { playerName->text = name; }
    void SetProfilePicture(engine::Sprite picture) { playerImage->sprite = picture; }
    engine::Sprite GetProfilePicture() const { return playerImage->sprite; }
    void SetRectText(const std::string& text) { tlRoundRect->SetLabelText(text); }
    void SetActive(bool isActive) { Object().SetActive(isActive && !IsAlwaysInvisible); }
    bool IsActive() const { return Object().IsActiveSelf(); }

    void ShowDoubleCall() { ShowCall("Double"); }
    void ShowRedoubleCall() { ShowCall("Redouble"); }
    void HideDoubleRedoubleImmediate();

    void SetInfoForActiveParticipant(bool /*isActive*/) {}
    void Clear() {}

    engine::Handle<engine::Text> playerName;
    engine::Handle<engine::Image> playerImage;
    /// Tricks won over the call.
    engine::Handle<com::ravik::ui::TextLabelView> tlRoundRect;
    /// The bid.
    engine::Handle<com::ravik::ui::TextLabelView> tlCircle;
    /// Its object has a `UIAnimator`, which scales it up and then moves it up, or right if `isTop`.
    engine::Handle<com::ravik::ui::TextLabelView> tlDoubleRedouble;
    /// The mark of the trump's king and queen.
    engine::Handle<engine::Image> imgMarriage;
    int seatNumber = 0;
    bool IsAlwaysInvisible = false;
    bool isTop = false;

private:
    void ShowCall(const std::string& call);
    /// Found on first use, since a hidden badge never wakes.
    com::ravik::ui::UIAnimator& CallAnimator();

    engine::Handle<com::ravik::ui::UIAnimator> animDoubleRedouble;
};
