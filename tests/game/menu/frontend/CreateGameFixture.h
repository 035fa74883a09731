#pragma once
// The real create-game page among the fake pages. Levels are folders on the disk with their game types and map
// id; readLevels lists them.
#include "game/menu/frontend/CreateGameMenu.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/Data.h"
#include "menu/Function.h"
#include "tests/game/menu/frontend/PagesFixture.h"

#include <string>
#include <vector>

namespace tarvos::test {

class CreateGameFixture : public PagesFixture {
protected:
    explicit CreateGameFixture(quor::gw::menu::FrontEndHost* pageHost = nullptr)
        : PagesFixture([](quor::gw::menu::MenuManager::PageMakers& makers) { makers.createGame = nullptr; }, pageHost) {
        page = manager->getCreateGame();
    }
    // A level folder with its game types ("Conquest" makes "GameTypes/Conquest.con") and its mod.
    void addLevel(const std::string& folder, const std::vector<std::string>& types, const std::string& mapId = "") {
        const std::string path = "Tarvos/Levels/" + folder + "/";
        engine.disk().add(path + "Menu/thumbnail.tga", "");
        for (const std::string& type : types)
            engine.disk().add(path + "GameTypes/" + type + ".con", "");
        if (!mapId.empty())
            engine.disk().add(path + "Menu/init.con", "game.setMapId " + mapId + "\n");
    }
    quor::gw::menu::CreateGameMenu& create() { return *page; }
    quor::vyne::GwListBoxData& available() { return *page->getLevelsList(); }
    quor::vyne::GwListBoxData& selected() { return *page->getSelectedLevelsList(); }
    quor::vyne::GwListBoxData& types() { return *page->getGameTypeList(); }
    // The hidden name column of each row.
    static std::vector<std::string> names(const quor::vyne::GwListBoxData& list, int column = 3) {
        std::vector<std::string> all;
        for (int r = 0; r < list.getNumberOfRows(); ++r)
            all.push_back(list.getCellData(column, r));
        return all;
    }
    quor::vyne::Data* entry(const std::string& path) {
        return quor::vyne::classCast<quor::vyne::Data>(system.findNamedObject(path.c_str()));
    }
    bool call(const std::string& path) {
        auto* function = quor::vyne::classCast<quor::vyne::Function>(system.findNamedObject(path.c_str()));
        EXPECT_NE(function, nullptr) << path;
        return function && function->call(system);
    }
    // Makes the row active as a click does (the menu files then call the select function).
    void pick(quor::vyne::GwListBoxData& list, int row) { list.setFocusIndexQuick(row); }

    quor::gw::menu::CreateGameMenu* page = nullptr;
};

}  // namespace tarvos::test
