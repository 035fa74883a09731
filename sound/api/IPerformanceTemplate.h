#pragma once
// A parsed sound script: the sound engine's template of a performance. Object templates keep the ones
// their scripts load and hand them to the sound objects of their objects.
namespace quor::gw {

class IPerformanceTemplate {
public:
    // The owner deletes it.
    virtual ~IPerformanceTemplate() = default;

    // A new, empty template; null when memory runs out or no sound engine is installed (the server).
    static IPerformanceTemplate* create() { return maker ? maker() : nullptr; }

    // Installed by the sound engine at start-up.
    static inline IPerformanceTemplate* (*maker)() = nullptr;
};

}  // namespace quor::gw
