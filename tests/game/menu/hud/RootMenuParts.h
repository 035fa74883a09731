#pragma once
// The root menu's sound, message-line and chat parts over one in-memory menu system, wired to each other as the
// root menu wires them, the root's record giving them the application, the option pages and the menu manager, and
// the other services they reach in scoped slots: the main console, the sound engine, a client game and two players
// (Pat of team 1, the local player, and Kim of team 2). The root's own data the lines read ("AxisTicketFlag",
// "AlliedTicketFlag") are published first.
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/hud/ChatLine.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/ValueData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeSound.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"

#include <string>
#include <utility>

namespace tarvos::test {

class RootMenuParts : public quor::vyne::test::WidgetTest {
protected:
    RootMenuParts() {
        root.log = &rootLog;
        root.mapNode = &map;
        root.localPlayer = &local;
        game->isServer = false;
        game->isClient = true;
        players.add(local);
        players.add(other);
        quor::gw::menu::MenuPublisher publish(system, quor::gw::menu::MenuPublisher::Flavour::Root);
        publish.data<quor::vyne::StringData>(nullptr, "AxisTicketFlag", "axisFlag.tga");
        publish.data<quor::vyne::StringData>(nullptr, "AlliedTicketFlag", "alliedFlag.tga");
        chat.registerMenuData(publish);
        lines.registerMenuData(publish);
        chat.setEditBoxes(&allBox, &teamBox);
        list = lines.getChatMessages();
        chatBox = static_cast<quor::vyne::StringData*>(system.findNamedObject("Chat/ChatBox"));
    }

    // Column 1 of the row of "ChatMessages".
    std::string text(int row) const { return logText(list->getWCellData(1, row)); }
    int intVariable(const char* name) {
        return static_cast<int>(static_cast<quor::vyne::Data*>(system.findNamedObject(name))->value(system));
    }
    std::string textVariable(const char* name) {
        return quor::gw::menu::get(system, static_cast<quor::vyne::Data*>(system.findNamedObject(name)));
    }
    // The console's lines since the last call, without their line ends.
    CallLog printed() {
        CallLog lines = std::exchange(console.printed, {});
        for (std::string& line : lines) {
            EXPECT_EQ(line.back(), '\n') << line;
            line.pop_back();
        }
        return lines;
    }

    CallLog log;
    FakeConsole console;
    ScopedSlot<quor::tal2::io::Console*> consoleSlot{quor::tal2::io::mainConsole, &console};
    FakeSetup setupFake;
    CallLog pagesLog;
    FakeMenuPages pages{pagesLog};
    CallLog soundLog;
    FakeSound sound{soundLog};
    ScopedSlot<quor::gw::ISoundEngine*> engineSlot{quor::gw::soundEngine, &sound};
    ScopedSlot<quor::tal2::world::ISoundObjectManager*> objectsSlot{quor::tal2::world::soundObjectManager, &sound};
    FakeMenuManager menus;
    quor::tal2::SmartPtr<FakeGame> game{new FakeGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, nullptr};
    TeamPlayer local{"Pat", 3, 1};
    TeamPlayer other{"Kim", 5, 2};
    FakePlayerManager players;
    ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, &players};
    FakeChatEditBox allBox{log, "all"};
    FakeChatEditBox teamBox{log, "team"};
    CallLog rootLog;
    FakeMapNode map;
    FakeGwMenu root;
    // The same fakes as the root's parts reach them.
    quor::gw::SetupFrontEndHost host{setupFake};
    quor::gw::menu::HudReach reach{&root, &host, &pages, &menus};
    quor::gw::RootMenuSound voice{root, reach};
    quor::gw::IgnoreList ignore;
    quor::gw::MessageLines lines{system, root, reach, voice, ignore};
    quor::gw::ChatLine chat{system, root, reach, lines, ignore};
    quor::vyne::GwListBoxData* list = nullptr;
    quor::vyne::StringData* chatBox = nullptr;
};

}  // namespace tarvos::test
