/*
 * Moves the four by-value strings into the level; its other fields keep their defaults until
 * LevelManager fills them.
 */
#include "game/menu/Level.h"

#include <utility>

namespace quor::gw::menu {

Level::Level(std::string name, std::string fileName, std::string directory, std::string thumbnail)
    : mName(std::move(name)), mFileName(std::move(fileName)), mDirectory(std::move(directory)),
      mThumbnail(std::move(thumbnail)) {}

}  // namespace quor::gw::menu
