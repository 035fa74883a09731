#pragma once
// What a list box shows: columns of cells (a narrow text, a wide text or a picture, each with a colour), row
// backgrounds, the active row and how the list box paints its text. Game code makes one with a name, registers
// it, adds its columns and fills it every frame; the list box node that streams it links itself to it, and
// through that link the data queues moves and scrolls on the node and reads its scroll position.
#include <memory>
#include <string>
#include <vector>

#include "game/api/IGwListBoxData.h"
#include "menu/Data.h"
#include "menu/PaintData.h"

namespace quor::tal2::menu {
class QuadOutputCache;
}  // namespace quor::tal2::menu

namespace quor::vyne {

class Action;
class GwNewListBoxNode;
class Mode;

// The framework's list data: an active row and nothing to read.
class ListBoxData : public Data {
    VYNE_CLASS(ListBoxData)

public:
    explicit ListBoxData(const char* name = nullptr) : Data(name) {}
    using Data::character;
    int character(System&, int, int) override { return 0; }
    int indexCount(System&) override { return 0; }
    virtual void setFocusIndex(int index) { mFocusIndex = index; }
    virtual bool indexSelected(System&) { return false; }
    virtual bool onPreShow(System&, Rectangle&, Mode&) { return false; }

    int focusIndex() const { return mFocusIndex; }

protected:
    int mFocusIndex = 0;
};

class GwListBoxData : public ListBoxData, public IGwListBoxData {
    VYNE_CLASS(GwListBoxData)

public:
    // The background values of a row: colour, x offset from the list's left, y offset from the baseline, height
    // and the length added to the list's width.
    struct Background {
        float red = 0, green = 0, blue = 0, alpha = 0, xOffset = 0, yOffset = 0, height = 0, widthExtension = 0;
    };
    struct CellData {
        std::string text;
        std::wstring wideText;
        bool wide = false;
        Color color{1, 1, 1, 1};
        int picture = 0;
        float pictureWidth = 0, pictureHeight = 0, pictureXoffset = 0, pictureYoffset = 0;
        bool isPicture = false;
        bool hasBackground = false;
        Background background;
        int cacheBlock = -1;
    };
    struct ColData {
        int id = 0;
        std::vector<std::unique_ptr<CellData>> cells;
        int x = 0;
        bool visible = true;
    };
    // Node requests.
    enum Request { MOVE_UP = 1, MOVE_DOWN, SCROLL_UP, SCROLL_DOWN, PAGE_UP, PAGE_DOWN, FOCUS_ACTION, APPLY_SCROLL };
    static constexpr unsigned int kCacheBlockVertices = 8100;

    // Column 0, visible at x 0, always exists.
    explicit GwListBoxData(const char* name = nullptr);
    ~GwListBoxData() override;

    bool onStream(System& system, Stream& stream) override;
    using ListBoxData::character;
    int character(System& system, int row, int position) override;
    int indexCount(System&) override { return getNumberOfRows(); }
    void setFocusIndex(int index) override;
    bool indexSelected(System& system) override;
    bool onPreShow(System& system, Rectangle& rectangle, Mode& mode) override;
    virtual void setFocusIndexQuick(int index) { mFocusIndex = index; }
    virtual int scrollIndex() const;

    void addColumn(int x);
    void addHiddenColumn();
    void addCellData(int c, const std::string& text, float red, float green, float blue, float alpha);
    void addCellData(int c, const std::wstring& text, float red, float green, float blue, float alpha);
    void addCellData(int c, int picture, float width, float height, float xOffset, float yOffset);
    void insertCellData(int c, int r, const std::string& text, float red, float green, float blue, float alpha);
    void insertCellData(int c, int r, const std::wstring& text, float red, float green, float blue, float alpha);
    void insertCellData(int c, int r, int picture, float width, float height, float xOffset, float yOffset);
    void replaceCellData(int c, int r, const std::string& text, float red, float green, float blue, float alpha);
    void replaceCellData(int c, int r, const std::wstring& text, float red, float green, float blue, float alpha);
    void replaceCellData(int c, int r, int picture, float width, float height, float xOffset, float yOffset);
    void replaceCellData(int c, int r, const CellData* from);
    void addBackgroundToRow(int r, float red, float green, float blue, float alpha, float xOffset, float yOffset,
        float height, float widthExtension);
    bool hasBackground(int r) const;
    void getBackgroundInfo(int r, float* red, float* green, float* blue, float* alpha, float* xOffset, float* yOffset,
        float* height, float* widthExtension) const;
    void removeRow(int r);
    void copyRow(int from, int to);
    void moveRow(int from, int to);
    void clearRow(int r);
    void clearCellData(int c, int r);
    void clearAll();
    int getNumberOfRows() const;
    int findRow(int c, const std::string& text) const;
    int findRow(int c1, const std::string& t1, int c2, const std::string& t2) const;
    float getColWidth() const;
    void setColor(int c, int r, float red, float green, float blue, float alpha);
    void getColor(int c, int r, float* red, float* green, float* blue, float* alpha) const;
    static int getPictureHandle(System& system, const std::string& name);
    bool isPicture(int c, int r) const;
    int getPicture(int c, int r) const;
    float getPictureWidth(int c, int r) const;
    float getPictureHeight(int c, int r) const;
    float getPictureXoffset(int c, int r) const;
    float getPictureYoffset(int c, int r) const;
    std::string getCellData(int c, int r) const;
    std::string getActiveCellData(int c) const { return getCellData(c, mFocusIndex); }
    std::wstring getWCellData(int c, int r) const;
    std::wstring getWActiveCellData(int c) const { return getWCellData(c, mFocusIndex); }
    int getActiveRow() const { return mFocusIndex; }
    bool isVisible(int c) const;
    ColData* getColData(int c) const;
    static CellData* getCellData(const ColData* column, int r);
    int getVisibleCount() const;
    void setScrollIndex(int index);
    bool scrollUp();
    bool scrollDown();
    void setOutline(bool on) { mOutline = on; }
    bool getOutline() const { return mOutline; }

    // The chat window's settings (IGwListBoxData).
    void enableCache(int blocks) override;
    void setChatOutline(bool on) override { mChatOutline = on; }
    bool getChatOutline() override { return mChatOutline; }
    void setSourceFunc(BlendFunc factor) override { mSourceFunc = factor; }
    int getSourceFunc() override { return mSourceFunc; }
    void setDestFunc(BlendFunc factor) override { mDestFunc = factor; }
    int getDestFunc() override { return mDestFunc; }
    // 0 without a cache; else every block is freed and -1.
    int flushTextCache();

    // What the node reads and sets while it paints.
    tal2::menu::QuadOutputCache* textCache() const { return mTextCache.get(); }
    int cacheBlockCount() const { return mCacheBlockCount; }
    void setCurrentColumn(int c) { mCurrentColumn = getColData(c); }
    ColData* currentColumn() const { return mCurrentColumn; }
    int columnCount() const { return static_cast<int>(mColumns.size()); }
    CellData* cell(int c, int r) const { return getCellData(getColData(c), r); }
    int requestedScrollIndex() const { return mRequestedScrollIndex; }

    // The node link. Every node that streamed this data is a viewer; the last is the one requests go to. Either
    // side's destruction unlinks the other, whatever order the menu system deletes them in.
    GwNewListBoxNode* node() const { return mNode; }
    void attach(GwNewListBoxNode* node);
    void detach(GwNewListBoxNode* node);

    // Streamed; they belong to the menu system.
    Action* createNewAction = nullptr;
    Data* createNewString = nullptr;
    Data* profileName = nullptr;
    // Set directly by the pages that make lists.
    bool showScrollBar = true;
    int maximumRows = 20;
    float dragStepFactor = 1.0f;
    bool noAutomaticFocus = false;
    AlphaFunc alphaTestFunc = -1;
    unsigned char alphaReference = 0;
    int screenWidth = 800;

private:
    CellData* textCell(const std::string& text, const std::wstring& wide, bool isWide, const Color& colour) const;
    static CellData* pictureCell(int picture, float width, float height, float xOffset, float yOffset);
    void append(int c, CellData* cell);
    void insert(int c, int r, CellData* cell);
    void releaseBlock(CellData& cell);
    void forgetBlocks();
    void request(int code);

    GwNewListBoxNode* mNode = nullptr;
    std::vector<GwNewListBoxNode*> mViewers;
    bool mOutline = false;
    bool mChatOutline = false;
    int mRequestedScrollIndex = 0;
    BlendFunc mSourceFunc = 7;
    BlendFunc mDestFunc = 8;
    std::unique_ptr<tal2::menu::QuadOutputCache> mTextCache;
    int mCacheBlockCount = 0;
    std::vector<std::unique_ptr<ColData>> mColumns;
    ColData* mCurrentColumn = nullptr;
};

}  // namespace quor::vyne
