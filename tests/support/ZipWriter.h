#pragma once
// Zip archives for tests, made by the standard zip tool (Debian package zip) from a folder.
#include <filesystem>
#include <string>

namespace tarvos::test {

// The bytes of a zip archive of everything below folder (names relative to it, directories included).
// options go to zip as they are ("-0" stores, "-9" deflates hardest); a non-empty comment is added as
// the archive's comment. Throws when the tool fails.
std::string zipFolder(const std::filesystem::path& folder, const std::string& options = "",
                      const std::string& comment = "");

}  // namespace tarvos::test
