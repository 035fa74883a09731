/*
 * The choice between link and pipe is made once, at construction, and the Mode's direction and
 * position are copied then.
 */
#include "menu/ModeLink.h"

#include "menu/Mode.h"

namespace quor::vyne {

ModeLink::ModeLink(System& system, Node* node, const Mode& mode, EffectPipe& pipe) : mLink(&pipe, nullptr, 1.0f) {
    if (!pipe.effect) {
        mPipe = &pipe;
        return;
    }
    mLink.enableDirection = mode.paintDirection(system, node);
    mLink.enableValue = mode.position();
}

}  // namespace quor::vyne
