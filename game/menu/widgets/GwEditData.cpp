/*
 * Passes the game's commands on to edit boxes through pointers it does not own. Commands for a
 * single box go through textNode() or flagged(), which give null when there is no current box or
 * it is of the wrong kind, so such a command does nothing. releaseFocusMultiple instead walks all
 * bound boxes.
 */
#include "game/menu/widgets/GwEditData.h"

#include <algorithm>

#include "game/menu/widgets/GwEditNode.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwEditData, Data, "quor::vyne::GwEditData")

GwEditData::~GwEditData() {
    // The menu system deletes named objects in name order: the boxes may outlive their data.
    for (GwEditNode* node : mBound)
        node->forgetEditData();
}

void GwEditData::bind(GwEditNode* node) {
    // Binding again makes the box current without a second entry.
    mCurrent = node;
    if (std::find(mBound.begin(), mBound.end(), node) == mBound.end())
        mBound.push_back(node);
}

void GwEditData::unbind(GwEditNode* node) {
    mBound.erase(std::remove(mBound.begin(), mBound.end(), node), mBound.end());
    // No earlier box takes its place; commands for a single box have no target until the next
    // bind.
    if (mCurrent == node)
        mCurrent = nullptr;
}

GwEditNode* GwEditData::textNode() const { return classCast<GwEditNodeInt>(mCurrent) ? nullptr : mCurrent; }

// The flag and the real kind must agree: a text box under a true mIntNode gives null.
GwEditNode* GwEditData::flagged() const { return mIntNode ? classCast<GwEditNodeInt>(mCurrent) : textNode(); }

void GwEditData::buttonPress(int button) {
    if (GwEditNode* node = textNode())
        node->setButton(button);
}

void GwEditData::unicodePress(int character) {
    if (GwEditNode* node = textNode())
        node->setUnicode(character);
}

void GwEditData::clear(System& system) {
    if (GwEditNode* node = textNode())
        node->clear(system);
}

void GwEditData::setDoubleInput(bool on) {
    if (GwEditNode* node = flagged())
        node->doubleInput = on;
}

void GwEditData::setNotLargerThanNodeRect(bool on) {
    if (GwEditNode* node = textNode())
        node->widthLimit = on;
}

// Needs mIntNode; a text box's limit is not reached from here.
void GwEditData::setIntMaxChar(int count) {
    if (GwEditNode* node = mIntNode ? flagged() : nullptr)
        node->maxCharacters = count;
}

void GwEditData::releaseFocus(System& system) {
    if (GwEditNode* node = flagged())
        node->releaseFocus(system);
}

void GwEditData::releaseFocusMultiple(System& system) {
    for (GwEditNode* node : mBound)
        node->releaseFocus(system);
}

void GwEditData::setLocked(bool locked) {
    // A true mIntNode blocks this even when the current box is a text box.
    if (GwEditNode* node = mIntNode ? nullptr : textNode())
        node->setFocusFlag(locked);
}

}  // namespace quor::vyne
