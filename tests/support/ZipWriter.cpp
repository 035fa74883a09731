/*
 * Runs zip through the shell, reads the archive into memory and deletes it. The archive is written
 * beside the folder, not in it, so it does not become part of its own content.
 */
#include "tests/support/ZipWriter.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarvos::test {

std::string zipFolder(const std::filesystem::path& folder, const std::string& options, const std::string& comment) {
    std::filesystem::path archive = folder.parent_path() / (folder.filename().string() + ".zip");
    // zip updates an archive that already exists, so entries of an earlier one would stay in.
    std::filesystem::remove(archive);
    std::string command = "cd '" + folder.string() + "' && zip -q -r -X " + options + " '" + archive.string() + "' .";
    // With -z zip reads the comment from its standard input. The && makes a failure of either run
    // show in the exit status.
    if (!comment.empty())
        command += " && printf '%s' '" + comment + "' | zip -q -z '" + archive.string() + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("zip failed (is the zip package installed?): " + command);
    std::ifstream in(archive, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(archive);
    return bytes.str();
}

}  // namespace tarvos::test
