/*
 * Shows a state either by swapping a bulb's sprite from a list indexed by state, or by activating
 * one of three objects.
 */
#include "views/trick_win_indicator.h"

void TrickWinIndicator::SetAllStates(int state) {
    for (const auto& bulb : lightBulbs) {
        // Empty handles are skipped, so the row may have gaps.
        if (bulb) bulb->sprite = bulbStateSprites.at(state);
    }
}

void TrickWinIndicator::SetIndicatorState(int trickNumber, int state) {
    lightBulbs.at(trickNumber)->sprite = bulbStateSprites.at(state);
}

void LightBulb::SetState(int newState) {
    state = newState;
    if (state != NONE && state != LOSE && state != WIN) return;
    noneObject->SetActive(state == NONE);
    loseObject->SetActive(state == LOSE);
    winObject->SetActive(state == WIN);
}
