// Preloaded into a program, this prints when its window is shown and when each frame has been
// presented, by SDL's renderer or from the window's frame buffer, so that the program is measured
// as it ships.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

namespace {

void Report(const char* what) {
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %.6f\n", what, now.count());
    std::fflush(stdout);
}

template <typename Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_ShowWindow(void* window) {
    Real<void(void*)>("SDL_ShowWindow")(window);
    Report("shown");
}

extern "C" void SDL_RenderPresent(void* renderer) {
    Real<void(void*)>("SDL_RenderPresent")(renderer);
    Report("presented");
}

extern "C" int SDL_UpdateWindowSurface(void* window) {
    const int result = Real<int(void*)>("SDL_UpdateWindowSurface")(window);
    Report("presented");
    return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    const int result =
        Real<int(void*, const void*, int)>("SDL_UpdateWindowSurfaceRects")(window, rects, count);
    Report("presented");
    return result;
}
