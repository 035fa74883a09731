#pragma once
// A parsed sound script: the sound engine's template of a performance. Object templates keep the ones
// their scripts load and hand them to the sound objects of their objects.
#include "sound/api/ISoundEngine.h"

namespace quor::gw {

class IPerformanceTemplate {
public:
    // The owner deletes it.
    virtual ~IPerformanceTemplate() = default;

    // A new, empty template from the sound engine; null when memory runs out or no sound engine runs
    // (the server).
    static IPerformanceTemplate* create();
};

inline IPerformanceTemplate* IPerformanceTemplate::create() {
    return soundEngine ? soundEngine->createPerformanceTemplate() : nullptr;
}

}  // namespace quor::gw
