// The game module and its words: the play mode's forms (the lenient map-list reader against the exact
// stream reader), the connection type's, the kit type's one reader, the module's class and player class,
// and setGame releasing the old game before it makes the new one.
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include "core/ClassManager.h"
#include "core/ConsoleBinding.h"
#include "core/ConsoleObjects.h"
#include "game/rules/GWPlayer.h"
#include "game/api/GameModules.h"
#include "game/net/GameClasses.h"
#include "game/rules/GameWords.h"
#include "world/game/GameObjectTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace tarvos::test {
namespace {

using namespace quor::gw;
using namespace quor::tal2;

// Each word goes through both readers. For example, gpm_ctf gives GPM_CTF from stringToGPM, but
// the stream operator gives GPM_CQ for it and reports an error, because only the exact upper-case
// name matches there.
TEST(GameWords, TheMapListFormIsLenientAndTheStreamFormExact) {
    struct Case {
        const char* text;
        GamePlayMode fromText;  // stringToGPM
        GamePlayMode fromStream;
        bool streamError;
    };
    // The rows for the empty text and Conquest expect GPM_CQ from both readers, so the value alone
    // cannot tell a match from a fallback. The error column does.
    const Case cases[] = {
        {"objm", GPM_OBJECTIVEMODE, GPM_CQ, true},
        {"", GPM_CQ, GPM_CQ, true},
        {"gpm_ctf", GPM_CTF, GPM_CQ, true},
        {"Conquest", GPM_CQ, GPM_CQ, true},
        {"GPM_TDM", GPM_TDM, GPM_TDM, false},
        {"GPM_OBJECTIVEMODE", GPM_OBJECTIVEMODE, GPM_OBJECTIVEMODE, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stringToGPM(c.text), c.fromText) << c.text;
        // Made after the stringToGPM call and anew for each case, so the errors compared below
        // come from one stream read only.
        DebugCapture capture;
        std::istringstream in(c.text);
        // No row expects GPM_COOP, so a reader that left the variable alone on bad or empty input
        // would fail the comparison.
        GamePlayMode mode = GPM_COOP;
        in >> mode;
        EXPECT_EQ(mode, c.fromStream) << c.text;
        EXPECT_EQ(capture.errors(), c.streamError ? std::vector<std::string>{"The game type is not defined and is not "
                                                                             "defult(=GPM_CQ)."}
                                                  : std::vector<std::string>{})
            << c.text;
    }
}

TEST(GameWords, AModeOutOfRangeWritesNothingOrConquestAndIsReported) {
    DebugCapture capture;
    std::ostringstream out;
    // The bad value comes first in the chain. Were it to put the stream into a failed state,
    // GPM_COOP would be missing from the output too.
    out << static_cast<GamePlayMode>(0) << GPM_COOP;
    EXPECT_EQ(out.str(), "GPM_COOP");
    EXPECT_EQ(gpmToString(static_cast<GamePlayMode>(0)), "GPM_CQ");
    EXPECT_EQ(gpmToString(GPM_CTF), "GPM_CTF");
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"The game type is not defined and is not defult(=GPM_CQ).",
                                    "The game type is not defined and is not default (GPM_CQ)."}));
}

TEST(GameWords, ConnectionAndKitTypesReadUnknownWordsAsTheCount) {
    std::ostringstream out;
    // One value below the range and one above it both come out as CTNumTypes, unlike a play mode,
    // which writes no text when out of range.
    out << static_cast<ConnectionType>(-1) << ' ' << CTLanT1 << ' ' << static_cast<ConnectionType>(9);
    EXPECT_EQ(out.str(), "CTNumTypes CTLanT1 CTNumTypes");
    // Case matters here: ctlant1 gives CTNumTypes and medic gives 6, while Medic gives KTMedic. An
    // unknown word must also leave the stream good, or the reads chained after it would fail.
    std::istringstream in("CTModem56Kbps ctlant1 medic Medic");
    ConnectionType a, b;
    KitType c, d;
    in >> a >> b >> c >> d;
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{CTModem56Kbps, CTNumTypes, 6, KTMedic}));
}

// A game that notes when it goes.
class CountedGame : public FakeGame {
public:
    static IBase* create(unsigned int iid, IBase* outer) { return standardFactory<CountedGame>(iid, outer); }
    // The counter goes up before it is written, so the first game logs "made 1". The log is
    // static, so the line the destructor adds can still be read once the object is gone.
    CountedGame() : FakeGame(events) { events.push_back("made " + std::to_string(++made)); }
    ~CountedGame() override { events.push_back("gone"); }

    // Shared by all instances and not reset between tests. The test below expects the list to
    // start at "made 1", so another test that makes a CountedGame has to clear both the list and
    // the counter.
    static inline CallLog events;
    static inline int made = 0;
};

// Offers CountedGame to the class manager under the id 121002, the number the test then hands to
// setGame, and adds no singletons.
class CountedGameClass : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(121002, "quor.gw.gameServer", &CountedGame::create);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

TEST(GameModule, SetGameReleasesTheFirstGameBeforeMakingTheSecond) {
    SmartPtr<IClassManager> registry(new ClassManager());
    // Declared after the registry it points to. Locals go in reverse order, so the slot ends while
    // the manager is still alive.
    ScopedSlot<IClassManager*> registrySlot(classManager, registry);
    SmartPtr<CountedGameClass> games(new CountedGameClass());
    registry->registerServer(games);
    // Starts with no game, so the first setGame has nothing to release and the log opens with
    // "made 1" alone.
    ScopedSlot<IGame*> gameSlot(game, nullptr);
    setGame(121002);
    setGame(121002);
    // The order is the point of the test: making the new game before dropping the old one would
    // give "made 1", "made 2", "gone".
    EXPECT_EQ(CountedGame::events, (CallLog{"made 1", "gone", "made 2"}));
    // No server offers the class 999. The running game is released all the same, and the pointer
    // ends up null instead of keeping the old game.
    setGame(999);
    EXPECT_EQ(game, nullptr);
    EXPECT_EQ(CountedGame::events.back(), "gone");
    registry->unregisterServer(games);
}

// The game module's console list, as far as this test needs one.
const ConsoleTable& probeCommands() {
    using namespace console;
    // Static, so each call returns the same objects. The check in registered compares addresses
    // and would fail on a table built anew.
    static const ConsoleTable table{
        SetConsoleClassDefaults("GameModuleProbe", 1),
        method("probe", [] {}),
    };
    return table;
}

// The module gets the address of this function, not a list, so the table is built at the first
// call.
const ConsoleObjectList& probeList() { return probeCommands().objects(); }

// True when every object of the list is among the main console objects, compared by pointer and
// not by name. An empty list also gives true, so callers must rule that out first.
bool registered(const ConsoleObjectList& list) {
    const ConsoleObjectList& all = mainConsoleObjects.getConsoleObjects();
    return std::all_of(list.begin(), list.end(),
        [&](auto* object) { return std::find(all.begin(), all.end(), object) != all.end(); });
}

TEST(GameModule, OffersTheGamesAndThePlayerClassAndRegistersItAndItsConsoleListAtInit) {
    SmartPtr<IModule> module(newGameModule(&probeList));
    std::vector<ClassRegInfo> classes;
    module->getClassList(classes);
    // The games come first: a program that makes one finds the player class after it. Only the game joins.
    struct Game {
        unsigned int classId;
        const char* name;
        unsigned int kind;
    };
    std::vector<Game> games = {{CID_GameServer, "quor.gw.gameServer", IID_IGameServer}};
    // A server build offers two classes in all, the game server and the player. Other builds offer
    // three, with the client between them.
    if (!kServerBuild)
        games.push_back({CID_GameClient, "quor.gw.gameClient", IID_IGameClient});
    // An assertion that stops the test, since the loop below indexes the class list by the
    // expected games.
    ASSERT_EQ(classes.size(), games.size() + 1);
    for (std::size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(games[i].name);
        EXPECT_EQ(classes[i].classId, games[i].classId);
        EXPECT_EQ(classes[i].name, games[i].name);
        SmartPtr<IBase> game(classes[i].factory(IID_IGame, nullptr));
        ASSERT_NE(game, nullptr);
        // Both games are created through IID_IGame, so this second interface is what shows that
        // the entry makes a server or a client as its name says.
        EXPECT_NE(game->queryInterface(games[i].kind), nullptr);
        // With an outer object given, the factory must return null: the games cannot be made as
        // part of another object.
        EXPECT_EQ(classes[i].factory(IID_IGame, game.get()), nullptr);
    }
    const ClassRegInfo& playerClass = classes.back();
    EXPECT_EQ(playerClass.classId, CID_GWPlayer);
    EXPECT_EQ(playerClass.name, "quor.gw.GWPlayer");
    SmartPtr<IBase> player(playerClass.factory(world::IID_IPlayer, nullptr));
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->queryInterface(world::IID_INetworkable), nullptr);
    EXPECT_EQ(player->queryInterface(world::IID_IConsoleSaveable), nullptr);
    FakePlayerManager players;
    ScopedSlot<world::IPlayerManager*> playerSlot(world::playerManager, &players);
    // Without this, the registration check after init would pass for an empty list and prove
    // nothing.
    ASSERT_FALSE(probeList().empty());
    // Checked before init as well, so that the later true can only come from init.
    EXPECT_FALSE(registered(probeList()));
    EXPECT_TRUE(module->init());
    EXPECT_TRUE(registered(probeList()));
    // The player manager gets the short name GWPlayer with the class id, while the class list
    // above carries the name with its prefix.
    EXPECT_EQ(players.classes, (world::PlayerClassList{{CID_GWPlayer, "GWPlayer"}}));
    EXPECT_TRUE(module->close());
}

}  // namespace
}  // namespace tarvos::test
