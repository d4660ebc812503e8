// Preloaded into a program, this prints when its window is shown and when each frame has been
// presented, so that the program is measured as it ships.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

namespace {

void CallAndReport(const char* function, void* argument) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, function))(argument);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%s %.6f\n", function, now.count());
    std::fflush(stdout);
}

}  // namespace

extern "C" void SDL_ShowWindow(void* window) { CallAndReport("SDL_ShowWindow", window); }

extern "C" void SDL_RenderPresent(void* renderer) { CallAndReport("SDL_RenderPresent", renderer); }
