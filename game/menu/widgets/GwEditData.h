#pragma once
// The game's handle on its edit boxes: every box that names the data under "Editbox data" binds to it, the
// last one bound is its current node, and the game feeds that box keys and characters, clears it, opens and
// closes it for typing and sets its input flags through the data. A data and its boxes unlink each other when
// either goes first.
#include <vector>

#include "menu/Data.h"

namespace quor::vyne {

class GwEditNode;

class GwEditData : public Data {
    VYNE_CLASS(GwEditData)

public:
    explicit GwEditData(const char* name = nullptr) : Data(name) {}
    ~GwEditData() override;

    // The node becomes the current one and is bound, once.
    void bind(GwEditNode* node);
    void unbind(GwEditNode* node);

    // These three reach a current text box, not a numeric one.
    void buttonPress(int button);
    void unicodePress(int character);
    void clear(System& system);
    void setDoubleInput(bool on);
    void setNotLargerThanNodeRect(bool on);
    void setIntMaxChar(int count);
    void releaseFocus(System& system);
    void releaseFocusMultiple(System& system);
    void notPaint(bool on) { mNotPaint = on; }
    // Opens or closes the current text box for typing without the focus lock.
    void setLocked(bool locked);

    bool notPainting() const { return mNotPaint; }
    GwEditNode* currentNode() const { return mCurrent; }
    const std::vector<GwEditNode*>& boundNodes() const { return mBound; }

    // The bound node is a numeric box: the owner says so; the data never sets it.
    bool mIntNode = false;

private:
    // The current node as the kind mIntNode names, or null.
    GwEditNode* flagged() const;
    GwEditNode* textNode() const;

    std::vector<GwEditNode*> mBound;
    GwEditNode* mCurrent = nullptr;
    bool mNotPaint = false;
};

}  // namespace quor::vyne
