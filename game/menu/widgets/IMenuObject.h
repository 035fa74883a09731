#pragma once
// What the root menu object and the HUD manager ask of every in-game menu object: take the menu system, then
// publish its menu variables and menu functions once. The pages stop there; the HUD elements, drawn over the
// game view and changing with the player, are also shown, hidden and refreshed once a frame.
namespace quor::tal2::world {
class IObject;
}
namespace quor::vyne {
class System;
}

namespace quor::gw::menu {

class IMenuObject {
public:
    virtual ~IMenuObject() = default;
    // The menu system (the game's Tal2System) the object publishes to; nothing else may be assumed of it.
    virtual void init(vyne::System* system) = 0;
    virtual bool registerMenuData() = 0;
    virtual bool registerMenuFunctions() = 0;
};

class IHudElement : public IMenuObject {
public:
    // What being shown means is the element's own; as a rule it sets one of its menu variables.
    virtual void show() = 0;
    virtual void hide() = 0;
    // Once a frame: null from the HUD manager's own update, the player's soldier or vehicle object from the
    // per-frame HUD update.
    virtual void update(tal2::world::IObject* controlled) = 0;
};

}  // namespace quor::gw::menu
