#pragma once
// The HUD's weapon element as the soldier and the player's keys meet it: it shows which item slot is in
// hand, and lets the player pick an item (the selection ends with Fire, or item 0).
namespace quor::gw {

class IHudWeaponElement {
public:
    virtual void selectItem(int slot) = 0;
    virtual void nextItem() = 0;
    virtual void previousItem() = 0;
    // While an item is being picked: the one picked so far, and whether the pick was confirmed.
    virtual bool isSelectingItem() = 0;
    virtual bool isSelectionConfirmed() = 0;
    virtual int getSelectedItem() = 0;
    virtual void stopSelectingItem() = 0;

protected:
    ~IHudWeaponElement() = default;
};

// Null without a HUD (the server program, before the menus exist).
extern IHudWeaponElement* hudWeaponElement;

}  // namespace quor::gw
