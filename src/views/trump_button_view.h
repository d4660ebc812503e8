#pragma once

#include <vector>

#include "engine/scene/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/text.h"

/// The hidden trump, on an object with a `Button`. It only sets its animator's flags; the scene
/// turns them into cover, reveal and peek, and clears "isPeeking" when a peek is over.
class TrumpButtonView : public engine::Component {
public:
    static constexpr const char* keyIsRevealed = "isRevealed";
    static constexpr const char* keyIsAnimated = "isAnimated";
    static constexpr const char* keyIsTrumpCover = "isTrumpCover";
    static constexpr const char* keyIsPeeking = "isPeeking";

    void SetType(int type);
    void ShowCover();
    void ShowTrump(int type);
    void ShowTrumpImmediate(int type);
    void DisablePeeking();
    void ShowPeekButton(bool isShown) { btnPeek->Object().SetActive(isShown); }
    /// The scene binds the peek button to this.
    void Peek() { animator->SetBool(keyIsPeeking, true); }
    void AddOnclickListener(engine::Owner owner, engine::Action action);
    void SetVisible(bool flag);

    engine::Sprite spriteCover;
    /// By trump type; the last one stands for the negative types.
    std::vector<engine::Sprite> spriteTrumpTypes;
    /// Found when it wakes, so the object is active when its scene loads.
    engine::Handle<engine::Button> btnTrump;
    engine::Handle<engine::Image> imgFace;
    engine::Handle<engine::Image> imgBack;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Text> txtTitle;
    bool isPeekable = false;
    engine::Handle<engine::Button> btnPeek;

private:
    void Awake() override;

    void Reveal(int type, bool isAnimated);
};
