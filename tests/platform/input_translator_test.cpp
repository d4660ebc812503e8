/*
 * Feeds made-up SDL events to an InputTranslator and compares what comes out as one line of text.
 * Each call of Heard starts a new translator, so state such as a held button or a finger that is
 * down lasts through one list of events and never into the next. The tests cover which device may
 * act as the pointer, when the pointer is gone, and which keys repeat.
 */
#include "platform/input_translator.h"

#include <SDL_events.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    // The position is in window points, not pixels; a test expects it multiplied by the density, 2
    // here.
    return {.button = {.type = type, .which = which, .button = button, .x = x, .y = y}};
}
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    return {.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
}
SDL_Event Key(SDL_Keycode key, bool isRepeat) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = isRepeat, .keysym = {.sym = key}}};
}
SDL_Event OfWindow(Uint8 event) { return {.window = {.type = SDL_WINDOWEVENT, .event = event}}; }

/// What the engine hears, in a high-density window of 500 by 250 points.
std::string Heard(std::initializer_list<SDL_Event> events) {
    // Indexed by the number of the input's type, so the names must stay in the order of the
    // enumerators.
    constexpr const char* kNames[] = {"down", "move", "up",        "gone", "wheel",
                                      "back", "text", "backspace", "enter"};
    InputTranslator translator;
    // The size is in pixels: 500 by 250 points at density 2. A finger at (0.5, 0.5) is thus
    // expected at (500,250).
    translator.SetWindow({1000, 500}, 2);
    std::string heard;
    for (const SDL_Event& event : events) {
        // One event may yield several inputs or none, as when a finger's lift gives both an up and
        // a gone.
        for (const engine::InputEvent& input : translator.Translate(event)) {
            heard += fmt::format("{}{}", heard.empty() ? "" : " ", kNames[int(input.type)]);
            if (input.type <= engine::InputEvent::Type::PointerUp) {
                heard += fmt::format("({},{})", input.position.x, input.position.y);
            }
        }
    }
    return heard;
}

TEST(InputTranslator, OnlyTheLeftButtonIsATouchAndItComesInPixels) {
    EXPECT_EQ(Heard({Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT),
                     Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Mouse(SDL_MOUSEBUTTONUP, 30, 40)}),
              "down(20,40) up(60,80)");
}

TEST(InputTranslator, TheFirstFingerIsTheOnlyPointerUntilItLifts) {
    // The first press bears SDL_TOUCH_MOUSEID, SDL's mark for a mouse event made from a touch, and
    // must be dropped or the finger would press twice. Finger 8 and the real mouse come while
    // finger 7 is down and are ignored; the last mouse release has no accepted press to end, so it
    // adds no up.
    EXPECT_EQ(Heard({Mouse(SDL_MOUSEBUTTONDOWN, 250, 125, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                     Finger(SDL_FINGERDOWN, 7, 0.5F, 0.5F), Finger(SDL_FINGERDOWN, 8, 0, 0),
                     Mouse(SDL_MOUSEBUTTONDOWN, 1, 1), Finger(SDL_FINGERUP, 8, 0, 0),
                     Finger(SDL_FINGERMOTION, 7, 0.25F, 0.5F), Finger(SDL_FINGERUP, 7, 0.25F, 1),
                     Mouse(SDL_MOUSEBUTTONUP, 1, 1)}),
              "down(500,250) move(250,250) up(250,500) gone");
}

TEST(InputTranslator, ADragOutlastsLeavingTheWindowButNotLosingTheFocus) {
    const SDL_Event press = Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    const SDL_Event releaseOutside = Mouse(SDL_MOUSEBUTTONUP, -5, 1);
    EXPECT_EQ(Heard({OfWindow(SDL_WINDOWEVENT_LEAVE)}), "gone");
    // Leaving in mid-drag holds back the gone until the release, which may lie outside the window:
    // x of -5 points becomes -10 pixels.
    EXPECT_EQ(Heard({press, OfWindow(SDL_WINDOWEVENT_LEAVE), releaseOutside}),
              "down(2,2) up(-10,2) gone");
    // Losing the focus ends the drag with a gone and no up. The late release is then ignored, and
    // a new press counts again.
    EXPECT_EQ(Heard({press, OfWindow(SDL_WINDOWEVENT_FOCUS_LOST), releaseOutside, press}),
              "down(2,2) gone down(2,2)");
}

TEST(InputTranslator, AHeldEscapeGoesBackOnceWhileAHeldBackspaceRepeats) {
    EXPECT_EQ(Heard({Key(SDLK_ESCAPE, false), Key(SDLK_ESCAPE, true), Key(SDLK_BACKSPACE, false),
                     Key(SDLK_BACKSPACE, true), Key(SDLK_RETURN, false)}),
              "back backspace backspace enter");
}

}  // namespace
}  // namespace platform
