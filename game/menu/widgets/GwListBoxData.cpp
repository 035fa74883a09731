/*
 * Stores the list as columns that own their cells; a row is just the same position in each column,
 * so columns can differ in length and the row operations check them one by one. New cells come
 * from textCell or pictureCell and go to append or insert, which take ownership before looking up
 * the column, so a cell that finds no place is freed. A cell may hold the number of a block in the
 * text cache, and code here that replaces a cell's content or drops it releases that block or
 * flushes the cache.
 */
#include "game/menu/widgets/GwListBoxData.h"

#include "game/menu/widgets/GwNewListBoxNode.h"
#include "menu/Action.h"
#include "menu/Stream.h"
#include "menu/engine/QuadOutputCache.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(ListBoxData, Data, "quor::vyne::ListBoxData")
VYNE_DEFINE_CLASS(GwListBoxData, ListBoxData, "quor::vyne::GwListBoxData")

GwListBoxData::GwListBoxData(const char* name) : ListBoxData(name) { addColumn(0); }

GwListBoxData::~GwListBoxData() {
    for (GwNewListBoxNode* viewer : mViewers)
        viewer->dataGone(this);
}

bool GwListBoxData::onStream(System& system, Stream& stream) {
    return stream.streamAction(system, createNewAction, "Create new action", nullptr) &&
           stream.streamData(system, createNewString, "Create new string", nullptr) &&
           stream.streamData(system, profileName, "Profile name", nullptr);
}

void GwListBoxData::addColumn(int x) {
    auto column = std::make_unique<ColData>();
    // Read before the push, so the id equals the column's position: the first gets 0, the next 1.
    column->id = columnCount();
    column->x = x;
    mColumns.push_back(std::move(column));
}

void GwListBoxData::addHiddenColumn() {
    addColumn(0);
    mColumns.back()->visible = false;
}

// Makes a cell the caller must take over; append and insert do so at once. The callers fill just
// the text that isWide selects and leave the other empty.
GwListBoxData::CellData* GwListBoxData::textCell(const std::string& text, const std::wstring& wide, bool isWide,
    const Color& colour) const {
    auto* cell = new CellData();
    cell->text = text;
    cell->wideText = wide;
    cell->wide = isWide;
    cell->color = colour;
    return cell;
}

GwListBoxData::CellData* GwListBoxData::pictureCell(int picture, float width, float height, float xOffset,
    float yOffset) {
    auto* cell = new CellData();
    cell->picture = picture;
    cell->pictureWidth = width;
    cell->pictureHeight = height;
    cell->pictureXoffset = xOffset;
    cell->pictureYoffset = yOffset;
    cell->isPicture = true;
    return cell;
}

void GwListBoxData::append(int c, CellData* made) {
    std::unique_ptr<CellData> owned(made);
    if (ColData* column = getColData(c))
        column->cells.push_back(std::move(owned));
}

void GwListBoxData::insert(int c, int r, CellData* made) {
    std::unique_ptr<CellData> owned(made);
    ColData* column = getColData(c);
    // Only an existing row can be pushed down: with 3 cells, r from 0 to 2 works and 3 adds
    // nothing. Other columns do not move, so a whole new row needs one insert per column.
    if (column && r >= 0 && r < static_cast<int>(column->cells.size()))
        column->cells.insert(column->cells.begin() + r, std::move(owned));
}

void GwListBoxData::addCellData(int c, const std::string& text, float red, float green, float blue, float alpha) {
    append(c, textCell(text, {}, false, {red, green, blue, alpha}));
}

void GwListBoxData::addCellData(int c, const std::wstring& text, float red, float green, float blue, float alpha) {
    append(c, textCell({}, text, true, {red, green, blue, alpha}));
}

void GwListBoxData::addCellData(int c, int picture, float width, float height, float xOffset, float yOffset) {
    append(c, pictureCell(picture, width, height, xOffset, yOffset));
}

void GwListBoxData::insertCellData(int c, int r, const std::string& text, float red, float green, float blue,
    float alpha) {
    insert(c, r, textCell(text, {}, false, {red, green, blue, alpha}));
}

void GwListBoxData::insertCellData(int c, int r, const std::wstring& text, float red, float green, float blue,
    float alpha) {
    insert(c, r, textCell({}, text, true, {red, green, blue, alpha}));
}

void GwListBoxData::insertCellData(int c, int r, int picture, float width, float height, float xOffset, float yOffset) {
    insert(c, r, pictureCell(picture, width, height, xOffset, yOffset));
}

void GwListBoxData::replaceCellData(int c, int r, const std::string& text, float red, float green, float blue,
    float alpha) {
    CellData* found = cell(c, r);
    // A missing cell is added at the column's end whatever r says: in a column of 2 cells, r 5
    // becomes row 2. A cell that is found keeps its row background.
    if (!found)
        return addCellData(c, text, red, green, blue, alpha);
    found->text = text;
    found->color = {red, green, blue, alpha};
    found->wide = found->isPicture = false;
    releaseBlock(*found);
}

void GwListBoxData::replaceCellData(int c, int r, const std::wstring& text, float red, float green, float blue,
    float alpha) {
    CellData* found = cell(c, r);
    if (!found)
        return addCellData(c, text, red, green, blue, alpha);
    found->wideText = text;
    found->color = {red, green, blue, alpha};
    found->wide = true;
    found->isPicture = false;
    releaseBlock(*found);
}

void GwListBoxData::replaceCellData(int c, int r, int picture, float width, float height, float xOffset,
    float yOffset) {
    CellData* found = cell(c, r);
    if (!found)
        return addCellData(c, picture, width, height, xOffset, yOffset);
    found->picture = picture;
    found->pictureWidth = width;
    found->pictureHeight = height;
    found->pictureXoffset = xOffset;
    found->pictureYoffset = yOffset;
    found->isPicture = true;
    found->wide = false;
    releaseBlock(*found);
}

void GwListBoxData::replaceCellData(int c, int r, const CellData* from) {
    CellData* found = cell(c, r);
    if (!found || !from || found == from)
        return;
    releaseBlock(*found);
    // The copy brings the source's block number along. Putting the target's own back stops two
    // cells from claiming one block, where releasing it for one would take it from the other.
    const int block = found->cacheBlock;
    *found = *from;
    found->cacheBlock = block;
}

void GwListBoxData::addBackgroundToRow(int r, float red, float green, float blue, float alpha, float xOffset,
    float yOffset, float height, float widthExtension) {
    // The first column that reaches row r carries the background. That is column 0 whenever it has
    // the row, which is where hasBackground and getBackgroundInfo look.
    for (const std::unique_ptr<ColData>& column : mColumns)
        if (CellData* found = getCellData(column.get(), r)) {
            found->hasBackground = true;
            found->background = {red, green, blue, alpha, xOffset, yOffset, height, widthExtension};
            return;
        }
}

bool GwListBoxData::hasBackground(int r) const {
    const CellData* found = cell(0, r);
    return found && found->hasBackground;
}

void GwListBoxData::getBackgroundInfo(int r, float* red, float* green, float* blue, float* alpha, float* xOffset,
    float* yOffset, float* height, float* widthExtension) const {
    const CellData* found = cell(0, r);
    // Without a cell the outputs keep what the caller had in them. Of the output pointers,
    // widthExtension alone may be null.
    if (!found)
        return;
    const Background& b = found->background;
    *red = b.red, *green = b.green, *blue = b.blue, *alpha = b.alpha;
    *xOffset = b.xOffset, *yOffset = b.yOffset, *height = b.height;
    if (widthExtension)
        *widthExtension = b.widthExtension;
}

void GwListBoxData::removeRow(int r) {
    bool cached = false;
    for (const std::unique_ptr<ColData>& column : mColumns) {
        if (r < 0 || r >= static_cast<int>(column->cells.size()))
            continue;
        // Read before the erase destroys the cell. One cached cell in the row is enough to flush
        // the whole cache after the loop.
        cached = cached || column->cells[static_cast<std::size_t>(r)]->cacheBlock != -1;
        column->cells.erase(column->cells.begin() + r);
    }
    if (cached)
        flushTextCache();
}

void GwListBoxData::copyRow(int from, int to) {
    for (int c = 0; c < columnCount(); ++c)
        if (const CellData* source = cell(c, from); source && cell(c, to))
            replaceCellData(c, to, source);
}

// The source row stays as blank cells, so the row count and the rows below do not change;
// removeRow is the one that closes the gap.
void GwListBoxData::moveRow(int from, int to) {
    copyRow(from, to);
    clearRow(from);
}

void GwListBoxData::clearRow(int r) {
    for (int c = 0; c < columnCount(); ++c)
        clearCellData(c, r);
}

void GwListBoxData::clearCellData(int c, int r) {
    CellData* found = cell(c, r);
    if (!found)
        return;
    // Released first, because the reset below sets cacheBlock to -1 and the block number would be
    // lost.
    releaseBlock(*found);
    *found = CellData();
}

// Columns stay, with their positions and visibility, so the list can be refilled without
// addColumn. Pointers to cells taken earlier are dead after this.
void GwListBoxData::clearAll() {
    for (const std::unique_ptr<ColData>& column : mColumns) {
        for (const std::unique_ptr<CellData>& each : column->cells)
            releaseBlock(*each);
        column->cells.clear();
    }
    setScrollIndex(0);
}

}  // namespace quor::vyne
