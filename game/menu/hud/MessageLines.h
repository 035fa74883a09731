#pragma once
// The running text of a game in the one list "Chat/ChatMessages": kill lines from row 0, game information one
// row below them, chat and radio lines one row below that. A full section drops its oldest line, a section
// quiet for a while drops one by itself, and every line that leaves goes to the console. The old style puts every
// line into one section from row 0. Beside the list, the five single notices (status, pause, disconnect, server,
// local kill). The sizes, the style, the quiet time and the radio switches are the chat settings.
#include "core/Vector.h"

#include <string>

namespace quor::tal2::world {
class IPlayer;
}
namespace quor::vyne {
class BoolRefData;
class GwListBoxData;
class StringData;
class System;
class WstringData;
}  // namespace quor::vyne

namespace quor::gw {

class GwMenu;
class IgnoreList;
class RootMenuSound;
namespace menu {
class MenuPublisher;
struct HudReach;
}  // namespace menu

class MessageLines {
public:
    static constexpr int kRows = 15;
    static constexpr int kMaxLines = 12;
    static constexpr int kRowHeight = 14;
    static constexpr int kRowY = 17;
    enum Section { ChatSection, GameInfoSection, KillSection, SectionCount };

    // The sibling parts: the root (its HUD initialisation, its map's buddy list), the sounds (the chat line's
    // crackle) and the ignore list (an ignored sender's line is dropped).
    MessageLines(vyne::System& system, GwMenu& root, const menu::HudReach& reach, RootMenuSound& sound,
        const IgnoreList& ignore);
    MessageLines(const MessageLines&) = delete;
    MessageLines& operator=(const MessageLines&) = delete;

    // "Chat/ChatMessages" (columns 30 and 600, alpha test greater than 0, chat outline), the six "Chat/Divider"
    // numbers and the notices' data, in their order; then the list takes its empty rows.
    void registerMenuData(menu::MenuPublisher& publish);
    // "ServerMessage/TimeOutServerMessage".
    void registerMenuFunctions(menu::MenuPublisher& publish);
    vyne::GwListBoxData* getChatMessages() const { return mChatMessages; }

    void outputChatMessage(const std::wstring& text, tal2::world::IPlayer* sender, int team);
    void outputGameInfoMessage(const std::wstring& text, int team);
    void outputRadioMessage(const std::wstring& text, tal2::world::IPlayer* sender, int team);
    void outputKillMessage(const std::wstring& text, tal2::world::IPlayer* player, int team);
    // Kind 1 chat, 2 game information, 3 radio, 4 kill; others nothing.
    void debugOutputMessage(const std::string& text, int kind);
    // The text as a line of the main console.
    static void outputToConsole(const std::string& text);

    void updateMessages(float frameTime);
    // Empties every row, each text to the console.
    void removeAllMessages();
    // A new game: the list emptied without console output, the layout and the style's defaults back.
    void clearMessages();
    void resetMessageData();
    void initIngameChat() {
        setChatHistory(mConfigured[ChatSection], mConfigured[GameInfoSection], mConfigured[KillSection]);
    }

    // The settings: a refused value writes its error line and changes nothing; a change saves the general
    // options while a game exists.
    bool setChatHistory(int chat, int gameInfo, int kill);
    bool setChatMessageSize(int lines) { return setSectionSize(ChatSection, lines); }
    bool setGameInfoMessageSize(int lines) { return setSectionSize(GameInfoSection, lines); }
    bool setKillMessageSize(int lines) { return setSectionSize(KillSection, lines); }
    int getChatMessageSize() const { return mConfigured[ChatSection]; }
    int getGameInfoMessageSize() const { return mConfigured[GameInfoSection]; }
    int getKillMessageSize() const { return mConfigured[KillSection]; }
    std::string chatInfo() const;
    void setTimeUntilMessageRemoved(float seconds);
    float getTimeUntilMessageRemoved() const { return mTimeUntilMessageRemoved; }
    void setOldChatListStyle(bool on);
    bool getOldChatListStyle() const { return mOldChatListStyle; }
    void setOldChatListHistory(int lines);
    int getOldChatListHistory() const { return mOldChatListHistory; }
    void setIgnoreRadioText(bool on);
    bool getIgnoreRadioText() const { return mIgnoreRadioText; }
    void setIgnoreRadioAudio(bool on);
    bool getIgnoreRadioAudio() const { return mIgnoreRadioAudio; }
    void setIgnoreRadioAudioAndText(bool on);
    std::string getIgnoreRadioAudioAndText() const;

    // The colours, red, green and blue from 0 to 1.
    void setNormalChatColor(const tal2::Vec3& c) { mNormalChatColor = c; }
    tal2::Vec3 getNormalChatColor() const { return mNormalChatColor; }
    void setAxisRadioColor(const tal2::Vec3& c) { mAxisRadioColor = c; }
    tal2::Vec3 getAxisRadioColor() const { return mAxisRadioColor; }
    void setAlliedRadioColor(const tal2::Vec3& c) { mAlliedRadioColor = c; }
    tal2::Vec3 getAlliedRadioColor() const { return mAlliedRadioColor; }
    void setAxisChatColor(const tal2::Vec3& c) { mAxisChatColor = c; }
    tal2::Vec3 getAxisChatColor() const { return mAxisChatColor; }
    void setAlliedChatColor(const tal2::Vec3& c) { mAlliedChatColor = c; }
    tal2::Vec3 getAlliedChatColor() const { return mAlliedChatColor; }

    // The notices: showing one sets its flag and text, clearing one empties both. The server and local kill
    // messages show nothing in a server without a player.
    void outputStatusMessage(const std::wstring& text);
    void clearStatusMessage();
    // The localised "GAME_PAUSE", when the pause asked for its message.
    void outputPauseMessage();
    void clearPauseMessage();
    void outputDisconnectMessage(const std::wstring& text);
    void clearDisconnectMessage();
    void outputServerMessage(const std::string& text);
    void clearServerMessage();
    // The server message to the console, then cleared; true.
    bool timeOutServerMessage();
    void outputLocalKillMessage(const std::wstring& text);
    void clearLocalKillMessage();

    // A section's first row and the lines it shows.
    int getRowStart(Section section) const { return mRowStart[section]; }
    int getMessageCount(Section section) const { return mMessageCount[section]; }

private:
    struct WideNotice {
        bool shown = false;
        std::wstring text;
        vyne::WstringData* data = nullptr;
    };
    void outputMessage(const std::wstring& text, int colourKind, Section section, bool highlight);
    void removeMessage(Section section);
    bool isBuddy(tal2::world::IPlayer* player) const;
    int pictureHandle(const char* name) const;
    int sumOfSizes() const { return mConfigured[0] + mConfigured[1] + mConfigured[2]; }
    void enableCache(int blocks);
    bool oldStyleRefuses() const;
    bool setSectionSize(Section section, int lines);
    void placeSection(Section section);
    void setHeight(Section section);
    void save();
    void show(WideNotice& notice, const std::wstring& text);
    void clear(WideNotice& notice);

    vyne::System& mSystem;
    GwMenu& mRoot;
    const menu::HudReach& mReach;
    RootMenuSound& mSound;
    const IgnoreList& mIgnore;

    vyne::GwListBoxData* mChatMessages = nullptr;
    int mConfigured[SectionCount] = {4, 2, 3};
    int mRowStart[SectionCount] = {};
    int mSectionSize[SectionCount] = {};
    int mMessageCount[SectionCount] = {};
    float mRemoveTimer[SectionCount] = {};
    // By section: "TopRow...", "MiddleRow...", "BottomRow...".
    int mHeight[SectionCount] = {};
    int mY[SectionCount] = {};
    float mTimeUntilMessageRemoved = 5.0f;
    bool mOldChatListStyle = false;
    int mOldChatListHistory = 8;
    bool mSettingChatHistory = false;
    bool mSwitchingChatListStyle = false;
    bool mIgnoreRadioText = false;
    bool mIgnoreRadioAudio = false;
    tal2::Vec3 mNormalChatColor{0.33203125f, 0.402344f, 0.0f};
    tal2::Vec3 mAxisRadioColor{0.0f, 0.0f, 0.0f};
    tal2::Vec3 mAlliedRadioColor{0.0f, 0.0f, 0.0f};
    tal2::Vec3 mAxisChatColor{0.644531f, 0.101563f, 0.101563f};
    tal2::Vec3 mAlliedChatColor{0.0f, 0.29296875f, 0.59375f};

    WideNotice mStatus, mPause, mDisconnect, mLocalKill;
    bool mServerShown = false;
    std::string mServerText;
    vyne::StringData* mServerData = nullptr;
};

}  // namespace quor::gw
