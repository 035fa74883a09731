// The server program's render settings: no render setup (no full screen), a view distance of its own for the network's
// scoping and the bots (with a fixed fog of 1 to 2), no console overlay and no world-border fog.
#include "game/ai/api/IAISettingsModifier.h"
#include "game/api/IGame.h"
#include "game/api/IRenderSetup.h"
#include "game/app/SetupRenderSettings.h"

namespace quor::gw {

void SetupRenderSettings::setFullScreen(bool) {}

void SetupRenderSettings::setViewDistance(float distance) {
    mViewDistance = distance;
    if (game && game->getIsAiLevel() && ai::aiSettingsModifier)
        ai::aiSettingsModifier->setViewDistance(aiViewDistance(distance, 1.0f, 2.0f));
}

float SetupRenderSettings::getViewDistance() const { return mViewDistance; }

void SetupRenderSettings::setConsoleOverlay(bool shown) { mConsoleOverlay = shown; }

bool SetupRenderSettings::getConsoleOverlay() const { return false; }

void SetupRenderSettings::setWorldBorderFog(bool) {}

void SetupRenderSettings::setFullscreenMap(bool) {}

void SetupRenderSettings::setEnvMap(bool) {}

bool SetupRenderSettings::getWorldBorderFog() const { return false; }

}  // namespace quor::gw
