#pragma once

namespace engine {

class Runtime;
struct DrawList;

/// Replaces the list with what the run shows now: backdrops, the world, and the widgets above it.
void DrawPicture(Runtime& runtime, DrawList& list);

}  // namespace engine
