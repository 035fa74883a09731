// tpa-pack: packs a folder into a packed archive, lists an archive, or unpacks one.
#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "io/file/FlatArchivePacker.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace quor::tal2;

namespace {

const char kUsage[] =
    "usage: tpa-pack pack [--lzo] [--align N] [--id ID] [--base DIR] <folder> <archive.tpa>\n"
    "       tpa-pack list <archive.tpa>\n"
    "       tpa-pack extract <archive.tpa> <folder>\n"
    "ID: engine (default), game1..game3, xpack1, xpack2 or a number such as 0x7a5e0001.\n"
    "DIR: prefix of every name in the archive; by default the archive's mount base (objects/ for\n"
    "     .../Archives/objects.tpa).\n";

// Receives the library's debug records, which is how the reason for a failed pack or extract
// reaches the user. Other kinds of record are dropped, and stderr keeps the messages out of the
// listing on stdout.
void printRecord(DebugType type, const std::string&, const std::string&, int, const std::string&,
                 const std::string& text, const std::string&) {
    if (type == DebugType::Error || type == DebugType::Warning)
        std::fprintf(stderr, "tpa-pack: %s\n", text.c_str());
}

// Base 0 lets the prefix choose: "0x10" is 16, "010" is octal 8 and "10" is 10. The whole text
// must be used up, so "12k" is refused because end stops at the k. value is written even when the
// result is false.
bool parseNumber(const std::string& text, unsigned long& value) {
    char* end = nullptr;
    value = std::strtoul(text.c_str(), &end, 0);
    return !text.empty() && *end == '\0' && value <= 0xffffffffu;
}

// Names are tried before numbers, without regard to case. id is written only on success, so a bad
// ID leaves the caller's default in place.
bool parseId(const std::string& text, std::uint32_t& id) {
    const std::pair<const char*, std::uint32_t> names[] = {
        {"engine", io::kEngineArchiveId},     {"game1", io::kGameArchiveIds[0]},
        {"game2", io::kGameArchiveIds[1]},    {"game3", io::kGameArchiveIds[2]},
        {"xpack1", io::kXpackArchiveIds[0]}, {"xpack2", io::kXpackArchiveIds[1]},
    };
    for (const auto& [name, value] : names) {
        if (equalsIgnoreCase(text, name)) {
            id = value;
            return true;
        }
    }
    unsigned long value = 0;
    if (!parseNumber(text, value))
        return false;
    // Nothing is lost in the cast, since parseNumber accepts no value above 0xffffffff.
    id = static_cast<std::uint32_t>(value);
    return true;
}

// Options and the two paths may come in any order. Returns the exit code: 0 when packed, 1 when
// packing failed, 2 for a wrong command line.
int pack(const std::vector<std::string>& args) {
    io::PackOptions options;
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool hasValue = i + 1 < args.size();
        unsigned long number = 0;
        if (arg == "--lzo") {
            options.compression = io::FAC_LZO;
        } else if (arg == "--align" && hasValue && parseNumber(args[i + 1], number)) {
            options.alignment = static_cast<unsigned int>(number);
            ++i;
        } else if (arg == "--id" && hasValue && parseId(args[i + 1], options.archiveId)) {
            ++i;
        } else if (arg == "--base" && hasValue) {
            // Takes the next word as it is, even one that begins with "--".
            options.base = args[++i];
        } else if (arg.rfind("--", 0) == 0) {
            // This test must come after the known options, and it means that a path beginning with
            // "--" cannot be given.
            std::fprintf(stderr, "tpa-pack: bad option %s\n%s", arg.c_str(), kUsage);
            return 2;
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return io::packFolder(paths[0], paths[1], options) ? 0 : 1;
}

int list(const std::string& path) {
    SmartPtr<io::FlatArchive> archive = io::inspectArchive(path);
    if (!archive) {
        std::fprintf(stderr, "tpa-pack: %s is not a packed archive\n", path.c_str());
        return 1;
    }
    std::printf("archive id 0x%08x, %s\n", archive->getArchiveId(),
                archive->getCompression() == io::FAC_LZO ? "LZO" : "stored");
    // The columns are the size, the stored size, the data offset and the name.
    for (const auto& [name, entry] : archive->getFileList())
        std::printf("%10u %10u %10u  %s\n", entry.size, entry.storedSize, entry.dataOffset, name.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Set for every record type before any archive is touched, so that no early error goes unseen.
    for (int type = 0; type < kDebugTypeCount; ++type)
        setDebugCallback(DebugType(type), printRecord);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string command = args[0];
    // With the command word gone, the counts and indexes below refer to its own arguments.
    args.erase(args.begin());
    if (command == "pack")
        return pack(args);
    if (command == "list" && args.size() == 1)
        return list(args[0]);
    if (command == "extract" && args.size() == 2)
        return io::extractArchive(args[0], args[1]) ? 0 : 1;
    // Reached by an unknown command and by list or extract with the wrong number of arguments.
    std::fputs(kUsage, stderr);
    return 2;
}
