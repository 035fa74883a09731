/*
 * Builds the demo game root in memory and writes it to disk. buildDemoRoot sorts the source files
 * into plain files and archive members, then runs the DemoParts steps, whose add and addFile
 * refuse a name already taken. The sources must be loaded first, since clashes are found against
 * what the root holds and takeSource moves some texts out of it. writeDemoRoot then stores the
 * finished DemoRoot, keeping mod settings that are already on disk and replacing each archive by a
 * rename.
 */
#include "tools/demo/DemoRoot.h"

#include "core/Debug.h"
#include "game/app/ServerSettingsWriter.h"
#include "io/api/ArchiveIds.h"
#include "core/StringHelpers.h"
#include "io/file/FlatArchivePacker.h"
#include "io/file/HostFiles.h"
#include "tools/demo/DemoParts.h"
#include "tools/demo/LevelCompleteness.h"

#include <filesystem>
#include <system_error>

namespace quor::tal2::tool {

namespace {

constexpr const char* kSettings = "Mods/TARVOS/Settings/";

// The archive a source lies in: the path up to the first folder named "*.tpa", and the rest; an empty
// archive for a plain file.
std::pair<std::string, std::string> splitArchive(const std::string& path) {
    // "Mods/TARVOS/Archives/objects.tpa/a/b.con" splits into "Mods/TARVOS/Archives/objects.tpa"
    // and "a/b.con": the first part keeps the four characters of ".tpa", the second starts after
    // the slash.
    const std::size_t end = path.find(".tpa/");
    if (end == std::string::npos)
        return {std::string(), path};
    return {path.substr(0, end + 4), path.substr(end + 5)};
}

bool addOnce(std::map<std::string, std::string>& files, const std::string& name, std::string bytes,
    const std::string& where) {
    // emplace leaves an existing entry as it is, so a clash never overwrites the source's bytes.
    if (!files.emplace(name, std::move(bytes)).second) {
        debugError() << "demo root: " << where << name << " is both a source and generated";
        return false;
    }
    return true;
}

// A mod's settings ("Mods/<mod>/Settings/...") are the admin's once they exist.
bool isModSettings(const std::string& path) {
    const std::string mods = "Mods/";
    // For "Mods/TARVOS/Settings/ServerSettings.con" the search from 5 finds the slash at 11, and
    // the nine characters from 12 are "Settings/". The rfind from 0 is a test for the prefix
    // alone.
    const std::size_t mod = path.rfind(mods, 0) == 0 ? path.find('/', mods.size()) : std::string::npos;
    return mod != std::string::npos && path.compare(mod + 1, 9, "Settings/") == 0;
}

// Writes one file of the root, except a mod's settings file that is there already: that one is kept as it is,
// and named when the sources would give other bytes, so that whoever changed the source learns why it did not
// arrive.
bool writeRootFile(const std::string& folder, const std::string& path, const std::string& bytes, bool ownerOnly) {
    const std::string file = folder + "/" + path;
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as an
    // existing file and is not written over.
    if (!isModSettings(path) || !std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return io::writeHostFile(file, bytes, ownerOnly);
    std::string kept;
    // A kept file that cannot be read gets the same warning as one that differs, and neither
    // counts as a failure to write.
    if (!io::readHostFile(file, kept) || kept != bytes)
        Debug(DebugType::Warning) << "demo root: kept " << file
                                  << " as it is (the sources give other lines; delete it to have them written)";
    return true;
}

}  // namespace

bool packDemoArchive(const std::map<std::string, std::string>& files, const std::string& archivePath) {
    io::PackOptions options;
    options.archiveId = io::kGameArchiveIds[0];
    // The partial file lies in the archive's own folder, so the rename stays within one file
    // system and can replace the old archive in one step.
    const std::string packed = archivePath + ".part";
    std::error_code error;
    // A failed packing skips the rename, so the old archive stays. The comma runs the rename first
    // and then tests the error it set.
    if (io::packFiles(files, packed, options) && (std::filesystem::rename(packed, archivePath, error), !error))
        return true;
    std::filesystem::remove(packed, error);
    debugError() << "demo root: cannot write " << archivePath;
    return false;
}

gw::ServerSettings demoServerSettings() {
    gw::ServerSettings settings;
    settings.serverName = "Tarvos demo";
    settings.serverPort = 14567;
    settings.internet = false;  // announced on the local network only
    settings.eventLogging = true;
    return settings;
}

std::string demoStartSettings(const std::string& programLines) {
    // The fixed text ends with a newline, so the first of the program's lines starts a line of its
    // own.
    return "rem Run at every start before the profile's settings (\"Settings/Profile.con\"). The menus' music and the\n"
           "rem other front-end settings join this file with the menus' commands.\n" +
           programLines;
}

bool DemoParts::add(const std::string& archive, const std::string& name, std::string bytes) {
    // The reader refuses an archive with a file outside its mount base.
    const std::string base = io::archiveMountBase(archive);
    // A name equal to the base is refused too, as nothing would be left to name the file. Case is
    // ignored: with the base "objects/", "Objects/a.con" passes.
    if (name.size() <= base.size() || !equalsIgnoreCase(name, base, static_cast<int>(base.size()))) {
        debugError() << "demo root: " << name << " lies outside " << base << " of " << archive;
        return false;
    }
    return addOnce(mRoot.archives[archive], name, std::move(bytes), archive + ": ");
}

bool DemoParts::addFile(const std::string& path, std::string bytes) {
    return addOnce(mRoot.files, path, std::move(bytes), std::string());
}

bool DemoParts::hasFile(const std::string& path) const { return mRoot.files.count(path) != 0; }

std::string DemoParts::spelledAsRoot(const std::string& path) const {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return path;
    const std::string folder = path.substr(0, slash + 1);
    // Only a file lying directly in the folder settles the spelling, and the first match in the
    // map's order wins. With "menu/Texture/b.tga" in the root, "Menu/texture/a.tga" becomes
    // "menu/Texture/a.tga"; without a match the path comes back unchanged.
    for (const auto& [file, bytes] : mRoot.files)
        if (file.size() > folder.size() && file.find('/', folder.size()) == std::string::npos &&
            sameIgnoringCase(file.substr(0, folder.size()), folder))
            return file.substr(0, folder.size()) + path.substr(slash + 1);
    return path;
}

bool DemoParts::takeSource(const std::string& path, std::string& text) {
    auto source = mRoot.files.find(path);
    if (source == mRoot.files.end()) {
        debugError() << "demo root: no " << path << " among the sources";
        return false;
    }
    // Moved out before the erase, which destroys the entry. Once erased, the source is no longer
    // written with the root, and a second call for the same path fails.
    text = std::move(source->second);
    mRoot.files.erase(source);
    return true;
}

bool buildDemoRoot(const std::string& sourceFolder, DemoRoot& root) {
    std::vector<std::string> sources;
    if (!io::listHostFiles(sourceFolder, sources)) {
        debugError() << "demo root: cannot list the sources in " << sourceFolder;
        return false;
    }
    for (const std::string& path : sources) {
        std::string bytes;
        if (!io::readHostFile(sourceFolder + "/" + path, bytes)) {
            debugError() << "demo root: cannot read " << sourceFolder << "/" << path;
            return false;
        }
        const auto [archive, rest] = splitArchive(path);
        // An archive member is stored under its mount base, the form in which DemoParts::add takes
        // its names, so a generated file of the same name is found as a clash.
        if (archive.empty())
            root.files.emplace(path, std::move(bytes));
        else
            root.archives[archive].emplace(io::archiveMountBase(archive) + rest, std::move(bytes));
    }
    root.privateFiles[std::string(kSettings) + "ServerSettings.con"] = gw::serverSettingsScript(demoServerSettings());
    DemoParts parts(root);
    // The chain stops at the first step that fails, leaving the root partly filled, so its
    // contents are complete only when this function returns true. Mod.dll is added as an empty
    // file.
    const bool built = parts.addFile("Mods/TARVOS/Mod.dll", std::string()) && parts.addMeshes() &&
                       parts.addTankMeshes() && parts.addAnimations() && parts.addLevel() && parts.addSetupTexts() &&
                       parts.addSinglePlayerSettings() && parts.addTextures() && parts.addSky() && parts.addFont() &&
                       parts.addSounds() && parts.addMenus() && parts.addDefaultSettings();
    // The report runs on a complete root only, and what it finds does not change the result.
    if (built)
        reportLevelLacks(root);
    return built;
}

bool writeDemoRoot(const DemoRoot& root, const std::string& folder) {
    bool written = true;
    // The write stands before "&& written", so one failed file does not keep the remaining files
    // and archives from being tried.
    for (const auto& [path, bytes] : root.files)
        written = writeRootFile(folder, path, bytes, false) && written;
    for (const auto& [path, bytes] : root.privateFiles)
        written = writeRootFile(folder, path, bytes, true) && written;
    for (const auto& [path, files] : root.archives)
        written = packDemoArchive(files, folder + "/" + path) && written;
    if (!written)
        debugError() << "demo root: cannot write every file below " << folder;
    return written;
}

}  // namespace quor::tal2::tool
