// The Maps page's map cycle: adding the chosen maps, removing entries, moving one, and the page's events.
#include "setup/MapsDialog.h"

#include <algorithm>

namespace tarvos::setup {

namespace {

// Adds a row at the end of the list. The row is inserted with its first cell before the others are
// set, because SetItem writes only to rows that exist. The cells must not be empty, and the local
// copies are there because pszText points to writable characters.
void appendRow(CListCtrl& list, const std::vector<std::string>& cells) {
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = list.GetItemCount();
    std::string first = cells[0];
    item.pszText = first.data();
    list.InsertItem(item);
    for (std::size_t c = 1; c < cells.size(); ++c) {
        std::string text = cells[c];
        LVITEM cell;
        cell.mask = LVIF_TEXT;
        cell.iItem = item.iItem;
        cell.iSubItem = static_cast<int>(c);
        cell.pszText = text.data();
        list.SetItem(cell);
    }
}

// Changes only the selection of one row: the mask leaves the text alone, and other selected rows
// keep their state.
void select(CListCtrl& list, int row, bool selected) {
    LVITEM item;
    item.mask = LVIF_STATE;
    item.iItem = row;
    item.stateMask = LVIS_SELECTED;
    item.state = selected ? LVIS_SELECTED : 0;
    list.SetItem(item);
}

}  // namespace

// Adds each selected map to the cycle in the chosen game mode. An entry goes into m_cycle and a
// row into the cycle list in the same step, because the other handlers use a list row as the index
// into m_cycle.
void CMapsDialog::OnAdd() {
    const int count = m_mapList.GetSelectedCount();
    if (count < 1)
        return;
    const int mode = m_modeCombo.GetCurSel();
    const int mod = m_modCombo.GetCurSel();
    // The mode indexes inCycle below, so no choice (-1) or a value past the modes must stop here.
    if (mode < 0 || mode >= kModes)
        return;
    std::string modeText;
    m_modeCombo.GetLBText(mode, modeText);
    int row = -1;
    for (int n = 0; n < count; ++n) {
        row = m_mapList.GetNextItem(row, LVNI_SELECTED);
        // The map list's rows need not follow the order of m_maps, so the map is found by the row
        // it remembers.
        const auto found = std::find_if(m_maps.begin(), m_maps.end(), [&](const GWMap* map) { return map->listRow == row; });
        if (row < 0 || found == m_maps.end())
            continue;
        GWMap& map = **found;
        map.inCycle[static_cast<std::size_t>(mode)] = 1;
        // The entry stores the map's index in m_maps, so that order must hold for as long as the
        // entry exists. m_cycle owns the entry until OnRemove deletes it.
        m_cycle.push_back(new GWSelectedMap{static_cast<std::int32_t>(found - m_maps.begin()), mode, mod});
        appendRow(m_cycleList, {map.displayName, capitalized(m_currentMod), capitalized(modeText)});
    }
    m_addButton.EnableWindow(FALSE);
    PopulateLists();
}

// Works in three passes: collect the rows, clear the maps' marks, then delete. The rows are
// gathered first because each DeleteItem changes the list's selection. A row that does not fit
// m_cycle ends the call before anything has changed.
void CMapsDialog::OnRemove() {
    const int count = m_cycleList.GetSelectedCount();
    std::vector<int> rows;
    int row = -1;
    for (int n = 0; n < count; ++n) {
        row = m_cycleList.GetNextItem(row, LVNI_SELECTED);
        if (row < 0 || row >= static_cast<int>(m_cycle.size()))
            return;
        rows.push_back(row);
    }
    for (int r : rows) {
        const GWSelectedMap& entry = *m_cycle[static_cast<std::size_t>(r)];
        m_maps[static_cast<std::size_t>(entry.mapIndex)]->inCycle[static_cast<std::size_t>(entry.gameMode)] = 0;
    }
    // Goes from the last row to the first so that the remaining numbers stay valid. For rows 1 and
    // 3, deleting 1 first would move the old row 3 to 2.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
        delete m_cycle[static_cast<std::size_t>(*r)];
        m_cycle.erase(m_cycle.begin() + *r);
        m_cycleList.DeleteItem(*r);
    }
    m_removeButton.EnableWindow(FALSE);
    PopulateLists();
}

// Moves the one selected entry up for a step below 1 and down otherwise, by exchanging it with its
// neighbour. With row 2 selected, a step up exchanges rows 2 and 1; at either end of the list
// nothing happens.
void CMapsDialog::OnDeltaposSpin3(int step) {
    // A click on the arrows takes the keyboard focus after it is reported: what counts is where it stood.
    const bool listFocused = m_cycleList.MacIsFocused() || mListFocusedAtClick;
    // Cleared on every use, so the remembered focus counts for one click only.
    mListFocusedAtClick = false;
    if (!listFocused || m_cycleList.GetSelectedCount() != 1)
        return;
    const int row = m_cycleList.GetNextItem(-1, LVNI_SELECTED);
    const int target = step < 1 ? row - 1 : row + 1;
    if (row < 0 || target < 0 || target >= m_cycleList.GetItemCount())
        return;
    // The entries and the three text columns are exchanged together, to keep row and entry at the
    // same index.
    std::swap(m_cycle[static_cast<std::size_t>(row)], m_cycle[static_cast<std::size_t>(target)]);
    for (int column = 0; column < 3; ++column) {
        char first[256];
        char second[256];
        LVITEM a;
        a.mask = LVIF_TEXT;
        a.iItem = row;
        a.iSubItem = column;
        a.pszText = first;
        // One less than the buffer, since GetItem writes a terminator after up to 255 characters.
        a.cchTextMax = 255;
        LVITEM b = a;
        b.iItem = target;
        b.pszText = second;
        m_cycleList.GetItem(a);
        m_cycleList.GetItem(b);
        // The text stays in the two buffers; only the pointers change places before each item is
        // written back to its own row.
        a.pszText = second;
        b.pszText = first;
        m_cycleList.SetItem(a);
        m_cycleList.SetItem(b);
    }
    // The selection follows the moved entry, so another click on the arrow moves the same entry
    // further.
    select(m_cycleList, row, false);
    select(m_cycleList, target, true);
    // Focus goes back to the list, as the next move needs it there.
    if (m_cycleList.m_control)
        m_cycleList.m_control->window().setFocus(m_cycleList.m_control);
}

// Sets the three controls from the present selections: adding and removing need at least one row,
// moving needs exactly one.
void CMapsDialog::OnSelectionChanged() {
    m_addButton.EnableWindow(m_mapList.GetSelectedCount() >= 1);
    m_orderSpin.EnableWindow(m_cycleList.GetSelectedCount() == 1);
    m_removeButton.EnableWindow(m_cycleList.GetSelectedCount() >= 1);
}

// Handles double clicks in the two lists, the focus note for the arrows, and control hits. After a
// hit it knows, it updates the buttons and still reports the event as not handled, so that it is
// passed on.
std::int32_t CMapsDialog::EvtHandler(EventHandlerCallRef call, EventRef event, void* page) {
    auto* self = static_cast<CMapsDialog*>(page);
    const ControlID id = EventControlId(event);
    if (id.signature != self->m_signature)
        return eventNotHandledErr;
    if (event->kind == EventKind::ControlClick && event->clickCount > 1 && (id.id == 1077 || id.id == 1071)) {
        // The click selects the row first.
        const std::int32_t result = CallNextEventHandler(call, event);
        if (id.id == 1077)
            self->OnAdd();
        else
            self->OnRemove();
        self->OnSelectionChanged();
        // The event has already been passed on above, so that handler's result is returned and not
        // a new "not handled".
        return result;
    }
    // The click arrives before the hit that calls OnDeltaposSpin3, while the list may still have
    // the focus.
    if (event->kind == EventKind::ControlClick && id.id == 1076)
        self->mListFocusedAtClick = self->m_cycleList.MacIsFocused();
    if (event->kind != EventKind::ControlHit)
        return eventNotHandledErr;
    switch (id.id) {
    case 1015:
        self->OnSelchangeModList();
        break;
    case 1014:
        self->OnSelchangeModeList();
        break;
    case 1002:
        self->OnAdd();
        break;
    case 1003:
        self->OnRemove();
        break;
    case 1076:
        if (event->part == tarvos::host::tui::kPartUpButton)
            self->OnDeltaposSpin3(kSpinUp);
        else if (event->part == tarvos::host::tui::kPartDownButton)
            self->OnDeltaposSpin3(kSpinDown);
        break;
    // A hit in either list needs no action of its own, but must reach OnSelectionChanged below,
    // because the selection may have changed.
    case 1071:
    case 1077:
        break;
    default:
        return eventNotHandledErr;
    }
    self->OnSelectionChanged();
    return eventNotHandledErr;
}

}  // namespace tarvos::setup
