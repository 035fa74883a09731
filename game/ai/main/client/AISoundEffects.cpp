// The game plays the effects through the material manager's templates.
#include "game/ai/main/AISoundEffects.h"

#include "game/ai/api/IAITimer.h"
#include "game/api/IGame.h"
#include "game/api/IMaterialManager.h"

namespace quor::gw::ai {

// Effects wait here in arrival order; play takes them from the front.
void AISoundEffects::queue(const quor::tal2::Pos3& position, int material1, int material2) {
    mEffects.push_back({position, material1, material2});
}

void AISoundEffects::play(IAITimer& clock, double seconds) {
    const double start = clock.getUpdateTime();
    // The clock is read after an effect has been handled, so the first one queued gets its turn
    // even when seconds is 0.
    while (!mEffects.empty()) {
        const Effect effect = mEffects.front();
        mEffects.pop_front();
        if (quor::tal2::world::materialManager && game) {
            auto* effectTemplate =
                quor::tal2::world::materialManager->getEffectTemplate(static_cast<unsigned int>(effect.material1),
                    static_cast<unsigned int>(effect.material2), 1.0f);
            game->playEffect(effect.position, effectTemplate, quor::tal2::Vec3(0.0f, 1.0f, 0.0f));
        }
        if (start + seconds < clock.getUpdateTime())
            break;
    }
    // What did not fit into the time is dropped here, so a backlog does not carry over to the next
    // call.
    mEffects.clear();
}

}  // namespace quor::gw::ai
