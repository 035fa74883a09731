// The skirmish page over levels on the in-memory disk: which levels it lists and with which cells, the row it
// selects on each preparation, the saved map matched by its exact folder name, the start with and without a
// running game, the debriefing's buttons and the server's rules copied into the create-game page.
#include "tests/game/menu/frontend/SinglePlayerFixture.h"

namespace tarvos::test {
namespace {

class SkirmishPage : public SinglePlayerFixture {
protected:
    // Gives "none" when no level is selected, so a comparison fails with a readable name and no
    // null level is dereferenced.
    std::string skirmishLevel() const {
        return levels->getSkirmishLevel() ? levels->getSkirmishLevel()->getFilename() : std::string("none");
    }
};

TEST_F(SkirmishPage, LevelsWithASinglePlayerSideAreListedAndTheSelectionStaysAcrossPreparations) {
    ASSERT_TRUE(engine.started());
    // The two flags give the level its sides. One of them is enough for a row: Axis_Only and Coast
    // are listed, Bare with neither is left out.
    addLevel("Axis_Only", false, true, "game.setServerInfoIcon icon.tga\n");
    addLevel("Bare", false, false);
    addLevel("Coast", true, false);
    readLevels();
    skirmish().initSkirmish();
    quor::vyne::GwListBoxData* list = skirmish().getLevelsList();
    // Four cells joined by bars: the first and third are empty as text, the second and fourth hold
    // the folder name in capitals with blanks for underscores.
    EXPECT_EQ(rows(list, 4), (std::vector<std::string>{"|AXIS ONLY||AXIS ONLY", "|COAST||COAST"}));
    EXPECT_TRUE(list->isPicture(0, 0)) << "the level's icon";
    EXPECT_FALSE(list->isPicture(0, 1)) << "no icon: an empty text";
    EXPECT_EQ(skirmishLevel(), "Axis_Only") << "the first init selects the first listed level";
    EXPECT_EQ(list->getActiveRow(), 0);

    list->setFocusIndex(1);
    skirmish().selectSkirmishLevel();
    EXPECT_EQ(skirmishLevel(), "Coast");
    // The focus goes back to row 0 on purpose, so the active row 1 below can come only from the
    // level selected before.
    list->setFocusIndex(0);
    skirmish().initSkirmish();
    EXPECT_EQ(list->getActiveRow(), 1) << "a later init focuses the selected level";
    EXPECT_EQ(skirmish().getMapPicture(), levels->findLevel("Coast")->getThumbnail());
}

TEST_F(SkirmishPage, TheSavedMapMatchesItsExactFolderNameElseTheLastLevelStarts) {
    ASSERT_TRUE(engine.started());
    addLevel("Desert_Line");
    addLevel("Zulu");
    readLevels();
    // The second pair differs in case alone. It matches no folder, so the last level, Zulu, starts
    // instead of Desert_Line.
    for (const auto& [saved, started] :
        {std::pair<const char*, const char*>{"Desert_Line", "Desert_Line"}, {"desert_line", "Zulu"}}) {
        log.clear();
        skirmish().setSavedSkirmishMap(saved);
        skirmish().restartStartSkirmish();
        EXPECT_EQ(logged("setup.setLevelPath"), (CallLog{std::string("setup.setLevelPath Tarvos/Levels/") + started + "/"}))
            << saved;
        EXPECT_EQ(logged("setup.startSinglePlayerGame").size(), 1u) << saved;
    }
    EXPECT_EQ(pages.loadMenu->transitionEffect, 2);
    EXPECT_EQ(pages.loadMenu->loadState, 1);
    EXPECT_EQ(root.startingGame, 0);
}

TEST_F(SkirmishPage, WithAGameRunningStartingRelaunchesAndTheButtonsLeadBackToThePage) {
    ASSERT_TRUE(engine.started());
    addLevel("Desert_Line");
    readLevels();
    // Declared before the slot that points at it: locals are destroyed in reverse order, so the
    // global game pointer is not left on a dead object while the slot lives.
    FakeGame running{log};
    running.isServer = false;
    ScopedSlot<quor::gw::IGame*> slot{quor::gw::game, &running};
    skirmish().initSkirmish();
    log.clear();
    EXPECT_TRUE(skirmish().startSkirmish());
    skirmish().doneSkirmish();
    skirmish().nextSkirmish();
    EXPECT_EQ(logged("setup.restartTarvosexe"),
        (CallLog{"setup.restartTarvosexe +continueSkirmish 1 | ", "setup.restartTarvosexe +goToInterface 0 | ",
            "setup.restartTarvosexe +goToInterface 0 | "}));
    EXPECT_TRUE(logged("setup.startSinglePlayerGame").empty()) << "nothing starts in this run";
    // The start also writes the chosen folder name to the profile on disk, where it outlasts this
    // run and can be read after the relaunch.
    EXPECT_NE(engine.disk().content("Settings/Profiles/Player/SinglePlayerSettings.con").find(
                  "Game.setSavedSkirmishMap Desert_Line\n"),
        std::string::npos);
}

TEST_F(SkirmishPage, OnAServerTheStartCopiesTheRulesAndAReplayKeepsTheDebriefingState) {
    ASSERT_TRUE(engine.started());
    addLevel("Desert_Line");
    readLevels();
    FakeGame server{log};
    // The ratios are fractions and the page passes percentages on: 1.5 becomes 150 and 0.25
    // becomes 25, while the limits 30 and 20 go through as they are.
    server.ticketRatio = 1.5f, server.scoreLimit = 30, server.soldierFFRatio = 0.25f, server.timeLimit = 20;
    ScopedSlot<quor::gw::IGame*> slot{quor::gw::game, &server};
    skirmish().initSkirmish();
    log.clear();
    skirmish().continueStartSkirmish();
    EXPECT_EQ(logged("createGame.setServerRules"), (CallLog{"createGame.setServerRules 150 30 25 20"}));
    EXPECT_EQ(logged("hud.setWelcomeInfo"), (CallLog{"hud.setWelcomeInfo 25 2 0"}));

    // A value set by hand, so that a replay which reset the state would show. The log then fixes
    // the order: restart the map, clear the messages, open the spawn menu.
    hud.debriefingState = 2;
    log.clear();
    skirmish().replaySkirmish();
    EXPECT_EQ(hud.debriefingState, 2);
    EXPECT_EQ(log, (CallLog{"game.restartMap", "menu.clearMessages", "hud.activateSpawnMenu 1"}));
}

}  // namespace
}  // namespace tarvos::test
