#pragma once
// The switches that the standard mesh renderer and the mesh drawing write and the mesh shader passes read.
namespace quor::tal2::geom {

// The list being drawn: 0 opaque, 1 transparent, 2 all blocks (own field of view, silhouettes).
inline int g_drawMode = 0;
// Off while a mesh with alpha below 255 is drawn from the renderer's lists.
inline bool g_depthWriteEnable = true;
// On while a mesh with alpha below 255 is drawn: its opaque shaders blend too.
inline bool g_standardMeshBlend = false;
// On while a mesh darker than full intensity is drawn: no environment map.
inline bool g_disableEnvMap = false;
// On when the game's settings switch environment maps off (setEnvMap).
inline bool g_disableEnvMapByMenu = false;

// Environment maps on or off from the game's settings.
inline void setEnvMap(bool on) { g_disableEnvMapByMenu = !on; }

}  // namespace quor::tal2::geom
