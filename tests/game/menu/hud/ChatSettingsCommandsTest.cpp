// The chat object's console commands on the real message lines and ignore list: the settings' contract that the
// console and the general options file rely on, and one awkward value per setting read back.
#include "core/ConsoleBinding.h"
#include "game/commands/CommandForms.h"
#include "io/console/OldConsole.h"
#include "tests/game/commands/ChatContract.h"
#include "tests/game/menu/hud/RootMenuParts.h"
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {
namespace {

namespace contract = chat_contract;

// The root menu as the chat rows reach it: its chat settings are the parts', as the root menu forwards them.
class PartsMenu : public FakeGwMenu {
public:
    // The parameters share the members' names; in the initialiser list the outer name is the
    // member and the inner one the parameter. Only references are kept, so both objects must
    // outlive this menu.
    PartsMenu(quor::gw::MessageLines& lines, quor::gw::IgnoreList& ignore) : lines(lines), ignore(ignore) {}
    void addToIgnoreList(int id) override { ignore.addToIgnoreList(id); }
    void removeFromIgnoreList(int id) override { ignore.removeFromIgnoreList(id); }
    std::string ignoreList() override { return ignore.ignoreList(); }
    bool setChatHistory(int c, int g, int k) override { return lines.setChatHistory(c, g, k); }
    bool setChatMessageSize(int n) override { return lines.setChatMessageSize(n); }
    int getChatMessageSize() override { return lines.getChatMessageSize(); }
    bool setGameInfoMessageSize(int n) override { return lines.setGameInfoMessageSize(n); }
    int getGameInfoMessageSize() override { return lines.getGameInfoMessageSize(); }
    bool setKillMessageSize(int n) override { return lines.setKillMessageSize(n); }
    int getKillMessageSize() override { return lines.getKillMessageSize(); }
    std::string chatInfo() override { return lines.chatInfo(); }
    void setOldChatListStyle(bool on) override { lines.setOldChatListStyle(on); }
    bool getOldChatListStyle() override { return lines.getOldChatListStyle(); }
    void setOldChatListHistory(int n) override { lines.setOldChatListHistory(n); }
    int getOldChatListHistory() override { return lines.getOldChatListHistory(); }
    void setTimeUntilMessageRemoved(float s) override { lines.setTimeUntilMessageRemoved(s); }
    float getTimeUntilMessageRemoved() override { return lines.getTimeUntilMessageRemoved(); }
    void setIgnoreRadioText(bool on) override { lines.setIgnoreRadioText(on); }
    bool getIgnoreRadioText() override { return lines.getIgnoreRadioText(); }
    void setIgnoreRadioAudio(bool on) override { lines.setIgnoreRadioAudio(on); }
    bool getIgnoreRadioAudio() override { return lines.getIgnoreRadioAudio(); }
    void setIgnoreRadioAudioAndText(bool on) override { lines.setIgnoreRadioAudioAndText(on); }
    std::string getIgnoreRadioAudioAndText() override { return lines.getIgnoreRadioAudioAndText(); }

    quor::gw::MessageLines& lines;
    quor::gw::IgnoreList& ignore;
};

// A command line runs through the console to the bound rows of chatFormRows, which reach the
// settings through the global gwMenu. That slot points at the PartsMenu, which forwards to the
// fixture's own message lines and ignore list, so a test can check a setting by command or
// directly on the object.
class ChatSettingsCommands : public RootMenuParts {
protected:
    // Returns only the command's answer. Text the chat code prints on the side lands in
    // console.printed and is read through written().
    std::string run(const std::string& line) {
        std::string result;
        commandConsole.handleCommand(line, result, quor::tal2::io::TotalAccess);
        return result;
    }
    // The returned function captures this fixture, so it must not be kept beyond the test.
    contract::Run runner() {
        return [this](const std::string& line) { return run(line); };
    }
    // Each call takes the printed lines and leaves the store empty, so a check sees just what was
    // printed since the previous one.
    contract::Outputs written() {
        return [this] { return std::exchange(console.printed, {}); };
    }

    // The order of these members matters: the slot needs the menu's address and the bindings need
    // the table's objects. Destruction runs backwards, so the bindings go before the table and the
    // slot before the menu it points at.
    PartsMenu menu{lines, ignore};
    ScopedSlot<quor::gw::GwMenu*> menuSlot{quor::gw::gwMenu, &menu};
    quor::tal2::ConsoleTable table{quor::gw::commands::chatFormRows()};
    ScopedBindings bindings{table.objects()};
    quor::tal2::io::OldConsole commandConsole{false};
};

// The steps share one set of message lines, and each starts from the sizes and style the previous
// one left, so they can't be reordered freely. The two row starts are read straight from the
// object, on the sizes the line count step ends with.
TEST_F(ChatSettingsCommands, TheMessageLinesKeepTheSettingsContract) {
    contract::expectLineCounts(runner(), written());
    EXPECT_EQ(lines.getRowStart(quor::gw::MessageLines::GameInfoSection), 4);
    EXPECT_EQ(lines.getRowStart(quor::gw::MessageLines::ChatSection), 7) << "a single size re-places its own section";
    contract::expectOldStyle(runner(), written());
    contract::expectNewStyleAgain(runner(), written());
    lines.clearMessages();
    contract::expectRemovalTimeAndRadio(runner());
}

TEST_F(ChatSettingsCommands, OneAwkwardValuePerSettingReadsBack) {
    struct Case {
        const char* set;
        const char* read;
        const char* answer;
    };
    // The cases run in order on the same settings. The first fills all 12 lines (10 + 1 + 1), so a
    // kill size of 2 would need 13 and is refused, leaving 1. The old style history likewise takes
    // 12 and refuses 13. The removal time is instead clamped: 0.5 reads back as 1 and 10.5 as 10.
    // The audio case must precede the text case, because its answer expects radio text still at 0.
    const Case cases[] = {
        {"chat.setChatHistory 10 1 1", "chat.chatInfo",
            "number of lines used: 12\nchat message history size: 10\ngameInfo message history size: 1\n"
            "kill message history size: 1\n"},
        {"chat.killMessageSize 2", "chat.killMessageSize", "1"},
        {"chat.oldChatListStyle 1", "chat.oldChatListStyle", "1"},
        {"chat.oldChatListHistory 12", "chat.oldChatListHistory", "12"},
        {"chat.oldChatListHistory 13", "chat.oldChatListHistory", "12"},
        {"chat.timeUntilMessageRemoved 0.5", "chat.timeUntilMessageRemoved", "1"},
        {"chat.timeUntilMessageRemoved 10.5", "chat.timeUntilMessageRemoved", "10"},
        {"chat.ignoreRadioAudio 1", "chat.getIgnoreRadioAudioAndText", "ignore radio text: 0\nignore radio audio: 1\n"},
        {"chat.ignoreRadioText 1", "chat.ignoreRadioText", "1"},
    };
    for (const Case& c : cases) {
        // A setter answers with an empty string even when it refuses the value; the refusal shows
        // only in the printed lines checked after the loop.
        EXPECT_EQ(run(c.set), "") << c.set;
        EXPECT_EQ(run(c.read), c.answer) << c.set;
    }
    // In case order these are the refused kill size, the change of style and the refused history
    // of 13. The clamped times and the radio settings print nothing.
    EXPECT_EQ(written()(),
        (contract::Lines{contract::kTooHigh, "Switching to old chatlist style!\n", contract::kTooHigh}));
}

// Adding id 5 twice gives an empty answer both times, yet the list holds it once and one error
// line is printed. Id 5 is listed before id 3, although 3 was added first.
TEST_F(ChatSettingsCommands, TheIgnoreListListsThePlayersPresent) {
    contract::expectAnswers(runner(), {
                                          {"chat.addToIgnoreList 3", ""},
                                          {"chat.addToIgnoreList 5", ""},
                                          {"chat.addToIgnoreList 5", ""},
                                          {"chat.ignoreList", "id: 5 name: Kim\nid: 3 name: Pat\n"},
                                          {"chat.removeFromIgnoreList 5", ""},
                                          {"chat.ignoreList", "id: 3 name: Pat\n"},
                                      });
    EXPECT_EQ(written()(), contract::Lines{"Error: Player is already ignored!\n"});
}

}  // namespace
}  // namespace tarvos::test
