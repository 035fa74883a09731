#pragma once
// The server browser's filter panel of the demo's "Tarvos" menu, the interface "FilterMenu" on the root's path
// node: an edit box for each of the five filter texts, the list of installed mods whose rows pick a mod, and an
// apply and a back button, over the filter page's published data and functions ("Filter/...").
namespace quor::vyne {
class Function;
class NameNode;
class PathNode;
class System;
}  // namespace quor::vyne

namespace quor::tal2::tool {

inline constexpr const char* kDemoFilterMenu = "FilterMenu";

// The panel's nodes under the page (registered by the caller, so that the main menu can name it first): the
// sound plays on each press, back sets the path node to the page left and apply, with a page given, to it.
// False when a part could not be registered.
bool buildDemoFilterPanel(vyne::System& system, vyne::NameNode* page, vyne::PathNode* path, vyne::Function* sound,
    vyne::NameNode* back, vyne::NameNode* applied = nullptr);

}  // namespace quor::tal2::tool
