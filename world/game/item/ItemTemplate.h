#pragma once
// The template of items: objects a soldier picks up, carries in one of its numbered slots and drops again
// (kits and flags derive from it). It gives each object its kind number and team, the slot it wants, and
// how fast it spins while it lies free. Include Item.h, which makes its objects.
#include "world/api/GameObjectKinds.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

namespace quor::tal2::world {

class Item;
class ScriptLines;
template <class S>
class SettingRows;

struct ItemSettings {
    // The slot the item wants; each kind gives its own.
    int itemIndex = -1;
    int itemType = -1;
    int team = -1;
    bool teamChange = false;
    float yawSpeed = 1.0f;  // degrees per update
};
// In the order of the saved lines.
const SettingRows<ItemSettings>& itemSettingRows();

class ItemTemplate : public TemplateKind<ItemTemplate, Item, CID_ItemTemplate, BundleTemplate> {
public:
    // The bundle's lines, then every item setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    const ItemSettings& itemSettings() const { return mItem; }
    ItemSettings& itemSettings() { return mItem; }

protected:
    ~ItemTemplate() override = default;

private:
    ItemSettings mItem;
};

}  // namespace quor::tal2::world
