/*
 * Opens a packed archive and reads the files it lists into a map of strings.
 */
#include "tests/support/ArchivedFiles.h"

#include "io/file/FlatArchive.h"
#include "io/file/FlatArchivePacker.h"

namespace tarvos::test {

std::map<std::string, std::string> archivedFiles(const std::filesystem::path& archive) {
    std::map<std::string, std::string> files;
    quor::tal2::SmartPtr<quor::tal2::io::FlatArchive> opened = quor::tal2::io::inspectArchive(archive.string());
    if (!opened)
        return files;
    for (const auto& [name, file] : opened->getFileList()) {
        // The entry is made before the read, so a listed name appears even if no bytes arrive.
        std::string& bytes = files[name];
        bytes.resize(file.size);
        unsigned int read = 0;
        opened->readFile(name, bytes.data(), static_cast<unsigned int>(bytes.size()), read);
        // Cut to what was read: 4 bytes of 10 leave 4.
        bytes.resize(read);
    }
    return files;
}

}  // namespace tarvos::test
