// The game's chat rows: the root menu's chat and radio settings (the ignore list, the lines the chat window
// keeps per kind of message, the old one-list style and its length, how long a message stays, radio as text
// or sound). The menu writes its refusals to the console; a command's own answer is only what it reads. The
// profile's general options file stores the settings as "chat.set..." lines, which write the properties of
// those names.
#include "game/api/IMenuConsole.h"
#include "game/commands/CommandForms.h"

namespace quor::gw::commands {

namespace {

template <class G, class S>
ConsoleRow chatSetting(const char* name, G getter, S setter) {
    return onRootMenu(property(name, on(rootMenu, getter), on(rootMenu, setter)));
}

// The menu answers whether it took the counts; its refusal is on the console.
void setChatHistory(int chat, int gameInfo, int kill) {
    if (IMenuConsole* menu = rootMenu())
        menu->setChatHistory(chat, gameInfo, kill);
}

}  // namespace

std::vector<ConsoleRow> chatFormRows() {
    return {
        SetConsoleClassDefaults("Chat", 1),
        onRootMenu(method("addToIgnoreList", on(rootMenu, &IMenuConsole::addToIgnoreList))),
        onRootMenu(method("removeFromIgnoreList", on(rootMenu, &IMenuConsole::removeFromIgnoreList))),
        onRootMenu(method("ignoreList", on(rootMenu, &IMenuConsole::ignoreList))),
        onRootMenu(method("setChatHistory", setChatHistory)),
        chatSetting("chatMessageSize", &IMenuConsole::getChatMessageSize, &IMenuConsole::setChatMessageSize),
        chatSetting("gameInfoMessageSize", &IMenuConsole::getGameInfoMessageSize,
            &IMenuConsole::setGameInfoMessageSize),
        chatSetting("killMessageSize", &IMenuConsole::getKillMessageSize, &IMenuConsole::setKillMessageSize),
        onRootMenu(method("chatInfo", on(rootMenu, &IMenuConsole::chatInfo))),
        chatSetting("ignoreRadioText", &IMenuConsole::getIgnoreRadioText, &IMenuConsole::setIgnoreRadioText),
        chatSetting("ignoreRadioAudio", &IMenuConsole::getIgnoreRadioAudio, &IMenuConsole::setIgnoreRadioAudio),
        onRootMenu(method("setIgnoreRadioAudioAndText", on(rootMenu, &IMenuConsole::setIgnoreRadioAudioAndText))),
        onRootMenu(method("getIgnoreRadioAudioAndText", on(rootMenu, &IMenuConsole::getIgnoreRadioAudioAndText))),
        chatSetting("oldChatListStyle", &IMenuConsole::getOldChatListStyle, &IMenuConsole::setOldChatListStyle),
        chatSetting("oldChatListHistory", &IMenuConsole::getOldChatListHistory, &IMenuConsole::setOldChatListHistory),
        chatSetting("timeUntilMessageRemoved", &IMenuConsole::getTimeUntilMessageRemoved,
            &IMenuConsole::setTimeUntilMessageRemoved),
    };
}

}  // namespace quor::gw::commands
