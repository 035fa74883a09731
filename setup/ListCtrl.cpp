/*
 * Keeps a list control's cell text in memory, one string vector per column, and lets a data
 * browser ask for it on demand. Browser item ids are row positions plus one and property ids are
 * kColumnProperty plus the column position, and ListDataCallback turns both back into vector
 * indexes. The first column's length is the row count, so rows are added through column 0 and the
 * other columns are filled afterwards. Inserting or deleting a row rebuilds the browser's ids
 * through refreshItems. Without a control the text is still stored, but there is no selection.
 */
#include "setup/Dialog.h"

#include <algorithm>
#include <cstring>

namespace tarvos::setup {

// The list's pointer is taken off the browser first, so a callback that still comes finds null and
// answers "not supported" instead of using a destroyed list. The column vectors are owned here as
// raw pointers.
CListCtrl::~CListCtrl() {
    if (m_control)
        SetControlProperty(m_control, sig("Tdss"), sig("CLST"), nullptr);
    for (std::vector<std::string>* column : m_columns)
        delete column;
}

// The index is clamped to the present columns: with 2 columns, an index of 9 gives column 2. The
// return value is the position really used. A column without a title is stored but not shown in
// the browser.
int CListCtrl::InsertColumn(int index, const LVCOLUMN* column) {
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(m_columns.size())));
    m_columns.insert(m_columns.begin() + static_cast<std::ptrdiff_t>(at), new std::vector<std::string>());
    // A titled column is shown; the cells are asked by the column's position.
    if (m_control && column && column->pszText)
        AddDataBrowserColumn(m_control, kColumnProperty + static_cast<std::uint32_t>(at), column->pszText, column->cx);
    return static_cast<int>(at);
}

// Empties the cells but keeps the columns, so rows can be inserted again at once. An empty id list
// stands for all browser items.
BOOL CListCtrl::DeleteAllItems() {
    for (std::vector<std::string>* column : m_columns)
        column->clear();
    if (m_control)
        RemoveDataBrowserItems(m_control, {});
    return TRUE;
}

int CListCtrl::GetItemCount() const { return m_columns.empty() ? 0 : static_cast<int>(m_columns[0]->size()); }

int CListCtrl::GetSelectedCount() { return m_control ? GetDataBrowserItemCount(m_control, true) : 0; }

// Gives the first selected row after start, so a caller walks the selection by starting at -1 and
// passing each result back in. The walk relies on the browser listing its ids in ascending order.
// Flags other than exactly LVNI_SELECTED find nothing.
int CListCtrl::GetNextItem(int start, unsigned flags) {
    if (flags != LVNI_SELECTED || !m_control)
        return -1;
    for (std::uint32_t id : GetDataBrowserSelectedItems(m_control)) {
        const int row = static_cast<int>(id) - 1;
        if (row > start)
            return row;
    }
    return -1;
}

// The selection is read before the items are removed and put back afterwards by position. Needs a
// control; the callers check for it.
void CListCtrl::refreshItems() {
    // The browser's ids are row positions: every row after a change shows another text, so all are asked again.
    std::vector<std::uint32_t> selected = GetDataBrowserSelectedItems(m_control);
    RemoveDataBrowserItems(m_control, {});
    std::vector<std::uint32_t> ids;
    for (int row = 0; row < GetItemCount(); ++row)
        ids.push_back(static_cast<std::uint32_t>(row + 1));
    AddDataBrowserItems(m_control, ids);
    // Positions past the new end are dropped: with three rows left, a selection of ids 2 and 4
    // becomes just 2.
    std::erase_if(selected, [&](std::uint32_t id) { return id > ids.size(); });
    SetDataBrowserSelectedItems(m_control, selected, DataBrowserSetOption::Assign);
}

// Adds a row to all columns at once, with text in column 0 and an empty cell elsewhere, so the
// columns grow together. The row is clamped: with 3 rows, a request for row 10 appends row 3.
// Returns -1 for another subitem or when there are no columns.
int CListCtrl::InsertItem(const LVITEM& item) {
    if (item.iSubItem != 0 || m_columns.empty())
        return -1;
    const int row = std::clamp(item.iItem, 0, GetItemCount());
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        std::vector<std::string>& column = *m_columns[c];
        // A column inserted when rows already existed starts empty and may be shorter than the
        // first, so the position is limited to its own length.
        const auto at = column.begin() + std::min<std::ptrdiff_t>(row, static_cast<std::ptrdiff_t>(column.size()));
        column.insert(at, c == 0 && item.pszText ? std::string(item.pszText) : std::string());
    }
    if (m_control)
        refreshItems();
    return row;
}

// Changes the text, the selection or both, as the mask says. It only overwrites existing cells, so
// the row must have been inserted before.
BOOL CListCtrl::SetItem(const LVITEM& item) {
    if (item.iSubItem < 0 || item.iSubItem >= static_cast<int>(m_columns.size()))
        return FALSE;
    std::vector<std::string>& column = *m_columns[static_cast<std::size_t>(item.iSubItem)];
    if ((item.mask & LVIF_TEXT) && item.iItem >= 0 && item.iItem < static_cast<int>(column.size()))
        column[static_cast<std::size_t>(item.iItem)] = item.pszText ? item.pszText : "";
    if (!m_control)
        return TRUE;
    if ((item.mask & LVIF_STATE) && (item.stateMask & LVIS_SELECTED) && item.iSubItem == 0 && item.iItem >= 0 &&
        item.iItem < GetItemCount()) {
        const auto id = static_cast<std::uint32_t>(item.iItem + 1);
        const std::vector<std::uint32_t> selected = GetDataBrowserSelectedItems(m_control);
        const bool isSelected = std::find(selected.begin(), selected.end(), id) != selected.end();
        // Toggle flips the row, so it is used only when the present state differs from the wanted
        // one; other selected rows stay as they are.
        if (isSelected != ((item.state & LVIS_SELECTED) != 0))
            SetDataBrowserSelectedItems(m_control, {id}, DataBrowserSetOption::Toggle);
    }
    if (item.mask & LVIF_TEXT)
        DrawOneControl(m_control);
    return TRUE;
}

// Copies the text into the caller's buffer, cut to cchTextMax characters.
BOOL CListCtrl::GetItem(LVITEM& item) {
    if (item.iSubItem < 0 || item.iSubItem >= static_cast<int>(m_columns.size()))
        return FALSE;
    const std::vector<std::string>& column = *m_columns[static_cast<std::size_t>(item.iSubItem)];
    if (item.mask & LVIF_TEXT) {
        if (item.iItem < 0 || item.iItem >= static_cast<int>(column.size()))
            return FALSE;
        if (item.pszText && item.cchTextMax >= 0) {
            const std::string& cell = column[static_cast<std::size_t>(item.iItem)];
            const std::size_t n = std::min(cell.size(), static_cast<std::size_t>(item.cchTextMax));
            std::memcpy(item.pszText, cell.data(), n);
            // The terminator comes after the copied characters, so the buffer needs room for
            // cchTextMax + 1 bytes.
            item.pszText[n] = '\0';
        }
    }
    if (item.mask & LVIF_STATE) {
        item.state = 0;
        if (m_control && item.iSubItem == 0) {
            const std::vector<std::uint32_t> selected = GetDataBrowserSelectedItems(m_control);
            if (std::find(selected.begin(), selected.end(), static_cast<std::uint32_t>(item.iItem + 1)) !=
                selected.end())
                item.state = LVIS_SELECTED;
        }
    }
    return TRUE;
}

BOOL CListCtrl::DeleteItem(int row) {
    bool removed = false;
    for (std::vector<std::string>* column : m_columns)
        if (row >= 0 && row < static_cast<int>(column->size())) {
            column->erase(column->begin() + row);
            removed = true;
        }
    if (!removed || !m_control)
        return FALSE;
    // The row is taken out of the selection before the ids are rebuilt, or refreshItems would
    // select whichever row moves up into its place.
    SetDataBrowserSelectedItems(m_control, {static_cast<std::uint32_t>(row + 1)}, DataBrowserSetOption::Remove);
    refreshItems();
    return TRUE;
}

// Supplies one cell when the browser asks for it: item 5 with property kColumnProperty + 2 is row
// 4 of column 2. The list is found through the property stored on the control.
std::int32_t CListCtrl::ListDataCallback(ControlRef browser, std::uint32_t item, std::uint32_t property,
    std::string& text) {
    auto* list = static_cast<CListCtrl*>(GetControlProperty(browser, sig("Tdss"), sig("CLST")));
    if (!list)
        return errDataBrowserPropertyNotSupported;
    // Signed 64-bit arithmetic makes an id below the base come out negative, to be refused below,
    // rather than wrap to a huge index.
    const std::int64_t column = static_cast<std::int64_t>(property) - kColumnProperty;
    const std::int64_t row = static_cast<std::int64_t>(item) - 1;
    if (column < 0 || column >= static_cast<std::int64_t>(list->m_columns.size()))
        return errDataBrowserPropertyNotSupported;
    const std::vector<std::string>& cells = *list->m_columns[static_cast<std::size_t>(column)];
    if (row < 0 || row >= static_cast<std::int64_t>(cells.size()))
        return errDataBrowserPropertyNotSupported;
    text = cells[static_cast<std::size_t>(row)];
    return 0;
}

}  // namespace tarvos::setup
