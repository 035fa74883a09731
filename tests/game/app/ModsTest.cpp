// The installed mods: discovery through the mods' "init.con" scripts, the game a mod belongs to, the mod
// path windows, the archives a mod mounts with its script checksum, the server list icons, the accepted
// archive ids and the expansion words.
#include "game/app/ArchiveMounts.h"
#include "game/rules/XpackUtils.h"
#include "io/api/ArchiveIds.h"
#include "io/api/IFileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/game/app/ContentFixture.h"
#include "tests/support/GamePaths.h"
#include "tests/support/ProgramView.h"

#include <filesystem>

namespace tarvos::test {
namespace {

using quor::gw::CustomGame;
using quor::gw::XpackUtils;

class Mods : public ContentFixture {
protected:
    // The game program's view, which reloads the menu textures after the mounts.
    ProgramView mView;
    // TARVOS is the running mod. MyMod also lists the expansion's folder, which decides the game
    // it belongs to. NoScript has no "init.con" and notes.txt is no folder, so discovery must pass
    // over both.
    Mods() {
        mFolder.write("mods/TARVOS/init.con", "game.customGameName Tarvos\ngame.addModPath mods/TARVOS/\n");
        writeModFolder(mFolder, "MyMod",
            {"game.customGameName \"My Mod\"", "game.customGameVersion 1.2", "game.settingsPath mods/MyMod/",
                "game.addModPath mods/MyMod/", "game.addModPath mods/RIrez1/"});
        writeModFolder(mFolder, "RIrez1", {"game.customGameName Expansion", "game.addModPath mods/RIrez1/"});
        mFolder.write("mods/NoScript/readme.txt", "");
        mFolder.write("mods/notes.txt", "");
    }
    quor::gw::Mods& mods() { return content().mods(); }
    // Keeps the list's own order, so a test that compares the result fixes the order as well as
    // the members.
    std::vector<std::string> listedIds() {
        std::vector<std::string> ids;
        for (const CustomGame& game : mods().getCustomGameList())
            ids.push_back(game.modId);
        return ids;
    }
};

TEST_F(Mods, EveryModFolderWithAnInitScriptIsACustomGame) {
    start(std::string());
    // The running mod's paths are there right after the start, before initCustomGames has looked
    // at any folder.
    EXPECT_EQ(mods().getModPaths(), std::vector<std::string>{"mods/TARVOS/"});
    ASSERT_TRUE(mods().initCustomGames());
    EXPECT_EQ(listedIds(), (std::vector<std::string>{"MyMod", "RIrez1", "TARVOS"}));
    // The lookup ignores case, and the record keeps the folder's spelling: "mymod" finds "MyMod".
    const CustomGame mine = mods().getCustomGame("mymod");
    EXPECT_EQ(mine.modId, "MyMod");
    EXPECT_EQ(mine.name, "My Mod");
    EXPECT_EQ(mine.version, "1.2");
    EXPECT_EQ(mine.modPaths, (std::vector<std::string>{"mods/MyMod/", "mods/RIrez1/"}));
    EXPECT_NE(mine.initChecksum, mods().getCustomGame("RIrez1").initChecksum);
    EXPECT_EQ(mods().getCustomGame("rirez1").name, "Expansion");
    // Unknown: the running mod's record, as its own script filled it before discovery.
    EXPECT_EQ(mods().getCustomGame("Other").modId, "TARVOS");
    EXPECT_EQ(mods().getCustomGame("Other").name, "Tarvos");
    EXPECT_TRUE(mods().isInstalledMod("mymod"));
    EXPECT_FALSE(mods().isInstalledMod("NoScript"));
    // A mod's script cannot move the settings while it is read.
    EXPECT_EQ(content().getSettingsPath(), "mods/TARVOS/");
    EXPECT_EQ(mods().getModPaths(), std::vector<std::string>{"mods/TARVOS/"});
}

// MyMod's second path, mods/RIrez1/, ties it to that expansion. A mod that lists no expansion's
// folder, and an id that is not installed, both give TARVOS.
TEST_F(Mods, AModListingAnExpansionsFolderBelongsToThatExpansion) {
    start(std::string());
    mods().initCustomGames();
    const std::pair<const char*, const char*> cases[] = {{"MyMod", "RIrez1"}, {"mymod", "RIrez1"}, {"RIrez1", "RIrez1"},
        {"TARVOS", "TARVOS"}, {"Unknown", "TARVOS"}};
    for (const auto& [mod, game] : cases)
        EXPECT_EQ(content().getGameIdFromModId(mod), game) << mod;
    EXPECT_EQ(setup().getGameId(), "TARVOS");
}

TEST_F(Mods, WithoutModFoldersThereAreNoCustomGames) {
    start(std::string());
    // Removed only after the start, when the running mod's script has already been read. Discovery
    // then fails with an empty list, yet a lookup still answers with the running mod's record.
    std::filesystem::remove_all(mFolder.path() / "mods");
    EXPECT_FALSE(mods().initCustomGames());
    EXPECT_TRUE(mods().getCustomGameList().empty());
    EXPECT_EQ(mods().getCustomGame("MyMod").modId, "TARVOS");
}

TEST_F(Mods, ModPathsAreTakenOnlyWhileTheRunningModsScriptRuns) {
    // The second path leads out of the game folder and is dropped, while the good path before it
    // is kept.
    mFolder.write("mods/TARVOS/init.con", "game.addModPath mods/TARVOS/\ngame.addModPath ../outside/\n");
    start(std::string());
    mods().initCustomGames();
    // By now no script is being read, so the call changes neither the running mod's paths nor the
    // record that current() gives.
    mods().addModPath("mods/Late/");
    EXPECT_EQ(mods().getModPaths(), std::vector<std::string>{"mods/TARVOS/"});
    EXPECT_EQ(mods().getCustomGame("TARVOS").modPaths, std::vector<std::string>{"mods/TARVOS/"});
    EXPECT_TRUE(mods().current().modPaths.empty());
}

// Both mods are installed and each has a loose file, but only the paths of the running mod are
// searched.
TEST_F(Mods, TheRunningModsLooseFilesAreFoundBelowItsPaths) {
    mFolder.write("mods/TARVOS/texture/sky.tga", "t");
    mFolder.write("mods/MyMod/texture/other.tga", "t");
    start(std::string());
    EXPECT_TRUE(quor::tal2::io::fileManager->fileExists(gamePath("texture/sky.tga")));
    EXPECT_FALSE(quor::tal2::io::fileManager->fileExists(gamePath("texture/other.tga"))) << "not the running mod's";
}

// The mounting order is what matters here: old archives are cleared first, then each of the mod's
// paths is mounted in the order its script lists them, and last come the menu archive and the
// levels folder of TARVOS.
TEST_F(Mods, AModsArchivesMountPathByPathWithItsScriptChecksum) {
    start(std::string());
    mods().initCustomGames();
    SmartPtr<RecordingFileManager> files(new RecordingFileManager(log));
    // The recorder takes over the real manager's base system before it replaces that manager in
    // the global slot; the slot gets its old value back when the test ends.
    files->setBaseSystem(quor::tal2::io::fileManager->getBaseSystem());
    ScopedSlot<quor::tal2::io::IFileManager*> filesSlot(quor::tal2::io::fileManager, files.get());
    SmartPtr<FakeTextureManager> textures(new FakeTextureManager());
    ScopedSlot<quor::tal2::rend::ITextureManager*> texturesSlot(quor::tal2::rend::textureManager, textures.get());
    // Discovery and the swap may have logged calls of their own; from here on the log holds only
    // what loadArchives does.
    log.clear();
    setup().loadArchives("MyMod");

    CallLog expected{"files.clearArchives"};
    for (const char* path : {"mods/MyMod/", "mods/RIrez1/"}) {
        for (const char* archive : quor::gw::kModArchives)
            expected.push_back(std::string("files.addArchive ") + path + "Archives/ " + archive);
    }
    expected.push_back("files.addArchive mods/TARVOS/Archives/ menu.tpa");
    expected.push_back("files.addMergeDirectory mods/TARVOS/Archives/ Tarvos/Levels/ ");
    EXPECT_EQ(logOf({"files."}), expected);
    // The expected calls above are built from this same table, so they could not reveal a
    // reordering. These two checks pin the first entry and the one at index 14.
    EXPECT_EQ(std::string(quor::gw::kModArchives[0]), "shaders.tpa");
    EXPECT_EQ(std::string(quor::gw::kModArchives[14]), "Tarvos/game.tpa");
    // The level's scripts extend the mod's "init.con" checksum.
    EXPECT_EQ(quor::tal2::io::mainConsole->getCrc32(), mods().getCustomGame("MyMod").initChecksum);
    // The game reloads two menu textures without mip-maps and then restores the setting.
    const CallLog reloads{"setMipmapsEnable 0", "load menu/texture/kits/Icon_assault_axis_selected",
        "reload menu/texture/kits/Icon_assault_axis_selected", "load menu/texture/kits/Icon_medic_axis_selected",
        "reload menu/texture/kits/Icon_medic_axis_selected", "setMipmapsEnable 1"};
    EXPECT_EQ(textures->calls, kServerBuild ? CallLog{} : reloads);
}

// An installed mod gives its own icon, the .dds before the .tga when both exist, or an empty
// string when it has neither. A name that is not installed gives the unknown icon, and so does one
// that is no plain id, even where a matching file exists. "(NONE)", an empty name and "tarvos"
// give no icon.
TEST_F(Mods, ServerListIconsComeFromThePlainModsOwnFilesOrNameAnUnknownGame) {
    writeModFolder(mFolder, "IconModA", {});
    mFolder.write("mods/IconModA/serverInfo.tga", "");
    writeModFolder(mFolder, "IconModB", {});
    mFolder.write("mods/IconModB/serverInfo.tga", "");
    mFolder.write("mods/IconModB/serverInfo.dds", "");
    writeModFolder(mFolder, "PlainModA", {});
    // Icon files that a name which is no plain mod id would reach.
    mFolder.write("xA/serverInfo.dds", "");
    mFolder.write("mods/a bA/serverInfo.dds", "");
    start(std::string());
    mods().initCustomGames();

    const std::string unknown = quor::gw::kUnknownGameIcon;
    const std::pair<const char*, std::string> cases[] = {{"IconModA", "../../Mods/IconModA/serverInfo.tga"},
        {"IconModB", "../../Mods/IconModB/serverInfo.dds"}, {"PlainModA", ""}, {"StrangerA", unknown}, {"(NONE)", ""},
        {"", ""}, {"tarvos", ""}, {"../xA", unknown}, {"a bA", unknown}, {"multiMod", quor::gw::kMultiModIcon}};
    for (const auto& [mod, icon] : cases)
        EXPECT_EQ(mods().getServerInfoIcon(mod), icon) << mod;
    EXPECT_EQ(mods().getCustomGame("IconModA").serverInfoIcon, "../../Mods/IconModA/serverInfo.tga");
    EXPECT_EQ(mods().getCustomGame("PlainModA").serverInfoIcon, "");

    // Answers are kept for the run.
    mFolder.write("mods/StrangerA/serverInfo.dds", "");
    // The files change in both directions, one appearing and one vanishing, so both a kept miss
    // and a kept hit are shown.
    std::filesystem::remove(mFolder.path() / "mods/IconModA/serverInfo.tga");
    EXPECT_EQ(mods().getServerInfoIcon("StrangerA"), unknown);
    EXPECT_EQ(mods().getServerInfoIcon("IconModA"), "../../Mods/IconModA/serverInfo.tga");
}

TEST_F(Mods, TheSetupListsTheAcceptedArchiveIds) {
    start(std::string());
    auto& list = static_cast<quor::tal2::io::IArchiveIdList&>(setup());
    EXPECT_EQ(quor::tal2::io::archiveIdList, &list);
    // Asked before initModDll has run: the game program's list is still empty and accepts nothing,
    // while the server already knows its fixed ids.
    EXPECT_EQ(quor::tal2::io::isAcceptedArchiveId(quor::tal2::io::kGameArchiveIds[0]), kServerBuild);
    ASSERT_TRUE(setup().engine().initModDll());
    // The server program accepts its own fixed set and fills no list.
    const int count = kServerBuild ? 0 : 3;
    ASSERT_EQ(list.getArchiveIdCount(), count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(static_cast<std::uint32_t>(list.getArchiveId(i)), quor::tal2::io::kGameArchiveIds[i]);
    EXPECT_EQ(list.getArchiveId(-1), -1);
    // One past the end, which is index 3 in the game and 0 in the server, answers -1 just as a
    // negative index does.
    EXPECT_EQ(list.getArchiveId(count), -1);
    EXPECT_TRUE(quor::tal2::io::isAcceptedArchiveId(quor::tal2::io::kGameArchiveIds[2]));
    EXPECT_FALSE(quor::tal2::io::isAcceptedArchiveId(0x12345678));
}

// getXpackGameId rewrites the string it is given, correcting an expansion's spelling ("rirez1" to
// "RIrez1") and leaving other ids alone. The product number starts at 1 and is still 1 for an id
// that is no expansion.
TEST(XpackUtils, TheExpansionWordsGiveGameIdsProductIdsAndMapWords) {
    struct Case {
        const char* id;
        const char* gameId;  // getXpackGameId
        int product;         // getXpackProdId from 1
    } cases[] = {{"rirez1", "RIrez1", 713}, {"RIREZ2", "RIrez2", 783}, {"TARVOS", "TARVOS", 1}, {"MyMod", "MyMod", 1}};
    for (const Case& c : cases) {
        std::string gameId = c.id;
        XpackUtils::getXpackGameId(gameId);
        EXPECT_EQ(gameId, c.gameId);
        int product = 1;
        XpackUtils::getXpackProdId(c.id, product);
        EXPECT_EQ(product, c.product) << c.id;
    }
    std::string fromPath = "TARVOS";
    // The expansion is found in a path whatever the case of its letters: "MODS/rirez2/" turns the
    // passed "TARVOS" into "RIrez2".
    XpackUtils::getXpackGameIdFromPath("MODS/rirez2/", fromPath);
    EXPECT_EQ(fromPath, "RIrez2");
    XpackUtils::getXpackGameIdFromPath("mods/RIrez2", fromPath);
    EXPECT_EQ(fromPath, "RIrez2");
}

TEST(XpackUtils, TheServerAcceptsTheArchivesOfBothExpansionsAndOnlyThose) {
    using namespace quor::tal2::io;
    for (std::uint32_t id : kXpackArchiveIds) {
        EXPECT_TRUE(XpackUtils::checkXpackArchive(id)) << id;
        EXPECT_EQ(isAcceptedArchiveId(id), tarvos::test::kServerBuild) << "the same pair the server's reader takes";
    }
    // Zero, the engine's own id and two of the game's ids are refused too: this check answers for
    // the expansions alone, not for archives in general.
    for (std::uint32_t id : {kEngineArchiveId, kGameArchiveIds[0], kGameArchiveIds[2], 0u, 0x7a5e2003u})
        EXPECT_FALSE(XpackUtils::checkXpackArchive(id)) << id;
}

TEST_F(Mods, TheMapsModComesFromTheLevelManager) {
    start(std::string());
    const std::tuple<const char*, const char*, bool> cases[] = {{"RIREZ2", "rirez2", true}, {"rirez1", "rirez1", true},
        {"MyMod", "tarvos", false}, {"", "tarvos", false}};
    for (const auto& [mapMod, word, expansion] : cases) {
        frontEnd.currentLevelModId = mapMod;
        EXPECT_EQ(setup().getMapId(), mapMod);
        // The starting word shows that the string is written even when the answer is false: a map
        // of MyMod, or one with no mod, gives "tarvos".
        std::string text = "unset";
        EXPECT_EQ(XpackUtils::getXpackStringFromMapModId(text), expansion);
        EXPECT_EQ(text, word);
    }
}

}  // namespace
}  // namespace tarvos::test
