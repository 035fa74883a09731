#pragma once
// The geometry module: the null terrain class, the geometry template manager singleton
// ("GeometryTemplateManager" into geom::geometryTemplateManager) and the geometry module's console
// commands (geom/base/GeometryCommands.h). Its close lets the current terrain go.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"

namespace quor::tal2::geom {

class Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>& singletons) override;
    // Registers the commands; always true.
    bool init() override;
    // Releases the current terrain; always true (the commands stay registered).
    bool close() override;

    // The module's console bindings in registration order.
    static const ConsoleObjectList& consoleObjects();

private:
    ~Module() override = default;
};

// The singletons whose classes come with the game's drawing of geometry (none in the server program); each
// program's form is in base/client/ or base/server/.
void addDrawingSingletons(std::vector<SingletonRegInfo>& singletons);

}  // namespace quor::tal2::geom
