#pragma once

#include "core/view_contracts.h"
#include "engine/widgets/particle_effect.h"
#include "views/participant_info_view.h"

namespace com::ravik::cardgames::views {

/// The anchor of one seat on the table.
class SeatView : public engine::Component, public core::ISeatView {
public:
    int GetSeatNumber() const override { return seatNumber; }
    void SetSeatNumber(int seat) { seatNumber = seat; }

    int seatNumber = 0;
    engine::Handle<ParticipantInfoView> viewParticipantInfo;
    engine::Handle<engine::ParticleEffect> winEffectParticle;
    /// Where the dealer chip lies when this seat deals.
    engine::Handle<engine::GameObject> rtDealerChip;
};

}  // namespace com::ravik::cardgames::views
