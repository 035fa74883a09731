// The radio: its menu's keys and pages, the control-point page and its automatic nearest point, the flood limit,
// the translations in vehicles, the lines, sounds, voices and mouth shapes of received messages, numbers the
// message table does not define, the control points listed again for a new level, and the key names.
#include "core/Locale.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/api/RadioMessage.h"
#include "tests/game/menu/hud/SpawnRadioFixture.h"
#include "world/api/IObjectManager.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/controlpoint/ControlPoint.h"
#include "world/game/soldier/GWSoldier.h"

namespace quor::vyne::test {
namespace {

using tarvos::test::CallLog;

// The expected lines are built from the locale at run time, so a test holds whatever text the
// locale gives for a key.
std::string localised(const char* key) { return tarvos::test::logText(tal2::locale.getWideLocale(key)); }

// The radio is driven from two sides. press() feeds keys in and returns what went to the client or
// the server, while outputRadioMessage() and outputLocalMessage() play a received message, whose
// lines, sounds and flashes the fakes record.
class RadioMenu : public SpawnRadioTest {
protected:
    RadioMenu() {
        world.makeTemplate("ControlPoint", "point", {"controlPointName CP_NAME", "team 1"});
        world.makeTemplate("ControlPoint", "fixedPoint", {"unableToChangeTeam 1"});
        // Set before the points are listed, so that a later change of the name counts as a new
        // level and makes the radio list them again.
        setupFake.currentLevel = "first";
    }
    // Three points that can change team (Alpha, Bravo, Charlie at x 100, 50, 50) around one that cannot.
    void listThreePoints() {
        points.push_back(objectAt("point", "Alpha", "100/0/0"));
        // Stands at x 1, between Bravo at 50 and Charlie at -50. Were it listed, the count would
        // be 4 and Bravo and Charlie would each move up one number.
        objectAt("fixedPoint", "Fixed", "1/0/0");
        points.push_back(objectAt("point", "Bravo", "50/0/0"));
        points.push_back(objectAt("point", "Charlie", "-50/0/0"));
        radio.initControlPointCoordinates();
        ASSERT_EQ(radio.NumberOfControlPoints, 3);
    }
    // The keys pressed in turn, the messages the game was asked to send.
    // Fresh: as after four quiet seconds, so the flood limit holds back nothing.
    CallLog press(std::initializer_list<int> keys, bool fresh = true) {
        // With fresh false the count of earlier presses stands, which the flood test needs to
        // reach the limit.
        if (fresh)
            radio.m_sentCount = 0;
        log.clear();
        for (int key : keys)
            radio.handleRadioInput(key);
        return taken({"client.", "server."});
    }
    // Kept in listing order: points[n] belongs to message 22 + n, so points[1] is Bravo with 23.
    std::vector<tal2::world::IObject*> points;
};

TEST_F(RadioMenu, KeysOpenTheListAndPagesAndAPageReturnsWhereItCameFrom) {
    listThreePoints();
    struct Case {
        std::initializer_list<int> keys;
        int category;
        CallLog sent;
    };
    // The rows share one radio, so each starts in the category the row before it left. Key 1 on
    // page 2 goes back to 8 because the list had opened that page, while 3 and 1 pressed from the
    // closed menu end at 0. In 1, 3, 1, 2 the 3 sends nothing but still closes the page, so the
    // next 1 opens it again and 2 sends message 2.
    const Case cases[] = {
        {{8}, 8, {}},
        {{2}, 2, {}},
        {{1}, 8, {"client.radioMessage 8"}},
        {{8}, 0, {}},
        {{3, 1}, 0, {"client.radioMessage 15"}},
        {{5, 1, 5, 2, 5, 7}, 0, {}},
        {{5, 4}, 0, {"client.localMessage 30"}},
        {{1, 3, 1, 2}, 0, {"client.radioMessage 2"}},
        {{6, 8}, 0, {}},
    };
    int step = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(press(c.keys), c.sent) << "step " << step;
        EXPECT_EQ(radio.RadioCategory, c.category) << "step " << step;
        ++step;
    }
    radio.CurrentTimeOut = 2.0f;
    press({8, 4});
    EXPECT_EQ(radio.CurrentTimeOut, 2.0f) << "opening touches no time-out";
    // Page 4 was opened from the list, so 8 leads back there instead of closing the menu, and this
    // step does set the time-out to 0.
    press({8});
    EXPECT_EQ(radio.CurrentTimeOut, 0.0f);
    EXPECT_EQ(radio.RadioCategory, 8);
    // While the loading text is up the keys are ignored altogether: 3 neither opens its page nor
    // leaves the list.
    pages.loadingText = true;
    EXPECT_TRUE(press({3, 1}).empty());
    EXPECT_EQ(radio.RadioCategory, 8);
}

TEST_F(RadioMenu, PageFourNamesTheListedControlPointsOrTheFlags) {
    listThreePoints();
    EXPECT_EQ(text("Radio/ControlPoint/ControlPointCoordinate1"), localised("CP_NAME"));
    // Keys 1 to 3 send 21 + key, the message of the point in that place of the list. Key 4 picks
    // the nearest point and sends that point's own number, so 23 can come from key 2 or from key
    // 4.
    const std::pair<int, CallLog> modeOne[] = {{1, {"client.radioMessage 22"}}, {2, {"client.radioMessage 23"}},
        {3, {"client.radioMessage 24"}}, {5, {}}, {6, {}}, {7, {}},
        // Bravo and Charlie are as near as each other: the first of them is kept.
        {4, {"client.radioMessage 23"}}};
    for (const auto& [key, sent] : modeOne)
        EXPECT_EQ(press({4, key}), sent) << key;
    // At x -40 Charlie is 10 away and Bravo 90, so the automatic choice moves from 23 to 24.
    pat->getVehicle()->setAbsolutePosition(tal2::Pos3(-40.0f, 0.0f, 0.0f));
    EXPECT_EQ(press({4, 4}), CallLog{"client.radioMessage 24"});

    radio.RadioGameMode = 2;
    // In mode two key 4 is an ordinary key: 4 to 7 send 51 + key, which gives 55 to 58, and the
    // point keys tried send nothing.
    const std::pair<int, CallLog> modeTwo[] = {{1, {}}, {3, {}}, {4, {"client.radioMessage 55"}},
        {5, {"client.radioMessage 56"}}, {6, {"client.radioMessage 57"}}, {7, {"client.radioMessage 58"}}};
    for (const auto& [key, sent] : modeTwo)
        EXPECT_EQ(press({4, key}), sent) << key;
}

TEST_F(RadioMenu, TheAutomaticPointWithoutAnyPointListedIsNotSent) {
    radio.initControlPointCoordinates();
    EXPECT_EQ(radio.NumberOfControlPoints, 0);
    EXPECT_TRUE(press({4, 4}).empty());
    // Setting the number directly goes round the key handling, so sendRadioMessage() itself has to
    // refuse a point that is not listed. The refusal must not count towards the flood limit
    // either.
    radio.RadioMessage = gw::menu::RMControlPoint3;
    log.clear();
    radio.sendRadioMessage();
    EXPECT_TRUE(taken({"client.", "menu."}).empty());
    EXPECT_EQ(radio.m_sentCount, 0);
}

TEST_F(RadioMenu, SevenMessagesInFourSecondsAreSentAndTheRestDroppedUntilFourQuietSeconds) {
    radio.initControlPointCoordinates();
    // Seven messages with half a second after each take 3.5 seconds, so the eighth press still
    // falls inside the four seconds.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(press({1, 1}, false), CallLog{"client.radioMessage 1"}) << i;
        radio.updateRadioMessageTime(0.5f);
    }
    EXPECT_TRUE(press({1, 1}, false).empty());
    // A dropped press also restarts the quiet time. If it did not, the second round would stand at
    // 7.8 seconds and its message would go out.
    for (int i = 0; i < 10; ++i) {
        radio.updateRadioMessageTime(3.9f);
        EXPECT_TRUE(press({1, 1}, false).empty()) << "still pressing " << i;
    }
    radio.updateRadioMessageTime(4.1f);
    // The count is not cleared in one go once the quiet time is over. It is still above zero
    // before each of these six short updates and reaches zero after the sixth.
    for (int i = 0; i < 6; ++i) {
        EXPECT_GT(radio.m_sentCount, 0);
        radio.updateRadioMessageTime(0.01f);
    }
    EXPECT_EQ(radio.m_sentCount, 0);
    EXPECT_EQ(press({1, 1}, false), CallLog{"client.radioMessage 1"});
}

TEST_F(RadioMenu, LocalMessagesAreTranslatedByTheSendersVehicle) {
    radio.initControlPointCoordinates();
    vehicleTemplate("plane", {"setVehicleCategory VCAir"});
    vehicleTemplate("ship", {"setVehicleCategory VCSea"});
    vehicleTemplate("tank", {"setVehicleCategory VCLand"});
    struct Case {
        const char* vehicle;
        std::initializer_list<int> keys;
        int sent;
    };
    // Numbers the vehicles, so that two objects made from the same template get different names.
    int n = 0;
    // On foot the keys give the plain numbers 41, 47 and 40. A vehicle changes a number only where
    // its category has a variant: key 6 on page 6 becomes 52 in the plane but stays 41 in the
    // ship, and key 7 becomes 53 in the ship but stays 42 in the plane.
    for (const Case& c : {Case{"plane", {6, 6}, 52}, Case{"ship", {6, 6}, 41}, Case{"ship", {6, 7}, 53},
             Case{"plane", {6, 7}, 42}, Case{"tank", {7, 5}, 51}, Case{"ship", {6, 5}, 54}, Case{nullptr, {6, 6}, 41},
             Case{nullptr, {7, 5}, 47}, Case{nullptr, {6, 5}, 40}}) {
        // On foot means that the player's vehicle is his own soldier, the default vehicle.
        ASSERT_TRUE(pat->setVehicle(c.vehicle ? world.object(c.vehicle, "vehicle" + std::to_string(n++))
                                              : pat->getDefaultVehicle(),
            -1));
        EXPECT_EQ(press(c.keys), CallLog{"client.localMessage " + std::to_string(c.sent)})
            << (c.vehicle ? c.vehicle : "on foot");
    }
    // A server sends the message itself, with the sender's id in front and a last figure of 0 for
    // a local and 1 for a team message. Pat is on foot since the last row, so 41 is not
    // translated.
    fakeGame.isClient = false;
    fakeGame.isServer = true;
    EXPECT_EQ(press({6, 6}), CallLog{"server.radioMessage " + std::to_string(pat->getId()) + " 41 0"});
    EXPECT_EQ(press({1, 1}), CallLog{"server.radioMessage " + std::to_string(pat->getId()) + " 1 1"});
}

TEST_F(RadioMenu, AReceivedTeamMessageIsALineWithTheSquareNameAndSound) {
    listThreePoints();
    auto* bravo =
        tal2::world::objectOfKind<tal2::world::ControlPoint>(points[1], tal2::world::CID_ControlPointTemplate);
    ASSERT_NE(bravo, nullptr);
    // The owner decides the wording of a point message. With Bravo held by team 1, the same number
    // reads as defend with sound 22 from Kim and as attack with sound 21 from Lee.
    bravo->setTeam(1);
    ASSERT_EQ(bravo->getTeam(), 1);
    log.clear();
    radio.outputRadioMessage(kim, gw::menu::RMArmorSpotted);
    EXPECT_EQ(taken({"menu.radio", "menu.playRadio"}),
        (CallLog{"menu.radio 1 [C4] Kim: " + localised("RADIO_ARMOR_SPOTTED") + "!", "menu.playRadio 14"}));
    EXPECT_EQ(map.flashed, CallLog{"flash " + std::to_string(kim->getId())});

    radio.outputRadioMessage(kim, gw::menu::RMControlPoint2);
    radio.outputRadioMessage(lee, gw::menu::RMControlPoint2);
    EXPECT_EQ(taken({"menu.radio", "menu.playRadio"}),
        (CallLog{"menu.radio 1 [C4] Kim:  [" + localised("CP_NAME") + "] " + localised("RADIO_DEFEND") + "!",
            "menu.playRadio 22",
            "menu.radio 2 [C4] Lee:  [" + localised("CP_NAME") + "] " + localised("RADIO_ATTACK") + "!",
            "menu.playRadio 21"}));

    // Ignoring the radio text drops the line but not the sound. The three flashes counted below
    // are two of Kim's and one of Lee's.
    root.ignoreRadioText = true;
    radio.outputRadioMessage(pat, gw::menu::RMRoger);
    EXPECT_EQ(taken({"menu.radio", "menu.playRadio"}), CallLog{"menu.playRadio 0"});
    EXPECT_EQ(map.flashed.size(), 3u) << "the local player is not flashed";
}

TEST_F(RadioMenu, NothingIsShownOfADeadOrIgnoredSenderOrANumberTheTableDoesNotDefine) {
    radio.outputRadioMessage(kim, gw::menu::RMRoger);
    EXPECT_TRUE(taken({"menu."}).empty()) << "before the points are listed";
    radio.initControlPointCoordinates();
    kim->setIsAlive(false);
    radio.outputRadioMessage(kim, gw::menu::RMRoger);
    radio.outputLocalMessage(kim, gw::menu::RMLocalRoger);
    kim->setIsAlive(true);
    root.ignored.insert(kim->getId());
    radio.outputRadioMessage(kim, gw::menu::RMRoger);
    radio.outputLocalMessage(kim, gw::menu::RMLocalRoger);
    root.ignored.clear();
    for (int number : {0, 3, 25, 33, 50, 60, 100000, -7}) {
        radio.outputRadioMessage(kim, number);
        radio.outputLocalMessage(kim, number);
    }
    // The two kinds do not mix: a team number is refused as a local message, and a local number as
    // a team message.
    radio.outputLocalMessage(kim, gw::menu::RMArmorSpotted);
    radio.outputRadioMessage(kim, gw::menu::RMLocalRoger);
    EXPECT_TRUE(taken({"menu."}).empty());
    EXPECT_TRUE(map.flashed.empty());
    // The voice is checked as well, since a refused local message could still have moved the
    // soldier's mouth without leaving a line in the log.
    auto* kims = dynamic_cast<tal2::world::GWSoldier*>(kim->getDefaultVehicle());
    ASSERT_NE(kims, nullptr);
    EXPECT_TRUE(kims->voice().getSpeechQueue().empty());
    // The sending side has to refuse such numbers too. They are set directly because the keys
    // would not reach 100000.
    for (int number : {0, 3, 60, 100000}) {
        radio.RadioMessage = number;
        radio.sendRadioMessage();
        radio.sendLocalMessage();
    }
    EXPECT_TRUE(taken({"client.", "menu."}).empty());
}

TEST_F(RadioMenu, ALocalMessageSpeaksOnTheSendersSoldierAndShowsOnlyToHisTeam) {
    radio.initControlPointCoordinates();
    fakeGame.teamSkins = {{1, "German"}, {2, "Klingon"}};
    auto speech = [](gw::GWPlayer* player) {
        auto* body = dynamic_cast<tal2::world::GWSoldier*>(player->getDefaultVehicle());
        const std::list<char>& queue = body->voice().getSpeechQueue();
        return std::string(queue.begin(), queue.end());
    };
    // For an enemy's message only the text is held back: his soldier still speaks and his place on
    // the map still flashes.
    radio.outputLocalMessage(lee, gw::menu::RMLocalHoldFire);
    EXPECT_TRUE(taken({"menu.radio"}).empty()) << "an enemy's";
    EXPECT_EQ(speech(lee), gw::menu::getUsEnglishLipSync(gw::menu::RMLocalHoldFire));
    EXPECT_EQ(map.flashed, CallLog{"flash " + std::to_string(lee->getId())});

    // The call marks depend on the local player's kit as well as on the message. With kit 3 Kim's
    // call for a medic is marked on him, but his call for repairs is not.
    spawn.GameKit = 3;
    radio.outputLocalMessage(kim, gw::menu::RMLocalMedic);
    EXPECT_EQ(taken({"menu.radio"}), CallLog{"menu.radio 1 Kim: " + localised("RADIO_LOCAL_MEDIC")});
    EXPECT_EQ(speech(kim), "Eim_;i_om_iioie_");
    EXPECT_TRUE(kim->getCallForMedic());
    EXPECT_FALSE(kim->getCallForEngineer());
    radio.outputLocalMessage(kim, gw::menu::RMLocalNeedRepairs);
    EXPECT_FALSE(kim->getCallForEngineer()) << "a medic does not repair";
}

TEST_F(RadioMenu, TheLipSyncTablesGiveEachLanguagesColumn) {
    using namespace gw::menu;
    struct Case {
        const char* language;
        int message;
        const char* shapes;
    };
    // Message 40 is looked up in two languages to show that the columns differ. A number without
    // shapes gives an empty string, be it the team message 15 or 100000, far past the table.
    for (const Case& c : {Case{"German", 40, "Eim_;i_om_iioie_"}, Case{"Klingon", 40, "MIMI"},
             Case{"UsEnglish", 29, "i_eoimie"}, Case{"English", 49, "eo"}, Case{"Russian", 42, "EIMEIOEO"},
             Case{"Japanese", 54, "EMI-"}, Case{"German", 15, ""}, Case{"English", 100000, ""}})
        EXPECT_EQ(getLipSync(c.language, c.message), c.shapes) << c.language << " " << c.message;
    EXPECT_EQ(getJapaneseLipSync(30), "oeOOIEIEM-");
    EXPECT_EQ(getRussianLipSync(36), "oeI");
}

TEST_F(RadioMenu, ANewLevelListsThePointsAgainAndARemovedPointIsNeverRead) {
    listThreePoints();
    auto* grid = dynamic_cast<tal2::world::IObjectManagerForImpl*>(tal2::world::objectManager);
    ASSERT_NE(grid, nullptr);
    // The removed point keeps its place in the list and reads as null. Charlie therefore stays
    // number 24 and does not move down to Bravo's 23.
    grid->removeObjectFromGrid(points[1]);
    EXPECT_EQ(radio.listedControlPoint(1), nullptr);
    log.clear();
    radio.outputRadioMessage(kim, gw::menu::RMControlPoint2);
    EXPECT_TRUE(taken({"menu."}).empty());
    EXPECT_TRUE(press({4, 2}).empty());
    EXPECT_EQ(press({4, 4}), CallLog{"client.radioMessage 24"}) << "Charlie is the nearest left";

    setupFake.currentLevel = "second";
    objectAt("point", "Delta", "0/0/0");
    // Nothing lists the points by hand here: the received message makes the radio notice the new
    // level. Bravo's place still counts, so Delta comes fourth, with 22 + 3 = 25.
    radio.outputRadioMessage(kim, gw::menu::RMRoger);
    EXPECT_EQ(radio.NumberOfControlPoints, 4);
    EXPECT_EQ(press({4, 4}), CallLog{"client.radioMessage 25"}) << "Delta, after Alpha, Bravo and Charlie";
    EXPECT_EQ(press({4, 2}), CallLog{}) << "Bravo stays unread";
}

TEST_F(RadioMenu, KeyNamesAreReadOnceUntilTheControlsAreSaved) {
    pages.keyNames = {{69, L"F1"}, {76, L"F8"}};
    radio.updateRadioKeys();
    EXPECT_EQ(text("Radio/Key/RadioKey1"), "F1");
    EXPECT_EQ(text("Radio/Key/RadioKey8"), "F8");
    // The second update keeps the names already read, so this change stays unseen until
    // keysChanged() is called. The key that then has no name is shown empty instead of keeping its
    // old F8.
    pages.keyNames = {{69, L"Q"}};
    radio.updateRadioKeys();
    EXPECT_EQ(text("Radio/Key/RadioKey1"), "F1");
    radio.keysChanged();
    radio.updateRadioKeys();
    EXPECT_EQ(text("Radio/Key/RadioKey1"), "Q");
    EXPECT_EQ(text("Radio/Key/RadioKey8"), "");
}

}  // namespace
}  // namespace quor::vyne::test
