#pragma once
// Kit: the object of a kit template, an item whose children are the weapons, items and kit parts a soldier
// takes with it. Until a soldier takes them its children stay hidden. A kit that a soldier dropped lies in
// the world for its template's time to live, after which the server destroys it unless someone took it.
#include "world/game/item/Item.h"
#include "world/game/kit/KitTemplate.h"

namespace quor::tal2::world {

class Kit : public Item {
public:
    // Hides the members and reports item indexes used twice; the first kit of a template gathers its
    // members' item indexes.
    explicit Kit(const KitTemplate* objectTemplate);

    // Enables it like an item; on the server its time to live starts.
    bool enable() override;
    // Any message (its time to live) destroys a kit that still holds its members, on the server.
    void handleMessage(TemplateMessage message, IPlayer* player) override;
    // Only a soldier takes a kit.
    void handlePickup(IPlayer* player, IPlayerObject* carrier) override;
    // A soldier's active kit parts are dropped first.
    void handleDrop(IPlayer* player, IPlayerObject* carrier) override;
    void destroy() override;
    bool initNetworkableComp() override;

    // The networkables of the firearm children, registered with the network manager or dropped from it.
    void addWeaponsToNetworkManager();
    void removeWeaponsFromNetworkManager();
    // True when another child than the part is an item with the index; every child looked at is hidden.
    bool checkIfPartExists(IObject* part, int itemIndex);

    const KitTemplate* getKitTemplate() const;
};

}  // namespace quor::tal2::world
