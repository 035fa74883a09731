// The debug and tool commands: the error window switch, test lines of the root menu and the debriefing
// screen, the first local player's soldier speaking on foot or in a vehicle, and the editor tools.
#include "tests/fakes/FakeEditors.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/game/commands/GameCommandsFixture.h"
#include "tests/world/object/TestObjects.h"
#include "world/api/ISoldierSpeech.h"

namespace tarvos::test {
namespace {

// A world object that also carries the speech interface, so the speak command can reach it like a
// real soldier. It keeps what it was told instead of sounding it, which lets a test see who spoke
// and how often.
class SpeakingSoldier : public SimpleObject, public ISoldierSpeech {
public:
    using SimpleObject::SimpleObject;
    // The three arguments are joined by single blanks, so the console line Debug.speak 1 "on foot"
    // a.wav is kept as "1 on foot a.wav", the quotes already taken off by the console.
    void speak(int handSign, const std::string& phrase, const std::string& sound) override {
        said.push_back(std::to_string(handSign) + " " + phrase + " " + sound);
    }
    std::vector<std::string> said;
};

class DebugCommands : public GameCommands {
protected:
    // The cast is not checked: T must be the class the template creates, as SpeakingSoldier is for
    // soldierKind. The list made holds each object for the fixture's life, so the plain pointer
    // stays usable until the test ends.
    template <class T>
    T* make(IObjectTemplate* from) {
        IObject* object = from->createObject();
        made.emplace_back(object);
        return static_cast<T*>(object);
    }

    FakeHud hud{log};
    ScopedSlot<quor::gw::IHudManager*> hudSlot{quor::gw::hudManager, &hud};
    FakeToolHandler tools{log};
    ScopedSlot<quor::tal2::tool::IToolHandler*> toolSlot{quor::tal2::tool::toolHandler, &tools};
    SmartPtr<FakeGame> game{new FakeGame(log)};
    // Starts empty, unlike the HUD and tool slots, so each test begins without a game and puts one
    // in when it needs it.
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, nullptr};
    FakePlayer first{"first"};
    SmartPtr<SimpleObjectTemplate> soldierKind{new TemplateOf<SpeakingSoldier, CID_GWSoldierTemplate>("soldier")};
    // Objects of this kind have no speech interface, so only a soldier can record a line.
    SmartPtr<SimpleObjectTemplate> jeepKind{new TemplateOf<SimpleObject, CID_SimpleObjectTemplate>("jeep")};
    std::vector<SmartPtr<IObject>> made;
};

TEST_F(DebugCommands, TheErrorWindowSwitchAndTheTestLines) {
    if (kServerBuild) {
        EXPECT_EQ(run("debug.doNotDisplayErrorWindow"), "Unknown object or method!");
        return;
    }
    expectAnswers({
        {"debug.doNotDisplayErrorWindow", "0"},
        {"debug.doNotDisplayErrorWindow 1", ""},
        {"debug.doNotDisplayErrorWindow", "1"},
        {"debug.debugOutputMessage \"a chat line\" 1", ""},
        {"debug.debugOutputMessage nothing 5", ""},
        {"debug.outputServerMessage restart", ""},
        {"debug.debriefing 2", ""},
    });
    EXPECT_TRUE(setup().getLoop().logFiles().getDoNotDisplayErrorWindow());
    // The line sent with 5 was accepted too, yet only the one sent with 1 shows up as a menu line.
    EXPECT_EQ(logOf({"menu.line", "menu.serverMessage", "hud.debriefing"}),
        (CallLog{"menu.line 1 a chat line", "menu.serverMessage restart", "hud.debriefing 2"}));
    quor::gw::gwMenu = nullptr;
    quor::gw::hudManager = nullptr;
    EXPECT_EQ(run("debug.debugOutputMessage x 1", quor::tal2::io::EndUserAccess), "Unknown object or method!");
    EXPECT_EQ(run("debug.debriefing 1"), "Unknown object or method!");
}

TEST_F(DebugCommands, TheFirstLocalPlayersSoldierSpeaksOnFootOrInHisVehicle) {
    start(std::string());
    // Without a game or a local player it does nothing and is accepted.
    EXPECT_EQ(run("Debug.speak 2 hello hello.wav"), "");
    gameSlot.set(game.get());
    // The game now knows player 255, but he is not yet a local player, so the next line still
    // finds nobody to speak.
    game->players[255] = &first;
    EXPECT_EQ(run("Debug.speak 2 hello hello.wav"), "");
    setup().localPlayers().set({255});
    EXPECT_EQ(run("Debug.speak 2 hello hello.wav"), "");  // no vehicle

    auto* walking = make<SpeakingSoldier>(soldierKind.get());
    // On foot the soldier himself stands in the player's vehicle field.
    first.vehicle = walking;
    run("Debug.speak 1 \"on foot\" a.wav");
    auto* jeep = make<SimpleObject>(jeepKind.get());
    auto* driving = make<SpeakingSoldier>(soldierKind.get());
    // The jeep cannot speak itself; the line has to find the soldier among its children.
    jeep->addChild(driving);
    first.vehicle = jeep;
    run("Debug.speak 3 driving b.wav");
    // One entry each: the three lines run before there was a soldier left nothing behind, and the
    // walking soldier did not hear the driver's line.
    EXPECT_EQ(walking->said, std::vector<std::string>{"1 on foot a.wav"});
    EXPECT_EQ(driving->said, std::vector<std::string>{"3 driving b.wav"});
    jeep->removeChild(driving);
    // This refusal is about access alone, as the same line was accepted above.
    EXPECT_EQ(run("Debug.speak 3 driving b.wav", quor::tal2::io::EndUserAccess), "Unauthorised method!");
}

TEST_F(DebugCommands, ToolsAreSwitchedByNameAndAnUnknownNameIsNotReported) {
    if (kServerBuild) {
        EXPECT_EQ(run("ToolHandler.unactivateAllTools"), "Unknown object or method!");
        return;
    }
    tools.refused = {"Nothing"};
    expectAnswers({
        {"ToolHandler.setToolActive ObjectEditor 1", ""},
        {"ToolHandler.setToolActive Nothing 1", ""},
        {"ToolHandler.unactivateAllTools", ""},
    });
    // The refused name is in the log as well: it did reach the handler, and the empty answer hides
    // the refusal from the console.
    EXPECT_EQ(logOf({"tools."}), (CallLog{"tools.setToolActive ObjectEditor 1", "tools.setToolActive Nothing 1",
                                     "tools.unactivateAllTools"}));
    // A missing tool handler does not make the command unknown, as a missing menu or HUD does for
    // the debug lines; it is accepted and does nothing.
    quor::tal2::tool::toolHandler = nullptr;
    EXPECT_EQ(run("ToolHandler.setToolActive ObjectEditor 0"), "");
}

TEST_F(DebugCommands, TheFreeCameraEnterSwitchNeedsAGame) {
    // The game slot is still empty here, and this row exists only while there is a game.
    EXPECT_EQ(run("debug.setDebugFreeCameraEnter 1"), "Unknown object or method!");
    gameSlot.set(game.get());
    EXPECT_EQ(run("debug.setDebugFreeCameraEnter 1"), "");
    EXPECT_EQ(run("Debug.useFrustumGrid 1"), "");
}

}  // namespace
}  // namespace tarvos::test
