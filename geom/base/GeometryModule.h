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

}  // namespace quor::tal2::geom
