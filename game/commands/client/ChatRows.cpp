// The game's chat rows: the root menu's chat and radio settings (the ignore list, the lines the chat window
// keeps per kind of message, the old one-list style and its length, how long a message stays, radio as text
// or sound). The menu writes its refusals to the console; a command's own answer is only what it reads. The
// profile's general options file stores the settings as "chat.set..." lines, which write the properties of
// those names.
#include "game/api/GwMenu.h"
#include "game/commands/CommandForms.h"

namespace quor::gw::commands {

namespace {

template <class G, class S>
ConsoleRow chatSetting(const char* name, G getter, S setter) {
    return onRootMenu(property(name, on(rootMenu, getter), on(rootMenu, setter)));
}

// The menu answers whether it took the counts; its refusal is on the console.
void setChatHistory(int chat, int gameInfo, int kill) {
    if (GwMenu* menu = rootMenu())
        menu->setChatHistory(chat, gameInfo, kill);
}

}  // namespace

std::vector<ConsoleRow> chatFormRows() {
    return {
        SetConsoleClassDefaults("Chat", 1),
        onRootMenu(method("addToIgnoreList", on(rootMenu, &GwMenu::addToIgnoreList))),
        onRootMenu(method("removeFromIgnoreList", on(rootMenu, &GwMenu::removeFromIgnoreList))),
        onRootMenu(method("ignoreList", on(rootMenu, &GwMenu::ignoreList))),
        onRootMenu(method("setChatHistory", setChatHistory)),
        chatSetting("chatMessageSize", &GwMenu::getChatMessageSize, &GwMenu::setChatMessageSize),
        chatSetting("gameInfoMessageSize", &GwMenu::getGameInfoMessageSize, &GwMenu::setGameInfoMessageSize),
        chatSetting("killMessageSize", &GwMenu::getKillMessageSize, &GwMenu::setKillMessageSize),
        onRootMenu(method("chatInfo", on(rootMenu, &GwMenu::chatInfo))),
        chatSetting("ignoreRadioText", &GwMenu::getIgnoreRadioText, &GwMenu::setIgnoreRadioText),
        chatSetting("ignoreRadioAudio", &GwMenu::getIgnoreRadioAudio, &GwMenu::setIgnoreRadioAudio),
        onRootMenu(method("setIgnoreRadioAudioAndText", on(rootMenu, &GwMenu::setIgnoreRadioAudioAndText))),
        onRootMenu(method("getIgnoreRadioAudioAndText", on(rootMenu, &GwMenu::getIgnoreRadioAudioAndText))),
        chatSetting("oldChatListStyle", &GwMenu::getOldChatListStyle, &GwMenu::setOldChatListStyle),
        chatSetting("oldChatListHistory", &GwMenu::getOldChatListHistory, &GwMenu::setOldChatListHistory),
        chatSetting("timeUntilMessageRemoved", &GwMenu::getTimeUntilMessageRemoved,
            &GwMenu::setTimeUntilMessageRemoved),
    };
}

}  // namespace quor::gw::commands
