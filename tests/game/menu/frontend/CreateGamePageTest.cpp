// The create-game page: what it publishes, the game types and levels its first preparation lists, the two level
// lists' moves and their alternating selection, and its values to and from the server settings record.
#include "tests/game/menu/frontend/CreateGameFixture.h"

namespace tarvos::test {
namespace {

using quor::gw::menu::CreateGameMenu;

// Works the real page mostly through its published item and function names, as the menu files do,
// and directly where its inner state matters. The first preparation fills the type list and the
// list of available levels; adding and removing then move rows between that list and the cycle,
// with a hidden column carrying the name that identifies each row. In both level lists, an active
// row equal to the number of rows means that none is active. A toggle shared by the two select
// functions decides whether a call acts or only flips it, so the order of calls matters. The last
// tests carry the values through the server settings record.
class CreateGamePage : public CreateGameFixture {};

TEST_F(CreateGamePage, PublishesItsItemsListsAndFunctionsWithTheirDefaultsAndColumns) {
    struct Item {
        const char* path;
        float value;
    };
    // Every item but the three texts, with the page's defaults.
    const Item items[] = {{"Host/Create/ScoreLimit", 10}, {"Host/Create/RotationTime", 0}, {"Host/Create/NrOfRounds", 5},
        {"Host/Create/SpawnTime", 20}, {"Host/Create/GameTime", 0}, {"Host/Create/MaxPlayers", 32},
        {"Host/Create/Dedicated", 0}, {"Host/Create/GameType", 2}, {"Host/Create/FriendlyFire", 50},
        {"Host/Create/Tickets", 100}, {"Host/Create/AttackerTicketsModifier", 100}, {"Host/Create/GameStartDelay", 20},
        {"Host/Create/AlliedTeamRatio", 1}, {"Host/Create/AxisTeamRatio", 1}, {"Host/Create/Coop/CoopAiSkill", 75},
        {"Host/Create/Coop/CoopCpu", 20}, {"Host/Lan/ShowLanHostDisconnectConfirm", 0},
        {"Host/Internet/ShowInternetHostDisconnectConfirm", 0}};
    // The pointer is checked with an assertion because the next line reads through it; a missing
    // name ends the test with its path.
    for (const Item& item : items) {
        quor::vyne::Data* data = entry(item.path);
        ASSERT_NE(data, nullptr) << item.path;
        EXPECT_EQ(data->value(system), item.value) << item.path;
    }
    for (const char* text : {"Host/Create/LevelPicture", "Host/Create/ServerName", "Host/Create/Password"})
        EXPECT_NE(entry(text), nullptr) << text;
    for (const char* list : {"Host/Create/LevelsList", "Host/Create/SelectedLevelsList", "Host/Create/GameTypeList"})
        EXPECT_NE(entry(list), nullptr) << list;
    // A bound item writes the page's member.
    entry("Host/Create/MaxPlayers")->set(system, 12.0f);
    // Item and member are the same value: the 12.0f written through the menu is read back as the
    // whole number 12.
    EXPECT_EQ(create().values().MaxPlayers, 12);

    for (const char* function : {"Host/Internet/HostInternetGame", "Host/Lan/HostLanGame",
             "Host/Create/ScrollUpLevelsList", "Host/Create/ScrollDownLevelsList",
             "Host/Create/ScrollUpSelectedLevelsList", "Host/Create/ScrollDownSelectedLevelsList",
             "Host/Create/InitCreateGame", "Host/Create/SelectGameType", "Host/Create/SelectLevel",
             "Host/Create/SelectSelectedLevel", "Host/Create/AddLevel", "Host/Create/RemoveLevel",
             "Host/Create/MoveUpLevelsList", "Host/Create/MoveDownLevelsList"})
        EXPECT_NE(quor::vyne::classCast<quor::vyne::Function>(system.findNamedObject(function)), nullptr) << function;

    // Reduces a list to the position and visibility of its columns, so that a layout can be
    // compared in one line.
    const auto columns = [](const quor::vyne::GwListBoxData& list) {
        std::vector<std::pair<int, bool>> all;
        for (int c = 0; c < list.columnCount(); ++c)
            all.emplace_back(list.getColData(c)->x, list.getColData(c)->visible);
        return all;
    };
    using Columns = std::vector<std::pair<int, bool>>;
    // The last column, number 3, is hidden and holds the name that the names helper and the page
    // go by. The type list has its hidden column at 2, hence the different column number where
    // types are read.
    EXPECT_EQ(columns(available()), (Columns{{0, true}, {8, true}, {200, true}, {0, false}}));
    EXPECT_EQ(columns(selected()), columns(available()));
    EXPECT_EQ(columns(types()), (Columns{{0, true}, {200, true}, {0, false}}));
}

// A single-player game's startup scripts (in any case) are no type a host can choose.
TEST_F(CreateGamePage, TheFirstPreparationListsEveryTypeWithConquestActiveAndOnlyItsLevels) {
    ASSERT_TRUE(engine.started());
    // Alpha and Bravo both have CTF, which must still be listed once, and each has a single-player
    // script, one of them in lower case, which must not be listed at all.
    addLevel("Alpha", {"Conquest", "CTF", "SinglePlayerAxis"});
    addLevel("Bravo", {"CTF", "singleplayerallied"});
    addLevel("Charlie", {"Conquest"});
    readLevels();
    // Neither the page's default nor the mode of the active type, so the check on GameType can
    // tell which of them was set last.
    setup.serverSettings.gamePlayMode = quor::gw::GPM_TDM;
    EXPECT_TRUE(call("Host/Create/InitCreateGame"));
    EXPECT_EQ(names(types(), 2), (std::vector<std::string>{"CTF", "Conquest"}));
    EXPECT_EQ(types().getActiveCellData(2), "Conquest");
    EXPECT_EQ(types().getWCellData(0, 1), L"Conquest");
    // Bravo has no Conquest script and is left out while Conquest is the active type.
    EXPECT_EQ(names(available()), (std::vector<std::string>{"ALPHA", "CHARLIE"}));
    EXPECT_EQ(available().getActiveRow(), 0);
    EXPECT_TRUE(available().isPicture(0, 0));
    EXPECT_EQ(available().getPictureWidth(0, 0), 16.0f);
    EXPECT_EQ(available().getPictureYoffset(0, 0), 14.0f);
    EXPECT_EQ(create().values().GameType, quor::gw::GPM_TDM) << "the saved mode, loaded after the type's";

    // Later preparations keep what the player left.
    pick(types(), 0);
    EXPECT_TRUE(call("Host/Create/SelectGameType"));
    EXPECT_EQ(create().values().GameType, 1);
    EXPECT_EQ(names(available()), (std::vector<std::string>{"ALPHA", "BRAVO"}));
    EXPECT_TRUE(call("Host/Create/InitCreateGame"));
    EXPECT_EQ(names(available()), (std::vector<std::string>{"ALPHA", "BRAVO"}));
}

TEST_F(CreateGamePage, TheRirezModsListOnlyTheirOwnLevels) {
    ASSERT_TRUE(engine.started());
    addLevel("Home", {"Conquest"}, "RIREZ1");
    addLevel("Other", {"Conquest"}, "tarvos");
    readLevels();
    create().initCreateGame();
    // The mod is compared in any case: RIrez1 finds the level marked RIREZ1. rirez2 has no level
    // of its own and lists none, while Tarvos is not filtered and lists both.
    for (const auto& [mod, listed] : {std::pair<const char*, std::vector<std::string>>{"RIrez1", {"HOME"}},
             {"rirez2", {}}, {"Tarvos", {"HOME", "OTHER"}}}) {
        setup.modId = mod;
        // The levels are filtered when the list is rebuilt, so a changed mod shows only after this
        // call.
        create().selectGameType();
        EXPECT_EQ(names(available()), listed) << mod;
    }
}

TEST_F(CreateGamePage, GameTypeNamesGiveTheirModesInAnyCase) {
    // A name that is not known, such as Assault, gives 2, the same mode as Conquest.
    for (const auto& [name, mode] : {std::pair<const char*, int>{"conquest", 2}, {"Ctf", 1}, {"tdm", 3}, {"CoOp", 4},
             {"objectiveMode", 5}, {"Assault", 2}, {"", 2}})
        EXPECT_EQ(CreateGameMenu::gameTypeMode(name), mode) << name;
}

class CreateGameLists : public CreateGameFixture {
protected:
    // Prepares the page with three levels of the one type, so the available list starts as ALPHA,
    // BRAVO, CHARLIE.
    CreateGameLists() {
        addLevel("Alpha", {"Conquest"});
        addLevel("Bravo", {"Conquest"});
        addLevel("Charlie", {"Conquest"});
        readLevels();
        create().initCreateGame();
    }
    // Makes the row active first, since AddLevel takes the active row and has no argument for
    // another.
    void add(int row) {
        pick(available(), row);
        EXPECT_TRUE(call("Host/Create/AddLevel"));
    }
};

TEST_F(CreateGameLists, AddingMovesTheRowAndActivatesTheNextOrNoneAfterTheLast) {
    add(0);
    EXPECT_EQ(names(available()), (std::vector<std::string>{"BRAVO", "CHARLIE"}));
    EXPECT_EQ(names(selected()), (std::vector<std::string>{"ALPHA"}));
    EXPECT_EQ(available().getActiveRow(), 0) << "the next row moved into the place";
    // The cycle has one row, so an active row of 1 lies just past the end.
    EXPECT_EQ(selected().getActiveRow(), 1) << "no row of the cycle is active";
    EXPECT_TRUE(selected().isPicture(0, 0));
    EXPECT_EQ(selected().getWCellData(1, 0), L"ALPHA");
    EXPECT_TRUE(create().getSelectionToggle());
    // Moves CHARLIE, the last of the two rows left. No row takes its place, so the active row ends
    // past the end.
    add(1);
    EXPECT_EQ(available().getActiveRow(), available().getNumberOfRows()) << "after the last row: none";
    EXPECT_EQ(logged("menu.playMenuOk").size(), 2u);
    // Nothing active, nothing moved.
    log.clear();
    // With no active row the call still answers true, but moves nothing and plays no sound.
    EXPECT_TRUE(create().addLevel());
    EXPECT_EQ(names(selected()), (std::vector<std::string>{"ALPHA", "CHARLIE"}));
    EXPECT_TRUE(logged("menu.playMenuOk").empty());

    // Removing appends at the end, not at the former place.
    pick(selected(), 0);
    EXPECT_TRUE(call("Host/Create/RemoveLevel"));
    // ALPHA had been first and now comes after BRAVO.
    EXPECT_EQ(names(available()), (std::vector<std::string>{"BRAVO", "ALPHA"}));
    EXPECT_EQ(names(selected()), (std::vector<std::string>{"CHARLIE"}));
    EXPECT_FALSE(create().getSelectionToggle());
}

TEST_F(CreateGameLists, MovesKeepTheRowActiveAndStopAtTheEnds) {
    // Row 0 each time, as the list closes up after every add.
    for (int i = 0; i < 3; ++i)
        add(0);
    using Names = std::vector<std::string>;
    ASSERT_EQ(names(selected()), (Names{"ALPHA", "BRAVO", "CHARLIE"}));
    struct Move {
        int active;
        const char* function;
        Names after;
        int activeAfter;
    };
    // The moves form a chain: each starts from the order the one before has left. The third takes
    // BRAVO from row 1 to 2, and the fourth brings it back.
    const Move moves[] = {{0, "Host/Create/MoveUpLevelsList", {"ALPHA", "BRAVO", "CHARLIE"}, 0},
        {2, "Host/Create/MoveDownLevelsList", {"ALPHA", "BRAVO", "CHARLIE"}, 2},
        {1, "Host/Create/MoveDownLevelsList", {"ALPHA", "CHARLIE", "BRAVO"}, 2},
        {2, "Host/Create/MoveUpLevelsList", {"ALPHA", "BRAVO", "CHARLIE"}, 1},
        {0, "Host/Create/MoveDownLevelsList", {"BRAVO", "ALPHA", "CHARLIE"}, 1},
        {3, "Host/Create/MoveUpLevelsList", {"BRAVO", "ALPHA", "CHARLIE"}, 3}};
    for (const Move& move : moves) {
        // In the last move the active row is 3, past the three rows, so nothing is active and the
        // order stays.
        pick(selected(), move.active);
        EXPECT_TRUE(call(move.function));
        EXPECT_EQ(names(selected()), move.after) << move.function << " from " << move.active;
        EXPECT_EQ(selected().getActiveRow(), move.activeAfter) << move.function << " from " << move.active;
        // The visible title in column 1 must still match the hidden name in column 3, or a row
        // would show one level and host another.
        for (int r = 0; r < selected().getNumberOfRows(); ++r)
            EXPECT_EQ(selected().getWCellData(1, r), quor::gw::menu::stringToWideString(selected().getCellData(3, r)))
                << "the cells move together";
    }
}

TEST_F(CreateGameLists, TheTwoSelectFunctionsAlternateAndShowTheLevelPicture) {
    add(0);
    ASSERT_TRUE(create().getSelectionToggle());
    log.clear();
    pick(available(), 1);
    EXPECT_TRUE(call("Host/Create/SelectLevel"));
    EXPECT_TRUE(logged("menu.playMenuHighLight").empty()) << "right after the add it only clears the toggle";
    EXPECT_FALSE(create().getSelectionToggle());
    // The toggle is clear now, so this call acts: it shows the picture, takes the active row from
    // the cycle and sets the toggle again.
    EXPECT_TRUE(call("Host/Create/SelectLevel"));
    EXPECT_EQ(create().getLevelPicture(), levels->findLevel("Charlie")->getThumbnail());
    EXPECT_EQ(selected().getActiveRow(), 1);
    EXPECT_TRUE(create().getSelectionToggle());
    EXPECT_EQ(logged("menu.playMenuHighLight").size(), 1u);
    // The next call only clears the toggle; then the same level again does nothing.
    EXPECT_TRUE(call("Host/Create/SelectLevel"));
    EXPECT_FALSE(create().getSelectionToggle());
    // Charlie is already the level shown, so there is no sound and the toggle stays clear.
    EXPECT_TRUE(call("Host/Create/SelectLevel"));
    EXPECT_EQ(logged("menu.playMenuHighLight").size(), 1u);
    EXPECT_FALSE(create().getSelectionToggle());
    create().selectSelectedLevel();  // a clear toggle: only set

    pick(selected(), 0);
    EXPECT_TRUE(create().getSelectionToggle());
    // The mirror image of SelectLevel: this function acts when the toggle is set and clears it,
    // and when it is clear it only sets it.
    EXPECT_TRUE(call("Host/Create/SelectSelectedLevel"));
    EXPECT_FALSE(create().getSelectionToggle());
    EXPECT_EQ(create().getLevelPicture(), levels->findLevel("Alpha")->getThumbnail());
    EXPECT_EQ(available().getActiveRow(), available().getNumberOfRows());
    EXPECT_TRUE(call("Host/Create/SelectSelectedLevel"));
    EXPECT_TRUE(create().getSelectionToggle()) << "a clear toggle only sets it";
}

TEST_F(CreateGameLists, TheArrowKeysSelectInTheListWithAnActiveRow) {
    add(0);
    pick(available(), 1);
    create().selectLevel();  // clears the toggle the add set
    create().arrowDownLevelsList();
    EXPECT_EQ(create().getLevelPicture(), levels->findLevel("Charlie")->getThumbnail());
    // Leaves the available list without an active row, so the arrow keys have to turn to the
    // cycle.
    available().setFocusIndexQuick(available().getNumberOfRows());
    pick(selected(), 0);
    // Called twice because the select functions act on every other call; whichever way the toggle
    // stands, one of the two shows Alpha.
    create().arrowUpLevelsList();
    create().arrowUpLevelsList();
    EXPECT_EQ(create().getLevelPicture(), levels->findLevel("Alpha")->getThumbnail());
}

TEST_F(CreateGamePage, SavingAndLoadingCarryTheValuesThroughTheRecord) {
    setup.savesRecord = true;
    setup.serverSettings.reservedPassword = "kept";
    // A reference to the page's own values, so the assignments below change the page itself.
    CreateGameMenu::Values& v = create().values();
    // Filled by position in the order of the fields, so a field inserted among them would shift
    // the numbers after it.
    v = CreateGameMenu::Values{7, 99, 0, 15, 30, 24, true, 40, 80, 120, 5, 2, 3, 60, 10, 0, 0, 4};
    hud.welcomeMessageCount = 12;
    for (int i = 0; i < 12; ++i)
        hud.welcomeMessages[i] = "line " + std::to_string(i);
    create().saveServerSettings();
    const quor::gw::ServerSettings& s = setup.serverSettings;
    EXPECT_EQ(s.numberOfRounds, -1) << "0 rounds are saved as unlimited";
    EXPECT_EQ(s.soldierFriendlyFire, 40);
    EXPECT_EQ(s.vehicleFriendlyFire, 40);
    EXPECT_EQ(s.gamePlayMode, quor::gw::GPM_COOP);
    EXPECT_EQ(s.maxPlayers, 24);
    EXPECT_TRUE(s.serverDedicated);
    EXPECT_EQ(s.objectiveAttackerTicketsMod, 120);
    EXPECT_EQ(s.reservedPassword, "kept") << "what the page does not edit stays";
    EXPECT_EQ(s.welcomeMessageCount, 10) << "the record holds ten";
    EXPECT_EQ(s.welcomeMessages[9], "line 9");

    // Saving wrote 40 to both kinds of friendly fire. Making them differ shows which one the page
    // loads.
    setup.serverSettings.vehicleFriendlyFire = 70;
    // Back to the defaults, so that a value found after loading must have come from the record.
    v = CreateGameMenu::Values{};
    v.RotationTime = 33;
    create().loadServerSettings();
    // The -1 that stands for unlimited is loaded as it is and not turned back into the 0 that was
    // entered.
    EXPECT_EQ(v.NrOfRounds, -1);
    EXPECT_EQ(v.FriendlyFire, 40) << "the soldiers' friendly fire";
    EXPECT_EQ(v.RotationTime, 33) << "never saved or loaded";
    EXPECT_EQ(v.ScoreLimit, 7);
    EXPECT_EQ(v.CoopCpu, 10);
    EXPECT_EQ(v.GameType, 4);
    EXPECT_EQ(logged("hud.setWelcomeMessageCount"), (CallLog{"hud.setWelcomeMessageCount 10"}));
    // The blank at the end of the prefix keeps the line of setWelcomeMessageCount out of the
    // count.
    EXPECT_EQ(logged("hud.setWelcomeMessage ").size(), 10u);
}

TEST_F(CreateGamePage, OnlyAGameRangerStartShowsTheLoadedNameAndPasswordInTheirFields) {
    setup.serverSettings.serverName = "Night Ops";
    setup.serverSettings.password = "pw";
    create().loadServerSettings();
    // The page's members take the loaded values in each case; what depends on the start is only
    // whether the visible fields show them.
    EXPECT_EQ(create().getServerName(), "Night Ops");
    EXPECT_EQ(create().getPassword(), "pw");
    EXPECT_EQ(quor::gw::menu::get(system, entry("Host/Create/ServerName")), "");
    EXPECT_EQ(quor::gw::menu::get(system, entry("Host/Create/Password")), "");
    // The option is written in lower case here and is still recognized.
    setup.commandLine = "+restart 1 +grhost +GRGameName x";
    create().loadServerSettings();
    EXPECT_EQ(quor::gw::menu::get(system, entry("Host/Create/ServerName")), "Night Ops");
    EXPECT_EQ(quor::gw::menu::get(system, entry("Host/Create/Password")), "pw");
}

}  // namespace
}  // namespace tarvos::test
