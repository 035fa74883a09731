#pragma once
// The engine side of the menus as an engine module: no classes or singletons; it registers the console
// properties of the menu system's key repeat ("Menu.repeatStart", "Menu.repeatRate").
#include "core/ModuleBase.h"

namespace quor::tal2::menu {

class Module final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>&) override {}
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override;
    bool close() override;

private:
    ~Module() override = default;
};

}  // namespace quor::tal2::menu
