#pragma once
// The root menu's front-end menu files of the demo: "Tarvos", the path node "Path" that shows one interface at a
// time, over the main menu "TarvosMenu" (a dark blue screen with the title, the version, a button per
// front-end page and one to leave; half a second after it shows, "InitEffect" 2 brings the pointer; the internet
// button shows the server filter panel "FilterMenu", tools/demo/DemoFilterPanel.h), and "LoadMenu",
// the loading screen (a dark green screen saying so). The pictures the root menu loads ahead come as flat pictures,
// with the pointer's "mouse_s2.tga".
namespace quor::vyne {
class System;
}

namespace quor::tal2::tool {

inline constexpr const char* kDemoRootMenu = "Tarvos";
inline constexpr const char* kDemoLoadMenu = "LoadMenu";

// The named parts in the System; false (with what the System printed) when one cannot be registered.
bool buildDemoFrontMenus(vyne::System& system);

}  // namespace quor::tal2::tool
