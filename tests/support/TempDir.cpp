/*
 * Creates a uniquely named folder, resolves relative names against it and deletes the whole tree
 * at the end. Writing goes through file, so parent folders exist by then; reading creates nothing.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarvos::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvos-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the path is taken only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    mPath = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error code overload reports a failed removal without throwing from the destructor.
    std::filesystem::remove_all(mPath, ec);
}

std::filesystem::path TempDir::file(std::string_view relative) const {
    std::filesystem::path p = mPath / std::filesystem::path(relative);
    std::filesystem::create_directories(p.parent_path());
    return p;
}

std::filesystem::path TempDir::write(std::string_view relative, std::string_view content) const {
    std::filesystem::path p = file(relative);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return p;
}

std::string TempDir::read(std::string_view relative) const {
    // A file that cannot be opened reads as empty text.
    std::ifstream in(mPath / std::filesystem::path(relative), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace tarvos::test
