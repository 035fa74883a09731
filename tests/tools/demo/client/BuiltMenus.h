#pragma once
// The build's demo menu files by their names below the root's menu folder, without the pictures in its "Texture/".
#include "menu/ByteStreams.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace tarvos::test {

inline std::map<std::string, quor::vyne::Bytes> builtMenus() {
    namespace fs = std::filesystem;
    std::map<std::string, quor::vyne::Bytes> files;
    const fs::path root = fs::path(TARVOS_DEMO_DATA) / "menu";
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && *fs::relative(entry.path(), root).begin() != "Texture") {
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), root).generic_string()] =
                quor::vyne::Bytes(std::istreambuf_iterator<char>(in), {});
        }
    return files;
}

}  // namespace tarvos::test
