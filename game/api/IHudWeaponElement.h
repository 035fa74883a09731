#pragma once
// The HUD's weapon element as the soldier meets it: it shows which item slot is in hand.
namespace quor::gw {

class IHudWeaponElement {
public:
    virtual void selectItem(int slot) = 0;

protected:
    ~IHudWeaponElement() = default;
};

// Null without a HUD (the server program, before the menus exist).
extern IHudWeaponElement* hudWeaponElement;

}  // namespace quor::gw
