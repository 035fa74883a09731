#pragma once
// The world module: names the seven world singletons for the class registry and registers the world's
// console commands and the console names of the world's pointer types.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"

namespace quor::tal2::world {

class Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>&) override {}
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override;
    // Registers the world's commands and type names; always true.
    bool init() override;
    // Always true; the commands stay registered.
    bool close() override;

    // The world's console bindings in registration order.
    static const ConsoleObjectList& consoleObjects();

private:
    ~Module() override = default;
};

// Replaces the spawn-point-manager singleton by a new instance of the class (null when the class
// cannot be made). Points added to the old manager are not carried over.
void setSpawnPointManager(unsigned int classId);

}  // namespace quor::tal2::world
