#pragma once
// The game program on a copy of the demo root, driven through its menus by a script of keys and screenshots.
#include "tests/game/tarvos/GameDemoFixture.h"

#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

// The menu takes keys at its input rate, slower than headless frames: each key is held ten frames, after the
// pointer has come (half a second after the main menu shows).
inline std::string pressed(int frame, const std::string& key) {
    return std::to_string(frame) + " key-down " + key + "\n" + std::to_string(frame + 10) + " key-up " + key + "\n";
}

// A key pressed and released within one frame, as a fast tap or a remote desktop delivers it.
inline std::string tapped(int frame, const std::string& key) {
    return std::to_string(frame) + " key-down " + key + "\n" + std::to_string(frame) + " key-up " + key + "\n";
}

inline void expectColour(const Picture& picture, unsigned int x, unsigned int y, const quor::tal2::rend::Color32& expected,
    const char* what) {
    const quor::tal2::rend::Color32& seen = picture.at(x, y);
    EXPECT_TRUE(near(seen, expected, 3)) << what << ": " << int(seen.red) << ", " << int(seen.green) << ", "
                                         << int(seen.blue);
}

// The lines of text in the box [x0, x1) x [y0, y1): runs of pixel rows holding a marked pixel, apart from each
// other.
template <class Marked>
int textLines(const Picture& picture, unsigned int x0, unsigned int x1, unsigned int y0, unsigned int y1,
    Marked marked) {
    int lines = 0;
    bool inLine = false;
    for (unsigned int y = y0; y < y1; ++y) {
        bool text = false;
        for (unsigned int x = x0; x < x1 && !text; ++x)
            text = marked(picture.at(x, y));
        if (text && !inLine)
            ++lines;
        inLine = text;
    }
    return lines;
}

// The rightmost column of the box [x0, x1) x [y0, y1) holding a pixel that is not the backdrop's: where a line of
// text ends; 0 when nothing is drawn.
inline unsigned int lastDrawnColumn(const Picture& picture, unsigned int x0, unsigned int x1, unsigned int y0,
    unsigned int y1, const quor::tal2::rend::Color32& backdrop) {
    for (unsigned int x = x1; x-- > x0;)
        for (unsigned int y = y0; y < y1; ++y)
            if (!near(picture.at(x, y), backdrop, 8))
                return x;
    return 0;
}

// A rectangle of a frame's picture, in pixels from the top left corner.
struct PictureArea {
    unsigned int x, y, width, height;
};

// How many pixels of the area differ between two pictures.
inline int changedPixels(const Picture& before, const Picture& after, const PictureArea& area) {
    int count = 0;
    for (unsigned int y = area.y; y < area.y + area.height; ++y)
        for (unsigned int x = area.x; x < area.x + area.width; ++x)
            count += !near(before.at(x, y), after.at(x, y), 8);
    return count;
}

// Whether a pixel is light: the menus' words, on a backdrop, a grey button or an orange one.
inline bool lightPixel(const quor::tal2::rend::Color32& c) { return c.red > 200 && c.green > 200 && c.blue > 200; }

// How many pixels of the area are light; how many are light in one picture and not in the other (the words changed,
// whatever the button under them shows).
inline int lightPixels(const Picture& picture, const PictureArea& area) {
    int count = 0;
    for (unsigned int y = area.y; y < area.y + area.height; ++y)
        for (unsigned int x = area.x; x < area.x + area.width; ++x)
            count += lightPixel(picture.at(x, y));
    return count;
}
inline int changedWords(const Picture& before, const Picture& after, const PictureArea& area) {
    int count = 0;
    for (unsigned int y = area.y; y < area.y + area.height; ++y)
        for (unsigned int x = area.x; x < area.x + area.width; ++x)
            count += lightPixel(before.at(x, y)) != lightPixel(after.at(x, y));
    return count;
}

// How many pixels of the area differ from the backdrop.
inline int markedPixels(const Picture& picture, const PictureArea& area, const quor::tal2::rend::Color32& backdrop) {
    int count = 0;
    for (unsigned int y = area.y; y < area.y + area.height; ++y)
        for (unsigned int x = area.x; x < area.x + area.width; ++x)
            count += !near(picture.at(x, y), backdrop, 8);
    return count;
}

class GameMenuScript : public GameDemo {
protected:
    // The frames' pictures of a run of the script, by their names; the program's output lines are those given.
    std::map<std::string, Picture> play(const std::string& script, int frames, const std::vector<std::string>& shots,
        const std::string& launchText = {}, const std::vector<std::string>& lines = {},
        std::map<std::string, std::string> more = {}) {
        std::ofstream(root() / "pages.txt") << script;
        if (!launchText.empty())
            more["TARVOS_LAUNCH_CMDLINE"] = launchText;
        EXPECT_EQ(runGame({"--frames", std::to_string(frames), "--events", "pages.txt"}, more, work.path().string()), 0)
            << readFile(output());
        EXPECT_EQ(outputLines(readFile(output())), lines);
        std::map<std::string, Picture> pictures;
        for (const std::string& name : shots) {
            std::optional<Picture> read = readPicture(work.path() / name);
            EXPECT_TRUE(read) << name;
            if (read)
                pictures[name] = *read;
        }
        return pictures;
    }
};

}  // namespace tarvos::test
