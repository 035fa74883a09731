// The root menu's published table over its real parts: what the menu files find, under which group and name, of
// which kind, in which order, and what the set-up calls leave.
#include "game/menu/hud/ChatLine.h"
#include "game/menu/hud/FrontEndDriver.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/RootMenuData.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/ScoutCameraChoice.h"
#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwLocaleData.h"
#include "menu/Function.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "tests/game/menu/hud/RootMenuTable.h"
#include "tests/support/menu/FailingAllocation.h"

#include <memory>

namespace quor::vyne::test {
namespace {

using tarvos::test::CallLog;

// Stands in for the four actions that leave the menu. Each one notes its name and reports success,
// so a test can see which function reached which action, and in what order.
class FakeRootActions : public gw::RootMenuActions {
public:
    bool exit() override { return log.push_back("exit"), true; }
    bool exitWhenError() override { return log.push_back("exitWhenError"), true; }
    bool rentAServer() override { return log.push_back("rentAServer"), true; }
    bool splashscreenURL() override { return log.push_back("splashscreenURL"), true; }
    CallLog log;
};

// The kind stands for the class an entry must have in the menu system. ofKind() turns it into the
// matching cast, so an entry registered under the right name but with another class still fails.
enum Kind { Int, Bool, Float, String, Wstring, List, Edit, Locale };

struct Entry {
    const char* path;
    Kind kind;
};

// The table in registration order.
const Entry kEntries[] = {{"InhibitMenuBehavior", Int}, {"Splashscreen/IsSplashscreen", Bool},
    {"Locale/Locale", Locale}, {"Locale/Valid", Bool}, {"InitEffect", Int}, {"FocusEffect/Init/ShowBackground", Bool},
    {"IsMainMenu", Bool}, {"Navigate", Int}, {"Version", String}, {"ConfirmEdit/ConfirmEditPlayerName", Edit},
    {"ConfirmEdit/ConfirmEditProfileName", Edit}, {"ConfirmEdit/ConfirmEditJoinServerIp", Edit},
    {"ConfirmEdit/ConfirmEditJoinServerPort", Edit}, {"ConfirmEdit/PlayerNameEditData", Edit},
    {"ConfirmEdit/ServerNameEditData", Edit}, {"ConfirmEdit/PasswordEditData", Edit}, {"ConfirmEdit/EditDataInt", Edit},
    {"Options/ShowConfirmText", Int}, {"InfoErrorMessage/ShowErrorText", Int}, {"InfoErrorMessage/ErrorText", Wstring},
    {"InfoErrorMessage/ShowInfoText", Int}, {"InfoErrorMessage/InfoText", Wstring},
    {"InfoErrorMessage/ShowBigErrorText", Int}, {"InfoErrorMessage/BigErrorText", String},
    {"InfoErrorMessage/BigErrorTitle", Wstring}, {"Join/IsInMultiplayerMenu", Int},
    {"Join/Disconnect/ShowDisconnect", Int}, {"Chat/ServerChatList", List}, {"Chat/UserOnlineList", List},
    {"Chat/ServerChat", String}, {"Chat/ServerChatEdit", Edit}, {"GUIIndex", Int}, {"IconLookRotation", Float},
    {"Time/ShowTime", Bool}, {"Time/Time", String}, {"Outside/OutsideTime", Int}, {"Outside/OutsideText", Wstring},
    {"HitFromDir/HitFromDir", Int}, {"HitFromDir/HitFromDirAlpha", Float}, {"AxisFlagIcon", Bool},
    {"AlliedFlagIcon", Bool}, {"AlliedCtfFlag", String}, {"AxisCtfFlag", String}, {"ChangeTeam/AlliedTeamFlag", String},
    {"ChangeTeam/AxisTeamFlag", String}, {"ChaseCamera/ShowChaseCamera", Bool},
    {"ChaseCamera/ChaseCameraPlayerName", Wstring}, {"ChaseCamera/ChaseCameraToggle", Wstring},
    {"Camera/CameraFade", Int}, {"CrossHair/HitIndicationTime", Float}, {"Chat/ShowIngameChat", Bool},
    {"Chat/ChatBox", String}, {"Chat/ChatBoxSayAll", Bool}, {"Chat/ChatBoxSayTeam", Bool}, {"Chat/SayAllData", Edit},
    {"Chat/SayTeamData", Edit}, {"Chat/ChatMessages", List}, {"Chat/Divider/TopRowHeight", Int},
    {"Chat/Divider/MiddleRowHeight", Int}, {"Chat/Divider/BottomRowHeight", Int}, {"Chat/Divider/TopRowY", Int},
    {"Chat/Divider/MiddleRowY", Int}, {"Chat/Divider/BottomRowY", Int}, {"StatusMessage/ShowStatusMessage", Bool},
    {"StatusMessage/StatusMessage", Wstring}, {"Pause/ShowPauseMessage", Bool}, {"Pause/PauseStatusMessage", Wstring},
    {"DisconnectMessage/ShowDisconnectMessage", Bool}, {"DisconnectMessage/DisconnectMessage", Wstring},
    {"ServerMessage/ShowServerMessage", Bool}, {"ServerMessage/ServerMessage", String},
    {"KillMessage/ShowKillMessage", Bool}, {"KillMessage/KillMessage", Wstring}, {"ShowTicket", Bool},
    {"AxisTicketFlag", String}, {"AxisTicketFlagLoad", String}, {"AxisTicket", String}, {"AlliedTicketFlag", String},
    {"AlliedTicketFlagLoad", String}, {"AlliedTicket", String}, {"Timer", Int}, {"TimerText", Wstring},
    {"Camera/CameraTimer", Int}, {"Camera/CameraTimerText", Wstring}, {"StartingGame", Int}};

// Kept apart from the entries because these are called, not read: a test finds them as Function
// objects and has no value to compare.
const char* const kFunctions[] = {"Exit/Exit", "Error/ExitWhenError", "Join/Disconnect/Disconnect", "Join/StartChat",
    "Chat/SendChat", "PostShowEvent", "Chat/ScrollUpChatList", "Chat/ScrollDownChatList", "Chat/ScrollUpUserList",
    "Chat/ScrollDownUserList", "Sound/PlayMenuOk", "Sound/PlayMenuCancel", "Sound/PlayMenuCheck",
    "Sound/PlayMenuHighLight", "Sound/PlayMenuInvalid", "Sound/PlayMenuUnCheck", "Sound/PlayMenuStartGame",
    "Sound/PlayLoadMenuOk", "Sound/PlayLoadMenuCancel", "Sound/PlayLoadMenuHighLight", "Sound/PlayLoadMenuStartGame",
    "PlayIntro", "Chat/SayAll", "Chat/SayTeam", "ServerMessage/TimeOutServerMessage", "RentAServer",
    "Splashscreen/SplashscreenURL"};

bool ofKind(Object* object, Kind kind) {
    switch (kind) {
    case Int: return classCast<IntRefData>(object) != nullptr;
    case Bool: return classCast<BoolRefData>(object) != nullptr;
    case Float: return classCast<FloatRefData>(object) != nullptr;
    case String: return classCast<StringData>(object) != nullptr;
    case Wstring: return classCast<WstringData>(object) != nullptr;
    case List: return classCast<GwListBoxData>(object) != nullptr;
    case Edit: return classCast<GwEditData>(object) != nullptr;
    case Locale: return classCast<GwLocaleData>(object) != nullptr;
    }
    // Each kind returns from the switch, so only a value outside the enum gets here.
    return false;
}

// Holds the real parts in one RootMenuTable and registers their table into the menu system of the
// base class. Tests then act on a part and read the result by path, or call a function by path and
// look at the part.
class RootMenuDataTest : public HudTest {
protected:
    RootMenuDataTest() {
        root.log = &log;
        hud->init(&system);
    }
    // The callback stands in for the making of the map. It notes that it ran, which shows its
    // place in the order, and hands back mapMade, which lets a test make that last step fail.
    bool registerAll() {
        return table.registerMenuData([this] { return log.push_back("map"), mapMade; });
    }
    // The cast gives null for an object that is not a function, so a variable registered under a
    // function's path does not pass for one.
    Function* function(const char* path) { return classCast<Function>(system.findNamedObject(path)); }

    CallLog log;
    tarvos::test::FakeGwMenu root;
    tarvos::test::FakeMenuPages pages{log};
    FakeRootActions actions;
    // Built from the root, the pages and the actions, so those have to be declared before it. The
    // references below are bound to its members and have to come after it. The null in the middle
    // leaves these tests without a front-end host.
    RootMenuTable parts{system, root, actions, {&root, nullptr, &pages}};
    gw::menu::HudManager* hud = parts.hud.get();
    gw::MessageLines& lines = parts.lines;
    gw::ChatLine& chat = parts.chat;
    gw::HudFrame& frame = parts.frame;
    gw::FrontEndDriver& front = parts.front;
    gw::ScoutCameraKeys& cameras = parts.cameras;
    gw::RootMenuData& table = parts.table;
    bool mapMade = true;
};

TEST_F(RootMenuDataTest, EveryEntryIsFoundUnderItsGroupAndNameWithItsKind) {
    // Both are given other values first, so that the zeros read further down show that registering
    // sets the starting values and does not merely find them.
    table.InhibitMenuBehavior = 7;
    table.IsSplashscreen = true;
    ASSERT_TRUE(registerAll());
    EXPECT_EQ(log, CallLog{"map"}) << "the map last";
    for (const char* path : kFunctions)
        EXPECT_NE(function(path), nullptr) << path;
    for (const Entry& e : kEntries)
        EXPECT_TRUE(ofKind(system.findNamedObject(e.path), e.kind)) << e.path;
    // Fixes the sizes of the two lists, so that a row lost from either does not go unnoticed while
    // the loops above still pass.
    EXPECT_EQ(std::size(kFunctions), 27u);
    EXPECT_EQ(std::size(kEntries), 85u);

    EXPECT_EQ(value("InhibitMenuBehavior"), 0.0f);
    EXPECT_EQ(value("Splashscreen/IsSplashscreen"), 0.0f);
    EXPECT_EQ(value("ShowTicket"), 1.0f);
    // The divider follows the rows of the message lines, 14 for each row plus 17. With the default
    // sizes the chat section starts at row 7, and 14 * 7 + 17 gives the 115 expected next.
    EXPECT_EQ(value("Chat/Divider/TopRowY"), 14.0f * lines.getRowStart(gw::MessageLines::ChatSection) + 17.0f);
    EXPECT_EQ(value("Chat/Divider/TopRowY"), 115.0f) << "the default sizes";
    auto* serverChat = classCast<GwListBoxData>(system.findNamedObject("Chat/ServerChatList"));
    auto* users = classCast<GwListBoxData>(system.findNamedObject("Chat/UserOnlineList"));
    auto* messages = classCast<GwListBoxData>(system.findNamedObject("Chat/ChatMessages"));
    ASSERT_TRUE(serverChat && users && messages);
    // Beside the column every list has at 0.
    EXPECT_EQ(serverChat->columnCount(), 2);
    EXPECT_EQ(serverChat->getColData(1)->x, 100);
    EXPECT_EQ(users->columnCount(), 2);
    EXPECT_EQ(users->getColData(1)->x, 200);
    // Three columns in all: the one at 0, the text at 30 and a last one at 600.
    EXPECT_EQ(messages->columnCount(), 3);
    EXPECT_EQ(messages->getColData(1)->x, 30);
    EXPECT_EQ(messages->getColData(2)->x, 600);
    EXPECT_FALSE(messages->getOutline());
    // The two say boxes are registered like the other edit data but must be marked as not
    // painting.
    for (const char* say : {"Chat/SayAllData", "Chat/SayTeamData"})
        EXPECT_TRUE(classCast<GwEditData>(system.findNamedObject(say))->notPainting()) << say;
}

TEST_F(RootMenuDataTest, FunctionsReachTheirPartsAndTheChatPairChangesNothing) {
    ASSERT_TRUE(registerAll());
    for (const char* path : {"Exit/Exit", "Error/ExitWhenError", "RentAServer", "Splashscreen/SplashscreenURL"})
        EXPECT_TRUE(function(path)->call(system)) << path;
    // The names stand in the order of the calls, so two functions wired to each other's action
    // would fail here.
    EXPECT_EQ(actions.log, (CallLog{"exit", "exitWhenError", "rentAServer", "splashscreenURL"}));
    log.clear();
    // Both functions report success although they do nothing. The empty log and the closed chat
    // box are what show that no part was touched.
    for (const char* path : {"Join/StartChat", "Chat/SendChat"})
        EXPECT_TRUE(function(path)->call(system)) << path;
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(chat.isChatBoxOpen());
    // The event is called outside the main menu, where it starts the front end's countdown at 2.
    frame.IsMainMenu = false;
    EXPECT_TRUE(function("PostShowEvent")->call(system));
    EXPECT_EQ(front.getShowCountdown(), 2.0f);
}

TEST_F(RootMenuDataTest, AValueWrittenThroughAPartShowsInItsVariable) {
    ASSERT_TRUE(registerAll());
    // One call has to reach two variables, the flag that shows the dialog and the text in it.
    front.showInfoDialog("HELLO");
    EXPECT_EQ(value("InfoErrorMessage/ShowInfoText"), 1.0f);
    EXPECT_EQ(text("InfoErrorMessage/InfoText"), "HELLO");
    frame.setCameraTimer(L"SCOUT Pat: ", 12);
    EXPECT_EQ(value("Camera/CameraTimer"), 12.0f);
    EXPECT_EQ(text("Camera/CameraTimerText"), "SCOUT Pat: ");
    cameras.nextCamera();
    EXPECT_EQ(value("Camera/CameraFade"), 1.0f);
    // Team 2 is the allied side, so its text has to land in AlliedTicket.
    table.setTicketText(2, "allied.tga");
    EXPECT_EQ(text("AlliedTicket"), "allied.tga");
    // The field is written directly, with no call in between. The variable can show the 3 only
    // because it refers to the part's own field and holds no copy.
    front.StartingGame = 3;
    EXPECT_EQ(value("StartingGame"), 3.0f);
}

TEST_F(RootMenuDataTest, AFailedAllocationStopsSilentlyWithNothingAfterIt) {
    // An allocation of the reference data's size fails part way into the table: what came before stays,
    // nothing after it is registered.
    testing::internal::CaptureStderr();
    {
        // Lives only in this inner block, so that allocations work normally again before the
        // checks below begin.
        FailingAllocation fail(4, sizeof(IntRefData));
        EXPECT_FALSE(registerAll());
        EXPECT_TRUE(fail.failed());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no box";
    EXPECT_TRUE(log.empty()) << "no map";
    // Counts the entries found from the start of the list up to the first gap. The test does not
    // fix the place of the failure, since that depends on how many objects of this size are made
    // before it. If the first three entries were found, present would be 3 and entries 3 to 84
    // would all have to be absent.
    std::size_t present = 0;
    while (present < std::size(kEntries) && system.findNamedObject(kEntries[present].path))
        ++present;
    // The gap must lie inside the list. At 0 nothing would show that earlier entries stay, and at
    // 85 nothing would have been cut off.
    EXPECT_GT(present, 0u);
    EXPECT_LT(present, std::size(kEntries));
    for (std::size_t n = present; n < std::size(kEntries); ++n)
        EXPECT_EQ(system.findNamedObject(kEntries[n].path), nullptr) << kEntries[n].path;
}

TEST_F(RootMenuDataTest, AMapThatCannotBeMadeFailsTheRegistration) {
    // The map is made last, so its failure changes the result but takes nothing back:
    // StartingGame, the last entry of the table, is still there.
    mapMade = false;
    EXPECT_FALSE(registerAll());
    EXPECT_NE(system.findNamedObject("StartingGame"), nullptr);
}

}  // namespace
}  // namespace quor::vyne::test
