#pragma once
// How the HUD elements and the menu pages read and write the menu data they publish, and the text conversions
// between the game's narrow texts (Windows-1252 bytes) and the menus' wide ones, through the one shared table.
#include <string>

namespace quor::vyne {
class Data;
class StringData;
class System;
class WstringData;
}  // namespace quor::vyne

namespace quor::gw::menu {

// Gives the data the text and answers the text, which callers keep in their mirror; a null data is left
// unwritten.
std::string set(vyne::System& system, vyne::StringData* data, const std::string& text);
std::wstring set(vyne::System& system, vyne::WstringData* data, const std::wstring& text);
// The data's text, at most 255 characters; empty for a null data.
std::string get(vyne::System& system, vyne::Data* data);

// Every byte widened; this never fails.
std::wstring stringToWideString(const std::string& text);
// Empty when a character has no Windows-1252 byte.
std::string wideStringToString(const std::wstring& text);
// Widened, each underscore a blank: level and mod names whose words are joined by underscores.
std::wstring getWithoutUnderScoreAsWide(const std::string& text);

// The box the user sees when a menu data or function could not be made: "Error RegisterData", titled
// "Failed to register: <name> in <group>"; it returns once the user has closed it.
void registerError(const std::string& name, const std::string& group);

}  // namespace quor::gw::menu
