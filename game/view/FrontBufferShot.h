#pragma once
// The picture the player sees, written to a file: the renderer's device's front buffer as an uncompressed
// 32-bit TGA through the texture files' writer, opaque (the back buffer's alpha is no part of the picture).
#include <string>

namespace quor::gw {

// False, with the reason naming the file in why, when there is no Direct3D renderer, the device gives no
// front buffer or the file cannot be written.
bool writeFrontBufferTga(const std::string& path, std::string& why);

}  // namespace quor::gw
