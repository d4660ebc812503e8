// What the app is compared with: the least that SDL needs to show one frame, with its default
// renderer or, given --software, with its software renderer on the window's frame buffer.

#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
    const bool isSoftware = argc > 1 && std::strcmp(argv[1], "--software") == 0;
    if (isSoftware) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    // Shown last, which is quicker: the renderer makes the window anew.
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, isSoftware ? SDL_RENDERER_SOFTWARE : 0);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 100, 0, 255);
    SDL_RenderClear(renderer);
    SDL_ShowWindow(window);
    SDL_RenderPresent(renderer);

    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) continue;
    SDL_Quit();
}
