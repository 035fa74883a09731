/*
 * Keeps a port's pixels and fills them through 8 by 8 patterns; a line is a thin filled rectangle.
 * One global names the current port: a PortScope swaps it and puts it back, so scopes must end in
 * reverse order, and while it is null the screen's port stands in.
 */
#include "platform/mac/client/GdiPort.h"

#include "platform/host/Display.h"

#include <algorithm>

namespace {

GrafPort* gCurrentPort = nullptr;

}  // namespace

GrafPort::GrafPort(int width, int height) : mWidth(0), mHeight(0) { resize(width, height); }

void GrafPort::resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size keeps the drawn pixels, while a new one clears them to white. The logged
    // text runs stay either way.
    if (width == mWidth && height == mHeight && !mPixels.empty())
        return;
    mWidth = width;
    mHeight = height;
    mPixels.assign(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight), 0x00FFFFFFu);
}

std::uint32_t GrafPort::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return 0;
    return mPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)];
}

std::uint32_t GrafPort::packed(const RGBColor& colour) const {
    return static_cast<std::uint32_t>(colour.red >> 8) << 16 | static_cast<std::uint32_t>(colour.green >> 8) << 8 |
           static_cast<std::uint32_t>(colour.blue >> 8);
}

void GrafPort::fillRect(const MacRect& rect, const Pattern& pattern) {
    const int left = std::max<int>(rect.left, 0);
    const int top = std::max<int>(rect.top, 0);
    const int right = std::min<int>(rect.right, mWidth);
    const int bottom = std::min<int>(rect.bottom, mHeight);
    const std::uint32_t fore = packed(foreColor);
    const std::uint32_t back = packed(backColor);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // The pattern is anchored to the surface, not the rectangle, so neighbouring fills
            // join without a seam. A row of 0x88 sets columns 0 and 4 of every eight.
            const bool set = pattern.rows[y & 7] & (0x80 >> (x & 7));
            mPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)] =
                set ? fore : back;
        }
    }
}

void GrafPort::drawLine(int x0, int x1, int y) {
    // Clamping makes the values fit a short before the cast. For y -5 and a pen of 1, top and
    // bottom both become -1 and nothing is painted.
    const int clipped = std::clamp(y, -1, 32767);
    fillRect(MacRect{static_cast<short>(clipped), static_cast<short>(std::clamp(x0, -1, 32767)),
                 static_cast<short>(std::clamp(y + std::max<int>(penWidth, 1), -1, 32767)),
                 static_cast<short>(std::clamp(x1, -1, 32767))},
        penPattern);
}

GrafPort* GetPort() { return gCurrentPort ? gCurrentPort : GetTheScreenPort(); }

PortScope::PortScope(GrafPort* port) : mPrevious(gCurrentPort) { gCurrentPort = port; }

PortScope::~PortScope() { gCurrentPort = mPrevious; }

GrafPort* GetTheScreenPort() {
    // A static object, so the pointer stays valid across calls and size changes.
    static GrafPort screen(0, 0);
    // The screen's mode may have changed since the last call: the port keeps its place and takes the new size.
    const tarvos::host::ScreenRect bounds = tarvos::host::display().screenBounds(0);
    screen.resize(bounds.width(), bounds.height());
    return &screen;
}
