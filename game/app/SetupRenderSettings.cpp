// What both programs' render settings share: the intro movie paths and the bots' view distance.
#include "game/app/SetupRenderSettings.h"

#include "game/app/SetupPartsInUse.h"

#include <algorithm>

namespace quor::gw {

float SetupRenderSettings::aiViewDistance(float distance, float fogStart, float fogEnd) {
    const float span = std::max(distance, fogEnd) - std::min(distance, fogStart);
    return std::max(0.5f * distance, 0.33f * (distance - span));
}

void SetupRenderSettings::setIntroMoviePath(const std::string& name, const std::string& path) {
    mIntroMoviePaths.emplace(name, path);
}

const std::string& SetupRenderSettings::getIntroMoviePath(const std::string& name) const {
    static const std::string none;
    auto found = mIntroMoviePaths.find(name);
    return found == mIntroMoviePaths.end() ? none : found->second;
}

IRenderSetup* SetupRenderSettings::render() const { return mParts.renderSetup(); }

}  // namespace quor::gw
