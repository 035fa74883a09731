#pragma once
// The tools' object module: registers the object administration's console commands. It offers no
// classes and no singletons.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"

namespace quor::tal2::tool {

class ObjectModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>&) override {}
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Registers the commands; always true.
    bool init() override;
    // Always true; the commands stay registered.
    bool close() override;

    // The module's console bindings in registration order.
    static const ConsoleObjectList& consoleObjects();

private:
    ~ObjectModule() override = default;
};

}  // namespace quor::tal2::tool
