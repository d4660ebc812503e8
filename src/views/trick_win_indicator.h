#pragma once

#include <vector>

#include "engine/widgets/image.h"

/// A row of bulbs, one for each trick.
class TrickWinIndicator : public engine::Component {
public:
    static constexpr int NONE = 0;
    static constexpr int LOSE = 1;
    static constexpr int WIN = 2;

    void SetAllStates(int state);
    void SetIndicatorState(int trickNumber, int state);
    bool IsActive() const { return Object().IsActiveSelf(); }
    void SetActive(bool isActive) { Object().SetActive(isActive); }

    std::vector<engine::Handle<engine::Image>> lightBulbs;
    std::vector<engine::Sprite> bulbStateSprites;

private:
    void Start() override { SetAllStates(NONE); }
};

/// Shows one of three objects.
class LightBulb : public engine::Component {
public:
    static constexpr int NONE = 0;
    static constexpr int LOSE = 1;
    static constexpr int WIN = 2;

    /// An unknown state is kept, and changes nothing that is shown.
    void SetState(int newState);
    int GetSate() const { return state; }

    engine::Handle<engine::GameObject> noneObject;
    engine::Handle<engine::GameObject> winObject;
    engine::Handle<engine::GameObject> loseObject;
    engine::Sprite noneSprite;
    engine::Sprite winSprite;
    engine::Sprite loseSprite;

private:
    void Start() override { SetState(NONE); }

    int state = NONE;
};
