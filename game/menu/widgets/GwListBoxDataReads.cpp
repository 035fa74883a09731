// The list data's reading side, its requests to the node, the text cache and the node link.
#include <algorithm>

#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "menu/Action.h"
#include "menu/EventData.h"
#include "menu/Mode.h"
#include "menu/System.h"
#include "menu/engine/QuadOutputCache.h"

namespace quor::vyne {

// Column 0 speaks for the whole list, so at least one column must exist before this is called.
int GwListBoxData::getNumberOfRows() const { return static_cast<int>(mColumns[0]->cells.size()); }

// An index outside the columns gives null, and callers lean on that: the node's hover asks for one
// past the last column on purpose and takes null to mean the right edge.
GwListBoxData::ColData* GwListBoxData::getColData(int c) const {
    return c >= 0 && c < columnCount() ? mColumns[static_cast<std::size_t>(c)].get() : nullptr;
}

// Accepts the null that getColData may return, so the two can be chained without a test between
// them.
GwListBoxData::CellData* GwListBoxData::getCellData(const ColData* column, int r) {
    if (!column || r < 0 || r >= static_cast<int>(column->cells.size()))
        return nullptr;
    return column->cells[static_cast<std::size_t>(r)].get();
}

// Reads from mCurrentColumn, which must have been chosen before. A 0 stands for the end of the
// text, and a picture, a missing row or a negative position gives it at once.
int GwListBoxData::character(System&, int row, int position) {
    const CellData* found = getCellData(mCurrentColumn, row);
    if (!found || found->isPicture || position < 0)
        return 0;
    if (found->wide)
        return position < static_cast<int>(found->wideText.size())
                   ? static_cast<int>(found->wideText[static_cast<std::size_t>(position)])
                   : 0;
    // The cast keeps bytes from 128 up positive: byte 0xE9 reads as 233, where a signed char would
    // give -23.
    return position < static_cast<int>(found->text.size())
               ? static_cast<unsigned char>(found->text[static_cast<std::size_t>(position)])
               : 0;
}

// Compares the narrow text exactly, also for cells marked wide, and the first matching row wins. A
// missing column and a text not found both give -1.
int GwListBoxData::findRow(int c, const std::string& text) const {
    const ColData* column = getColData(c);
    if (!column)
        return -1;
    for (std::size_t r = 0; r < column->cells.size(); ++r)
        if (column->cells[r]->text == text)
            return static_cast<int>(r);
    return -1;
}

int GwListBoxData::findRow(int c1, const std::string& t1, int c2, const std::string& t2) const {
    const ColData* first = getColData(c1);
    const ColData* second = getColData(c2);
    if (!first || !second)
        return -1;
    // The columns may differ in length; stopping at the shorter one keeps both lookups inside
    // their cells.
    const std::size_t rows = std::min(first->cells.size(), second->cells.size());
    for (std::size_t r = 0; r < rows; ++r)
        if (first->cells[r]->text == t1 && second->cells[r]->text == t2)
            return static_cast<int>(r);
    return -1;
}

float GwListBoxData::getColWidth() const {
    if (!mCurrentColumn)
        return -10.0f;
    for (const std::unique_ptr<ColData>& column : mColumns)
        if (column->id > mCurrentColumn->id && column->visible)
            return static_cast<float>(column->x);
    // No visible column has a higher id, so the current one runs to the right edge less 40 units.
    // With a node 400 wide and a column at x 100 that is 400 - 30 - 100 - 10 = 260. Without a node
    // the width counts as 0 and the result is negative.
    const float width = mNode ? mNode->width() : 0.0f;
    return width - 30.0f - static_cast<float>(mCurrentColumn->x) - 10.0f;
}

void GwListBoxData::setColor(int c, int r, float red, float green, float blue, float alpha) {
    if (CellData* found = cell(c, r))
        found->color = {red, green, blue, alpha};
}

// A missing cell leaves all four outputs untouched, so the caller must set them beforehand if it
// reads them regardless.
void GwListBoxData::getColor(int c, int r, float* red, float* green, float* blue, float* alpha) const {
    if (const CellData* found = cell(c, r)) {
        *red = found->color.red, *green = found->color.green, *blue = found->color.blue;
        *alpha = found->color.alpha;
    }
}

int GwListBoxData::getPictureHandle(System& system, const std::string& name) {
    return system.pictureHandle(name.c_str());
}

bool GwListBoxData::isPicture(int c, int r) const {
    const CellData* found = cell(c, r);
    return found && found->isPicture;
}

// isPicture is true only for a cell that exists, which is why the second lookup is dereferenced
// without a test. Text cells and missing cells give 0, as in the four getters below.
int GwListBoxData::getPicture(int c, int r) const { return isPicture(c, r) ? cell(c, r)->picture : 0; }

float GwListBoxData::getPictureWidth(int c, int r) const { return isPicture(c, r) ? cell(c, r)->pictureWidth : 0; }

float GwListBoxData::getPictureHeight(int c, int r) const { return isPicture(c, r) ? cell(c, r)->pictureHeight : 0; }

float GwListBoxData::getPictureXoffset(int c, int r) const { return isPicture(c, r) ? cell(c, r)->pictureXoffset : 0; }

float GwListBoxData::getPictureYoffset(int c, int r) const { return isPicture(c, r) ? cell(c, r)->pictureYoffset : 0; }

// A missing cell and a cell with no text give the same empty string; a caller that must tell them
// apart has to check the row and column itself.
std::string GwListBoxData::getCellData(int c, int r) const {
    const CellData* found = cell(c, r);
    return found ? found->text : std::string();
}

std::wstring GwListBoxData::getWCellData(int c, int r) const {
    const CellData* found = cell(c, r);
    return found ? found->wideText : std::wstring();
}

bool GwListBoxData::isVisible(int c) const {
    const ColData* column = getColData(c);
    return column && column->visible;
}

// Answers for the viewer attached last, as do the scroll index and the requests below.
int GwListBoxData::getVisibleCount() const { return mNode ? mNode->visibleRows() : 0; }

int GwListBoxData::scrollIndex() const { return mNode ? mNode->scrollIndex() : 0; }

// Only queues the code: the node acts on it in its next onUpdate. With no node attached the
// request is dropped, not kept for a later one.
void GwListBoxData::request(int code) {
    if (mNode)
        mNode->setState(code);
}

void GwListBoxData::setScrollIndex(int index) {
    if (!mNode)
        return;
    // The request carries only a code, so the index is left here for whoever applies the scroll.
    mRequestedScrollIndex = index;
    request(APPLY_SCROLL);
}

// The result tells whether a node was there to take the request, not whether the list moved.
bool GwListBoxData::scrollUp() {
    request(SCROLL_UP);
    return mNode != nullptr;
}

bool GwListBoxData::scrollDown() {
    request(SCROLL_DOWN);
    return mNode != nullptr;
}

void GwListBoxData::setFocusIndex(int index) {
    const int previous = mFocusIndex;
    mFocusIndex = index;
    // Setting the same index again queues nothing, so the focus action does not repeat. The index
    // itself is stored unchecked, and -1 stands for no focus.
    if (index != previous)
        request(FOCUS_ACTION);
}

// Answers true for row 0 alone, even when there is no createNewAction to run. The node's press
// handler takes true as its cue for the failed-select sound.
bool GwListBoxData::indexSelected(System& system) {
    if (mFocusIndex != 0)
        return false;
    if (createNewAction) {
        Rectangle nowhere;
        Mode mode(1, 1, false);
        EventData press(EVENT_BUTTON_PRESS, 1);
        createNewAction->onEvent(system, nowhere, mode, press);
    }
    return true;
}

bool GwListBoxData::onPreShow(System& system, Rectangle&, Mode&) {
    // The list may have shrunk since the focus was set: focus 7 with 5 rows left goes back to 0. A
    // focus of -1 passes unchanged, since it is below any count.
    if (mFocusIndex >= indexCount(system))
        mFocusIndex = 0;
    return false;
}

// A block number of -1 means the cell holds no block. The number is dropped even when there is no
// cache left to clear.
void GwListBoxData::releaseBlock(CellData& found) {
    if (found.cacheBlock != -1 && mTextCache)
        mTextCache->clearBlock(found.cacheBlock);
    found.cacheBlock = -1;
}

// Drops the numbers without clearing any block, so it belongs after the cache itself was emptied
// or replaced. For a single cell in a living cache releaseBlock is the one to use.
void GwListBoxData::forgetBlocks() {
    for (const std::unique_ptr<ColData>& column : mColumns)
        for (const std::unique_ptr<CellData>& each : column->cells)
            each->cacheBlock = -1;
}

void GwListBoxData::enableCache(int blocks) {
    // Asking for the current size keeps the cache and its contents.
    if (blocks == mCacheBlockCount)
        return;
    mCacheBlockCount = blocks;
    // The old cache is freed before the new one is built, so the two never take memory together.
    mTextCache.reset();
    mTextCache = std::make_unique<tal2::menu::QuadOutputCache>(kCacheBlockVertices,
        static_cast<unsigned int>(std::max(blocks, 0)));
    // The cells still carry block numbers of the old cache, which in the new one would name blocks
    // that do not hold their text.
    forgetBlocks();
}

// Gives 0 when there was no cache to clean and -1 after cleaning one.
int GwListBoxData::flushTextCache() {
    if (!mTextCache)
        return 0;
    mTextCache->clean();
    forgetBlocks();
    return -1;
}

// Attaching again does not list the viewer twice, but it does make it the current node once more.
void GwListBoxData::attach(GwNewListBoxNode* viewer) {
    if (std::find(mViewers.begin(), mViewers.end(), viewer) == mViewers.end())
        mViewers.push_back(viewer);
    mNode = viewer;
}

void GwListBoxData::detach(GwNewListBoxNode* viewer) {
    mViewers.erase(std::remove(mViewers.begin(), mViewers.end(), viewer), mViewers.end());
    // No other viewer in the list takes over: the data stays without a current node until one
    // attaches again.
    if (mNode == viewer)
        mNode = nullptr;
}

}  // namespace quor::vyne
