/*
 * Drives widgets on a canvas through a rig that taps, drags, types and steps frames, then checks
 * the recorded clicks, the widgets' values or the list of items drawn. Pointer events go through
 * the runtime, so cover, visibility and layout all take part in who gets them. Drawing also lays
 * the widgets out, and one test draws only for that. Screen positions count y downwards, while
 * offsets on the canvas count it upwards.
 */
#include <gmock/gmock.h>

#include "engine/draw/draw_list.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/particle_effect.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "fakes/rig.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = InputEvent::Type;

constexpr Vec2 kMiddle{960, 540};

/// On a window in which a canvas unit is a pixel.
class Widgets : public testing::Test {
protected:
    template <class T>
    T& Add(GameObject& parent, const std::string& name, Vec2 size, Vec2 offset = Vec2{0}) {
        return parent.AddChild(name, Placement::At(Vec2{0.5F}, offset, size)).AddComponent<T>();
    }
    // The handler belongs to the canvas, not to the button, and holds its own copy of the name,
    // which may not outlive this call.
    Button& AddButton(GameObject& parent, const std::string& name) {
        auto& button = Add<Button>(parent, name, {200, 100});
        button.onClick.Add(canvas, [this, name] { clicks.push_back(name); });
        return button;
    }
    // Draws the whole scene into a new list and keeps the items of one type, in the order in which
    // they were drawn.
    template <class Item>
    std::vector<Item> Drawn() {
        DrawList list;
        runtime.Draw(list);
        std::vector<Item> items;
        for (const auto& item : list.items) {
            if (const auto* match = std::get_if<Item>(&item)) items.push_back(*match);
        }
        return items;
    }

    fakes::Rig rig{{.screenSize = {1920, 1080}}};
    Runtime& runtime = rig.GetRuntime();
    GameObject& canvas = Canvas::Create(runtime.SceneRoot(), "canvas");
    std::vector<std::string> clicks;
};

TEST_F(Widgets, EveryClickHandlerRunsInOrderEvenWhenOneHidesTheButtonThrowsOrLoadsAScene) {
    runtime.RegisterScene("next", [](GameObject&) {});
    Button& button = AddButton(canvas, "first");
    // Hides its button, drops the handlers while they are being called, asks for a scene and
    // throws, yet the next handler must still run. RemoveAll therefore must not cut short a click
    // under way. Only "orphan" is left out, because its owner is destroyed before the tap.
    button.onClick.Add(button, [&] {
        button.Object().SetActive(false);
        button.onClick.RemoveAll();
        runtime.LoadScene("next");
        throw std::runtime_error("broken");
    });
    button.onClick.Add(button, [&] { clicks.push_back("last on " + button.Object().name); });
    GameObject& gone = canvas.AddChild("gone");
    button.onClick.Add(gone, [&] { clicks.emplace_back("orphan"); });
    gone.Destroy();

    rig.Tap("first");
    EXPECT_THAT(clicks, ElementsAre("first", "last on first"));
    EXPECT_EQ(runtime.SceneName(), "next");
}

TEST_F(Widgets, APressAndReleaseWithinOneFrameIsStillATap) {
    AddButton(canvas, "ok");
    runtime.Post({.type = Type::PointerDown, .position = kMiddle});
    runtime.Post({.type = Type::PointerUp, .position = kMiddle});
    // All three events wait for the first step. Began and Ended still come in frames of their own,
    // so code that looks at the touch once a frame misses neither.
    runtime.Post({.type = Type::PointerGone});
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < 3; ++frame) {
        rig.Step();
        if (const auto& touch = runtime.input.FirstTouch()) phases.push_back(touch->phase);
    }
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    EXPECT_THAT(clicks, ElementsAre("ok"));
}

TEST_F(Widgets, AButtonTakesNoClickWhenCoveredDisabledOrLeft) {
    GameObject& popup = canvas.AddChild("popup");
    auto& group = popup.AddComponent<CanvasGroup>();
    Button& button = AddButton(popup, "ok");
    auto& cover = Add<Image>(canvas, "cover", {400, 400});
    // Flips one setting, taps and flips it back, so that each tap is refused for a single reason.
    // With all of them as they were, the last tap goes through although cover lies on top.
    const auto tapWith = [&](bool& setting) {
        setting = !setting;
        rig.TapAt(kMiddle);
        setting = !setting;
    };
    tapWith(cover.catchesPointer);
    tapWith(button.interactable);
    tapWith(group.interactable);
    tapWith(group.blocksPointer);
    rig.Drag(kMiddle, kMiddle + Vec2{300, 0});
    rig.Drag(kMiddle + Vec2{300, 0}, kMiddle);
    EXPECT_THAT(clicks, IsEmpty());

    rig.TapAt(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("ok"));
}

TEST_F(Widgets, TheTapThatClosesAPopupIsOverUIToItsEndAndALabelBlocksNothing) {
    Button& button = AddButton(canvas, "close");
    button.onClick.Add(button, [&] { button.Object().SetActive(false); });
    Add<Text>(canvas, "label", {400, 400}).text = "Your turn";
    rig.Tap("close");
    // The button is already hidden by its own click here, but the touch that began on it still
    // counts as over the UI.
    EXPECT_TRUE(runtime.input.IsPointerOverUI());
    rig.TapAt(kMiddle);
    EXPECT_FALSE(runtime.input.IsPointerOverUI());
}

TEST_F(Widgets, AButtonLooksDifferentAtRestHoveredPressedAndDisabled) {
    Button& button = AddButton(canvas, "ok");
    button.Object().AddComponent<Image>(Sprite{}, Color{0.5F, 0.5F, 0.5F, 1});
    const auto color = [&] { return Drawn<DrawQuad>().at(0).color; };
    EXPECT_EQ(color().r, 0.5F);
    rig.Send(Type::PointerMove, kMiddle);
    EXPECT_GT(color().r, 0.5F);
    rig.Send(Type::PointerDown, kMiddle);
    EXPECT_LT(color().r, 0.5F);
    button.interactable = false;
    EXPECT_LT(color().a, 1);
}

TEST_F(Widgets, AHiddenOrClearObjectThatReadsAheadIsMadeAheadButNeitherDrawnNorPressed) {
    GameObject& badge = canvas.AddChild("badge", Placement::At(Vec2{0.5F}, {100, 0}, {300, 300}));
    badge.readsAheadWhileHidden = true;
    auto& fade = badge.AddComponent<CanvasGroup>();
    auto& face = Add<Image>(badge, "face", {200, 200});
    face.sprite = Sprite{"face"};
    Add<Text>(badge, "name", {200, 50}).text = "North";
    AddButton(badge, "button").Object().AddComponent<Image>(Sprite{"button"});
    Add<Image>(badge, "hidden within", {50, 50}).Object().SetActive(false);
    Add<Image>(badge, "after it", {20, 20}).sprite = Sprite{"after it"};
    Add<Image>(canvas, "hidden elsewhere", {50, 50}).Object().SetActive(false);
    Add<Image>(canvas, "shown after them", {20, 20}, {-500, 0}).sprite = Sprite{"beside"};

    DrawList shown;
    runtime.Draw(shown);
    badge.SetActive(false);
    DrawList hidden;
    runtime.Draw(hidden);
    rig.TapAt(kMiddle + Vec2{100, 0});

    // What follows a hidden object is drawn, and what follows one within it made ahead.
    ASSERT_EQ(shown.items.size(), 5U);
    EXPECT_THAT(hidden.items, ElementsAre(shown.items.back()));
    shown.items.pop_back();
    EXPECT_EQ(hidden.ahead, shown.items);
    EXPECT_THAT(clicks, IsEmpty());

    // As a pop-up is when it begins to open.
    badge.SetActive(true);
    fade.alpha = 0;
    DrawList clear;
    runtime.Draw(clear);
    EXPECT_THAT(clear.items, ElementsAre(hidden.items.back()));
    EXPECT_EQ(clear.ahead, shown.items);
    // As it is once it has closed.
    badge.SetActive(false);
    // This list still holds the items of the draw above, so the check also needs Draw to empty it
    // first.
    runtime.Draw(clear);
    EXPECT_THAT(clear.ahead, IsEmpty());
    fade.alpha = 1;

    badge.readsAheadWhileHidden = false;
    runtime.Draw(hidden);
    EXPECT_THAT(hidden.ahead, IsEmpty());
    badge.SetActive(true);
    rig.TapAt(kMiddle + Vec2{100, 0});
    EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(Widgets, TogglesFlipAloneAndAreAChoiceOfOneInAGroup) {
    const auto& alone = Add<Toggle>(canvas, "alone", {100, 100}, {0, 300});
    GameObject& group = canvas.AddChild("group");
    group.AddComponent<ToggleGroup>();
    const auto& one = Add<Toggle>(group, "one", {100, 100}, {-100, 0});
    const auto& two = Add<Toggle>(group, "two", {100, 100}, {100, 0});
    // Two taps turn "alone" on and off again. In the group, "two" takes over from "one", and a
    // second tap on "two" leaves it on.
    for (const char* name : {"alone", "alone", "one", "two", "two"}) rig.Tap(name);
    EXPECT_FALSE(alone.IsOn());
    EXPECT_FALSE(one.IsOn());
    EXPECT_TRUE(two.IsOn());
}

TEST_F(Widgets, ASliderFollowsADragInWholeStepsAndKeepsToItsRange) {
    auto& slider = Add<Slider>(canvas, "bid", {1200, 100});
    slider.wholeNumbers = true;
    slider.SetMaxValue(28);
    slider.SetMinValue(16);
    std::vector<float> values;
    slider.onValueChanged.Add(slider, [&](float value) { values.push_back(value); });
    // The slider is 1200 wide for 12 steps, so 100 a step from its left edge at 360. The press at
    // 550 gives 16 + 1.9, rounded to 18; the release far past the right end is held at 28.
    rig.Drag(kMiddle + Vec2{-410, 0}, kMiddle + Vec2{900, 300});
    // Setting 3 is held at the minimum, 16, and raising the minimum to 20 moves the value along;
    // both changes are reported.
    slider.SetValue(3);
    slider.SetMinValue(20);
    EXPECT_THAT(values, ElementsAre(18, 24, 28, 16, 20));
}

TEST_F(Widgets, TextWrapsAtWordsBreaksALongWordBetweenCharactersAndFitsItsHeight) {
    auto& text = Add<Text>(canvas, "text", {100, 0});  // Ten bytes to a line.
    text.fontSize = 20;
    text.lineSpacing = 1;
    text.overflow = Text::Overflow::Wrap;
    text.fitsHeight = true;
    // The long word breaks after aéééé, which is 9 bytes since é takes two; one more would make
    // 11. The empty line draws nothing but still counts in the height: 5 lines of 20 make 100.
    text.text = "take your time\n\naéééééé";
    std::vector<std::string> lines;
    for (const DrawText& line : Drawn<DrawText>()) lines.push_back(line.text);
    EXPECT_THAT(lines, ElementsAre("take your", "time", "aéééé", "éé"));
    EXPECT_EQ(text.Object().Size().y, 100);
}

TEST_F(Widgets, ASlicedImageKeepsItsCornersAndAFilledOneShowsItsShare) {
    auto& image = Add<Image>(canvas, "panel", {400, 200});
    image.sprite = Sprite{"disc"};
    image.corner = 30;
    const std::vector<DrawQuad> slices = Drawn<DrawQuad>();
    ASSERT_EQ(slices.size(), 9U);
    // The picture spans 760 to 1160 by 440 to 640, and the first slice is its top left corner, 30
    // on a side.
    EXPECT_NEAR(slices[0].corners[0].x, 760, 0.01);
    EXPECT_NEAR(slices[0].corners[2].y, 470, 0.01);

    image.fillAmount = 0.25F;
    // A quarter of 400 is 100, so the clip ends at 860. The radial share, a quarter of a turn,
    // ends in the middle of the right edge.
    EXPECT_NEAR(Drawn<DrawQuad>()[0].clip.max.x, 860, 0.01);
    image.fillMethod = Image::Fill::Radial;
    const Vec2 end = Drawn<DrawQuad>().back().corners[2];
    EXPECT_NEAR(end.x, 1160, 0.01);
    EXPECT_NEAR(end.y, 540, 0.01);
}

TEST_F(Widgets, AScrollViewClipsAndMovesByDragAndWheelAndADragIsNoClick) {
    auto& view = Add<ScrollRect>(canvas, "view", {200, 300});
    view.content = Add<VerticalLayout>(view.Object(), "rows", {200, 0}).Object();
    for (int row = 0; row < 10; ++row) AddButton(*view.content, std::to_string(row));
    Drawn<DrawQuad>();  // Lays the rows out.
    EXPECT_TRUE(rig.CanTap("2"));
    EXPECT_FALSE(rig.CanTap("3"));

    // Three rows of 100 fit the view. The drag moves them up by 200, so row 2 stays under the
    // pointer from press to release and still gets no click; row 3 then lies in the middle.
    rig.Drag(kMiddle + Vec2{0, 100}, kMiddle - Vec2{0, 100});
    rig.TapAt(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("3"));

    // Ten rows let the view scroll by 700 at most, but "newest" is in its lowest place only at
    // 800. So a view that the wheel took to its end must stay at the end when a row is added.
    runtime.Post({.type = Type::Wheel, .position = kMiddle, .wheel = {0, -50}});
    rig.Step();
    AddButton(*view.content, "newest");
    rig.TapAt(kMiddle + Vec2{0, 100});
    EXPECT_EQ(clicks.back(), "newest");
}

TEST_F(Widgets, AGlideAskedForLateInAFrameKeepsTheHostAwake) {
    auto& view = Add<ScrollRect>(canvas, "view", {200, 300});
    view.glideTime = 0.25F;
    // Runs during the step, so the glide it starts must make the next frame due at once.
    view.Invoke(0, [&] { view.SetVerticalPosition(0); });
    rig.Step();
    EXPECT_EQ(runtime.SecondsUntilDue(), 0);
}

TEST_F(Widgets, AnInputFieldTakesKeysOnlyAfterATapAndErasesWholeCharacters) {
    auto& field = Add<InputField>(canvas, "name", {400, 100});
    field.onSubmit.Add(field, [&] { clicks.push_back(field.GetText()); });
    rig.TypeText("lost");
    rig.Tap("name");
    // The last character is two bytes in UTF-8, and one Backspace must remove both.
    rig.TypeText("Zoë");
    rig.Send(Type::Backspace);
    rig.Send(Type::Enter);
    rig.TapAt({10, 10});
    rig.TypeText("lost");
    EXPECT_THAT(clicks, ElementsAre("Zo"));
    EXPECT_EQ(field.GetText(), "Zo");
}

TEST_F(Widgets, AnchorsFollowTheWindowsEdgesThroughAResize) {
    const GameObject& corner = canvas.AddChild("corner", Placement::At({1, 0}, {-100, 100}));
    runtime.Resize({960, 720});
    // The width stays 1920 units on 960 pixels, half a pixel a unit. The offset of 100 units is
    // then 50 pixels from the right and bottom edges: 910 and 670.
    EXPECT_EQ(canvas.Size(), (Vec2{1920, 1440}));
    EXPECT_NEAR(rig.ScreenPoint(corner).x, 910, 0.01);
    EXPECT_NEAR(rig.ScreenPoint(corner).y, 670, 0.01);
}

TEST_F(Widgets, ABurstOfParticlesEndsByItselfAndMakesNoneOfTheGamesDraws) {
    auto& effect = Add<ParticleEffect>(canvas, "confetti", Vec2{0});
    effect.Play();
    rig.Wait(0.5F);
    EXPECT_EQ(Drawn<DrawQuad>().size(), 90U);
    rig.Wait(2);
    EXPECT_FALSE(effect.IsPlaying());
    // Particles must not take numbers from the random source the game draws on, or playing an
    // effect would change what the game gets next.
    EXPECT_THAT(rig.outside.random.draws, IsEmpty());
}

}  // namespace
}  // namespace engine
