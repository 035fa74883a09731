#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it when the
// fixture goes out of scope. Tests build their content (archives, scripts, meshes) inside it.
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvos::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    // The file's path below the folder; missing parent folders are created.
    std::filesystem::path file(std::string_view relative) const;
    // Writes text (or bytes) to a file below the folder and returns its path.
    std::filesystem::path write(std::string_view relative, std::string_view content) const;
    std::string read(std::string_view relative) const;

private:
    std::filesystem::path mPath;
};

}  // namespace tarvos::test
