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

TEST(Window, FirstFitsTheScreenWithItsFrameAtTheUsualSizeElseAtTheLargestOfItsShape) {
    struct Case {
        WindowSize room;
        WindowFrame frame;
        WindowSize fitted;
    };
    const Case cases[] = {
        // room        frame: top, left, bottom, right   fitted
        {{1920, 1080}, {}, {1280, 720}},
        {{1920, 1050}, {37, 0, 0, 0}, {1280, 720}},
        {{1280, 720}, {}, {1280, 720}},
        {{1366, 768}, {}, {1280, 720}},
        // A panel leaves 728 of 768, and the title bar takes 30 of them.
        {{1366, 728}, {30, 0, 0, 0}, {1240, 698}},
        {{1366, 728}, {20, 1, 5, 1}, {1249, 703}},
        {{1279, 720}, {}, {1279, 719}},
        {{1024, 600}, {}, {1024, 576}},
        {{1024, 600}, {20, 1, 5, 1}, {1022, 574}},
        {{800, 1000}, {}, {800, 450}},
        {{1024, 400}, {24, 2, 2, 2}, {664, 374}},
        // Never smaller than SDL lets it be.
        {{300, 150}, {}, kSmallestWindow},
        {{1024, 200}, {30, 0, 0, 0}, {320, 180}},
    };
    for (const Case& test : cases) {
        const WindowSize fitted = FittedSize({1280, 720}, test.room, test.frame);
        EXPECT_EQ(fitted, test.fitted)
            << test.room.width << " x " << test.room.height << " less " << test.frame.top << " "
            << test.frame.left << " " << test.frame.bottom << " " << test.frame.right << " gives "
            << fitted.width << " x " << fitted.height;
    }
}

// SDL's window of no display stands on a screen of its own size, with no frame.
TEST(Window, FitsTheScreenOnlyWhereItDoesNotAlready) {
    SDL_Rect screen{};
    const auto sizeAfterFitting = [&](WindowSize size) {
        Window window{size, Window::Display::None, Drawing::Software};
        EXPECT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
        window.FitScreen({1280, 720});
        WindowSize fitted;
        SDL_GetWindowSize(SDL_GetWindowFromID(1), &fitted.width, &fitted.height);
        return fitted;
    };
    const WindowSize usual = sizeAfterFitting({1280, 720});
    ASSERT_LT(screen.w, 1280) << "a screen on which the usual size does not fit";
    EXPECT_EQ(usual, FittedSize({1280, 720}, {screen.w, screen.h}, {}));
    // Such as a size that the window manager gave it.
    EXPECT_EQ(sizeAfterFitting({screen.w, screen.h}), (WindowSize{screen.w, screen.h}));
    EXPECT_EQ(sizeAfterFitting({400, 600}), (WindowSize{400, 600}));
}

}  // namespace
}  // namespace platform
