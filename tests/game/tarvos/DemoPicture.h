#pragma once
// The demo level's picture as the tests compare it, from the game's screenshot or from a capture of the screen:
// reduced to 100 x 75 pixels (each the median of the block it covers), its rows of sky and of ground near the
// checked-in reference's; the horizon and the frame-rate counter's graph between them are left out, and so are
// the columns of the fire's smoke.
#include "rend/api/Color32.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {

struct Picture {
    unsigned int width = 0, height = 0;
    std::vector<quor::tal2::rend::Color32> pixels;  // top row first
    const quor::tal2::rend::Color32& at(unsigned int x, unsigned int y) const {
        return pixels[std::size_t(y) * width + x];
    }
};

inline constexpr int kDemoTolerance = 8;
// Reduced rows [first, end) of the sky above the horizon (below the frame-rate counter's two lines) and of the
// ground below it; the horizon lies near row 39. Between them the counter's graph (rows 37 to 57), which
// changes from run to run, is left out with the crossing it is drawn over.
inline constexpr unsigned int kSkyRows[2] = {6, 37};
inline constexpr unsigned int kGroundRows[2] = {58, 75};
// The reduced columns [first, end) that the smoke of the crossing's fire may reach: its random puffs change from
// run to run, so they are left out of the comparison (the game's picture case probes the fire's blocks).
inline constexpr unsigned int kSmokeColumns[2] = {30, 46};

// A TGA file (true colour or colour-mapped) read by the texture files' own reader; none when it does not read.
std::optional<Picture> readPicture(const std::filesystem::path& path);
// The picture at 100 x 75 (an 800 x 600 one in blocks of 8 x 8): each channel's median over the block, so that a
// stray line a pixel wide leaves the block's colour alone.
Picture reduced(const Picture& full);
// The reference picture as the texture writer's callers write TGA files: 32-bit, top row first.
std::string tgaOf(const Picture& picture);
bool near(const quor::tal2::rend::Color32& a, const quor::tal2::rend::Color32& b, int tolerance);
// The mean colour of reduced rows [first, end).
quor::tal2::rend::Color32 meanOf(const Picture& small, unsigned int first, unsigned int end);

// How many of a region's reduced pixels are near the reference's.
struct RegionMatch {
    const char* name;
    unsigned int matching, all;
};
// The sky's and the ground's, of a reduced picture against the reference of the same size.
std::vector<RegionMatch> matchRegions(const Picture& small, const Picture& expected);
// The share of a region's pixels that must match.
inline constexpr double kShareThatMatches = 0.99;

}  // namespace tarvos::test
