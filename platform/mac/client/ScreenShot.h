#pragma once
// Screen shots: a picture of a port or of the current rendering, and numbered pictures on the user's Desktop
// ("<game> Picture <n>.tga"). The Desktop is TARVOS_DESKTOP_DIR, else the user's desktop folder
// (XDG_DESKTOP_DIR or its entry in "user-dirs.dirs"), else "$HOME/Desktop"; it is made when missing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GrafPort;

namespace PSL {

// 32-bit ARGB pixels, the top row first.
struct PicImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};

// The current rendering's pixels (width and height at most; 0: all), set while the game renders: it stands
// for the current OpenGL context. False when there is nothing to read.
using FrameReader = bool (*)(int width, int height, PicImage& picture);
// The picture as a file's bytes; false when it cannot be encoded.
using PictureEncoder = bool (*)(const PicImage& picture, std::string& bytes);
extern FrameReader gFrameReader;
extern PictureEncoder gPictureEncoder;

// A picture of the port (null: the current rendering, else the main window's port), width x height from its
// top left corner (0: the full size); null when there is nothing to picture.
std::unique_ptr<PicImage> ScreenShot(GrafPort* port, short width, short height);
// The picture saved as the next free number on the Desktop. No system sound: the shutter is silent. False with
// the reason in why on failure; no partial file is left.
bool ScreenShotToDisk(GrafPort* port, short width, short height, bool withSound, std::string* why = nullptr);
// The Desktop's path; empty when it cannot be found (or, with make, made).
std::string DesktopFolder(bool make);

}  // namespace PSL
