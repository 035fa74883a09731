#pragma once
// Writes a settings script in one go: the file is created or emptied (missing folders are made) and the
// text written. Files that hold passwords are readable and writable by their owner only.
#include <string>

namespace quor::gw {

enum class SettingsSecrecy { Plain, OwnerOnly };

// False, writing nothing, when the path does not confine or the file cannot be made.
bool writeSettingsFile(const std::string& path, const std::string& text, SettingsSecrecy secrecy);

}  // namespace quor::gw
