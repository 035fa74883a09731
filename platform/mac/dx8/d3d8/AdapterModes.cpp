/*
 * Turns host screens into one-based display ids and lists the modes of a display. Full-screen
 * modes come from the host, windowed ones from the game's resolution list, and a mode's index
 * refers to whichever list it came from.
 */
#include "platform/mac/dx8/d3d8/AdapterModes.h"

#include "platform/mac/GameDisplay.h"

namespace dx8 {

using tarvos::host::display;

std::vector<unsigned long> adapterDisplays(unsigned long preferredDisplay) {
    const int screens = display().screenCount();
    // 0 means no preference. With two screens, 2 gives {2}, while 3 is out of range and gives {1,
    // 2}.
    if (preferredDisplay != 0 && preferredDisplay <= static_cast<unsigned long>(screens))
        return {preferredDisplay};
    // Display id n is host screen n - 1, and screen 0 is the main one.
    std::vector<unsigned long> ids;
    for (int screen = 0; screen < screens; ++screen)
        ids.push_back(static_cast<unsigned long>(screen) + 1);
    return ids;
}

std::vector<MacDisplayMode> displayModes(unsigned long displayId, bool fullScreen) {
    std::vector<MacDisplayMode> modes;
    const int screen = GameDisplayHost::ScreenOf(displayId);
    if (fullScreen) {
        std::vector<tarvos::host::DisplayMode> host = display().modes(screen);
        // The index counts skipped modes too: depths 32, 16, 32 give indexes 0 and 2. A refresh of
        // 60 is stored as 3932160.
        for (std::size_t i = 0; i < host.size(); ++i)
            if (host[i].bitsPerPixel == 32)
                modes.push_back({static_cast<std::uint32_t>(i), host[i].width, host[i].height,
                    static_cast<std::int32_t>(host[i].refreshHz) << 16, kMode32Bit});
        return modes;
    }
    const tarvos::host::ScreenRect bounds = display().screenBounds(screen);
    // The first call, without a buffer, only supplies the count; the second fills the list.
    std::vector<GameDisplay::Res> list(
        static_cast<std::size_t>(GameDisplay::BuildResolutionList(-1, nullptr, nullptr)));
    GameDisplay::BuildResolutionList(-1, list.data(), nullptr);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].width <= bounds.width() && list[i].height <= bounds.height())
            modes.push_back({static_cast<std::uint32_t>(i), list[i].width, list[i].height, 0,
                list[i].depth == 16 ? kMode16Bit : kMode32Bit});
    return modes;
}

}  // namespace dx8
