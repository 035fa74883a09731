#pragma once
// The real single-player page (with its campaign and skirmish pages) on a menu manager whose other pages are
// fakes, registered on an in-memory menu system, over the started engine's console and in-memory disk, with a
// fake setup, root menu and HUD writing to one log. The profile is "Player"; levels are added by name.
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/frontend/SkirmishMenu.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakePages.h"
#include "tests/game/menu/frontend/PagesFixture.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

class SinglePlayerFixture : public PagesFixture {
protected:
    SinglePlayerFixture()
        : PagesFixture([](quor::gw::menu::MenuManager::PageMakers& makers) { makers.singlePlayer = nullptr; }) {
        page = manager->getSinglePlayer();
    }
    quor::gw::menu::CampaignMenu& campaign() { return page->campaign(); }
    quor::gw::menu::SkirmishMenu& skirmish() { return page->skirmish(); }
    // A level folder on the disk with its single-player sides and its menu script; readLevels lists them.
    void addLevel(const std::string& folder, bool allied = true, bool axis = true, const std::string& init = "") {
        const std::string path = "Tarvos/Levels/" + folder + "/";
        engine.disk().add(path + "Menu/thumbnail.tga", "");
        if (allied)
            engine.disk().add(path + "SinglePlayerAllied.con", "");
        if (axis)
            engine.disk().add(path + "SinglePlayerAxis.con", "");
        if (!init.empty())
            engine.disk().add(path + "Menu/init.con", init);
    }
    void mapList(const std::vector<std::string>& names) {
        setup.mapList.clear();
        for (const std::string& name : names)
            setup.mapList.push_back({name, quor::gw::GPM_CQ, "tarvos"});
        setup.nextLevel = setup.mapList.front();
    }
    void save(const std::string& file, const std::string& text = "rem saved\n") {
        engine.disk().add("save/Player/" + file, text);
    }

    // The list's rows, each its cells' texts (wide or narrow) joined by "|" up to the column.
    static std::vector<std::string> rows(quor::vyne::GwListBoxData* list, int columns) {
        std::vector<std::string> all;
        for (int r = 0; list && r < list->getNumberOfRows(); ++r) {
            std::string row;
            for (int c = 0; c < columns; ++c) {
                const quor::vyne::GwListBoxData::CellData* cell = list->cell(c, r);
                row += c ? "|" : "";
                if (cell)
                    row += cell->wide ? quor::gw::menu::wideStringToString(cell->wideText) : cell->text;
            }
            all.push_back(row);
        }
        return all;
    }

    quor::gw::menu::SingleplayerMenu* page = nullptr;
};

}  // namespace tarvos::test
