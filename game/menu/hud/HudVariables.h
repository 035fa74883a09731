#pragma once
// A HUD element that only holds menu variables for its owners to fill: it keeps the menu system, publishes no
// functions, and shows, hides and updates nothing unless it says otherwise.
#include "game/menu/widgets/IMenuObject.h"

namespace quor::gw::menu {

class HudVariables : public IHudElement {
public:
    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuFunctions() override { return true; }
    void show() override {}
    void hide() override {}
    void update(tal2::world::IObject*) override {}

protected:
    vyne::System* mSystem = nullptr;
};

}  // namespace quor::gw::menu
