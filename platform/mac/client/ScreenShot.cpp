/*
 * Takes pictures of a port or of the running game and saves them as numbered files.
 * ScreenShotToDisk pictures and encodes in memory first and only then looks for the folder and a
 * free name, so a failed picture or encoding touches no disk. The reader and the encoder are hooks
 * that other code sets: without a reader the main window's port is pictured, without an encoder
 * nothing can be saved.
 */
#include "platform/mac/client/ScreenShot.h"

#include "platform/mac/GameDisplay.h"
#include "platform/mac/PSL.h"
#include "platform/mac/client/GdiPort.h"
#include "platform/mac/client/Window.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

PSL::FrameReader PSL::gFrameReader = nullptr;
PSL::PictureEncoder PSL::gPictureEncoder = nullptr;

namespace {

constexpr int kLastNumber = 31999;

// The desktop entry of the user's folder list ("XDG_DESKTOP_DIR="$HOME/Desktop""); empty when missing.
std::string userDirsDesktop(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty variable counts as unset.
    const std::string folder = config && *config ? config : home + "/.config";
    std::ifstream file(folder + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DESKTOP_DIR=";
    while (std::getline(file, line)) {
        // Searching backwards from position 0 can match only at the line's start, so this is a
        // prefix test.
        if (line.rfind(key, 0) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With home "/home/u", the entry "$HOME/Schreibtisch" loses its first five characters and
        // becomes "/home/u/Schreibtisch".
        if (value.rfind("$HOME", 0) == 0)
            value = home + value.substr(5);
        // The first entry decides, even when it is unusable. A relative path is refused, as it
        // would depend on the current directory.
        return value.empty() || value.front() != '/' ? std::string() : value;
    }
    return {};
}

// One write may take only part of the bytes, so the loop goes on from done. An interrupted call is
// repeated; a write of 0 bytes counts as failure, or the loop might not end.
bool writeAll(int descriptor, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Returns false so that a caller can store the reason and leave in one statement.
bool fail(std::string* why, std::string text) {
    if (why)
        *why = std::move(text);
    return false;
}

}  // namespace

// The first source with a value wins. Without make the path is returned untested, so the folder
// need not exist.
std::string PSL::DesktopFolder(bool make) {
    std::string folder;
    const char* home = std::getenv("HOME");
    if (const char* chosen = std::getenv("TARVOS_DESKTOP_DIR"); chosen && *chosen)
        folder = chosen;
    else if (const char* xdg = std::getenv("XDG_DESKTOP_DIR"); xdg && *xdg)
        folder = xdg;
    else if (home && *home) {
        folder = userDirsDesktop(home);
        if (folder.empty())
            folder = std::string(home) + "/Desktop";
    }
    if (folder.empty() || !make)
        return folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // This check decides, not the error from the creation: a folder that was already there passes,
    // a plain file of that name gives an empty path.
    return std::filesystem::is_directory(folder, error) ? folder : std::string();
}

std::unique_ptr<PSL::PicImage> PSL::ScreenShot(GrafPort* port, short width, short height) {
    if (!port && gFrameReader) {
        // One zero replaces both sizes with the display's.
        if (width == 0 || height == 0) {
            GameDisplay::GameDisplayInfo info;
            GameDisplay::GetGameDisplayInfo(&info);
            width = info.width;
            height = info.height;
        }
        auto picture = std::make_unique<PicImage>();
        // A reader that fails or gives an empty picture is no error yet: the main window's port is
        // tried next.
        if (gFrameReader(width, height, *picture) && picture->width > 0 && picture->height > 0)
            return picture;
    }
    if (!port)
        if (HWND_Mac* main = HWND_Mac::GetMainHWND())
            port = main->port();
    if (!port || port->width() <= 0 || port->height() <= 0)
        return nullptr;
    auto picture = std::make_unique<PicImage>();
    // A request is cut to the port: 800 x 600 from a 640 x 480 port gives 640 x 480. If either
    // side is zero or negative, both take the port's size.
    picture->width = width > 0 && height > 0 ? std::min<int>(width, port->width()) : port->width();
    picture->height = width > 0 && height > 0 ? std::min<int>(height, port->height()) : port->height();
    picture->argb.resize(static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height));
    // The port's pixels are 0x00RRGGBB: the picture is opaque.
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x)
            picture->argb[static_cast<std::size_t>(y * picture->width + x)] = 0xFF000000u | port->pixel(x, y);
    return picture;
}

bool PSL::ScreenShotToDisk(GrafPort* port, short width, short height, bool, std::string* why) {
    const std::unique_ptr<PicImage> picture = ScreenShot(port, width, height);
    if (!picture)
        return fail(why, "no screen shot: there is nothing to picture");
    std::string bytes;
    if (!gPictureEncoder || !gPictureEncoder(*picture, bytes))
        return fail(why, "no screen shot: the picture cannot be encoded");
    const std::string folder = DesktopFolder(true);
    if (folder.empty())
        return fail(why, "no screen shot: there is no Desktop folder that can be made");
    for (int number = 1; number <= kLastNumber; ++number) {
        const std::string path = folder + "/" + mGameName + " Picture " + std::to_string(number) + ".tga";
        // O_EXCL makes the test for a free name and its creation one step, so an existing picture
        // is never overwritten. With pictures 1 and 3 present, the new one is 2.
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        // Any error but a taken name ends the search, as the next number would most likely meet it
        // too.
        if (descriptor < 0)
            return fail(why, path + ": the screen shot cannot be made: " + std::strerror(errno));
        // The close is checked as well, because some file systems report a failed write only then.
        const bool wrote = writeAll(descriptor, bytes);
        const bool closed = ::close(descriptor) == 0;
        if (wrote && closed)
            return true;
        ::unlink(path.c_str());
        return fail(why, path + ": the screen shot cannot be written");
    }
    return fail(why, folder + ": no screen shot, every picture name is taken");
}
