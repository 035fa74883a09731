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

class FlagTemplate : public TemplateKind<FlagTemplate, Flag, CID_FlagTemplate, ItemTemplate> {
public:
    FlagTemplate() { setItemIndex(7); }

    // The bundle's lines, the item settings, then the flag's settings that differ from their defaults.
    bool makeScript(io::IStream* stream) override;

    void setRadius(float radius) { mRadius = radius; }
    float getRadius() const { return mRadius; }
    void setTimeToReSpawn(float seconds) { mTimeToReSpawn = seconds; }
    float getTimeToReSpawn() const { return mTimeToReSpawn; }

protected:
    ~FlagTemplate() override = default;

private:
    float mRadius = 0.0f;
    // Negative: a dropped flag goes home at its next update.
    float mTimeToReSpawn = -1.0f;
};

class FlagBaseTemplate : public TemplateKind<FlagBaseTemplate, FlagBase, CID_FlagBaseTemplate> {
public:
    // The simple object's lines, then the base's settings that differ from their defaults.
    bool makeScript(io::IStream* stream) override;

    void setFlagTemplate(const std::string& name) { mFlagTemplate = name; }
    const std::string& getFlagTemplate() const { return mFlagTemplate; }
    void setRadius(float radius) { mRadius = radius; }
    float getRadius() const { return mRadius; }
    void setTeam(int team) { mTeam = team; }
    int getTeam() const { return mTeam; }
    // The flag's offset from the base, and its yaw, pitch and roll in degrees.
    void setFlagLocation(const Vec3& position, const Vec3& rotation) {
        mFlagPosition = position;
        mFlagRotation = rotation;
    }
    const Vec3& getFlagPosition() const { return mFlagPosition; }
    const Vec3& getFlagRotation() const { return mFlagRotation; }

protected:
    ~FlagBaseTemplate() override = default;

private:
    std::string mFlagTemplate;
    float mRadius = 0.0f;
    int mTeam = 0;
    Vec3 mFlagPosition{0, 0, 0};
    Vec3 mFlagRotation{0, 0, 0};
};

}  // namespace quor::tal2::world
