// The Direct3D 8 renderer's video modes: the adapter's list and the entry a start takes. A start that asks for a
// mode the display lacks takes the nearest full-screen mode, or a window of the asked size that the list gains.
#include "core/Debug.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/D3D8Constants.h"
#include "rend/dx8/DX8AdapterRules.h"
#include "rend/dx8/PCDX8Renderer.h"

#include <cstdlib>
#include <memory>

namespace quor::tal2::rend {

namespace {

// The smallest full-screen mode a start falls back to: the game's layouts need no less.
constexpr unsigned int kSmallestWidth = 640, kSmallestHeight = 480;
// A mode of another depth is farther than any size.
constexpr unsigned long kOtherDepth = 1ul << 20;

Debug modesLog() { return Debug(DebugType::Log, "PCDX8RendererInit"); }

unsigned long distance(const VIDEOMODE& a, const VIDEOMODE& b) {
    return unsigned(std::abs(int(a.width) - int(b.width))) + unsigned(std::abs(int(a.height) - int(b.height))) +
           (a.bitDepth == b.bitDepth ? 0 : kOtherDepth);
}

}  // namespace

bool PCDX8Renderer::enumerateStoreDisplayModes() {
    UINT count = mDirect3D ? mDirect3D->GetAdapterModeCount(0) : 0;
    // An adapter the device does not have answers the failure code as its count: that is no list, not
    // billions of entries.
    if (count >= static_cast<UINT>(D3DERR_INVALIDCALL))
        count = 0;
    // One place more for the window a start may add.
    mVideoModes = std::make_unique<VIDEOMODE[]>(count + 1);
    int kept = 0;
    for (UINT k = 0; k < count; ++k) {
        D3DDISPLAYMODE mode{};
        if (mDirect3D->EnumAdapterModes(0, k, &mode) != D3D_OK)
            continue;
        VIDEOMODE& entry = mVideoModes[std::size_t(kept)];
        entry = VIDEOMODE{mode.Width, mode.Height, getBitSize(mode.Format), mode.RefreshRate, 0};
        if (entry.bitDepth != 0)
            ++kept;
    }
    mNumVideoModes = kept;
    mVideoModeSpace = int(count) + 1;
    return kept > 0;
}

int PCDX8Renderer::findVideoModeIndex(const VIDEOMODE& mode) {
    for (int i = 0; i < mNumVideoModes && mVideoModes; ++i) {
        VIDEOMODE& entry = mVideoModes[std::size_t(i)];
        if (entry.width == mode.width && entry.height == mode.height && entry.bitDepth == mode.bitDepth &&
            (mode.refreshRate == 0 || entry.refreshRate == mode.refreshRate)) {
            entry.windowed = mode.windowed;
            return i;
        }
    }
    return -1;
}

int PCDX8Renderer::startVideoModeIndex(const VIDEOMODE& mode) {
    const int listed = findVideoModeIndex(mode);
    if (listed >= 0)
        return listed;
    if (!mode.windowed) {
        const int nearest = nearestVideoModeIndex(mode);
        if (nearest >= 0) {
            VIDEOMODE& entry = mVideoModes[std::size_t(nearest)];
            entry.windowed = 0;
            Debug record = modesLog();
            record << "No " << mode.width << " x " << mode.height;
            if (mode.refreshRate != 0)
                record << " at " << mode.refreshRate << " Hz";
            record << " full-screen mode: full screen at " << entry.width << " x " << entry.height;
            return nearest;
        }
    }
    const int window = windowVideoModeIndex(mode);
    if (window >= 0 && !mode.windowed)
        modesLog() << "No full-screen mode of at least " << kSmallestWidth << " x " << kSmallestHeight
                   << ": starting in a " << mode.width << " x " << mode.height << " window";
    return window;
}

int PCDX8Renderer::nearestVideoModeIndex(const VIDEOMODE& mode) const {
    int nearest = -1;
    for (int i = 0; i < mNumVideoModes && mVideoModes; ++i) {
        const VIDEOMODE& entry = mVideoModes[std::size_t(i)];
        if (entry.width < kSmallestWidth || entry.height < kSmallestHeight)
            continue;
        if (nearest < 0 || distance(entry, mode) < distance(mVideoModes[std::size_t(nearest)], mode))
            nearest = i;
    }
    return nearest;
}

int PCDX8Renderer::windowVideoModeIndex(const VIDEOMODE& mode) {
    D3DDISPLAYMODE desktop{};
    if (mDirect3D && mDirect3D->GetAdapterDisplayMode(0, &desktop) == D3D_OK &&
        (mode.width > desktop.Width || mode.height > desktop.Height)) {
        debugError() << "No display mode for " << mode.width << " x " << mode.height << ": the screen is "
                     << desktop.Width << " x " << desktop.Height << ", too small for a window of that size, and has "
                     << "no full-screen mode of at least " << kSmallestWidth << " x " << kSmallestHeight
                     << ". Use a larger screen or a smaller mode (game.setGameDisplayMode in the profile's Video.con)";
        return -1;
    }
    VIDEOMODE window{mode.width, mode.height, mode.bitDepth == 16 ? 16u : 32u, 0, 1};
    if (const int listed = findVideoModeIndex(window); listed >= 0)
        return listed;
    if (!mVideoModes || mNumVideoModes >= mVideoModeSpace)
        return -1;
    mVideoModes[std::size_t(mNumVideoModes)] = window;
    return mNumVideoModes++;
}

}  // namespace quor::tal2::rend
