/*
 * Takes a chat line from key press to delivery. Opening sets one of two flags, and that flag
 * decides which edit box gets the frame's keys and whether Return sends to all or to the team. The
 * text itself lives in the menu variable "Chat/ChatBox"; mChatText is a copy refreshed from it
 * when a line is sent. Closing must come after sending, because it empties the variable and both
 * flags. While the loading text shows, nothing is opened or sent.
 */
#include "game/menu/hud/ChatLine.h"

#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGameClient.h"
#include "game/api/IGameServer.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/hud/ChatEditBox.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/widgets/GwEditData.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "io/console/InputHandler.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "menu/api/IMenuManager.h"
#include "world/api/IPlayer.h"

#include <utility>

namespace quor::gw {

// Removes one character from the ring. A 0 is removed too but returns false, so a loop over this
// function stops there and finds the characters behind it on its next run.
bool takeConsoleKey(unsigned char& key) {
    using tal2::io::InputHandler;
    // The ring counts as empty only when the counter is 0 and both positions agree.
    if (InputHandler::mNumConsoleKeys == 0 && InputHandler::mHead == InputHandler::mTail)
        return false;
    // The wrap happens on the call after the last slot: reading slot 255 leaves the head at 256,
    // and the next call starts again at 0.
    if (InputHandler::mHead >= 256 || InputHandler::mHead < 0)
        InputHandler::mHead = 0;
    key = static_cast<unsigned char>(InputHandler::mConsoleBuffer[InputHandler::mHead++]);
    if (--InputHandler::mNumConsoleKeys < 0)
        InputHandler::mNumConsoleKeys = 0;
    return key != 0;
}

namespace {

constexpr unsigned char kTab = 9, kBackspace = 8, kReturn = 13;

// False when there is no menu access or no load menu, so chat is not blocked then.
bool loadingTextShows(const menu::HudReach& reach) {
    tal2::menu::GwLoadMenu* load = reach.menus ? reach.menus->getLoadMenu() : nullptr;
    return load && load->getShowLoadingText();
}

// True even without a list, as the menu functions built on it report success in either case.
bool scroll(vyne::GwListBoxData* list, bool up) {
    if (list)
        up ? list->scrollUp() : list->scrollDown();
    return true;
}

// 0 stands for no team, also when the player has no game player behind him.
int teamOf(tal2::world::IPlayer* player) {
    IGWPlayer* gamePlayer = getGWPlayer(player);
    return gamePlayer ? gamePlayer->getTeam() : 0;
}

}  // namespace

ChatLine::ChatLine(vyne::System& system, GwMenu& root, const menu::HudReach& reach, MessageLines& lines,
    const IgnoreList& ignore)
    : mSystem(system), mRoot(root), mReach(reach), mLines(lines), mIgnore(ignore) {}

// A list that could not be published stays null and gets no column; the scroll functions accept
// that.
void ChatLine::registerLobbyData(menu::MenuPublisher& publish) {
    if ((mServerChatList = publish.data<vyne::GwListBoxData>("Chat", "ServerChatList")))
        mServerChatList->addColumn(100);
    if ((mUserOnlineList = publish.data<vyne::GwListBoxData>("Chat", "UserOnlineList")))
        mUserOnlineList->addColumn(200);
}

// The two flags are published by address, so the menu follows them without a further call and this
// object must stay in place as long as the menu reads them.
void ChatLine::registerMenuData(menu::MenuPublisher& publish) {
    mChatBox = publish.data<vyne::StringData>("Chat", "ChatBox", mChatText.c_str());
    publish.data<vyne::BoolRefData>("Chat", "ChatBoxSayAll", &mSayAllOpen);
    publish.data<vyne::BoolRefData>("Chat", "ChatBoxSayTeam", &mSayTeamOpen);
    for (auto [name, box] : {std::pair{"SayAllData", &mSayAllData}, std::pair{"SayTeamData", &mSayTeamData}}) {
        box->setData(publish.data<vyne::GwEditData>("Chat", name));
        if (box->data())
            box->data()->notPaint(true);
    }
    // Replaces whatever setEditBoxes installed before, so other boxes have to be set after this
    // registration.
    mSayAllBox = &mSayAllData;
    mSayTeamBox = &mSayTeamData;
}

void ChatLine::registerMenuFunctions(menu::MenuPublisher& publish) {
    publish.function("Join", "StartChat", this, &ChatLine::startChat);
    publish.function("Chat", "SendChat", this, &ChatLine::sendChat);
    publish.function("Chat", "ScrollUpChatList", this, &ChatLine::scrollUpChatList);
    publish.function("Chat", "ScrollDownChatList", this, &ChatLine::scrollDownChatList);
    publish.function("Chat", "ScrollUpUserList", this, &ChatLine::scrollUpUserList);
    publish.function("Chat", "ScrollDownUserList", this, &ChatLine::scrollDownUserList);
    // sayAll has two overloads; naming the class here fixes the handler's type, so the one without
    // arguments is taken.
    publish.function<ChatLine>("Chat", "SayAll", this, &ChatLine::sayAll);
    publish.function<ChatLine>("Chat", "SayTeam", this, &ChatLine::sayTeam);
}

// True also when the loading text kept the box shut, so a caller who needs to know must ask
// isChatBoxOpen.
bool ChatLine::open(bool all) {
    if (loadingTextShows(mReach))
        return true;
    if (IChatEditBox* box = all ? mSayAllBox : mSayTeamBox)
        box->setLocked(true);
    mSayAllOpen = all;
    mSayTeamOpen = !all;
    if (mReach.host)
        mReach.host->setChatOpen(true);
    return true;
}

bool ChatLine::handleChatInput(tal2::io::GameInput& input, int ignoredCharacter) {
    IChatEditBox* box = activeBox();
    // At most one cursor step a frame; Left wins when both inputs are set.
    if (box && input.testInput(tal2::io::GILeft))
        box->buttonPress(kButtonLeftwards);
    else if (box && input.testInput(tal2::io::GIRight))
        box->buttonPress(kButtonRightwards);
    bool sent = false;
    unsigned char key = 0;
    while (takeConsoleKey(key)) {
        if (key == ignoredCharacter || key == kTab)
            continue;
        if (key == kBackspace) {
            // Backspace is a button to the edit box, not a character, so it must not reach
            // unicodePress.
            if (IChatEditBox* active = activeBox())
                active->buttonPress(kButtonBackspace);
        } else if (key == kReturn) {
            // An empty line sends nothing, yet Return still closes the box and makes the result
            // true.
            if (mSayAllOpen)
                sayAll();
            else
                sayTeam();
            // Has to follow the send, which still needs the text and the open flag.
            disableChatBox();
            sent = true;
        } else {
            handleChatKeyInput(key);
        }
    }
    return sent;
}

void ChatLine::handleChatKeyInput(unsigned char character) {
    if (IChatEditBox* box = activeBox())
        box->unicodePress(character);
}

bool ChatLine::send(bool teamOnly) {
    if (loadingTextShows(mReach))
        return true;
    // Fetches what the edit box put into the variable; the steps below use this copy.
    mChatText = menu::get(mSystem, mChatBox);
    tal2::world::IPlayer* local = mRoot.getLocalPlayer();
    if (mChatText.empty())
        return true;
    // The client comes first: where both a client and a server exist, the line goes out through
    // the client alone.
    if (IGameClient* client = getGameClient()) {
        teamOnly ? client->sayTeam(mChatText) : client->sayAll(mChatText);
        // The echo is shown here without waiting for the line to come back, and needs a local
        // player for its name and team.
        if (local && !mIgnore.isInIgnoreList(local->getId()))
            mLines.outputChatMessage(echo(*local, teamOnly), nullptr, teamOf(local));
    } else if (IGameServer* server = getGameServer()) {
        // The server shows the line itself; a team line needs a player whose team it is.
        if (local || !teamOnly)
            server->say(local ? local->getId() : -1, mChatText, teamOnly, false);
    }
    return true;
}

// For a player named Ann and the text "go", the line to all reads "Ann: go"; on team 1 the team
// line puts the localized TEAM_CHAT_AXIS text in brackets after the name, on team 2
// TEAM_CHAT_ALLIES.
std::wstring ChatLine::echo(tal2::world::IPlayer& local, bool teamOnly) const {
    if (!teamOnly)
        return menu::stringToWideString(local.getName() + ": " + mChatText);
    std::wstring line = menu::stringToWideString(local.getName());
    const int team = teamOf(&local);
    if (team == 1 || team == 2) {
        line += L" [" + tal2::locale.getWideLocale(team == 1 ? "TEAM_CHAT_AXIS" : "TEAM_CHAT_ALLIES") + L"]: " +
                menu::stringToWideString(mChatText);
    }
    return line;
}

void ChatLine::sayAll(const std::string& text) {
    if (loadingTextShows(mReach))
        return;
    // The text must go into the variable first, because send reads it back from there and would
    // otherwise send the old line.
    mChatText = menu::set(mSystem, mChatBox, text);
    sayAll();
}

// Resets both boxes, not just the open one, so it can be called in any state. The host is told
// last, when both flags are already down.
bool ChatLine::disableChatBox() {
    mChatText = menu::set(mSystem, mChatBox, std::string());
    for (IChatEditBox* box : {mSayAllBox, mSayTeamBox}) {
        if (box)
            box->clear();
    }
    mSayAllOpen = mSayTeamOpen = false;
    for (IChatEditBox* box : {mSayAllBox, mSayTeamBox}) {
        if (box)
            box->setLocked(false);
    }
    if (mReach.host)
        mReach.host->setChatOpen(false);
    return true;
}

bool ChatLine::scrollUpChatList() { return scroll(mServerChatList, true); }
bool ChatLine::scrollDownChatList() { return scroll(mServerChatList, false); }
bool ChatLine::scrollUpUserList() { return scroll(mUserOnlineList, true); }
bool ChatLine::scrollDownUserList() { return scroll(mUserOnlineList, false); }

}  // namespace quor::gw
