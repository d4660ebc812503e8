/*
 * Releases SDL objects for Owned, with overload resolution choosing the function by pointer type.
 * A type without its own overload would convert to void* and reach SDL_free.
 */
#include "platform/owned.h"

#include <SDL_render.h>

namespace platform {

void SdlDeleter::operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlDeleter::operator()(void* memory) const { SDL_free(memory); }

}  // namespace platform
