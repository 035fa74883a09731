// The display settings: comparing them, their defaults and preference keys, the displays and their modes.
#include "platform/mac/GameDisplay.h"

#include <cstdlib>
#include <iterator>
#include <set>

using tarvos::host::display;
using tarvos::host::DisplayMode;

namespace {

// Nothing here deletes the store, so it must stay alive while it is set. While this is null,
// GetPreferences gives the defaults alone and SetPreferences does nothing.
GameDisplay::PreferenceStore* gPreferences = nullptr;

// The keys in the record's field order.
constexpr const char* kKeys[] = {"GameDisplayMode", "GameDisplayID", "GameDisplayWidth", "GameDisplayHeight",
    "GameDisplayDepth", "GameDisplayFrequency", "GameDisplayWindowLocX", "GameDisplayWindowLocY", "GameDisplayFlags"};

// The record's fields as the preferences keep them (32-bit numbers), in the keys' order.
void toValues(const GameDisplay::GameDisplayInfo& info, long (&values)[9]) {
    // The unsigned fields pass through a signed 32-bit cast, so a value with its top bit set is
    // kept as a negative number: displayID 0xFFFFFFFF is stored as -1, and fromValues turns it
    // back.
    long all[9] = {static_cast<std::int32_t>(info.mode), static_cast<std::int32_t>(info.displayID), info.width,
        info.height, info.depth, info.frequency, info.windowX, info.windowY, static_cast<std::int32_t>(info.flags)};
    std::copy(std::begin(all), std::end(all), values);
}

// Takes the values in the order of kKeys and toValues; the three must change together. Width,
// height and depth are narrowed to 16 bits, so a stored width of 70000 comes back as 4464.
GameDisplay::GameDisplayInfo fromValues(const long (&v)[9]) {
    return {static_cast<std::uint32_t>(v[0]), static_cast<std::uint32_t>(v[1]), static_cast<std::int16_t>(v[2]),
        static_cast<std::int16_t>(v[3]), static_cast<std::int16_t>(v[4]), static_cast<std::int32_t>(v[5]),
        static_cast<std::int32_t>(v[6]), static_cast<std::int32_t>(v[7]), static_cast<std::uint32_t>(v[8])};
}

// The built-in list of the "any display" request.
constexpr GameDisplay::Res kStandardSizes[] = {{640, 480, 32}, {800, 600, 32}, {1024, 768, 32}, {1152, 768, 32},
    {1280, 854, 32}, {1280, 960, 32}, {1280, 1024, 32}, {1440, 900, 32}};

}  // namespace

void GameDisplay::SetPreferenceStore(PreferenceStore* store) { gPreferences = store; }

// Compares just the fields that matter in the shared mode: full screen ignores the window
// position, a window ignores the frequency, and two records of kModeNone are equal whatever else
// they hold. A null record or an unlisted mode is never equal, not even to itself.
bool GameDisplay::EqualGameDisplayInfo(const GameDisplayInfo* a, const GameDisplayInfo* b) {
    if (!a || !b || a->mode != b->mode)
        return false;
    bool common = a->displayID == b->displayID && a->width == b->width && a->height == b->height &&
                  a->depth == b->depth && a->flags == b->flags;
    switch (a->mode) {
    case kModeNone:
        return true;
    case kModeFullScreen:
        return common && a->frequency == b->frequency;
    case kModeWindow:
        return common && a->windowX == b->windowX && a->windowY == b->windowY;
    default:
        return false;
    }
}

// The frequency of 0 asks for no particular rate, which BestMode answers with the highest one of
// the size.
void GameDisplay::GetDefaults(GameDisplayInfo* info) {
    if (info)
        *info = {kModeFullScreen, 0, 800, 600, 32, 0, kLocUnset, kLocUnset, kFlagBlankOthers};
}

// Each key falls back on its own, so a store that holds only the width still yields a full record.
// The defaults are copied before out is written, so both may point to the same record.
void GameDisplay::GetPreferences(GameDisplayInfo* out, const GameDisplayInfo* defaults) {
    if (!out)
        return;
    GameDisplayInfo fallback;
    if (defaults)
        fallback = *defaults;
    else
        GetDefaults(&fallback);
    long values[9];
    toValues(fallback, values);
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        long stored = 0;
        if (gPreferences && gPreferences->read(kKeys[i], stored))
            values[i] = stored;
    }
    *out = fromValues(values);
}

void GameDisplay::SetPreferences(const GameDisplayInfo* info) {
    if (!info || !gPreferences)
        return;
    long values[9];
    toValues(*info, values);
    // All nine keys are written before the single flush.
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        gPreferences->write(kKeys[i], values[i]);
    gPreferences->flush();
}

unsigned long GameDisplay::GetDisplayID() { return mCurrent.displayID ? mCurrent.displayID : 1; }

// IDs count from 1, and 0 is accepted as "no particular display". With two screens 0, 1 and 2 are
// valid and 3 is not.
bool GameDisplay::ValidDisplayID(unsigned long id) {
    return id == 0 || id <= static_cast<unsigned long>(display().screenCount());
}

// Turns the 1-based ID into the host's 0-based screen: ID 2 is screen 1. An ID of 0 or one out of
// range falls back to screen 0, so callers need no check of their own.
int GameDisplayHost::ScreenOf(unsigned long displayID) {
    return GameDisplay::ValidDisplayID(displayID) && displayID > 0 ? static_cast<int>(displayID - 1) : 0;
}

// Looks first for the exact size and depth, where the wanted rate wins at once and otherwise the
// highest rate does. Only when no mode fits does it take the nearest one. The answer is empty only
// for a screen without modes.
std::optional<DisplayMode> GameDisplayHost::BestMode(int screen, int width, int height, int depth, long frequency) {
    std::vector<DisplayMode> modes = display().modes(screen);
    // The rate is 16.16 fixed point: 3932160 is 60 Hz. The fraction is dropped, and a result of 0
    // means any rate.
    int hz = static_cast<int>(frequency >> 16);
    // Points into the local list, so the mode is copied on return.
    const DisplayMode* best = nullptr;
    for (const DisplayMode& mode : modes) {
        if (mode.width != width || mode.height != height || mode.bitsPerPixel != depth)
            continue;
        if (hz != 0 && mode.refreshHz == hz)
            return mode;
        if (!best || mode.refreshHz > best->refreshHz)
            best = &mode;
    }
    if (best)
        return *best;
    // The nearest size, at the wanted depth where there is one.
    for (const DisplayMode& mode : modes) {
        // The penalty makes depth outweigh size. For 800x600 at 32 bits, 1024x768 at 32 bits is
        // 224 + 168 = 392 away, while 800x600 at 16 bits is 100000 away. On a tie the earlier mode
        // stays.
        auto distance = [&](const DisplayMode& m) {
            return std::abs(m.width - width) + std::abs(m.height - height) + (m.bitsPerPixel == depth ? 0 : 100000);
        };
        if (!best || distance(mode) < distance(*best))
            best = &mode;
    }
    return best ? std::optional<DisplayMode>(*best) : std::nullopt;
}

// Returns the number of sizes and, where out is given, stores them there; out must have room for
// them all, so a first call with null can tell the size needed. The set sorts the sizes and merges
// modes that differ only in refresh rate.
int GameDisplay::BuildResolutionList(unsigned long displayID, Res* out, ResFilter filter) {
    std::set<Res> sizes;
    // Where unsigned long has 64 bits, -1 and 0xFFFFFFFF are different numbers, so both forms of
    // the request are tested.
    if (displayID == static_cast<unsigned long>(-1) || displayID == 0xFFFFFFFFul) {
        for (const Res& res : kStandardSizes)
            if (!filter || filter(displayID, res.width, res.height, res.depth, 0))
                sizes.insert(res);
    } else {
        for (const DisplayMode& mode : display().modes(GameDisplayHost::ScreenOf(displayID)))
            if (mode.bitsPerPixel == 32 && (!filter || filter(displayID, mode.width, mode.height, 32, 0)))
                sizes.insert({mode.width, mode.height, 32});
    }
    if (out)
        std::copy(sizes.begin(), sizes.end(), out);
    return static_cast<int>(sizes.size());
}
