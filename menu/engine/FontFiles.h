#pragma once
// Where menu fonts and their sheets lie: below a root folder ("font/", "Font/") in the game's language
// folder, or in the root itself.
#include "io/api/GamePath.h"

#include <optional>
#include <string>

namespace quor::tal2::menu {

// The game's current language (the name of its font folder); empty without a setup.
std::string languageStr();
// root + language + "/" + name; nothing without a language or for a path that does not confine.
std::optional<io::GamePath> languageFontPath(const std::string& root, const std::string& name);
std::optional<io::GamePath> plainFontPath(const std::string& root, const std::string& name);
bool fontFileExists(const std::optional<io::GamePath>& path);
// "Font/<language>/<name>" when it exists, else "Font/<name>" when that does; else nothing.
std::optional<io::GamePath> findFontFile(const std::string& name);
// The whole file through a menu input stream; empty when it does not open.
std::string readFontText(const std::optional<io::GamePath>& path);

}  // namespace quor::tal2::menu
