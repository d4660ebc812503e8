#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/window.h"

namespace platform {
namespace {

// SDL makes the frame buffer anew after any change of size, and a new one may well take the old
// one's address. Painting only the changes into it would leave the rest black.
TEST(Window, AFrameBufferMadeAnewIsNewEvenAtTheOldAddressAndSize) {
    Window window{{320, 180}, Window::Display::None, Drawing::Software};
    ASSERT_TRUE(window.Frame().first.pixels);
    EXPECT_FALSE(window.Frame().second);

    // The first window since SDL was started.
    SDL_Window* sdlWindow = SDL_GetWindowFromID(1);
    ASSERT_TRUE(sdlWindow);
    for (int change = 0; change < 3; ++change) {
        SDL_SetWindowSize(sdlWindow, 400, 200);
        SDL_SetWindowSize(sdlWindow, 320, 180);
        const auto [frame, isNew] = window.Frame();
        EXPECT_TRUE(isNew) << "after change " << change;
        EXPECT_EQ(frame.pixels, SDL_GetWindowSurface(sdlWindow)->pixels);
        EXPECT_FALSE(window.Frame().second);
    }
}

}  // namespace
}  // namespace platform
