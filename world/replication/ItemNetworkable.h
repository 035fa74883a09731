#pragma once
// The networkables of items and kits: the object's position (never its rotation), owner, enabled flag and
// team, and for items the item type. A client applies every update at once; nothing is predicted. A kit
// sends its owner and team in ranged fields; one that does not fit them travels as -1 (no owner, no team),
// since a clamped identity would name another owner or team.
#include "world/replication/NetworkableBase.h"

#include "core/Vector.h"

namespace quor::tal2::world {

class Item;

struct ItemUpdate {
    float time = 0.0f;
    Vec3 position{0, 0, 0};
    int owner = -1;
    int itemType = 0;  // items only
    bool enabled = false;
    int team = 0;
};

// The mask bit of each group of one kind; 0 for a group the kind does not send.
struct ItemGroupBits {
    unsigned int position;
    unsigned int owner;
    unsigned int itemType;
    unsigned int enabled;
    unsigned int team;
};

// What both kinds share: the snapshot taken from the object, the layout of an update and the received groups
// applied to it. A kind gives its group bits, its mask width and how it carries owners and teams.
template <class Kind>
class ItemKindNetworkable : public NetworkableKind<Kind, ItemUpdate> {
public:
    bool init(IObject* object) override;
    void updateStateMask(unsigned int* masks) override;
    bool getNetUpdate(io::BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override;
    bool setNetUpdate(io::BitStream& stream, float time, bool reset, BaseLineData* baseline,
        bool fullPrecision) override;
    void predict(float) override {}

protected:
    void takeState(ItemUpdate& update) const;
    // The groups of the mask, in the order position, owner, item type, enabled, team.
    void applyReceived(const ItemUpdate& update, unsigned int mask);

    Item* mItem = nullptr;
};

// An owner, item type or team as 32 raw bits.
struct RawIdentity {};

// Identities from -1 to max as the ranged value + 1; one that does not fit travels as -1.
template <int Max>
struct RangedIdentity {};

class ItemNetworkable final : public ItemKindNetworkable<ItemNetworkable> {
public:
    static constexpr ItemGroupBits kBits{0x01, 0x02, 0x04, 0x08, 0x10};
    static constexpr int kMaskBits = 5;
    using Owner = RawIdentity;
    using Team = RawIdentity;

    int getMinimumBitSize() const override { return 6; }
};

class KitNetworkable final : public ItemKindNetworkable<KitNetworkable> {
public:
    static constexpr ItemGroupBits kBits{0x1, 0x2, 0, 0x4, 0x8};
    static constexpr int kMaskBits = 4;
    // Owners -1 to 255 (9 bits), teams -1 to 7 (4 bits).
    using Owner = RangedIdentity<255>;
    using Team = RangedIdentity<7>;

    int getMinimumBitSize() const override { return 8; }
};

}  // namespace quor::tal2::world
