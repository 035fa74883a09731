#pragma once
// The menu system puts its picture folder in front of every picture name it is given, so a picture that lies
// among the game's own files is named by its path with "../../" before it.
#include <string>

namespace quor::gw::menu {

inline std::string menuPictureName(const std::string& gamePath) { return "../../" + gamePath; }

}  // namespace quor::gw::menu
