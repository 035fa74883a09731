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

class ItemTemplate : public TemplateKind<ItemTemplate, Item, CID_ItemTemplate, BundleTemplate> {
public:
    // The bundle's lines, then every item setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    virtual void setItemIndex(int index) { mItemIndex = index; }
    virtual int getItemIndex() const { return mItemIndex; }
    virtual void setItemType(int type) { mItemType = type; }
    virtual int getItemType() const { return mItemType; }
    virtual void setTeam(int team) { mTeam = team; }
    virtual int getTeam() const { return mTeam; }
    virtual void setTeamChange(bool allowed) { mTeamChange = allowed; }
    virtual bool getTeamChange() const { return mTeamChange; }
    void setYawSpeed(float degrees) { mYawSpeed = degrees; }
    float getYawSpeed() const { return mYawSpeed; }

protected:
    ~ItemTemplate() override = default;

    // The item settings that differ from the defaults of this kind (a kit does not spin by default).
    void addItemLines(ScriptLines& lines, float defaultYawSpeed) const;

private:
    int mItemIndex = -1;
    int mItemType = -1;
    int mTeam = -1;
    bool mTeamChange = false;
    float mYawSpeed = 1.0f;  // degrees per update
};

}  // namespace quor::tal2::world
