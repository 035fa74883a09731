// The engine's player: its id and flags, the input it hands on, entering and leaving vehicles through
// their entry points (the messages, the camera, the refusals) and its script lines.
#include "io/api/Input.h"
#include "tests/fakes/CallLog.h"
#include "tests/world/object/TestObjects.h"
#include "tests/world/object/WorldTest.h"
#include "world/api/ICameraObject.h"
#include "world/api/IEntryPointObject.h"
#include "world/services/Player.h"
#include "world/services/PlayerManager.h"

namespace tarvos::test {
namespace {

// A part of a vehicle that logs the messages and input it gets.
class LoggingPart : public PlayerObject {
public:
    LoggingPart(const IObjectTemplate* objectTemplate, CallLog& log) : PlayerObject(objectTemplate), log(&log) {}
    void handleMessage(TemplateMessage message, IPlayer*) override {
        // The message is logged as its number, so the expected logs read 2 and 4 for entering a
        // vehicle, 5 and 3 for leaving it.
        log->push_back(logName(this) + ".message " + std::to_string(message));
    }
    void handlePlayerInput(IPlayer* player, const io::PlayerInput&, float) override {
        log->push_back(logName(this) + ".input " + player->getName());
    }
    CallLog* log;
};

// An entry point that refuses on demand: accepts and letsGo decide what enter and exit return.
// Both calls are logged before the switch is looked at, so a refusal can be told from a call that
// was not made.
class TestEntryPoint : public RefCountedExtends<LoggingPart, IEntryPointObject> {
public:
    using RefCountedExtends::RefCountedExtends;
    bool enter(IPlayer* player, int& inputId) override {
        log->push_back(logName(this) + ".enter");
        if (!accepts)
            return false;
        occupant = player;
        // The caller's input id is written on success; a refusal leaves it as it was.
        inputId = getInputId();
        return true;
    }
    bool exit(IPlayer*) override {
        log->push_back(logName(this) + ".exit");
        if (!letsGo)
            return false;
        occupant = nullptr;
        return true;
    }
    IPlayer* getPlayer() override { return occupant; }

    bool accepts = true;
    bool letsGo = true;
    // Tests may clear this by hand to make getPlayer report nobody inside while the player still
    // counts the vehicle as its own.
    IPlayer* occupant = nullptr;
};

using TestCamera = CameraStub<RefCountedExtends<LoggingPart, ICameraObject>>;

// Two vehicles cover the cases: the jeep has entry points for input ids 0 and 1 but a camera for 0
// alone, and the tank has one entry point, id 0, and no camera. The roots get -1, which matches
// none of the ids the tests ask for.
class PlayerTest : public WorldTest {
protected:
    PlayerTest() {
        mPlayers->registerPlayerClass(CID_Player, "Player");
        jeep = part<LoggingPart>("jeep", nullptr, -1);
        driver = part<TestEntryPoint>("driver", jeep, 0);
        gunner = part<TestEntryPoint>("gunner", jeep, 1);
        driverCamera = part<TestCamera>("driverCamera", jeep, 0);
        tank = part<LoggingPart>("tank", nullptr, -1);
        hatch = part<TestEntryPoint>("hatch", tank, 0);
    }

    // A part of the template of that name below the parent (a root without one), with the input id.
    template <class T>
    T* part(const std::string& name, ICompositeObject* parent, int inputId) {
        T* made = new T(makeTemplate(name), log);
        if (parent)
            parent->addChild(made);
        // The id is narrowed to a signed char, so callers must stay within -128 to 127.
        made->setInputId(static_cast<signed char>(inputId));
        return made;
    }
    // Returns the script text and checks makeScript's result as well: with no limit it must
    // succeed, with a limit it must fail. A caller that gives a limit therefore has to choose one
    // too small for the script.
    static std::string scriptOf(IConsoleSaveable* saveable, unsigned int sizeLimit = 0) {
        ScriptBuffer buffer(sizeLimit);
        EXPECT_EQ(saveable->makeScript(buffer.stream()), sizeLimit == 0);
        return buffer.text();
    }

    CallLog log;
    SmartPtr<Player> player{new Player()};
    LoggingPart* jeep;
    TestEntryPoint* driver;
    TestEntryPoint* gunner;
    TestCamera* driverCamera;
    LoggingPart* tank;
    TestEntryPoint* hatch;

private:
    SmartPtr<IPlayerManager> mPlayers{static_cast<IPlayerManager*>(PlayerManager::create(IID_IPlayerManager, nullptr))};
    ScopedSlot<IPlayerManager*> mPlayersSlot{playerManager, mPlayers};
};

TEST_F(PlayerTest, TheIdIsGivenOnceAndFlagsAreSetAndTestedAsMasks) {
    EXPECT_EQ(player->getId(), -1);
    player->setId(4);
    // The second id is ignored: the player keeps 4.
    player->setId(7);
    EXPECT_EQ(player->getId(), 4);
    EXPECT_EQ(player->getClassID(), CID_Player);
    EXPECT_EQ(player->queryInterface(IID_IPlayer), static_cast<IPlayer*>(player.get()));
    EXPECT_NE(player->queryInterface(IID_IConsoleSaveable), nullptr);

    // The first mask names bits that must be set, the second bits that must be clear. With both
    // zero nothing is asked for, so the test holds whatever the player's flags are.
    const Flag32Bits<IPlayer> nothing(0u, 0u);
    EXPECT_TRUE(player->testFlags(nothing));
    EXPECT_FALSE(player->testFlags(PFIsAi));
    EXPECT_TRUE(player->testFlags(Flag32Bits<IPlayer>(0u, PFIsAi.getSetMask())));
    player->setFlags(PFIsAi);
    player->setFlags(PFIsNetwork);
    EXPECT_TRUE(player->testFlags(PFIsAi) && player->testFlags(PFIsNetwork) && player->testFlags(nothing));
    // In setFlags the second mask takes bits away: isAi goes, and isNetwork, named in neither
    // mask, stays.
    player->setFlags(Flag32Bits<IPlayer>(0u, PFIsAi.getSetMask()));
    EXPECT_FALSE(player->testFlags(PFIsAi));
    EXPECT_TRUE(player->testFlags(PFIsNetwork));
    // The engine's player is always local and human.
    player->setIsRemote(true);
    player->setIsAIPlayer(true);
    EXPECT_FALSE(player->getIsRemote() || player->getIsAIPlayer());
}

TEST_F(PlayerTest, InputGoesToTheVehicleOnly) {
    io::PlayerInput input;
    player->setName("Anna");
    // Without a vehicle the input is dropped.
    player->handleInput(input, 0.1f);
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(player->setVehicle(jeep, 0));
    log.clear();
    player->handleInput(input, 0.1f);
    // The driver part would log input too, so the single line shows that the player hands input to
    // the vehicle's root and not to the part it sits in.
    EXPECT_EQ(log, (CallLog{"jeep.input Anna"}));
}

TEST_F(PlayerTest, EnteringLeavesTheOldVehicleAndEntersTheNewWithTheirMessages) {
    ASSERT_TRUE(player->setVehicle(jeep, 0));
    // The entry point is asked first, and the vehicle hears its messages after it has accepted.
    EXPECT_EQ(log, (CallLog{"driver.enter", "jeep.message 2", "jeep.message 4"}));
    EXPECT_EQ(player->getVehicle(), jeep);
    EXPECT_EQ(player->getInputId(), 0);
    EXPECT_EQ(player->getCamera(), static_cast<ICameraObject*>(driverCamera));
    EXPECT_EQ(driver->occupant, player.get());

    log.clear();
    ASSERT_TRUE(player->setVehicle(tank, 0));
    // The old vehicle is left completely, exit and both messages, before the new entry point is
    // asked. The leave messages come as 5 then 3.
    EXPECT_EQ(log, (CallLog{"driver.exit", "jeep.message 5", "jeep.message 3", "hatch.enter", "tank.message 2",
                       "tank.message 4"}));
    EXPECT_EQ(player->getVehicle(), tank);
    EXPECT_EQ(player->getCamera(), nullptr) << "the tank has no camera for input 0";

    // An entry point that reports nobody inside is not asked to let the player out.
    hatch->occupant = nullptr;
    log.clear();
    ASSERT_TRUE(player->setVehicle(jeep, 1));
    // There is no hatch.exit line, yet the tank still gets both leave messages: an empty entry
    // point skips the question, not the leaving.
    EXPECT_EQ(log, (CallLog{"tank.message 5", "tank.message 3", "gunner.enter", "jeep.message 2", "jeep.message 4"}));
    EXPECT_EQ(player->getInputId(), 1);
    EXPECT_EQ(player->getCamera(), nullptr);
}

TEST_F(PlayerTest, RefusalsKeepOrClearTheVehicleAsFarAsThePlayerGot) {
    ASSERT_TRUE(player->setVehicle(jeep, 0));
    log.clear();
    // No entry point with that input id: nothing is touched.
    EXPECT_FALSE(player->setVehicle(tank, 1));
    EXPECT_FALSE(player->setVehicle(nullptr, 0));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(player->getVehicle(), jeep);
    // The old entry point keeps the player.
    driver->letsGo = false;
    EXPECT_FALSE(player->setVehicle(tank, 0));
    // A refused exit stops everything: no leave messages are sent, the hatch is not asked, and
    // vehicle and camera stay as they were.
    EXPECT_EQ(log, (CallLog{"driver.exit"}));
    EXPECT_EQ(player->getVehicle(), jeep);
    EXPECT_NE(player->getCamera(), nullptr);
    // The new one refuses after the old one let the player go: the player is in nothing.
    driver->letsGo = true;
    hatch->accepts = false;
    log.clear();
    EXPECT_FALSE(player->setVehicle(tank, 0));
    // The log ends at the refused hatch.enter with no tank messages. The jeep had already been
    // told of the leaving, so keeping it as the vehicle would contradict what it heard.
    EXPECT_EQ(log, (CallLog{"driver.exit", "jeep.message 5", "jeep.message 3", "hatch.enter"}));
    EXPECT_EQ(player->getVehicle(), nullptr);
    EXPECT_EQ(player->getCamera(), nullptr);
    // So the next vehicle sends no leave messages to the jeep.
    hatch->accepts = true;
    log.clear();
    EXPECT_TRUE(player->setVehicle(tank, 0));
    EXPECT_EQ(log, (CallLog{"hatch.enter", "tank.message 2", "tank.message 4"}));
}

TEST_F(PlayerTest, ThePlayerWritesItsCreateLineAndItsFlagsWithTheNameAsOneArgument) {
    struct Case {
        const char* name;
        unsigned int flags;
        const char* script;
    };
    // A name with a space or no characters is quoted so that it reads back as one argument. A line
    // break becomes an underscore, as it would otherwise cut the command in two. With both flags
    // set, isAi is written first.
    const Case cases[] = {
        {"Anna", 0, "Player.create Player Anna\n"},
        {"Bot", PFIsAi.getSetMask(), "Player.create Player Bot\nPlayer.isAi 1\n"},
        {"Far", PFIsNetwork.getSetMask(), "Player.create Player Far\nPlayer.isNetwork 1\n"},
        {"Both", PFIsAi.getSetMask() | PFIsNetwork.getSetMask(),
            "Player.create Player Both\nPlayer.isAi 1\nPlayer.isNetwork 1\n"},
        {"A B", 0, "Player.create Player \"A B\"\n"},
        {"A\nB", 0, "Player.create Player A_B\n"},
        {"", 0, "Player.create Player \"\"\n"},
    };
    for (const Case& c : cases) {
        SmartPtr<Player> written(new Player());
        written->setName(c.name);
        written->setFlags(Flag32Bits<IPlayer>(c.flags, 0u));
        EXPECT_EQ(scriptOf(written), c.script) << c.name;
    }
    player->setName("Anna");
    // The line "Player.create Player Anna" with its line break takes 26 characters, so a limit of
    // 10 makes makeScript fail, which scriptOf checks.
    scriptOf(player, 10);
    // The second argument is an outer object; given one, create returns null instead of a player.
    EXPECT_EQ(Player::create(IID_IPlayer, static_cast<IObject*>(jeep)), nullptr) << "no aggregation";
}

}  // namespace
}  // namespace tarvos::test
