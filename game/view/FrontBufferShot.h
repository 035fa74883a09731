#pragma once
// The picture the player sees, written to a file: the renderer's device's front buffer as an uncompressed
// 32-bit TGA through the texture files' writer, opaque (the back buffer's alpha is no part of the picture).
#include "platform/mac/client/ScreenShot.h"

#include <string>

class IDirect3DDevice8;

namespace quor::gw {

// False, with the reason naming the file in why, when there is no Direct3D renderer, the device gives no
// front buffer or the file cannot be written.
bool writeFrontBufferTga(const std::string& path, std::string& why);
// The shell's screen shot slots (PSL::gFrameReader, PSL::gPictureEncoder): the renderer's front buffer, which
// stands for the back buffer between frames (false without a Direct3D renderer), and the picture as a TGA.
bool readFrontBufferPicture(int width, int height, PSL::PicImage& picture);
bool readFrontBufferPicture(IDirect3DDevice8& device, int width, int height, PSL::PicImage& picture);
bool encodeTgaPicture(const PSL::PicImage& picture, std::string& bytes);

}  // namespace quor::gw
