#pragma once
// Uncompressed 32-bit true-colour TGA files: the self-test's frame written top row first, and read back.
#include "tools/d3d8-selftest/SelfTestScene.h"

#include <optional>
#include <string>

namespace tarvos::selftest {

bool writeTga(const std::string& path, const Frame& frame);
// None, with the reason in why, for a file that is not an uncompressed 32-bit TGA or is cut short.
std::optional<Frame> readTga(const std::string& path, std::string& why);

}  // namespace tarvos::selftest
