// The level list read from a levels folder: which folders are levels and in which order, their names,
// pictures and game types, what their menu scripts set through the level-information commands, and the
// commands' activity.
#include "game/menu/HeldLevels.h"
#include "game/menu/LevelManager.h"
#include "core/Locale.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/LevelTree.h"
#include "tests/support/RunningEngine.h"
#include "tools/content/LexiconWriter.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::menu::Level;
using quor::gw::menu::LevelManager;

// Ends in a slash because paths are simply appended to it, here and in the expected picture paths.
constexpr const char* kFolder = "Tarvos/Levels/";

class LevelManagerTest : public ::testing::Test {
protected:
    // Takes a path relative to the levels folder. Content may stay empty where the file's presence
    // is all that counts, as with pictures and game types.
    void add(const std::string& path, const std::string& content = "") { engine.disk().add(kFolder + path, content); }
    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const Level* level : mManager->getLevels())
            names.push_back(level->getFilename());
        return names;
    }
    // Finds a level in any case of its name. The check is an EXPECT because an ASSERT returns
    // without a value, which a function returning a reference cannot do.
    Level& level(const std::string& name) {
        Level* found = mManager->findLevel(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // The folder is read here, so a test puts its files on the disk first; files added afterwards
    // would not be in the list.
    LevelManager& read() {
        mManager.make(kFolder);
        return *mManager.get();
    }

    // The order of these members matters: the tree is built from the engine's disk, and the
    // manager, declared last, is destroyed first while the engine is still there.
    RunningEngine engine;
    LevelTree tree{engine.disk(), kFolder};
    // Held as the root menu holds it, in levelManager while it lives.
    quor::gw::menu::HeldLevels mManager;
};

TEST_F(LevelManagerTest, EveryFolderIsALevelInTheOrderOfItsNameWithItsPicturesAndGameTypes) {
    ASSERT_TRUE(engine.started());
    // With both formats present the .dds is taken; the briefing below has just a .tga, which then
    // serves.
    add("Battle_of_Coral_Reef/Menu/thumbnail.dds");
    add("Battle_of_Coral_Reef/Menu/thumbnail.tga");
    add("Battle_of_Coral_Reef/Menu/briefing.tga");
    add("Battle_of_Coral_Reef/GameTypes/conquest.con");
    add("Battle_of_Coral_Reef/GameTypes/ctf.con");
    // This one lies in the level's own folder and sets the axis flag. Its allied counterpart lies
    // in GameTypes, where it counts as a game type and leaves the allied flag false.
    add("Battle_of_Coral_Reef/SinglePlayerAxis.con");
    add("Battle_of_Coral_Reef/GameTypes/SinglePlayerAllied.con");
    add("Zulu/GameTypes/conquest.con");
    // A name without an extension is a game type too.
    add("Zulu/GameTypes/cq");
    add("alpha/GameTypes/tdm.con");
    add("alpha/Menu/briefing.dds");
    add("alpha/Menu/briefing.tga");
    add("notes.txt");
    // The common list of game types grows at its front. The reef gives SinglePlayerAllied, ctf,
    // conquest; Zulu's conquest is known already and its cq goes in front; alpha's tdm goes before
    // that.
    read();
    // Upper case sorts before lower case; a plain file is no level.
    EXPECT_EQ(fileNames(), (std::vector<std::string>{"Battle_of_Coral_Reef", "Zulu", "alpha"}));
    const Level& reef = level("battle_of_coral_reef");
    // The display name is the folder's name in upper case with blanks for the underscores.
    EXPECT_EQ(reef.getName(), "BATTLE OF CORAL REEF");
    EXPECT_EQ(reef.getDirectory(), kFolder);
    EXPECT_EQ(reef.getThumbnail(), "../../Tarvos/Levels/Battle_of_Coral_Reef/Menu/thumbnail.dds");
    EXPECT_EQ(reef.getBriefingPicture(), "../../Tarvos/Levels/Battle_of_Coral_Reef/Menu/briefing.tga");
    // In the folder listing's order.
    EXPECT_EQ(reef.mGameTypes, (std::vector<std::string>{"conquest", "ctf", "SinglePlayerAllied"}));
    // Only the level's own folder holds the single-player scripts.
    EXPECT_FALSE(reef.mSinglePlayerAllied);
    EXPECT_TRUE(reef.mSinglePlayerAxis);
    EXPECT_EQ(level("Zulu").mGameTypes, (std::vector<std::string>{"conquest", "cq"}));
    EXPECT_EQ(level("Zulu").getThumbnail(), "");
    EXPECT_EQ(level("alpha").getBriefingPicture(), "../../Tarvos/Levels/alpha/Menu/briefing.dds");
    // Each name once, the one first seen last in front.
    EXPECT_EQ(mManager->getGameTypes(), (std::list<std::string>{"tdm", "cq", "SinglePlayerAllied", "ctf", "conquest"}));
    EXPECT_EQ(mManager->getCurrentLevel(), &level("alpha")) << "the last level added stays current";
}

TEST_F(LevelManagerTest, AMenuScriptFillsItsOwnLevelAndTheCommandsLaterTheCurrentOne) {
    // Map id and load picture are each offered twice here, in the script itself and by Load.tga
    // beside it, to show which one stands.
    add("One/Menu/init.con",
        "game.setMapId first\ngame.setMapId TARVOS\ngame.setLoadPicture own.tga\ngame.setLocalized 1\n"
        "game.setAlliedCampaign \"Take the bridge\"\ngame.setAxisDebriefingMinorDefeat lost\n"
        "game.setObjectiveAxisVictory won\ngame.setMultiplayerBriefingMapType island\n");
    add("One/Menu/Load.tga");
    // This script names no load picture, so Load.tga fills the gap. Folder Two has the same
    // picture but no script and gets none.
    add("Three/Menu/init.con", "game.setServerInfoIcon icon.tga\n");
    add("Three/Menu/Load.tga");
    add("Two/Menu/Load.tga");
    read();
    const Level& one = level("One");
    EXPECT_EQ(one.getMapId(), "TARVOS") << "the second value stays";
    EXPECT_EQ(one.getLoadPicture(), "own.tga") << "the script's picture wins over Load.tga";
    EXPECT_TRUE(one.mLocalized);
    EXPECT_EQ(one.getAllidedBriefing().campaign, "Take the bridge");
    EXPECT_EQ(one.getAxisDebriefing().minorDefeat, "lost");
    EXPECT_EQ(one.getObjectiveBriefing().axisVictory, "won");
    EXPECT_EQ(one.getMultiplayerBriefing().mapType, "island");
    EXPECT_EQ(level("Three").getLoadPicture(), "../../Tarvos/Levels/Three/Menu/Load.tga");
    EXPECT_EQ(level("Three").getServerInfoIcon(), "icon.tga");
    EXPECT_EQ(level("Three").getMapId(), "");
    EXPECT_EQ(level("Two").getLoadPicture(), "") << "without a script no load picture";
    EXPECT_FALSE(level("Two").mLocalized);

    // Typed later, a command changes the level added last (Two), until another one is current.
    EXPECT_EQ(engine.run("game.setMapId late"), "");
    // The levels are added in the order One, Three, Two, which leaves Two as the current one after
    // reading.
    EXPECT_EQ(level("Two").getMapId(), "late");
    mManager->setCurrentLevel(&level("One"));
    // The object's name is written with a capital here and is still found.
    engine.run("Game.setBackgroundMusic theme.ogg");
    EXPECT_EQ(level("One").getBackgroundMusic(), "theme.ogg");
    // The manager still exists, so the command is still known and answers with an empty text; it
    // just has no level to write to.
    mManager->setCurrentLevel(nullptr);
    EXPECT_EQ(engine.run("game.setMapId nowhere"), "") << "no current level: nothing changes";
    EXPECT_EQ(level("Two").getMapId(), "late");
}

TEST_F(LevelManagerTest, WithoutLevelsTheListIsEmptyAndWithoutAManagerTheCommandsAreUnknown) {
    // Listens before the folder is read, since the message about missing directories comes during
    // the reading.
    DebugCapture capture;
    read();
    EXPECT_TRUE(mManager->getLevels().empty());
    EXPECT_TRUE(mManager->getGameTypes().empty());
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"No directories found!"});
    EXPECT_EQ(engine.run("game.setMapId x"), "");
    // Destroying the held manager also clears the global pointer, and the commands depend on it:
    // the same line that passed quietly above is now unknown.
    mManager.reset();
    EXPECT_EQ(quor::gw::menu::levelManager, nullptr);
    EXPECT_EQ(engine.run("game.setMapId x"), "Unknown object or method!");
}

TEST_F(LevelManagerTest, GameTypesAreNamedOnceNewestFirstAndFoldersDifferingInCaseGiveOneLevel) {
    // Traced through the list: A leaves ctf, conquest; B adds nothing; C puts tdm in front; the
    // reef folder below puts coop before that.
    tree.gameTypes("A", {"conquest.con", "ctf.con"}).gameTypes("B", {"conquest.con"}).gameTypes("C", {"tdm.con"});
    // Two folders whose names differ just in case. "Reef" sorts before "reef", so its spelling and
    // its map id are the ones found, yet the coop of the other still reaches the common list.
    tree.script("Reef", "game.setMapId upper\n").gameTypes("reef", {"coop.con"});
    read();
    EXPECT_EQ(level("A").mGameTypes, (std::vector<std::string>{"conquest", "ctf"}));
    // B brings nothing new; C's tdm goes in front.
    EXPECT_EQ(mManager->getGameTypes(), (std::list<std::string>{"coop", "tdm", "ctf", "conquest"}));
    EXPECT_EQ(fileNames(), (std::vector<std::string>{"A", "B", "C", "Reef"})) << "the key sorting first stands";
    EXPECT_EQ(level("reef").getMapId(), "upper");
}

TEST_F(LevelManagerTest, ALexiconOrdersTheLevelsByTheirShownNames) {
    using quor::tal2::tool::LexiconWriter;
    tree.script("Alpha", "").script("Bravo", "");
    // The shown names turn the order round: Alpha is shown as Zulu and Bravo as Able, so Bravo
    // comes first.
    engine.disk().add("Lexicon/levels.dat",
        LexiconWriter({LexiconWriter::row({"Key", "English"}), LexiconWriter::row({"Alpha", "Zulu"}),
                          LexiconWriter::row({"Bravo", "Able"})})
            .bytes());
    quor::tal2::locale.setLocale(quor::tal2::LocaleEnglish);
    // The lexicon has to be loaded before the levels are read, because the reading puts them in
    // order.
    quor::tal2::locale.loadLexicon(*quor::tal2::io::GamePath::confine("Lexicon/levels.dat"), false, false);
    read();
    // The locale is global, so the lexicon is taken out at once and later tests do not sort by it.
    // The order checked below was fixed during the reading and stays.
    quor::tal2::locale.removeAllLexicon();
    EXPECT_EQ(fileNames(), (std::vector<std::string>{"Bravo", "Alpha"}));
    EXPECT_EQ(level("Bravo").getName(), "BRAVO") << "the shown name only orders; the display name is the folder's";
}

TEST_F(LevelManagerTest, AScriptWithAnErrorKeepsItsLevelWithWhatItSet) {
    // The unknown command stands between two good ones: the map id shows that earlier settings are
    // kept, the hints that the script runs on after the error.
    tree.script("Broken", "game.setMapId kept\ngame.noSuchCommand 1\ngame.setAlliedHints \"after it\"\n");
    tree.file("", "readme.txt", "not a level");
    read();
    EXPECT_EQ(fileNames(), std::vector<std::string>{"Broken"}) << "a plain file is no level";
    EXPECT_EQ(level("Broken").getMapId(), "kept");
    EXPECT_EQ(level("Broken").getAllidedBriefing().hints, "after it");
}

}  // namespace
}  // namespace tarvos::test
