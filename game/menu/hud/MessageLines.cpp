/*
 * Keeps the HUD's on-screen messages in one list box split into three sections for kills, game
 * info and chat, each a run of rows with its own count and timer. The output methods choose
 * section and colour and meet in outputMessage, which drops the section's oldest line if it is
 * full and writes the new one below the rest. updateMessages later removes lines by age, and
 * removed text goes to the console. registerMenuData has to run first, since messages are
 * discarded while there is no list box.
 */
#include "game/menu/hud/MessageLines.h"

#include "game/api/GwMenu.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "io/api/Console.h"
#include "menu/RefData.h"
#include "menu/System.h"
#include "menu/ValueData.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

MessageLines::MessageLines(vyne::System& system, GwMenu& root, const menu::HudReach& reach, RootMenuSound& sound,
    const IgnoreList& ignore)
    : mSystem(system), mRoot(root), mReach(reach), mSound(sound), mIgnore(ignore) {}

void MessageLines::registerMenuData(menu::MenuPublisher& publish) {
    mChatMessages = publish.data<vyne::GwListBoxData>("Chat", "ChatMessages");
    static constexpr const char* kHeights[SectionCount] = {"TopRowHeight", "MiddleRowHeight", "BottomRowHeight"};
    static constexpr const char* kYs[SectionCount] = {"TopRowY", "MiddleRowY", "BottomRowY"};
    // The menu is handed the addresses of mHeight and mY, so the members must stay in place while
    // it uses them.
    for (int s = 0; s < SectionCount; ++s)
        publish.data<vyne::IntRefData>("Chat/Divider", kHeights[s], &mHeight[s]);
    for (int s = 0; s < SectionCount; ++s)
        publish.data<vyne::IntRefData>("Chat/Divider", kYs[s], &mY[s]);
    if (mChatMessages) {
        // Column 0 holds the team picture and column 1 the text, the layout outputMessage relies
        // on.
        mChatMessages->addColumn(30);
        mChatMessages->addColumn(600);
        mChatMessages->setOutline(false);
        mChatMessages->alphaTestFunc = 6;
        mChatMessages->alphaReference = 0;
        mChatMessages->setChatOutline(true);
    }
    struct Wide {
        const char* group;
        const char* flag;
        const char* text;
        WideNotice* notice;
    };
    const Wide notices[] = {{"StatusMessage", "ShowStatusMessage", "StatusMessage", &mStatus},
        {"Pause", "ShowPauseMessage", "PauseStatusMessage", &mPause},
        {"DisconnectMessage", "ShowDisconnectMessage", "DisconnectMessage", &mDisconnect}};
    // Each notice publishes its flag by address, while the text is only a starting value. The
    // returned handle is kept so the text can be changed later.
    for (const Wide& w : notices) {
        publish.data<vyne::BoolRefData>(w.group, w.flag, &w.notice->shown);
        w.notice->data = publish.data<vyne::WstringData>(w.group, w.text, w.notice->text.c_str());
    }
    publish.data<vyne::BoolRefData>("ServerMessage", "ShowServerMessage", &mServerShown);
    mServerData = publish.data<vyne::StringData>("ServerMessage", "ServerMessage", mServerText.c_str());
    publish.data<vyne::BoolRefData>("KillMessage", "ShowKillMessage", &mLocalKill.shown);
    mLocalKill.data = publish.data<vyne::WstringData>("KillMessage", "KillMessage", mLocalKill.text.c_str());
    // Has to come last: it adds the empty rows, which need the list box and its columns.
    resetMessageData();
}

void MessageLines::registerMenuFunctions(menu::MenuPublisher& publish) {
    publish.function("ServerMessage", "TimeOutServerMessage", this, &MessageLines::timeOutServerMessage);
}

void MessageLines::outputToConsole(const std::string& text) {
    // The console prints what it is given as it is: each message is a line of its own.
    if (tal2::io::mainConsole)
        tal2::io::mainConsole->output(text + "\n");
}

// A message without a sender, or one that arrives before the map node exists, is not highlighted.
bool MessageLines::isBuddy(tal2::world::IPlayer* player) const {
    IMenuMapNode* map = mRoot.getMapPictureNode();
    return player && map && map->isInBuddyList(player->getId());
}

void MessageLines::outputChatMessage(const std::wstring& text, tal2::world::IPlayer* sender, int team) {
    // Tested before the sound, so an ignored player is neither heard nor listed.
    if (sender && mIgnore.isInIgnoreList(sender->getId()))
        return;
    mSound.playSoundRadioCrackle();
    // Chat passes teams 1 and 2 as kinds 3 and 4, and 0 stays neutral. outputMessage gives kind 3
    // the same colour and picture as 1, and 4 the same as 2.
    outputMessage(text, team != 0 ? team + 2 : 0, ChatSection, isBuddy(sender));
}

void MessageLines::outputGameInfoMessage(const std::wstring& text, int team) {
    outputMessage(text, team, GameInfoSection, false);
}

void MessageLines::outputRadioMessage(const std::wstring& text, tal2::world::IPlayer* sender, int team) {
    outputMessage(text, team, ChatSection, isBuddy(sender));
}

void MessageLines::outputKillMessage(const std::wstring& text, tal2::world::IPlayer* player, int team) {
    outputMessage(text, team, KillSection, isBuddy(player));
}

// Sends a test line through the real path of each message type, with no sender and neutral colour.
// Kinds other than 1 to 4 do nothing.
void MessageLines::debugOutputMessage(const std::string& text, int kind) {
    const std::wstring wide = menu::stringToWideString(text);
    switch (kind) {
    case 1:
        outputChatMessage(wide, nullptr, 0);
        break;
    case 2:
        outputGameInfoMessage(wide, 0);
        break;
    case 3:
        outputRadioMessage(wide, nullptr, 0);
        break;
    case 4:
        outputKillMessage(wide, nullptr, 0);
        break;
    default:
        break;
    }
}

void MessageLines::enableCache(int blocks) {
    if (mChatMessages)
        mChatMessages->enableCache(blocks);
}

int MessageLines::pictureHandle(const char* name) const {
    auto* data = dynamic_cast<vyne::Data*>(mSystem.findNamedObject(name));
    return vyne::GwListBoxData::getPictureHandle(mSystem, menu::get(mSystem, data));
}

void MessageLines::outputMessage(const std::wstring& text, int colourKind, Section section, bool highlight) {
    // The first message may arrive before the HUD is set up, so it is set up here, once.
    if (!mRoot.getHudInitialised()) {
        mRoot.initHud();
        mRoot.setHudInitialised(true);
    }
    if ((mReach.host && mReach.host->getDedicatedServer()) || !mChatMessages)
        return;
    enableCache(mOldChatListStyle ? mOldChatListHistory : sumOfSizes());
    // The old style puts all messages into one list that starts at row 0 and is limited by
    // mOldChatListHistory instead of the section's size.
    if (mOldChatListStyle)
        section = KillSection;
    const int size = mOldChatListStyle ? mOldChatListHistory : mSectionSize[section];
    // With a size of 4 and 4 lines shown, the oldest goes, the count falls to 3 and the new text
    // takes the fourth row of the section.
    if (mMessageCount[section] >= size)
        removeMessage(section);
    const int row = mRowStart[section] + mMessageCount[section];
    tal2::Vec3 colour = colourKind == 0                      ? mNormalChatColor
                        : colourKind == 1 || colourKind == 3 ? mAxisRadioColor
                                                             : mAlliedRadioColor;
    // A buddy's message is green whatever its team; the flag picture still tells the side.
    if (highlight)
        colour = tal2::Vec3(0.0f, 1.0f, 0.0f);
    // The row may still hold a picture from an earlier message, so a neutral message has to
    // overwrite column 0 with empty text.
    if (colourKind == 0)
        mChatMessages->replaceCellData(0, row, std::wstring(), 1.0f, 1.0f, 1.0f, 1.0f);
    else
        mChatMessages->replaceCellData(0, row,
            pictureHandle(colourKind == 1 || colourKind == 3 ? "AxisTicketFlag" : "AlliedTicketFlag"), 16.0f, 16.0f,
            0.0f, 11.0f);
    mChatMessages->replaceCellData(1, row, text, colour.x, colour.y, colour.z, 1.0f);
    ++mMessageCount[section];
    // The timer belongs to the section, not the line, so a new message also postpones the removal
    // of older ones. With a limit of 5, lines written at 0 and 4 leave at about 9 and 14.
    mRemoveTimer[section] = 0.0f;
    setHeight(section);
}

// Drops the section's oldest line and moves the others up. With first = 5 and a count of 3, row 6
// goes to 5 and 7 to 6. The height is not changed here; callers update it afterwards.
void MessageLines::removeMessage(Section section) {
    const int first = mRowStart[section];
    const std::string text = menu::wideStringToString(mChatMessages->getWCellData(1, first));
    if (!text.empty())
        outputToConsole(text);
    const int count = mMessageCount[section];
    if (count == 0)
        return;
    // A single line has no successor to move over it, so its row is cleared instead.
    if (count == 1)
        mChatMessages->clearRow(first);
    for (int row = first; count > 1 && row < first + count - 1; ++row)
        mChatMessages->moveRow(row + 1, row);
    --mMessageCount[section];
}

void MessageLines::setHeight(Section section) { mHeight[section] = kRowHeight * mMessageCount[section]; }

void MessageLines::updateMessages(float frameTime) {
    if (!mChatMessages)
        return;
    for (int s = 0; s < SectionCount; ++s) {
        if (mMessageCount[s] <= 0)
            continue;
        mRemoveTimer[s] += frameTime;
        // At most one line per section leaves in a call, and the timer restarts for the next one.
        if (mRemoveTimer[s] > mTimeUntilMessageRemoved) {
            removeMessage(static_cast<Section>(s));
            setHeight(static_cast<Section>(s));
            mRemoveTimer[s] = 0.0f;
        }
    }
}

// Sends all remaining text to the console before clearing it, then sets the counts back so new
// messages start at the top of their sections.
void MessageLines::removeAllMessages() {
    if (mChatMessages) {
        for (int row = 0; row < mChatMessages->getNumberOfRows(); ++row) {
            const std::string text = menu::wideStringToString(mChatMessages->getWCellData(1, row));
            if (!text.empty())
                outputToConsole(text);
            mChatMessages->clearRow(row);
        }
    }
    for (int s = 0; s < SectionCount; ++s)
        mHeight[s] = mMessageCount[s] = 0, mRemoveTimer[s] = 0.0f;
}

// Sections follow each other with one empty row between. The chat start is computed from the game
// info start, so after a change in the kill section's size, game info must be placed before chat.
void MessageLines::placeSection(Section section) {
    if (section == GameInfoSection)
        mRowStart[GameInfoSection] = mConfigured[KillSection] + 1;
    else if (section == ChatSection)
        mRowStart[ChatSection] = mRowStart[GameInfoSection] + mConfigured[GameInfoSection] + 1;
    mY[section] = kRowHeight * mRowStart[section] + kRowY;
}

void MessageLines::resetMessageData() {
    for (int s = 0; s < SectionCount; ++s)
        mSectionSize[s] = mConfigured[s], mMessageCount[s] = 0, mRemoveTimer[s] = 0.0f, mHeight[s] = 0;
    mRowStart[KillSection] = 0;
    mRowStart[GameInfoSection] = mConfigured[KillSection] + 1;
    // With 4 kill rows and 4 info rows, info starts at row 5 and chat at row 10, which leaves rows
    // 4 and 9 empty.
    mRowStart[ChatSection] = mConfigured[KillSection] + mConfigured[GameInfoSection] + 2;
    mTimeUntilMessageRemoved = 5.0f;
    mSettingChatHistory = mOldChatListStyle = false;
    mOldChatListHistory = 8;
    if (mChatMessages) {
        // These calls add rows instead of overwriting them, which is why clearMessages empties the
        // list box before it comes here.
        for (int row = 0; row < kRows; ++row) {
            mChatMessages->addCellData(0, std::wstring(), 1.0f, 1.0f, 1.0f, 1.0f);
            mChatMessages->addCellData(1, std::wstring(), 1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
    // Must follow the row starts set above, from which each section's screen position is derived.
    for (int s = 0; s < SectionCount; ++s)
        mY[s] = kRowHeight * mRowStart[s] + kRowY;
}

// Unlike removeAllMessages, this discards the text without writing it to the console, and it also
// restores the default settings and empties the chat input.
void MessageLines::clearMessages() {
    if (mChatMessages)
        mChatMessages->clearAll();
    resetMessageData();
    if (auto* chatBox = dynamic_cast<vyne::StringData*>(mSystem.findNamedObject("Chat/ChatBox")))
        menu::set(mSystem, chatBox, std::string());
    clearServerMessage();
    for (int& height : mHeight)
        height = 0;
}

}  // namespace quor::gw
