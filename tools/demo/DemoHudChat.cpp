// The HUD's chat line, below the message list: an edit box for each of the game's chat boxes, which takes the
// characters the game gives its edit data and paints nothing itself (the game says so), and while a box is open the
// line typed so far after the words naming who it goes to, on a dark panel.
#include "game/menu/widgets/GwEditNode.h"
#include "game/menu/widgets/GwTextNode.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenu.h"

namespace quor::tal2::tool {

using namespace vyne;

namespace {

constexpr HudRect kChatWords{10, 255, 60, 16};
constexpr HudRect kChatText{70, 255, 460, 16};
constexpr HudRect kChatPanel{6, 253, 528, 20};
// The longest chat line a player types.
constexpr int kChatCharacters = 120;

Node* chatBox(HudBuilder& hud, const char* open, const char* data, const char* words) {
    auto* box = new GwEditNode();
    box->editData = hud.editData(data);
    box->text = hud.narrowText("Chat/ChatBox");
    box->font = hud.system().fontHandle(kDemoMenuFont);
    box->maxCharacters = kChatCharacters;
    auto* typed = new GwTextNode();
    typed->string = hud.narrowText("Chat/ChatBox");
    typed->type = hud.value("Plain", 0);
    typed->style = hud.style();
    // The open line on a panel of its own: its light words read over a wall as over the sky.
    return hud.chain({hud.at(kChatText, box),
        hud.shownWhen(open, 1,
            hud.chain({hud.picture(kChatPanel, "Ammobar_soldier_panel_64x64.tga", "Panel"), hud.words(kChatWords, words),
                hud.at(kChatText, typed)}))});
}

}  // namespace

Node* hudChatLine(HudBuilder& hud) {
    return hud.chain({chatBox(hud, "Chat/ChatBoxSayAll", "Chat/SayAllData", "ALL:"),
        chatBox(hud, "Chat/ChatBoxSayTeam", "Chat/SayTeamData", "TEAM:")});
}

}  // namespace quor::tal2::tool
