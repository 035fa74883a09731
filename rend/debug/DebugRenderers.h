#pragma once
// The renderer's debug drawers as the world and the game reach them: the slot debugRenderers, the overlay
// maker makeOverlayTexture and the profiler's graph factories, filled while the render module runs.
namespace quor::tal2::rend {

// Fills (true) or empties (false) the slots.
void installDebugDrawers(bool on);

}  // namespace quor::tal2::rend
