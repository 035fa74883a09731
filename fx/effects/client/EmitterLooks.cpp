/*
 * Gives the emitter its behaviour in a program that draws: emission is on, and each visual update
 * refreshes the child's components and sets how long the emitter counts as visible.
 */
#include "fx/effects/Emitter.h"
#include "fx/effects/EmitterTemplate.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::world {

bool Emitter::emitsInThisProgram() { return true; }

void Emitter::handleVisualUpdate(float, float distance) {
    if (ICompositeObject* child = getChild())
        child->updateComponents();
    const unsigned int frame = rend::renderer ? static_cast<unsigned int>(rend::renderer->getFrame()) : 0;
    // Within lodDistance at frame 500 this gives 600; beyond it, 0 ends the visibility at once.
    mVisibleUntilFrame = distance > emitterTemplate().emitterSettings().lodDistance ? 0 : frame + 100;
}

}  // namespace quor::tal2::world
