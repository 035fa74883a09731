#pragma once
// The engine core as a module: it offers the memory-pool classes to the class registry, registers the
// Debug, Memory, Profiler and ConsoleProfiler console objects, and builds the core's process-wide
// services (the small-object pools, the main profiler) when it initialises.
#include "core/ModuleBase.h"

#include <vector>

namespace quor::tal2 {

class ConsoleObject;

class Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override;
    // Registers the core console objects, records the main thread, builds the small-object pools and
    // creates the main profiler (the server program builds no pools and records no thread). Always true.
    bool init() override;
    // Destroys the main profiler; the pools and the registered commands stay. Always true.
    bool close() override;

    // The core console bindings in registration order.
    static const std::vector<ConsoleObject*>& consoleObjects();
};

// The main thread's id, recorded by init. Nothing reads it.
extern unsigned int g_mainThreadId;

}  // namespace quor::tal2
