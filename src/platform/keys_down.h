#pragma once

#include <SDL_scancode.h>
#include <SDL_stdinc.h>

#include <set>
#include <span>

namespace platform {

/// Of `keys`, those that are down now, as the window system has it. SDL knows only of keys that
/// were pressed while one of its windows had the keyboard, so a key held since before the window
/// appeared is down for the system and not for SDL. Knows Return, the keypad's Enter and Escape
/// on X11, and nothing elsewhere.
std::set<SDL_Scancode> KeysDown(Uint32 windowId, std::span<const SDL_Scancode> keys);

}  // namespace platform
