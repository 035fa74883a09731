/*
 * Hands each request of the chat line to the edit data given to setData, and drops it while there
 * is none, so callers need no test.
 */
#include "game/menu/hud/ChatEditBox.h"

#include "game/menu/widgets/GwEditData.h"

namespace quor::gw {

void EditDataChatBox::setLocked(bool locked) {
    if (mData)
        mData->setLocked(locked);
}

void EditDataChatBox::buttonPress(int button) {
    if (mData)
        mData->buttonPress(button);
}

void EditDataChatBox::unicodePress(unsigned char character) {
    if (mData)
        mData->unicodePress(character);
}

void EditDataChatBox::clear() {
    if (mData)
        mData->clear(mSystem);
}

}  // namespace quor::gw
