#pragma once
// Which graphics chip family the Direct3D 8 renderer's adapter is, for terrain and water to choose their
// shader paths.

namespace quor::tal2::rend {

// 1 to 4 for the ATI families the shader paths know; 0 for any other adapter, or without the Direct3D 8
// renderer and its device.
int getATIVersion();
// What getATIVersion asks: filled by the render module while it runs, null before (and in the server).
extern int (*atiVersionSource)();

}  // namespace quor::tal2::rend
