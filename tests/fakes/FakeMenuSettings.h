/*
 * Holds the menu state in plain public fields that a test can set and read directly, while the
 * setters apply limits and print refusals. The settings object owns the table of players, and its
 * buddy node keeps a reference to that same table, so both look ids up in one place. The three
 * line counts, the old style's length and the chat list's cache size move together: an accepted
 * change of the lines in use passes the new total to the chat list and counts a window clear. Ids
 * of players who have left stay in the buddy and ignore lists until the list is next printed.
 */
#pragma once
// The root menu's settings as the console commands reach them, kept the way the root menu keeps them: the
// player statistics record, the chat window's settings and ignore list, the chat lines' list data, the map
// node's buddy list, colours, times and text offsets. The menu's messages are console output lines. The
// players present are the test's table (id to name and bot flag), standing in for the player manager.
#include "game/api/IGwListBoxData.h"
#include "io/api/Console.h"
#include "tests/fakes/FakeHud.h"

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

struct MenuPlayer {
    std::string name;
    bool bot = false;
};
using MenuPlayers = std::map<int, MenuPlayer>;

// Appends the newline itself, so callers pass the bare text. Without a main console the message is
// dropped quietly, which lets the settings be used with no console set up.
inline void menuOutput(const std::string& text) {
    if (quor::tal2::io::mainConsole)
        quor::tal2::io::mainConsole->output(text + "\n");
}

class FakeChatList : public quor::vyne::IGwListBoxData {
public:
    virtual ~FakeChatList();
    void enableCache(int lines) override { cacheLines = lines; }
    void setChatOutline(bool on) override { outline = on; }
    bool getChatOutline() override { return outline; }
    void setSourceFunc(int factor) override { source = factor; }
    int getSourceFunc() override { return source; }
    void setDestFunc(int factor) override { dest = factor; }
    int getDestFunc() override { return dest; }

    // Starts at the sum of the settings' default counts, 4 + 2 + 3 = 9, so the two agree before
    // any command has run.
    int cacheLines = 9;
    bool outline = false;
    int source = 7;
    int dest = 8;
};

// Keeps ids and names side by side: ids decide who is in the list, names hold each added name
// once. The player table is only referenced, so it must outlive the node.
class BuddyMapNode : public quor::gw::IMenuMapNode {
public:
    explicit BuddyMapNode(const MenuPlayers& players);
    virtual ~BuddyMapNode();
    bool isInBuddyList(int id) override { return std::count(ids.begin(), ids.end(), id) != 0; }
    void setCameraBlink(float first, float second) override { cameraBlink = {first, second}; }
    void setPlayerBlink(float first, float second) override { playerBlink = {first, second}; }
    bool addPlayerToBuddyList(int id) override {
        auto player = players.find(id);
        // Refuses an id already listed, one missing from the table and a bot, all without a
        // message; the caller by name prints its own. The missing id has to be tested before the
        // bot flag, as the end iterator may not be read.
        if (std::count(ids.begin(), ids.end(), id) || player == players.end() || player->second.bot)
            return false;
        menuOutput("Adding <" + player->second.name + "> (" + std::to_string(id) + ") to buddylist");
        // New ids go to the front, so adding 3 and then 7 prints 7 first.
        ids.push_front(id);
        keepName(player->second.name);
        ++saves;
        return true;
    }
    bool addPlayerToBuddyListByName(const std::string& name) override {
        // Goes through the table in ascending id order and settles on the first exact match. With
        // ids 3 and 7 both named "Ann", only 3 is tried, and a refusal of it ends the search.
        for (const auto& [id, player] : players) {
            if (player.name != name)
                continue;
            if (addPlayerToBuddyList(id))
                return true;
            menuOutput("Error: failed  to add player <" + player.name + "> to buddylist");
            return false;
        }
        menuOutput("Error: failed  to add player <" + name + "> to buddylist. Couldn't locate player.");
        return false;
    }
    void removePlayerFromBuddyList(int id) override {
        ids.remove(id);
        // The name can be looked up only while the player is still in the table; for one who has
        // left, the id goes and the name stays.
        if (auto player = players.find(id); player != players.end())
            names.erase(std::remove(names.begin(), names.end(), player->second.name), names.end());
        // Counts a save on every removal, even when the id was not listed, whereas an add counts
        // only when it succeeds.
        ++saves;
    }
    std::string buddyList() override {
        std::string text;
        for (auto it = ids.begin(); it != ids.end();) {
            auto player = players.find(*it);
            // Printing also prunes: an id with no player behind it is erased here. The loop has no
            // step in its header because erase already returns the next element, and stepping
            // again would skip one.
            if (player == players.end()) {
                it = ids.erase(it);
                continue;
            }
            text += "id: " + std::to_string(*it) + " name: " + player->second.name + "\n";
            ++it;
        }
        return text;
    }

    const MenuPlayers& players;
    std::pair<float, float> cameraBlink{0.0f, 0.0f};
    std::pair<float, float> playerBlink{0.0f, 0.0f};
    std::list<int> ids;
    std::vector<std::string> names;
    int saves = 0;

private:
    // Keeps names free of duplicates, so two listed players with the same name share a single
    // entry.
    void keepName(const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
};

class FakeMenuSettings : public FakeRootMenu {
public:
    using Vec3 = quor::tal2::Vec3;
    explicit FakeMenuSettings(CallLog& log);
    virtual ~FakeMenuSettings();

    // The statistics record.
    const quor::gw::MenuPlayerStats* getPlayerStats() override { return &stats; }
    void setDeaths(int v) override { stats.deaths = v; }
    void setKills(int v) override { stats.kills = v; }
    void setCaptures(int v) override { stats.captures = v; }
    void setDefences(int v) override { stats.defences = v; }
    void setAttacks(int v) override { stats.attacks = v; }
    void setTKs(int v) override { stats.TKs = v; }
    void setScore(int v) override { stats.score = v; }
    void setVictoryType(int v) override { stats.victoryType = v; }
    void setWinner(int v) override { stats.winner = v; }
    void setVehicleDestroyed(const std::string& n, unsigned short c) override { stats.vehicleDestroyed.emplace(n, c); }
    void setBulletsFired(const std::string& n, unsigned short c) override { stats.bulletsFired.emplace(n, c); }
    void setBulletsGivingDamage(const std::string& n, unsigned short c) override {
        stats.bulletsGivingDamage.emplace(n, c);
    }
    void setFirstPlace(int v) override { stats.firstPlace = v; }
    void setSecondPlace(int v) override { stats.secondPlace = v; }
    void setThirdPlace(int v) override { stats.thirdPlace = v; }
    void setTotDeaths(int v) override { stats.totDeaths = v; }
    void setTotKills(int v) override { stats.totKills = v; }
    void setTotCaptures(int v) override { stats.totCaptures = v; }
    void setTotDefences(int v) override { stats.totDefences = v; }
    void setTotAttacks(int v) override { stats.totAttacks = v; }
    void setTotTKs(int v) override { stats.totTKs = v; }
    void setTotScore(int v) override { stats.totScore = v; }
    void setTotVehicleDestroyed(const std::string& n, unsigned short c) override {
        stats.totVehicleDestroyed.emplace(n, c);
    }
    void setTotBulletsFired(const std::string& n, unsigned short c) override { stats.totBulletsFired.emplace(n, c); }
    void setTotBulletsGivingDamage(const std::string& n, unsigned short c) override {
        stats.totBulletsGivingDamage.emplace(n, c);
    }
    bool loadPlayerStats(const std::string& profile, int campaign, const std::string& level) override {
        // Only the figures of the single round are reset before the file runs, so that values it
        // doesn't set can't linger from an earlier load. The running totals and the place counts
        // keep what they had.
        stats.deaths = stats.kills = stats.captures = stats.defences = stats.attacks = stats.TKs = stats.score = 0;
        stats.victoryType = stats.winner = -1;
        stats.vehicleDestroyed.clear();
        stats.bulletsFired.clear();
        stats.bulletsGivingDamage.clear();
        std::string result;
        // Profile "Ann", campaign 2 and level "dunes" give "save/Ann/2/dunes.con". The main
        // console must exist by now, since it is used without the test that menuOutput makes.
        const std::string file = "save/" + profile + "/" + std::to_string(campaign) + "/" + level + ".con";
        return quor::tal2::io::mainConsole->run(file, "", "", "", "", "", "", "", "", result);
    }

    // The ignore list and the chat window's line counts.
    void addToIgnoreList(int id) override {
        // The list is checked before the table, so a player who has left but is still listed is
        // reported as already ignored, not as missing.
        if (std::count(ignored.begin(), ignored.end(), id))
            menuOutput("Error: Player is already ignored!");
        else if (players.count(id))
            ignored.push_front(id);
        else
            menuOutput("Error: Could not locate player: " + std::to_string(id));
    }
    void removeFromIgnoreList(int id) override { ignored.remove(id); }
    std::string ignoreList() override {
        std::string text;
        for (auto it = ignored.begin(); it != ignored.end();) {
            // Drops ids whose player has gone, as the buddy list does; the at() below therefore
            // always finds its entry.
            if (!players.count(*it)) {
                it = ignored.erase(it);
                continue;
            }
            text += "id: " + std::to_string(*it) + " name: " + players.at(*it).name + "\n";
            ++it;
        }
        return text;
    }
    bool setChatHistory(int c, int i, int k) override {
        // The total is tested first, so 13, 0, 0 is reported as too high. A negative count can
        // slip under it (14, -3, 1 makes 12), which the next test catches.
        if (c + i + k > kMaxLines)
            return tooHigh();
        if (c < 1 || i < 1 || k < 1)
            return refuse("Error: Each value must be at least 1!");
        if (oldStyle && !styleSwitch)
            return refuse("Error: You are using the old chat list style!");
        chatList.enableCache(c + i + k);
        // Makes the setters below go through even though their values are already stored; without
        // it each would return early as unchanged. An accepted call thus adds three window clears.
        historyChange = true;
        // All three are stored before the setters run, because each setter checks its value
        // against the other two. From 4, 2, 3 to 1, 1, 10, setting the kill lines first would
        // otherwise see 10 + 4 + 2 = 16 and refuse, though the new total is 12.
        chat = c, info = i, kill = k;
        setKillMessageSize(k);
        setGameInfoMessageSize(i);
        const bool answer = setChatMessageSize(c);
        historyChange = false;
        return answer;
    }
    bool setChatMessageSize(int n) override { return setCount(chat, n); }
    int getChatMessageSize() override { return chat; }
    bool setGameInfoMessageSize(int n) override { return setCount(info, n); }
    int getGameInfoMessageSize() override { return info; }
    bool setKillMessageSize(int n) override { return setCount(kill, n); }
    int getKillMessageSize() override { return kill; }
    std::string chatInfo() override {
        return "number of lines used: " + std::to_string(chat + info + kill) + "\nchat message history size: " +
               std::to_string(chat) + "\ngameInfo message history size: " + std::to_string(info) +
               "\nkill message history size: " + std::to_string(kill) + "\n";
    }
    // Asking for the style already in use prints nothing and clears nothing. A real switch resizes
    // the cache to the other style's length: with the defaults, 8 lines for the old style and 9
    // for the new.
    void setOldChatListStyle(bool on) override {
        styleSwitch = true;
        if (on != oldStyle) {
            chatList.enableCache(on ? oldLength : chat + info + kill);
            menuOutput(on ? "Switching to old chatlist style!" : "Switching to new chatlist style!");
            ++windowClears;
        }
        oldStyle = on;
        styleSwitch = false;
    }
    bool getOldChatListStyle() override { return oldStyle; }
    void setOldChatListHistory(int n) override {
        // Accepts 1 to 12. The unchanged value is tested before the style, so setting 8 again
        // while the new style is on returns without an error.
        if (n >= 13)
            tooHigh();
        else if (n < 1)
            menuOutput("Error: Value has to be at least 1!");
        else if (n == oldLength)
            return;
        else if (!oldStyle)
            menuOutput("Error: You are using the new chat list style! Please swicth first!");
        else {
            ++windowClears;
            oldLength = n;
            chatList.enableCache(n);
        }
    }
    int getOldChatListHistory() override { return oldLength; }
    // Out of range times are pulled to the nearest limit, not refused: 0.5 becomes 1 and 20
    // becomes 10.
    void setTimeUntilMessageRemoved(float seconds) override { removeAfter = std::clamp(seconds, 1.0f, 10.0f); }
    float getTimeUntilMessageRemoved() override { return removeAfter; }
    void setIgnoreRadioText(bool on) override { radioText = on; }
    bool getIgnoreRadioText() override { return radioText; }
    void setIgnoreRadioAudio(bool on) override { radioAudio = on; }
    bool getIgnoreRadioAudio() override { return radioAudio; }
    void setIgnoreRadioAudioAndText(bool on) override { radioText = radioAudio = on; }
    std::string getIgnoreRadioAudioAndText() override {
        // The flags are printed as 1 or 0, since to_string takes a bool as an int.
        return "ignore radio text: " + std::to_string(radioText) + "\nignore radio audio: " +
               std::to_string(radioAudio) + "\n";
    }
    quor::vyne::IGwListBoxData* getChatMessages() override { return withChatList ? &chatList : nullptr; }

    // Colours, the map node, times and offsets.
    void setAxisChatColor(const Vec3& c) override { axisChat = c; }
    Vec3 getAxisChatColor() override { return axisChat; }
    void setAlliedChatColor(const Vec3& c) override { alliedChat = c; }
    Vec3 getAlliedChatColor() override { return alliedChat; }
    void setAxisRadioColor(const Vec3& c) override { axisRadio = c; }
    Vec3 getAxisRadioColor() override { return axisRadio; }
    void setAlliedRadioColor(const Vec3& c) override { alliedRadio = c; }
    Vec3 getAlliedRadioColor() override { return alliedRadio; }
    void setNormalChatColor(const Vec3& c) override { normalChat = c; }
    Vec3 getNormalChatColor() override { return normalChat; }
    quor::gw::IMenuMapNode* getMapPictureNode() override {
        // Clearing withMapNode gives null even when a replacement node is set. The replacement is
        // not deleted here, so it stays the test's to keep alive.
        return !withMapNode ? nullptr : mapNode ? mapNode : &node;
    }
    void setSonarRotationSpeed(float v) override { noteValue("sonarRotationSpeed", v); }
    void setRadioTimeoutTime(float v) override { noteValue("radioTimeoutTime", v); }
    void setRadioFlashTime(float v) override { noteValue("radioFlashTime", v); }
    void setPlayerHitFlashTime(float v) override { noteValue("playerHitFlashTime", v); }
    void setChineseYTextOffset(float v) override { noteValue("chineseYTextOffset", v); }
    void setJapaneseYTextOffset(float v) override { noteValue("japaneseYTextOffset", v); }
    void setKoreanYTextOffset(float v) override { noteValue("koreanYTextOffset", v); }
    void playGamePlaySoundDebug(int n) override { log.push_back("menu.playGamePlaySoundDebug " + std::to_string(n)); }
    void playCTFSoundDebug(int n) override { log.push_back("menu.playCTFSoundDebug " + std::to_string(n)); }
    void debugOutputMessage(const std::string& text, int kind) override {
        // Kinds outside 1 to 4 leave no trace in the log.
        if (kind >= 1 && kind <= 4)
            log.push_back("menu.line " + std::to_string(kind) + " " + text);
    }
    void sayAll(const std::string& text) override { log.push_back("menu.sayAll " + text); }
    void getIp() override { log.push_back("menu.getIp"); }

    // The cap on chat, info and kill lines taken together, not on each one.
    static constexpr int kMaxLines = 12;
    MenuPlayers players;
    quor::gw::MenuPlayerStats stats;
    std::list<int> ignored;
    int chat = 4, info = 2, kill = 3;
    bool oldStyle = false;
    int oldLength = 8;
    float removeAfter = 5.0f;
    bool radioText = false, radioAudio = false;
    int windowClears = 0;
    FakeChatList chatList;
    bool withChatList = true;
    // Bound to the table above, so players a test adds or removes later are seen by the node at
    // once.
    BuddyMapNode node{players};
    // The map the commands reach in place of the fake node (null: the fake).
    quor::gw::IMenuMapNode* mapNode = nullptr;
    bool withMapNode = true;
    Vec3 axisChat{0.644531f, 0.101563f, 0.101563f};
    Vec3 alliedChat{0.0f, 0.29296875f, 0.59375f};
    Vec3 axisRadio{0.0f, 0.0f, 0.0f};
    Vec3 alliedRadio{0.0f, 0.0f, 0.0f};
    Vec3 normalChat{0.33203125f, 0.402344f, 0.0f};
    // The last value given to each time or offset setter, under the setting's name. A name is
    // absent until its setter is called, which tells "never set" from "set to 0".
    std::map<std::string, float> values;

private:
    // Always returns false, so a setter can report and fail in one statement.
    bool refuse(const std::string& message) {
        menuOutput(message);
        return false;
    }
    bool tooHigh() {
        return refuse("Error: Value to high! Total number of lines may not be higher than: " + std::to_string(kMaxLines));
    }
    // The count passed in must be chat, info or kill itself, as its old value is taken out of the
    // sum of the three. With 4, 2, 3, chat lines of 7 give 7 + 9 - 4 = 12 and pass, while 8 gives
    // 13 and is refused. A refusal changes nothing; an unchanged value succeeds without clearing
    // the window.
    bool setCount(int& count, int n) {
        if (oldStyle && !styleSwitch)
            return refuse("Error: You are using the old chat list style!");
        if (n < 1)
            return refuse("Error: Value must be at least 1!");
        if (n + chat + info + kill - count > kMaxLines)
            return tooHigh();
        if (n == count && !historyChange)
            return true;
        ++windowClears;
        count = n;
        chatList.enableCache(chat + info + kill);
        return true;
    }
    void noteValue(const std::string& name, float v) { values[name] = v; }

    bool styleSwitch = false;
    // True only while setChatHistory is running its three setters.
    bool historyChange = false;
};

}  // namespace tarvos::test
