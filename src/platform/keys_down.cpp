/*
 * Asks the X server itself which of the given keys are down, through a libX11 loaded at run time
 * and the display connection that SDL holds. An unknown window, another window system or a
 * std::runtime_error from the library is no failure for the caller, who then gets the keys found
 * so far, if any.
 */
#include "platform/keys_down.h"

#include <SDL_syswm.h>
#include <X11/keysym.h>

#include <array>
#include <map>
#include <stdexcept>

#include "engine/base/log.h"
#include "platform/shared_library.h"

namespace platform {
namespace {

/// SDL has loaded it already.
struct X11Keyboard : SharedLibrary {
    X11Keyboard() : SharedLibrary("libX11.so.6") {}

    PLATFORM_IMPORT(XQueryKeymap);
    PLATFORM_IMPORT(XKeysymToKeycode);
};

const std::map<SDL_Scancode, KeySym> kSymbols{
    {SDL_SCANCODE_RETURN, XK_Return},
    {SDL_SCANCODE_KP_ENTER, XK_KP_Enter},
    {SDL_SCANCODE_ESCAPE, XK_Escape},
};

}  // namespace

std::set<SDL_Scancode> KeysDown(Uint32 windowId, std::span<const SDL_Scancode> keys) {
    std::set<SDL_Scancode> down;
    SDL_SysWMinfo system;
    // SDL fills the structure only for a caller that has stated its version.
    SDL_VERSION(&system.version);
    SDL_Window* const window = SDL_GetWindowFromID(windowId);
    if (!window || !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) {
        return down;
    }
    try {
        static const X11Keyboard x11;
        std::array<char, 32> map{};
        x11.XQueryKeymap(system.info.x11.display, map.data());
        for (const SDL_Scancode key : keys) {
            const auto symbol = kSymbols.find(key);
            if (symbol == kSymbols.end()) continue;
            const unsigned code = x11.XKeysymToKeycode(system.info.x11.display, symbol->second);
            // The map has one bit for each of 256 keycodes: code 36 is bit 4 of byte 4. Code 0
            // means that no key bears the symbol.
            if (code > 0 && code / 8 < map.size() && (map[code / 8] >> (code % 8) & 1) != 0) {
                down.insert(key);
            }
        }
    } catch (const std::runtime_error& error) {
        engine::LogDebug(error.what());
    }
    return down;
}

}  // namespace platform
