/*
 * Binds a closing action to five of the trump buttons when the popup starts; the joker button gets
 * none.
 */
#include "views/trump_select_view.h"

namespace com::ravik::cardgames::views {

void TrumpSelectView::Start() {
    for (const auto& button : {trumpDiamondsButton, trumpClubsButton, trumpHeartsButton,
                               trumpSpadesButton, trump7thButton}) {
        button->onClick.Add(*this, [this] { Close(); });
    }
}

}  // namespace com::ravik::cardgames::views
