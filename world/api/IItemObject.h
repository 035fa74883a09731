#pragma once
// An item a soldier can carry (weapons, kits, flags), as far as the game hands it picking up and
// dropping.
#include "core/IBase.h"
#include "world/api/IObject.h"

namespace quor::tal2::world {

class IPlayer;
class IPlayerObject;

inline constexpr unsigned int IID_IItemObject = 50332;

class IItemObject : public IBase {
public:
    static constexpr unsigned int IID = IID_IItemObject;

    virtual void handlePickup(IPlayer* player, IPlayerObject* picker) = 0;
    virtual void handleDrop(IPlayer* player, IPlayerObject* dropper) = 0;
    // Takes the item into use (true when it accepts), and puts it away.
    virtual bool enable() = 0;
    virtual void disable() = 0;
    // The carrier's slot the item wants; -1 lets the carrier choose.
    virtual int getItemIndex() { return -1; }
    // The player who owns it (-1: nobody).
    virtual void setOwnerId(int) {}
    // Its kind among the items, matched against a carrier's container type; -1 when it has none.
    virtual int getItemType() const { return -1; }

protected:
    ~IItemObject() = default;
};

// The item behind the object, or null.
inline IItemObject* getItemObject(IObject* object) {
    return object ? static_cast<IItemObject*>(object->queryInterface(IID_IItemObject)) : nullptr;
}

}  // namespace quor::tal2::world
