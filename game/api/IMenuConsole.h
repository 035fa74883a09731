#pragma once
// What the game module's console commands ask of the root menu: the player statistics lines, the test and
// server message lines, the chat window's settings and colours, the HUD's times and text offsets, the
// announcements played for a test, and the map (its marker blink times).
#include "core/Vector.h"

#include <string>

namespace quor::vyne {
class IGwListBoxData;
}

namespace quor::gw {

class IMenuMapNode;

class IMenuConsole {
public:
    // The player statistics record's fields (game/api/MenuPlayerStats.h), each set by the statistics line of
    // the same name; a map keeps the first count of a name.
    virtual void setDeaths(int) = 0;
    virtual void setKills(int) = 0;
    virtual void setCaptures(int) = 0;
    virtual void setDefences(int) = 0;
    virtual void setAttacks(int) = 0;
    virtual void setTKs(int) = 0;
    virtual void setScore(int) = 0;
    virtual void setVictoryType(int) = 0;
    virtual void setWinner(int) = 0;
    virtual void setVehicleDestroyed(const std::string&, unsigned short) = 0;
    virtual void setBulletsFired(const std::string&, unsigned short) = 0;
    virtual void setBulletsGivingDamage(const std::string&, unsigned short) = 0;
    virtual void setFirstPlace(int) = 0;
    virtual void setSecondPlace(int) = 0;
    virtual void setThirdPlace(int) = 0;
    virtual void setTotDeaths(int) = 0;
    virtual void setTotKills(int) = 0;
    virtual void setTotCaptures(int) = 0;
    virtual void setTotDefences(int) = 0;
    virtual void setTotAttacks(int) = 0;
    virtual void setTotTKs(int) = 0;
    virtual void setTotScore(int) = 0;
    virtual void setTotVehicleDestroyed(const std::string&, unsigned short) = 0;
    virtual void setTotBulletsFired(const std::string&, unsigned short) = 0;
    virtual void setTotBulletsGivingDamage(const std::string&, unsigned short) = 0;

    // Test lines: kind 1 a chat line, 2 a game-info line, 3 a radio line, 4 a kill line, others nothing; the
    // server message line (not in dedicated mode).
    virtual void debugOutputMessage(const std::string&, int) = 0;
    virtual void outputServerMessage(const std::string&) = 0;
    // A chat line from the local player to everybody.
    virtual void sayAll(const std::string&) = 0;
    // With a local human player: the create-game page's host address or server name, or the level manager's
    // current level, as a console line.
    virtual void getIp() = 0;
    virtual void getLevelName() = 0;
    virtual void getServerName() = 0;

    // The chat window's settings. The ignore list holds player ids, newest first; its listing is
    // "id: <id> name: <name>\n" per player still present, and drops the others.
    virtual void addToIgnoreList(int) = 0;
    virtual void removeFromIgnoreList(int) = 0;
    virtual std::string ignoreList() = 0;
    // The lines kept for chat, game information and kill messages (at most 12 together, each at least 1);
    // a refused value writes its message and changes nothing.
    virtual bool setChatHistory(int, int, int) = 0;
    virtual bool setChatMessageSize(int) = 0;
    virtual int getChatMessageSize() = 0;
    virtual bool setGameInfoMessageSize(int) = 0;
    virtual int getGameInfoMessageSize() = 0;
    virtual bool setKillMessageSize(int) = 0;
    virtual int getKillMessageSize() = 0;
    virtual std::string chatInfo() = 0;
    // The old one-list style and its length; seconds until a message goes (kept within 1 to 10).
    virtual void setOldChatListStyle(bool) = 0;
    virtual bool getOldChatListStyle() = 0;
    virtual void setOldChatListHistory(int) = 0;
    virtual int getOldChatListHistory() = 0;
    virtual void setTimeUntilMessageRemoved(float) = 0;
    virtual float getTimeUntilMessageRemoved() = 0;
    // Radio messages not written into the chat window, not played.
    virtual void setIgnoreRadioText(bool) = 0;
    virtual bool getIgnoreRadioText() = 0;
    virtual void setIgnoreRadioAudio(bool) = 0;
    virtual bool getIgnoreRadioAudio() = 0;
    virtual void setIgnoreRadioAudioAndText(bool) = 0;
    virtual std::string getIgnoreRadioAudioAndText() = 0;
    // The chat lines' list data (its blend factors and outline); null before it is made.
    virtual quor::vyne::IGwListBoxData* getChatMessages() = 0;
    // Colours of the axis, allied and other chat lines and of the two teams' radio lines.
    virtual void setAxisChatColor(const quor::tal2::Vec3&) = 0;
    virtual quor::tal2::Vec3 getAxisChatColor() = 0;
    virtual void setAlliedChatColor(const quor::tal2::Vec3&) = 0;
    virtual quor::tal2::Vec3 getAlliedChatColor() = 0;
    virtual void setAxisRadioColor(const quor::tal2::Vec3&) = 0;
    virtual quor::tal2::Vec3 getAxisRadioColor() = 0;
    virtual void setAlliedRadioColor(const quor::tal2::Vec3&) = 0;
    virtual quor::tal2::Vec3 getAlliedRadioColor() = 0;
    virtual void setNormalChatColor(const quor::tal2::Vec3&) = 0;
    virtual quor::tal2::Vec3 getNormalChatColor() = 0;

    // The sonar sweep of the map node.
    virtual void setSonarRotationSpeed(float) = 0;
    // Seconds: a radio message on screen, a radio sender flashing on the map, a hit player flashing.
    virtual void setRadioTimeoutTime(float) = 0;
    virtual void setRadioFlashTime(float) = 0;
    virtual void setPlayerHitFlashTime(float) = 0;
    // The vertical text offsets of the three languages, applied once, at the menu's first initialisation.
    virtual void setChineseYTextOffset(float) = 0;
    virtual void setJapaneseYTextOffset(float) = 0;
    virtual void setKoreanYTextOffset(float) = 0;
    // Plays sound n of the game-play (capture-the-flag) announcements; nothing without them.
    virtual void playGamePlaySoundDebug(int) = 0;
    virtual void playCTFSoundDebug(int) = 0;
    // The map; null before it is made.
    virtual IMenuMapNode* getMapPictureNode() = 0;

protected:
    ~IMenuConsole() = default;
};

// The root menu as these callers reach it (the gwMenu slot); null in a program without menus.
IMenuConsole* menuConsole();

}  // namespace quor::gw
