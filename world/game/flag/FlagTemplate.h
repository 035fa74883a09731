#pragma once
// The templates of capture-the-flag play: the flag (an item carried in slot 7) with the radius within
// which soldiers touch it where it lies and how long it lies before it goes home, and the flag base that
// puts its team's flag into the world, with its own radius and the flag's place relative to it. Include
// Flag.h, which makes their objects.
#include "world/game/item/ItemTemplate.h"

#include <string>

namespace quor::tal2::world {

class Flag;
class FlagBase;

struct FlagSettings {
    // Soldiers within it touch the flag where it lies.
    float radius = 0.0f;
    // Negative: a dropped flag goes home at its next update.
    float timeToReSpawn = -1.0f;
};
// In the order of the saved lines, which follow the item's.
const SettingRows<FlagSettings>& flagSettingRows();

struct FlagBaseSettings {
    std::string flagTemplate;
    float radius = 0.0f;
    int team = 0;
    // The flag's offset from the base, and its yaw, pitch and roll in degrees.
    Vec3 flagPosition{0, 0, 0};
    Vec3 flagRotation{0, 0, 0};
};
// In the order of the saved lines.
const SettingRows<FlagBaseSettings>& flagBaseSettingRows();

class FlagTemplate : public TemplateKind<FlagTemplate, Flag, CID_FlagTemplate, ItemTemplate> {
public:
    FlagTemplate() { itemSettings().itemIndex = kFlagSlot; }

    // The bundle's lines, the item settings, then the flag's settings that differ from their defaults.
    bool makeScript(io::IStream* stream) override;

    const FlagSettings& flagSettings() const { return mFlag; }
    FlagSettings& flagSettings() { return mFlag; }

    // A soldier carries the flag in this slot.
    static constexpr int kFlagSlot = 7;

protected:
    ~FlagTemplate() override = default;

private:
    FlagSettings mFlag;
};

class FlagBaseTemplate : public TemplateKind<FlagBaseTemplate, FlagBase, CID_FlagBaseTemplate> {
public:
    // The simple object's lines, then the base's settings that differ from their defaults.
    bool makeScript(io::IStream* stream) override;

    const FlagBaseSettings& flagBaseSettings() const { return mBase; }
    FlagBaseSettings& flagBaseSettings() { return mBase; }
    void setFlagLocation(const Vec3& position, const Vec3& rotation) {
        mBase.flagPosition = position;
        mBase.flagRotation = rotation;
    }

protected:
    ~FlagBaseTemplate() override = default;

private:
    FlagBaseSettings mBase;
};

}  // namespace quor::tal2::world
