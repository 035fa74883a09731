/*
 * Gives the names used by the menu files their functions and variables, most of which live in the
 * parts of the root menu. Registration runs once through functions, front-end data and in-game
 * data with a single publisher, whose combined result decides whether the map is made. Numbers and
 * flags are published by the address of the member, so the owning part changes them by plain
 * assignment and must live as long as the published table is used. Texts are published as data
 * objects whose pointers are kept beside the strings, and are changed through those.
 */
#include "game/menu/hud/RootMenuData.h"

#include "game/menu/hud/ChatLine.h"
#include "game/menu/hud/FrontEndDriver.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/ScoutCameraChoice.h"
#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwLocaleData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"

namespace quor::gw {

namespace {

using vyne::BoolRefData;
using vyne::FloatRefData;
using vyne::IntRefData;

// Publishes the text the member holds at this moment and keeps the data object in the member, so
// that later changes can reach it.
void wide(menu::MenuPublisher& publish, const char* group, const char* name, menu::PublishedText& member) {
    member.data = publish.data<vyne::WstringData>(group, name, member.text.c_str());
}

// The narrow counterpart of wide. The member's type decides which of the two is needed, as each
// makes its own kind of string data.
void narrow(menu::MenuPublisher& publish, const char* group, const char* name, menu::PublishedNarrowText& member) {
    member.data = publish.data<vyne::StringData>(group, name, member.text.c_str());
}

}  // namespace

bool RootMenuData::registerMenuData(const std::function<bool()>& createMapNode) {
    // One publisher serves all three steps, so a failure in any of them shows in the single result
    // asked for below.
    menu::MenuPublisher publish(mSystem, menu::MenuPublisher::Flavour::Root);
    registerFunctions(publish);
    registerFrontData(publish);
    registerGameData(publish);
    if (!publish.result())
        return false;
    // An empty createMapNode counts as success; otherwise its answer becomes the result of the
    // whole registration.
    return !createMapNode || createMapNode();
}

// The calls stand in table order. That is why the sounds and the message lines register their own
// functions in the middle of the list instead of before or after it.
void RootMenuData::registerFunctions(menu::MenuPublisher& publish) {
    RootMenuActions& actions = mParts.actions;
    FrontEndDriver& front = mParts.frontEnd;
    ChatLine& chat = mParts.chat;
    publish.function("Exit", "Exit", &actions, &RootMenuActions::exit);
    publish.function("Error", "ExitWhenError", &actions, &RootMenuActions::exitWhenError);
    publish.function("Join/Disconnect", "Disconnect", &front, &FrontEndDriver::disconnect);
    publish.function("Join", "StartChat", &chat, &ChatLine::startChat);
    publish.function("Chat", "SendChat", &chat, &ChatLine::sendChat);
    publish.function(nullptr, "PostShowEvent", &front, &FrontEndDriver::postShowEvent);
    publish.function("Chat", "ScrollUpChatList", &chat, &ChatLine::scrollUpChatList);
    publish.function("Chat", "ScrollDownChatList", &chat, &ChatLine::scrollDownChatList);
    publish.function("Chat", "ScrollUpUserList", &chat, &ChatLine::scrollUpUserList);
    publish.function("Chat", "ScrollDownUserList", &chat, &ChatLine::scrollDownUserList);
    // Adds the eleven click functions of RootMenuSound at this place in the order.
    mParts.sound.registerMenuFunctions(publish);
    publish.function(nullptr, "PlayIntro", &front, &FrontEndDriver::playIntro);
    publish.function<ChatLine>("Chat", "SayAll", &chat, &ChatLine::sayAll);
    publish.function<ChatLine>("Chat", "SayTeam", &chat, &ChatLine::sayTeam);
    mParts.lines.registerMenuFunctions(publish);
    publish.function(nullptr, "RentAServer", &actions, &RootMenuActions::rentAServer);
    publish.function("Splashscreen", "SplashscreenURL", &actions, &RootMenuActions::splashscreenURL);
}

void RootMenuData::registerFrontData(menu::MenuPublisher& publish) {
    HudFrame& frame = mParts.frame;
    FrontEndDriver& front = mParts.frontEnd;
    publish.data<IntRefData>(nullptr, "InhibitMenuBehavior", &InhibitMenuBehavior);
    // The two resets make a repeated registration start again from 0 and false, whatever the menu
    // files wrote before. As the data is bound by address, it does not matter that one reset
    // follows its publishing and the other precedes it.
    InhibitMenuBehavior = 0;
    IsSplashscreen = false;
    publish.data<BoolRefData>("Splashscreen", "IsSplashscreen", &IsSplashscreen);
    // Kept for getLocale, which returns null until this line has run.
    Locale = publish.data<vyne::GwLocaleData>("Locale", "Locale");
    publish.data<BoolRefData>("Locale", "Valid", &frame.Valid);
    publish.data<IntRefData>(nullptr, "InitEffect", &front.InitEffect);
    publish.data<BoolRefData>("FocusEffect/Init", "ShowBackground", &front.ShowBackground);
    publish.data<BoolRefData>(nullptr, "IsMainMenu", &frame.IsMainMenu);
    publish.data<IntRefData>(nullptr, "Navigate", &front.Navigate);
    narrow(publish, nullptr, "Version", Version);
    // Indexed by the EditBox enumerators, so the names must stay in the order of that enumeration.
    // A name too many would not compile, but one too few would leave a null name at the end.
    static constexpr const char* kEditBoxes[FrontEndDriver::EditBoxCount] = {"ConfirmEditPlayerName",
        "ConfirmEditProfileName", "ConfirmEditJoinServerIp", "ConfirmEditJoinServerPort", "PlayerNameEditData",
        "ServerNameEditData", "PasswordEditData", "EditDataInt"};
    // editData hands out the slot itself, so the assignment stores each new edit box where the
    // front end later finds it by its enumerator.
    for (int box = 0; box < FrontEndDriver::EditBoxCount; ++box)
        front.editData(static_cast<FrontEndDriver::EditBox>(box)) =
            publish.data<vyne::GwEditData>("ConfirmEdit", kEditBoxes[box]);
    publish.data<IntRefData>("Options", "ShowConfirmText", &ShowConfirmText);
    publish.data<IntRefData>("InfoErrorMessage", "ShowErrorText", &front.ShowErrorText);
    wide(publish, "InfoErrorMessage", "ErrorText", front.ErrorText);
    publish.data<IntRefData>("InfoErrorMessage", "ShowInfoText", &front.ShowInfoText);
    wide(publish, "InfoErrorMessage", "InfoText", front.InfoText);
    publish.data<IntRefData>("InfoErrorMessage", "ShowBigErrorText", &front.ShowBigErrorText);
    // The big error's text is narrow while its title, like the ordinary error and info texts, is
    // wide; the helper has to match the member.
    narrow(publish, "InfoErrorMessage", "BigErrorText", front.BigErrorText);
    wide(publish, "InfoErrorMessage", "BigErrorTitle", front.BigErrorTitle);
    publish.data<IntRefData>("Join", "IsInMultiplayerMenu", &IsInMultiplayerMenu);
    publish.data<IntRefData>("Join/Disconnect", "ShowDisconnect", &frame.ShowDisconnect);
    // The chat line publishes in two portions, the lobby's here and the in-game one in
    // registerGameData, so that each lands at its place in the order.
    mParts.chat.registerLobbyData(publish);
    narrow(publish, "Chat", "ServerChat", ServerChat);
    ServerChatEdit = publish.data<vyne::GwEditData>("Chat", "ServerChatEdit");
    publish.data<IntRefData>(nullptr, "GUIIndex", &GUIIndex);
}

// Most of these values belong to the HUD frame, which changes what the menus show by writing its
// own members.
void RootMenuData::registerGameData(menu::MenuPublisher& publish) {
    HudFrame& frame = mParts.frame;
    publish.data<FloatRefData>(nullptr, "IconLookRotation", &frame.IconLookRotation);
    publish.data<BoolRefData>("Time", "ShowTime", &frame.ShowTime);
    narrow(publish, "Time", "Time", frame.Time);
    publish.data<IntRefData>("Outside", "OutsideTime", &frame.OutsideTime);
    wide(publish, "Outside", "OutsideText", frame.OutsideText);
    publish.data<IntRefData>("HitFromDir", "HitFromDir", &frame.HitFromDir);
    publish.data<FloatRefData>("HitFromDir", "HitFromDirAlpha", &frame.HitFromDirAlpha);
    publish.data<BoolRefData>(nullptr, "AxisFlagIcon", &frame.AxisFlagIcon);
    publish.data<BoolRefData>(nullptr, "AlliedFlagIcon", &frame.AlliedFlagIcon);
    narrow(publish, nullptr, "AlliedCtfFlag", frame.AlliedCtfFlag);
    narrow(publish, nullptr, "AxisCtfFlag", frame.AxisCtfFlag);
    narrow(publish, "ChangeTeam", "AlliedTeamFlag", frame.AlliedTeamFlag);
    narrow(publish, "ChangeTeam", "AxisTeamFlag", frame.AxisTeamFlag);
    publish.data<BoolRefData>("ChaseCamera", "ShowChaseCamera", &frame.ShowChaseCamera);
    wide(publish, "ChaseCamera", "ChaseCameraPlayerName", frame.ChaseCameraPlayerName);
    wide(publish, "ChaseCamera", "ChaseCameraToggle", frame.ChaseCameraToggle);
    // A group is formed by its name, not by its owner: CameraFade belongs to the camera keys,
    // while the camera timer published further down in the same group belongs to the frame.
    publish.data<IntRefData>("Camera", "CameraFade", &mParts.cameras.CameraFade);
    publish.data<FloatRefData>("CrossHair", "HitIndicationTime", &frame.HitIndicationTime);
    publish.data<BoolRefData>("Chat", "ShowIngameChat", &ShowIngameChat);
    mParts.chat.registerMenuData(publish);
    mParts.lines.registerMenuData(publish);
    publish.data<BoolRefData>(nullptr, "ShowTicket", &ShowTicket);
    narrow(publish, nullptr, "AxisTicketFlag", frame.AxisTicketFlag);
    narrow(publish, nullptr, "AxisTicketFlagLoad", frame.AxisTicketFlagLoad);
    // The ticket texts are this table's own and change through setTicketText; the flags published
    // around them are the frame's.
    narrow(publish, nullptr, "AxisTicket", AxisTicket);
    narrow(publish, nullptr, "AlliedTicketFlag", frame.AlliedTicketFlag);
    narrow(publish, nullptr, "AlliedTicketFlagLoad", frame.AlliedTicketFlagLoad);
    narrow(publish, nullptr, "AlliedTicket", AlliedTicket);
    publish.data<IntRefData>(nullptr, "Timer", &frame.Timer);
    wide(publish, nullptr, "TimerText", frame.TimerText);
    publish.data<IntRefData>("Camera", "CameraTimer", &frame.CameraTimer);
    wide(publish, "Camera", "CameraTimerText", frame.CameraTimerText);
    publish.data<IntRefData>(nullptr, "StartingGame", &mParts.frontEnd.StartingGame);
}

// Goes through set with the system rather than assigning the string, because the published data
// object was given its text at registration and has to be told of a change.
void RootMenuData::setTicketText(int team, const std::string& text) {
    if (team == 1)
        AxisTicket.set(mSystem, text);
    else if (team == 2)
        AlliedTicket.set(mSystem, text);
}

}  // namespace quor::gw
