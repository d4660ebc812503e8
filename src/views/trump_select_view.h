#pragma once

#include "engine/widgets/selectable.h"
#include "ui/base_popup_view.h"

namespace com::ravik::cardgames::views {

/// The user's choice of trump. Every button but the joker closes it; its user binds what they mean.
class TrumpSelectView : public ui::BasePopupView {
public:
    engine::Handle<engine::Button> trumpDiamondsButton;
    engine::Handle<engine::Button> trumpClubsButton;
    engine::Handle<engine::Button> trumpHeartsButton;
    engine::Handle<engine::Button> trumpSpadesButton;
    engine::Handle<engine::Button> trump7thButton;
    /// Optional.
    engine::Handle<engine::Button> trumpJokerButton;

private:
    void Start() override;
};

}  // namespace com::ravik::cardgames::views
