#pragma once
// SpringTemplate and Spring: a part that carries its vehicle on a wheel; the spring's object carries a
// PhysicsSpring as its physics node. The spring starts and stops its wheel's effects by the ground's
// material, and goes soft when its vehicle is destroyed.
#include "world/physics/PhysicsSpring.h"
#include "world/physics/VehiclePartIds.h"
#include "world/physics/VehiclePartTemplate.h"
#include "world/template/BundleTemplate.h"
#include "world/template/Bundle.h"

namespace quor::tal2::world {

class Spring;

template <class S>
class SettingRows;

// The settings of a spring template, each with its default; its physics reads them by name.
struct SpringSettings {
    // Kept and written back; the physics does not read them.
    Vec3 mPositionalFixation{0, 0, 0};
    Vec3 mAxisFixation{0, 1, 0};
    float mStrength = 1;
    float mDamping = 0.5f;
};
// In the order of the saved lines.
const SettingRows<SpringSettings>& springSettingRows();

class SpringTemplate
    : public VehiclePartTemplate<SpringTemplate, Spring, CID_SpringTemplate, BundleTemplate, PhysicsSpring>,
      public SpringSettings {
public:
    SpringTemplate() { updateFlags(8, 0); }

    const SpringSettings& springSettings() const { return *this; }
    SpringSettings& springSettings() { return *this; }
    // The bundle's lines, then the spring's.
    bool makeScript(io::IStream* stream) override;

protected:
    ~SpringTemplate() override = default;
};

class Spring : public Bundle {
public:
    explicit Spring(const SpringTemplate* objectTemplate);

    void init() override;
    void handleUpdate(float timeStep, unsigned int pass) override;
    bool handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& point, int material,
        int otherMaterial) override;
    void handleMessage(TemplateMessage message, IPlayer* player) override;
    bool initNetworkableComp() override;

    bool isOccupied() const { return mOccupied; }
    int getEffectMaterial() const { return mEffectMaterial; }

private:
    // Sends the message to every child made from an effect bundle template.
    void messageEffects(int message, int material, int otherMaterial, bool filtered);

    bool mCollided = false;
    bool mOccupied = false;
    int mContactMaterial = -1;
    int mEffectMaterial = -1;
};

}  // namespace quor::tal2::world
