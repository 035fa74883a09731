// The game's AI main object readies the debug drawing kit and plays the effects the bots' environment asks
// for from the time left over in a tick.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/render/AIRenderUtil.h"
#include "game/api/IGame.h"
#include "game/api/IMaterialManager.h"

namespace quor::gw::ai {

void AIMain::initRenderUtilities() {
    if (initAIRenderUtil)
        initAIRenderUtil();
    else
        AIRenderUtil::init();
}

void AIMain::queueSoundEffect(const quor::tal2::Pos3& position, int material1, int material2) {
    mEffects.push_back({position, material1, material2});
}

void AIMain::playSoundEffects(const double& seconds) {
    const double start = getUpdateTime();
    while (!mEffects.empty()) {
        const Effect effect = mEffects.front();
        mEffects.pop_front();
        if (quor::tal2::world::materialManager && game) {
            auto* effectTemplate =
                quor::tal2::world::materialManager->getEffectTemplate(static_cast<unsigned int>(effect.material1),
                    static_cast<unsigned int>(effect.material2), 1.0f);
            game->playEffect(effect.position, effectTemplate, quor::tal2::Vec3(0.0f, 1.0f, 0.0f));
        }
        if (start + seconds < getUpdateTime())
            break;
    }
    mEffects.clear();
}

}  // namespace quor::gw::ai
