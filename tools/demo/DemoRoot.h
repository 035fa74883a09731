#pragma once
// The demo game root: the base mod "TARVOS" with one level, made from the text sources in content/demo/ and
// the binary files this generator makes with the content tools' writers (meshes with their collision meshes,
// skeleton, skin and clips, the animation states, the level's height and material maps and lexicon), and the
// server settings written by the game's own settings writer. A folder of the sources whose name ends in
// ".tpa" is a packed archive: its files go in below the archive's mount base ("objects/" for
// ".../Archives/objects.tpa"). The same sources always give the same bytes.
#include "game/api/ServerSettings.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tal2::tool {

// The root's contents by path below the root ('/' delimiters).
struct DemoRoot {
    // Plain files.
    std::map<std::string, std::string> files;
    // Files only their owner may read (the server settings).
    std::map<std::string, std::string> privateFiles;
    // Packed archives: per archive its files by their names in it (the mount base included).
    std::map<std::string, std::map<std::string, std::string>> archives;
};

// The record the demo's "ServerSettings.con" is written from.
gw::ServerSettings demoServerSettings();

// Reads the sources and adds the generated files; false (reported on the error channel) when a source
// cannot be read or a generated file would replace a source.
bool buildDemoRoot(const std::string& sourceFolder, DemoRoot& root);
// Writes every file and archive below the folder (packed with the game's first archive id) over a root written
// before, which may be in use: a mod's settings file that is there already is the admin's and stays as it is,
// and nothing else in the folder (the logs) is touched. False when a file cannot be written.
bool writeDemoRoot(const DemoRoot& root, const std::string& folder);
// Packs the files with the game's first archive id beside the archive and renames them over it in one step, so
// that a server reading the old archive never meets half of the new one; false (reported) when it cannot be
// written.
bool packDemoArchive(const std::map<std::string, std::string>& files, const std::string& archivePath);

}  // namespace quor::tal2::tool
