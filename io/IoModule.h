#pragma once
// The io module: it offers the control map, null-manager and control map manager classes, declares the
// io singletons (file manager, file change manager, resource and cache managers, asynchronous streamer,
// input device manager, control map manager, networkable info manager) and, when it initialises,
// registers the io console objects and defines the console constants every script uses.
#include "core/ModuleBase.h"
#include "io/net/SocketManager.h"

#include <string>
#include <vector>

namespace quor::tal2 {
class ConsoleObject;
}

namespace quor::tal2::io {

class Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override;
    // Registers the io console objects, shows "std::string" as "string", restarts the exact clock and
    // defines the console constants. Always true.
    bool init() override;
    // Hands the io console objects to the registry's unregister. Always true.
    bool close() override;

    // The io console bindings in registration order: Console, Utils, InputDevices, ControlMap,
    // FileManager, FileChangeManager, ResourceManager, BitStream.
    static const std::vector<ConsoleObject*>& consoleObjects();
};

// Makes a new socket manager and stores it in socketManager (a previous one is not released).
network::SocketManager* setSocketManager();

// Define a console constant on every console: the value as decimal text, or as a float's standard text
// ("0.001", "10000", "-1").
void addConstantHelper(const std::string& name, unsigned int value);
void addConstantFloatHelper(const std::string& name, float value);
// The build switches, debug types, control-map values, access levels and input ids, in their order.
void addIoConstants();

}  // namespace quor::tal2::io
