#pragma once
// The demo's main menu, made in a menu System and saved through it as the objects "Main" (the stack path node
// that shows one page at a time) and "MainPages/First" and ".../Second" (the pages), each a file of that name
// in the game root's "menu/" folder, where the engine's menu system reads its menu files.
//
// Both pages are a tabstop manager over rows; a button is a plain face grey (0.5, 0.5, 0.5, 1) that turns orange
// (1, 0.5, 0, 1) as it takes the focus, and runs its actions on Select and on Enter (button 18). The first
// page: a button that plays "Sound/PlayMenuOk", a button that plays it too and pushes the second page, a
// slider over "Settings/Volume" (0 to 10), an edit box over "Settings/Player" in the menu font and, not a
// tabstop, a bar that fills up to the volume out of "Settings/VolumeMaximum" (10): the picture "bar.tga" (white) in
// "Colours/VolumeBack" (0.3, 0.2, 0.1, 1), filled in "Colours/VolumeFill" (0.2, 0.8, 0.4, 1). The second
// page: a button that plays "Sound/PlayMenuCancel" and pops back, as Back does anywhere on the page, and a
// breadcrumb over a small navigate tree. The host may register the functions and data before it loads the
// menu; the files carry their own otherwise.
namespace quor::vyne {
class System;
}

namespace quor::tal2::tool {

inline constexpr const char* kDemoMainMenu = "Main";
inline constexpr const char* kDemoMenuPages = "MainPages";
// The game root's folder of menu files.
inline constexpr const char* kDemoMenuFolder = "menu/";
inline constexpr const char* kDemoMenuFont = "DemoSans.dif";
// The volume bar's picture, in the folder "menu/Texture/" where the engine's menu system finds pictures.
inline constexpr const char* kDemoBarPicture = "bar.tga";
// The button the menus' host sends for the game-input Enter.
inline constexpr int kEnterButton = 18;
// Each phase of a page's push or pop, in seconds.
inline constexpr float kDemoPageTime = 0.25f;

// Registers the menu's named parts in the System and makes the path node its first node; false (with what the
// System printed) when one cannot be registered.
bool buildDemoMainMenu(vyne::System& system);

}  // namespace quor::tal2::tool
