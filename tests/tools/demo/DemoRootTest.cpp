// The demo game root the build writes (Data/ of this build folder): made again from its sources it gives the
// same bytes, twice over and as the build wrote it, so nothing in it comes from anywhere else; it holds
// exactly the files of the checked-in manifest, each archive reading back with the engine's reader and the
// game's archive id; the server settings are the writer's text of the demo's record, readable by their
// owner alone; the generator refuses a source that a generated file would replace; and the build's step run
// again over a root in use keeps the admin's settings and logs while a changed source replaces its archive.
#include "tests/support/ArchivedFiles.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"

#include "game/app/ServerSettingsWriter.h"
#include "io/api/ArchiveIds.h"
#include "io/file/FlatArchive.h"
#include "io/file/FlatArchivePacker.h"
#include "tools/demo/DemoRoot.h"
#include "tools/demo/LevelCompleteness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;
using quor::tal2::tool::DemoRoot;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file below the folder by its path there.
std::map<std::string, std::string> folderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] = readFile(entry.path());
    return files;
}

constexpr const char* kLevelArchive = "Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa";

// The manifest's form of a root: its files in byte order of their paths, each archive followed by its
// files, indented, as the engine's reader lists them.
std::string manifestOf(const fs::path& root) {
    std::ostringstream text;
    for (const auto& [path, bytes] : folderFiles(root)) {
        text << path << '\n';
        if (fs::path(path).extension() != ".tpa")
            continue;
        quor::tal2::SmartPtr<quor::tal2::io::FlatArchive> archive =
            quor::tal2::io::inspectArchive((root / path).string());
        if (!archive) {
            text << "    (does not read)\n";
            continue;
        }
        if (archive->getArchiveId() != quor::tal2::io::kGameArchiveIds[0])
            text << "    (not the game's archive id)\n";
        for (const auto& [name, file] : archive->getFileList())
            text << "    " << name << '\n';
    }
    return text.str();
}

// The manifest without its comment lines, as this build's root lists: the lines marked for the game's build
// without their mark there, and left out in the server's.
std::string checkedInManifest() {
    std::istringstream lines(readFile(TARVOS_DEMO_MANIFEST));
    std::string kept, line;
    const std::string gameOnly = " [game]";
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line.ends_with(gameOnly)) {
            if (kServerBuild)
                continue;
            line.resize(line.size() - gameOnly.size());
        }
        kept += line + '\n';
    }
    return kept;
}

TEST(DemoRootTest, TheSourcesGiveTheSameBytesEveryTimeAndTheBuildWroteThem) {
    DemoRoot first, second;
    ASSERT_TRUE(quor::tal2::tool::buildDemoRoot(TARVOS_DEMO_SOURCES, first));
    ASSERT_TRUE(quor::tal2::tool::buildDemoRoot(TARVOS_DEMO_SOURCES, second));
    TempDir one, two;
    ASSERT_TRUE(quor::tal2::tool::writeDemoRoot(first, one.path().string()));
    ASSERT_TRUE(quor::tal2::tool::writeDemoRoot(second, two.path().string()));
    const std::map<std::string, std::string> written = folderFiles(one.path());
    EXPECT_EQ(folderFiles(two.path()), written);
    // The build adds the compiled AI meshes, and packs the level's path maps into its archive, which need the
    // level loaded (its area script, in the form the AI saves, is written back unchanged).
    std::map<std::string, std::string> built = folderFiles(TARVOS_DEMO_DATA);
    std::size_t size = 0;
    for (const auto& [path, bytes] : built)
        size += bytes.size();
    std::erase_if(built,
        [](const auto& file) { return file.first.starts_with("AIMeshes/") && file.first.ends_with(".aim"); });
    ASSERT_EQ(built.size(), written.size());
    for (const auto& [path, bytes] : written) {
        ASSERT_TRUE(built.count(path)) << path;
        if (path != kLevelArchive) {
            EXPECT_TRUE(built.at(path) == bytes) << path << " differs from the build's";
        }
    }
    std::map<std::string, std::string> level = archivedFiles(fs::path(TARVOS_DEMO_DATA) / kLevelArchive);
    std::erase_if(level, [](const auto& file) { return file.first.starts_with("Tarvos/Levels/demo/Pathfinding/"); });
    EXPECT_EQ(level, archivedFiles(one.path() / kLevelArchive));
    // Under a megabyte and a half in all (the sounds at three rates, the font sheets and the options pages are
    // most of it).
    EXPECT_LT(size, 1536u * 1024u);
}

// The build runs its step again when a file of the root is missing (Data/ moved away, a settings file deleted
// to have the sources' lines): every file of the root is an output of the step in the build's own rules.
TEST(DemoRootTest, EveryFileOfTheRootIsAnOutputOfTheBuildsStep) {
    std::istringstream rules(readFile(TARVOS_BUILD_RULES));
    std::string line, step;
    while (std::getline(rules, line))
        if (line.rfind("build demo-root.stamp ", 0) == 0)
            step = line.substr(0, line.find(" : "));
    ASSERT_FALSE(step.empty()) << "no rule makes demo-root.stamp in " << TARVOS_BUILD_RULES;
    std::istringstream outputs(step);
    std::set<std::string> made{std::istream_iterator<std::string>(outputs), std::istream_iterator<std::string>()};
    std::istringstream manifest(checkedInManifest());
    std::size_t files = 0;
    while (std::getline(manifest, line)) {
        if (line.empty() || line[0] == ' ')
            continue;
        ++files;
        EXPECT_TRUE(made.count("Data/" + line)) << line << " is not an output of the step";
    }
    EXPECT_GT(files, 30u);
}

TEST(DemoRootTest, TheRootHoldsTheManifestsFilesAndEveryArchiveReadsBack) {
    const std::string listed = manifestOf(TARVOS_DEMO_DATA);
    EXPECT_EQ(listed, checkedInManifest()) << "The build's root lists as:\n" << listed;
    // An archive of the sources keeps their text, below its mount base.
    quor::tal2::SmartPtr<quor::tal2::io::FlatArchive> level = quor::tal2::io::inspectArchive(
        (fs::path(TARVOS_DEMO_DATA) / "Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa").string());
    ASSERT_TRUE(level);
    const std::string source =
        readFile(fs::path(TARVOS_DEMO_SOURCES) / "Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa/StaticObjects.con");
    std::string packed(source.size(), '\0');
    unsigned int read = 0;
    ASSERT_TRUE(level->readFile("Tarvos/Levels/demo/StaticObjects.con", packed.data(), packed.size(), read));
    EXPECT_EQ(packed.substr(0, read), source);
}

// A drawn mesh without a shader file of its own draws with the placeholder shader, black: every standard mesh of
// the demo (each one block named as its file) has its shader beside it, but the sky's cloud square, which the
// sky's layers draw with their own textures, and the soldier's hull, which is collision only.
TEST(DemoRootTest, EveryDrawnStandardMeshHasItsShaderBesideIt) {
    const std::map<std::string, std::string> files =
        archivedFiles(fs::path(TARVOS_DEMO_DATA) / "Mods/TARVOS/Archives/standardMesh.tpa");
    const std::set<std::string> drawnOtherwise = {"demo_cloud", "demo_soldier_hull"};
    for (const auto& [name, bytes] : files) {
        if (name.size() < 3 || name.compare(name.size() - 3, 3, ".sm") != 0)
            continue;
        const std::string mesh = fs::path(name).stem().string();
        if (drawnOtherwise.count(mesh))
            continue;
        const auto shader = files.find("standardMesh/" + mesh + ".rs");
        ASSERT_NE(shader, files.end()) << mesh << " has no shader file";
        EXPECT_NE(shader->second.find("subshader " + mesh + " "), std::string::npos) << mesh;
    }
    EXPECT_TRUE(files.count("standardMesh/demo_tank_hull.sm")) << "the archive did not read";
}

TEST(DemoRootTest, TheServerSettingsAreTheWritersTextOfTheDemosRecordForTheirOwnerOnly) {
    const quor::gw::ServerSettings settings = quor::tal2::tool::demoServerSettings();
    EXPECT_EQ(settings.serverName, "Tarvos demo");
    EXPECT_EQ(settings.serverPort, 14567);
    EXPECT_FALSE(settings.internet);
    EXPECT_TRUE(settings.eventLogging);
    const fs::path file = fs::path(TARVOS_DEMO_DATA) / "Mods/TARVOS/Settings/ServerSettings.con";
    EXPECT_EQ(readFile(file), quor::gw::serverSettingsScript(settings));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(fs::path(TARVOS_DEMO_DATA) / "Mods/TARVOS/init.con").permissions() & fs::perms::others_read,
        fs::perms::others_read);
}

TEST(DemoRootTest, TheGeneratorRefusesMissingSourcesAndASourceAGeneratedFileWouldReplace) {
    DebugCapture capture;
    TempDir sources;
    DemoRoot root;
    EXPECT_FALSE(quor::tal2::tool::buildDemoRoot((sources.path() / "missing").string(), root));
    EXPECT_EQ(capture.errors().size(), 1u);

    sources.write("Mods/TARVOS/Archives/standardMesh.tpa/demo_crate.sm", "a source of the same name");
    capture.clear();
    root = DemoRoot();
    EXPECT_FALSE(quor::tal2::tool::buildDemoRoot(sources.path().string(), root));
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("standardMesh/demo_crate.sm is both a source and generated"), std::string::npos)
        << capture.errors()[0];
}

// A lexicon source's line without a tab between key and text stops the generator, naming the file and line.
TEST(DemoRootTest, ALexiconLineWithoutATabStopsTheGeneratorNamingItsLine) {
    TempDir sources;
    fs::copy(TARVOS_DEMO_SOURCES, sources.path(), fs::copy_options::recursive);
    for (const char* lexicon : {"Mods/TARVOS/lexiconHud.txt", "lexiconDS.txt"}) {
        SCOPED_TRACE(lexicon);
        const std::string kept = readFile(sources.path() / lexicon);
        sources.write(lexicon, "Key\tEnglish\nRADIO_ROGER Roger\n");
        DebugCapture capture;
        DemoRoot root;
        EXPECT_FALSE(quor::tal2::tool::buildDemoRoot(sources.path().string(), root));
        ASSERT_FALSE(capture.errors().empty());
        EXPECT_NE(capture.errors()[0].find(std::string(lexicon) + " line 2 has no tab"), std::string::npos)
            << capture.errors()[0];
        sources.write(lexicon, kept);
    }
}

// Runs the build's step that writes a demo game root from the sources into the folder, with what it prints
// going to the file; its exit status.
int writeRootAsTheBuildDoes(const fs::path& sources, const fs::path& root, const fs::path& printed) {
    ChildProcess step = ChildProcess::withOutputTo(printed.string(), TARVOS_CMAKE_COMMAND,
        {"-P", TARVOS_DEMO_WRITER, TARVOS_DEMO_ROOT_PROGRAM, TARVOS_DEMO_PATH_MAPS_PROGRAM, sources.string(),
            root.string()},
        {});
    return step.wait(ChildProcess::Seconds(240));
}

TEST(DemoRootTest, ARebuildKeepsTheAdminsSettingsAndLogsWhileAChangedSourceReplacesItsArchive) {
    TempDir work;
    const fs::path sources = work.path() / "sources";
    const fs::path root = work.path() / "Data";
    fs::copy(TARVOS_DEMO_SOURCES, sources, fs::copy_options::recursive);
    ASSERT_EQ(writeRootAsTheBuildDoes(sources, root, work.path() / "first.txt"), 0) << work.read("first.txt");

    // The admin renames the server and drops the map list's last line; the server has logged; and a profile
    // default is gone.
    const fs::path settings = root / "Mods/TARVOS/Settings";
    std::string serverSettings = readFile(settings / "ServerSettings.con");
    const std::size_t name = serverSettings.find("game.serverName \"Tarvos demo\"");
    ASSERT_NE(name, std::string::npos) << serverSettings;
    serverSettings.replace(name, std::string("game.serverName \"Tarvos demo\"").size(), "game.serverName \"Ours\"");
    std::ofstream(settings / "ServerSettings.con", std::ios::binary | std::ios::trunc) << serverSettings;
    const std::string mapList = "game.addLevel demo GPM_COOP TARVOS\n";
    std::ofstream(settings / "maplist.con", std::ios::binary | std::ios::trunc) << mapList;
    fs::remove(settings / "Profile.con");
    const fs::path logs = root / "Mods/TARVOS/Logs";
    fs::create_directories(logs);
    std::ofstream(logs / "GwLog_host.log", std::ios::binary) << "a log line\n";

    // A modder changes a level script.
    const fs::path levelSource = sources / "Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa/StaticObjects.con";
    const std::string changed = readFile(levelSource) + "rem changed by the modder\n";
    std::ofstream(levelSource, std::ios::binary | std::ios::trunc) << changed;

    ASSERT_EQ(writeRootAsTheBuildDoes(sources, root, work.path() / "second.txt"), 0) << work.read("second.txt");
    EXPECT_EQ(readFile(settings / "ServerSettings.con"), serverSettings);
    EXPECT_EQ(fs::status(settings / "ServerSettings.con").permissions(),
        fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(readFile(settings / "maplist.con"), mapList);
    EXPECT_EQ(readFile(settings / "Profile.con"), readFile(sources / "Mods/TARVOS/Settings/Profile.con"));
    EXPECT_EQ(readFile(logs / "GwLog_host.log"), "a log line\n");
    // Each edited file that the sources would have written otherwise is named once.
    const std::string printed = work.read("second.txt");
    EXPECT_NE(printed.find("Mods/TARVOS/Settings/ServerSettings.con"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Mods/TARVOS/Settings/maplist.con"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Profile.con"), std::string::npos) << printed;

    const std::map<std::string, std::string> level = archivedFiles(root / kLevelArchive);
    ASSERT_TRUE(level.count("Tarvos/Levels/demo/StaticObjects.con"));
    EXPECT_EQ(level.at("Tarvos/Levels/demo/StaticObjects.con"), changed);
    EXPECT_TRUE(level.count("Tarvos/Levels/demo/Pathfinding/demo_soldierInfo.raw"))
        << "the path maps were not made again";
}

// A level folder copied from the demo's ("demo2.tpa/") packs its scripts alone: the build says each generated file
// it lacks, that it has no path maps, and that its scripts still name the demo's folder; the demo itself lacks
// nothing.
TEST(DemoRootTest, ACopiedLevelIsToldWhatItLacks) {
    TempDir sources;
    fs::copy(TARVOS_DEMO_SOURCES, sources.path(), fs::copy_options::recursive);
    const fs::path levels = sources.path() / "Mods/TARVOS/Archives/Tarvos/Levels";
    DemoRoot whole;
    ASSERT_TRUE(quor::tal2::tool::buildDemoRoot(sources.path().string(), whole));
    EXPECT_EQ(quor::tal2::tool::levelLacks(whole), std::vector<std::string>{});

    fs::copy(levels / "demo.tpa", levels / "demo2.tpa", fs::copy_options::recursive);
    DebugCapture capture;
    DemoRoot root;
    ASSERT_TRUE(quor::tal2::tool::buildDemoRoot(sources.path().string(), root));
    std::string said;
    for (const DebugCapture::Record& record : capture.records())
        if (record.type == quor::tal2::DebugType::Warning)
            said += record.text + "\n";
    for (const char* lack : {"level demo2 (Mods/TARVOS/Archives/Tarvos/Levels/demo2.tpa) lacks heightmap.raw",
             "lacks Textures/InGameMap.tga", "lacks Menu/thumbnail.tga", "level demo2 has no path maps",
             "Tarvos/Levels/demo2/Init.con names another level's folder (tarvos/levels/demo/"})
        EXPECT_NE(said.find(lack), std::string::npos) << lack << " in:\n" << said;
    EXPECT_EQ(said.find("lacks Init.con"), std::string::npos) << said;
}

// A mistyped line in the demo level's objects script stops the build's step, which names the script and line.
TEST(DemoRootTest, AMistypedLineOfTheDemosLevelScriptFailsTheBuildNamingItsFileAndLine) {
    TempDir work;
    const fs::path sources = work.path() / "sources";
    fs::copy(TARVOS_DEMO_SOURCES, sources, fs::copy_options::recursive);
    const fs::path levelSource = sources / "Mods/TARVOS/Archives/Tarvos/Levels/demo.tpa/StaticObjects.con";
    std::ofstream(levelSource, std::ios::binary | std::ios::app) << "Object.rotatoin 90/0/0\n";
    const std::string text = readFile(levelSource);
    const auto lines = std::count(text.begin(), text.end(), '\n');
    EXPECT_NE(writeRootAsTheBuildDoes(sources, work.path() / "Data", work.path() / "printed.txt"), 0);
    const std::string printed = work.read("printed.txt");
    EXPECT_NE(printed.find("StaticObjects.con (" + std::to_string(lines) + "): Object.rotatoin 90/0/0"),
        std::string::npos)
        << printed;
}

}  // namespace
}  // namespace tarvos::test
