#pragma once
// The menu layer's module: no classes or singletons; it registers the menu layer's console commands on the
// object "game". So far they are the level-information commands, the whole list in both programs.
#include "core/ConsoleObjects.h"
#include "core/ModuleBase.h"

namespace quor::gw::menu {

class MenuModule final : public quor::tal2::ModuleBase {
public:
    void getClassList(std::vector<quor::tal2::ClassRegInfo>&) override {}
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}
    // Registers the commands; true.
    bool init() override;
    // Hands the commands back to the registry (which keeps them until the program ends); true.
    bool close() override;

private:
    ~MenuModule() override = default;
};

}  // namespace quor::gw::menu
