#pragma once

#include <string>

namespace engine {

inline bool IsUtf8Continuation(char byte) { return (byte & 0xc0) == 0x80; }

/// Drops one whole character, however many bytes it has.
inline void DropLastCharacter(std::string& text) {
    while (!text.empty() && IsUtf8Continuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace engine
