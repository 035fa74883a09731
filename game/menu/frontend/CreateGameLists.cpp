// The create-game page's two level lists: choosing a row in either (the two alternate through the selection
// toggle), moving a level into the cycle and back out, and ordering the cycle.
#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/menu/Level.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/CreateGameMenu.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"

namespace quor::gw::menu {

namespace creategamelists {

// These must match the name and key columns that addLevelRow writes, because findByName gets from
// a row back to its level through the key.
constexpr int kNameColumn = 1;
constexpr int kKeyColumn = 3;

// False for a null list, a negative index and an index equal to the row count. In a three-row list
// 0 to 2 pass and 3 does not.
bool hasActiveRow(const vyne::GwListBoxData* list) {
    return list && list->getActiveRow() >= 0 && list->getActiveRow() < list->getNumberOfRows();
}

}  // namespace creategamelists

Level* CreateGameMenu::findByName(const std::string& name, bool ignoreCase) {
    if (!levelManager)
        return nullptr;
    for (Level* level : levelManager->getLevels())
        if (ignoreCase ? tal2::equalsIgnoreCase(level->getName(), name) : level->getName() == name)
            return level;
    return nullptr;
}

// Without a system only the member changes; with one, set also updates the published item and its
// result becomes the member.
void CreateGameMenu::showLevelPicture(const Level& level) {
    mLevelPicture = level.getThumbnail();
    if (mSystem)
        mLevelPicture = set(*mSystem, mLevelPictureItem, mLevelPicture);
}

bool CreateGameMenu::selectLevel() {
    using namespace creategamelists;
    // A set toggle uses up this call, which only clears it. Starting from false, a handled choice
    // sets it, so a second call here is skipped and a third is handled, while a
    // selectSelectedLevel in between is handled at once.
    if (mSelectionToggle) {
        mSelectionToggle = false;
        return true;
    }
    if (!LevelsList)
        return true;
    std::string name = LevelsList->getActiveCellData(kKeyColumn);
    if (name == sLastLevelName)
        return true;
    // Stored before the fallback to row 0, so after an empty key the remembered name stays empty
    // and row 0's key still counts as a change later.
    sLastLevelName = name;
    if (name.empty()) {
        LevelsList->setFocusIndex(0);
        name = LevelsList->getActiveCellData(kKeyColumn);
        if (name.empty())
            return true;
    }
    if (Level* level = findByName(name, false)) {
        showLevelPicture(*level);
        // One past the last row is no row by hasActiveRow's test, so the choice moves to the
        // available list.
        if (SelectedLevelsList)
            SelectedLevelsList->setFocusIndex(SelectedLevelsList->getNumberOfRows());
    }
    if (mParts.root)
        mParts.root->playMenuHighLight();
    mSelectionToggle = true;
    return true;
}

bool CreateGameMenu::selectSelectedLevel() {
    using namespace creategamelists;
    // The mirror of selectLevel: here a clear toggle uses up the call, and a handled choice clears
    // it again.
    if (!mSelectionToggle) {
        mSelectionToggle = true;
        return true;
    }
    if (!SelectedLevelsList)
        return true;
    std::string name = SelectedLevelsList->getActiveCellData(kKeyColumn);
    if (name == sLastSelectedLevelName)
        return true;
    sLastSelectedLevelName = name;
    if (name.empty()) {
        SelectedLevelsList->setFocusIndex(0);
        name = SelectedLevelsList->getActiveCellData(kKeyColumn);
        if (name.empty())
            return true;
    }
    // Case is ignored here, unlike in selectLevel; of names differing only in case, the level
    // manager's first wins.
    if (Level* level = findByName(name, true)) {
        showLevelPicture(*level);
        if (LevelsList)
            LevelsList->setFocusIndex(LevelsList->getNumberOfRows());
    }
    if (mParts.root)
        mParts.root->playMenuHighLight();
    mSelectionToggle = false;
    return true;
}

// With three rows and row 1 active, the old row 2 slides to index 1 and takes the focus. With row
// 2 active, two rows remain, so the focus goes to index 2, past the end, and scrollUp steps from
// there.
void CreateGameMenu::removeActiveRow(vyne::GwListBoxData& list) {
    const int active = list.getActiveRow();
    list.removeRow(active);
    if (list.getNumberOfRows() == active) {
        list.setFocusIndex(list.getNumberOfRows());
        list.scrollUp();
    } else {
        list.setFocusIndex(active);
    }
}

bool CreateGameMenu::moveRow(vyne::GwListBoxData& from, vyne::GwListBoxData& to) {
    using namespace creategamelists;
    const int row = from.getActiveRow();
    const std::wstring name = from.getWCellData(kNameColumn, row);
    if (name.empty())
        return false;
    // The cells are read and copied across before removeActiveRow deletes the source row. An empty
    // name means nothing to move, and both lists stay as they were.
    addLevelRow(to, from.getPicture(0, row), name, from.getCellData(kKeyColumn, row), -1);
    to.setFocusIndex(to.getNumberOfRows());
    removeActiveRow(from);
    return true;
}

bool CreateGameMenu::addLevel() {
    if (!LevelsList || !SelectedLevelsList)
        return true;
    if (moveRow(*LevelsList, *SelectedLevelsList)) {
        // The next selectSelectedLevel is handled and the next selectLevel skipped; removeLevel
        // sets the opposite.
        mSelectionToggle = true;
        if (mParts.root)
            mParts.root->playMenuOk();
    }
    return true;
}

bool CreateGameMenu::removeLevel() {
    if (!LevelsList || !SelectedLevelsList)
        return true;
    if (moveRow(*SelectedLevelsList, *LevelsList)) {
        mSelectionToggle = false;
        if (mParts.root)
            mParts.root->playMenuOk();
    }
    return true;
}

bool CreateGameMenu::moveUpLevelsList() {
    using namespace creategamelists;
    if (!SelectedLevelsList)
        return true;
    vyne::GwListBoxData& list = *SelectedLevelsList;
    const int a = list.getActiveRow();
    if (a <= 0 || a >= list.getNumberOfRows())
        return true;
    const int picture = list.getPicture(0, a);
    const std::wstring name = list.getWCellData(kNameColumn, a);
    const std::string key = list.getCellData(kKeyColumn, a);
    // The cells were copied first because the row is gone after this. With row 2 active, it is
    // inserted again at 1 and the focus follows it.
    list.removeRow(a);
    addLevelRow(list, picture, name, key, a - 1);
    list.setFocusIndex(a - 1);
    return true;
}

bool CreateGameMenu::moveDownLevelsList() {
    using namespace creategamelists;
    if (!SelectedLevelsList)
        return true;
    vyne::GwListBoxData& list = *SelectedLevelsList;
    const int a = list.getActiveRow();
    if (a < 0 || a >= list.getNumberOfRows() - 1)
        return true;
    const int picture = list.getPicture(0, a);
    const std::wstring name = list.getWCellData(kNameColumn, a);
    const std::string key = list.getCellData(kKeyColumn, a);
    list.removeRow(a);
    // The list is one row shorter by now. Of four rows, moving row 2 leaves three, so index 3
    // equals the count and the row is appended with -1; moving row 0 inserts it at 1.
    addLevelRow(list, picture, name, key, a + 1 == list.getNumberOfRows() ? -1 : a + 1);
    list.setFocusIndex(a + 1);
    return true;
}

// No focus moves here: the handler of the list with an active row runs again, the available list
// first, and the toggle may still use up the call.
void CreateGameMenu::arrowUpLevelsList() {
    using namespace creategamelists;
    if (hasActiveRow(LevelsList))
        selectLevel();
    else if (hasActiveRow(SelectedLevelsList))
        selectSelectedLevel();
}

void CreateGameMenu::arrowDownLevelsList() { arrowUpLevelsList(); }

}  // namespace quor::gw::menu
