#pragma once
// The adapter rules of the Direct3D 8 renderer: the ATI family of an adapter identifier, and of the running
// renderer's adapter 0 (what rend/api/AdapterVersion.h's getATIVersion answers while the render module runs).
struct D3DADAPTER_IDENTIFIER8;

namespace quor::tal2::rend {

int getATIVersion(const D3DADAPTER_IDENTIFIER8& identifier);
// 0 without the Direct3D 8 renderer or its device.
int deviceATIVersion();

}  // namespace quor::tal2::rend
