#pragma once
// The bots' world model as its AI objects meet their neighbours: information grids that keep the handles
// they hold (and count what they were told), an environment that hands them out per side and kind, AI and
// plug-in templates whose settings are the test's (their reads of an object counted), and bot weapons with
// the template, ammunition and firing time the test gives them, a bot weapon with only a place and its
// template's ballistics (its heat and magazines the test's); and an AI object that only shows a world
// object and a unit part, as the kit templates read a soldier.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IInformationGrid.h"
#include "game/ai/templates/Weapon.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

struct FakeInformationGrid : quor::gw::ai::IInformationGrid {
    virtual ~FakeInformationGrid();
    void addInfo(unsigned int h) override { ++adds, handles.insert(h); }
    void removeInfo(unsigned int h) override { ++removes, handles.erase(h); }
    void safeRemoveInfo(unsigned int h) override { ++removes, handles.erase(h); }
    void updatePosition(unsigned int h) override { moved.push_back(h); }
    void addAndUpdatePosition(unsigned int h) override { handles.insert(h), moved.push_back(h); }
    bool has(unsigned int h) const { return handles.count(h) > 0; }
    std::set<unsigned int> handles;
    std::vector<unsigned int> moved;
    int adds = 0;
    int removes = 0;
};

// Object grids and unit grids of sides 0 to 2; the first geometry the test names for any object; control points
// by id with their place and radius; the enemies the test gives every bot.
struct FakeAIEnvironment : quor::gw::ai::IAIEnvironment {
    ~FakeAIEnvironment() override;
    bool getControlPointInfo(int id, quor::tal2::Vec3& position, float& radius) override {
        auto found = controlPoints.find(id);
        if (found == controlPoints.end())
            return false;
        position = found->second.first;
        radius = found->second.second;
        return true;
    }
    quor::gw::ai::IInformationGrid* getInformationGrid(int side, bool units) override {
        return side >= 0 && side < 3 ? &grids[side][units ? 1 : 0] : nullptr;
    }
    quor::tal2::geom::IGeometry* getFirstGeometry(quor::tal2::world::IObject*) override { return geometry; }
    void getEnemyObjects(std::vector<unsigned int>& out, quor::gw::ai::Bot*, float radius) override {
        enemyRadii.push_back(radius);
        out.insert(out.end(), enemies.begin(), enemies.end());
    }
    // Flat ground of one material at the test's height; the effects played, in order.
    float getHeight(float, float) override { return ground; }
    int getMaterial(float, float) override { return groundMaterial; }
    void playEffect(const quor::tal2::Pos3& at, int effect, int material) override {
        effects.push_back({at, effect, material});
    }
    struct Effect {
        quor::tal2::Pos3 at;
        int effect, material;
    };
    float ground = 0.0f;
    int groundMaterial = 0;
    std::vector<Effect> effects;
    FakeInformationGrid& objects(int side) { return grids[side][0]; }
    FakeInformationGrid& units(int side) { return grids[side][1]; }
    FakeInformationGrid grids[3][2];
    quor::tal2::geom::IGeometry* geometry = nullptr;
    std::map<int, std::pair<quor::tal2::Vec3, float>> controlPoints;
    // The enemies of every bot, and the radii they were asked within.
    std::vector<unsigned int> enemies;
    std::vector<float> enemyRadii;
};

// Ground and water of the test's shaping, as the entries of distant bots stand vehicles on them: a height
// function, one normal, one clearance radius and one water level; it notes where the path finding's ground
// was asked for.
struct FakeGroundEnvironment : FakeAIEnvironment {
    using Vec3 = quor::tal2::Vec3;
    ~FakeGroundEnvironment() override;
    bool getPathfindingHeightAndNormal(quor::gw::ai::Bot*, float x, float z, float& h, Vec3& n, float& r) override {
        pathAsked.push_back(quor::tal2::Pos2(x, z));
        h = height(x, z);
        n = normal;
        r = clearance;
        return false;
    }
    float getHeightAndNormal(float x, float z, Vec3& n) override {
        n = normal;
        return height(x, z);
    }
    float getWaterLevel(float, float) override { return water; }
    std::function<float(float, float)> height = [](float, float) { return 0.0f; };
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float clearance = 0.0f;
    float water = -1000.0f;
    std::vector<quor::tal2::Pos2> pathAsked;
};

// A counted object standing for a template's share, so that a test sees who still holds it.
struct FakeShare : quor::tal2::RefCounted<quor::tal2::IBase> {
    ~FakeShare() override;
};

struct FakeAITemplate : quor::gw::ai::AITemplate {
    virtual ~FakeAITemplate();
    quor::gw::ai::IAIObject* createObject(int, quor::tal2::world::IObject*) override { return nullptr; }
    const std::string& getName() const override { return name; }
    int getTypes() const override { return types; }
    float getDegeneration() const override { return degeneration; }
    float getAllowedTimeDiff() const override { return allowedTimeDiff; }
    float getBasicTemp() const override { return basicTemp; }
    bool getCommonKnowledge() const override { return commonKnowledge; }
    bool getSecondary() const override { return secondary; }
    unsigned int getPlugInMask() const override { return plugInMask; }
    quor::tal2::IBase* getShare() override { return share.get(); }
    std::string name = "tankAI";
    int types = 0;
    float degeneration = 10.0f;
    float allowedTimeDiff = 0.5f;
    float basicTemp = 20.0f;
    bool commonKnowledge = false;
    bool secondary = false;
    unsigned int plugInMask = 0;
    quor::tal2::SmartPtr<FakeShare> share{new FakeShare()};
};

// Reads its first object once: the objects it read, in order.
template <class Template, class Read>
struct ReadsOnce : Template {
    bool isInitialised() const override { return !read.empty(); }
    void initFromObject(Read* object) override { read.push_back(object); }
    std::vector<Read*> read;
};

struct FakeCoverTemplate : ReadsOnce<quor::gw::ai::IAICoverTemplate, quor::gw::ai::IAIObject> {
    virtual ~FakeCoverTemplate();
    const quor::tal2::PlanePolygon* getPolygon() const override { return polygon; }
    float getTransparency() const override { return transparency; }
    const quor::tal2::PlanePolygon* polygon = nullptr;
    float transparency = 0.0f;
};

struct FakePhysicalTemplate : ReadsOnce<quor::gw::ai::IAIPhysicalTemplate, quor::gw::ai::IAIObject> {
    virtual ~FakePhysicalTemplate();
    float getHealth() const override { return health; }
    float getRadius() const override { return radius; }
    int getStrType() const override { return strengthType; }
    float health = 100.0f;
    float radius = 0.0f;
    int strengthType = 0;
};

struct FakeMobileTemplate : quor::gw::ai::IAIMobileTemplate {
    virtual ~FakeMobileTemplate();
    int getVehicleNumber() const override { return vehicle; }
    float getMaxSpeed() const override { return maxSpeed; }
    float getCoverSearchRadius() const override { return coverSearchRadius; }
    float getTurnRadius() const override { return turnRadius; }
    float getLodHeight() const override { return lodHeight; }
    int vehicle = -1;
    float maxSpeed = 10.0f;
    float coverSearchRadius = 0.0f;
    float turnRadius = 0.0f;
    float lodHeight = 0.0f;
};

// The drive inputs and bumpiness fall-off of a control-info template, as the test names them.
struct FakeControlInfoTemplate : quor::gw::ai::IAIControlInfoTemplate {
    virtual ~FakeControlInfoTemplate();
    int getDriveTurnControl() const override { return turn; }
    int getDriveThrottleControl() const override { return throttle; }
    float getMaxSpeedBumpinessFallOff() const override { return bumpinessFallOff; }
    int turn = 0;
    int throttle = 3;
    float bumpinessFallOff = 0.0f;
};

struct FakeUnitTemplate : ReadsOnce<quor::gw::ai::IAIUnitTemplate, quor::tal2::world::IObject> {
    virtual ~FakeUnitTemplate();
    int getAmmo() const override { return ammo; }
    int getStrategicStrength(int i) const override { return i == 0 ? 7 : 3; }
    int ammo = 100;
};

struct FakeArmamentTemplate : ReadsOnce<quor::gw::ai::IAIArmamentTemplate, quor::tal2::world::IObject> {
    virtual ~FakeArmamentTemplate();
};

struct FakeBotWeaponTemplate : quor::gw::ai::WeaponTemplate {
    virtual ~FakeBotWeaponTemplate();
    quor::gw::ai::IWeapon* createWeapon(bool, quor::tal2::world::IObject*) override { return nullptr; }
    int getWeaponActivate() const override { return activate; }
    int getWeaponFire() const override { return fire; }
    int getStrength(int i) const override { return i >= 0 && i < 6 ? strengths[i] : 0; }
    bool getHealing() const override { return healing; }
    float getMaxRange() const override { return maxRange; }
    int activate = 55;
    int fire = 8;
    int strengths[6] = {};
    bool healing = false;
    float maxRange = 0.0f;
};

// A bot weapon; its perceived copy (when asked for) is another of these with the same settings.
struct FakeBotWeapon : quor::tal2::RefCounted<quor::gw::ai::IWeapon> {
    explicit FakeBotWeapon(FakeBotWeaponTemplate* t = nullptr, int ammo = 10);
    ~FakeBotWeapon() override;
    void init() override {}
    int getAmmo() override { return ammo; }
    float getTimeOfFiring() const override { return timeOfFiring; }
    void refillAmmo(float amount) override { refills.push_back(amount); }
    quor::gw::ai::WeaponTemplate* getTemplate() const override { return weaponTemplate; }
    quor::gw::ai::IWeapon* createKnown() override { return new FakeBotWeapon(weaponTemplate, ammo); }
    FakeBotWeaponTemplate* weaponTemplate;
    int ammo;
    float timeOfFiring = -1.0f;
    std::vector<float> refills;
};

// A bot weapon that only stands somewhere with its template's ballistics (exit velocity, drag, gravity).
struct FakeBallisticWeapon : quor::gw::ai::Weapon {
    using Vec3 = quor::tal2::Vec3;
    explicit FakeBallisticWeapon(quor::gw::ai::WeaponTemplateImpl* weaponTemplate);
    ~FakeBallisticWeapon() override;
    int getAmmo() override { return 1; }
    int getNMags() override { return nMags; }
    float getReloadTime() override { return 0.0f; }
    std::vector<int> getMags() override { return mags; }
    quor::tal2::Mat4 getAbsoluteTransformation() override {
        quor::tal2::Mat4 placed = quor::tal2::Mat4::getIdentity();
        placed.at(3) = position;
        return placed;
    }
    Vec3 getPosition() override { return position; }
    Vec3 getProjectileOrigin() override { return Vec3(0.0f, 0.0f, 0.0f); }
    Vec3 getActiveBarellOffset() override { return Vec3(0.0f, 0.0f, 0.0f); }
    bool hasAsynchronousFire() override { return false; }
    bool operator==(const Weapon& other) const override { return this == &other; }
    bool operator==(const quor::tal2::world::FireArms&) const override { return false; }
    bool hasAutoReload() override { return false; }
    bool isReadyToFire() override { return true; }
    float getTimeOfFiring() const override { return -1.0f; }
    float getHeat() override { return heat; }
    bool hasHeat() override { return false; }
    void refillAmmo(float) override {}
    void setBotSkill(float, float, float) override {}
    void fire() override {}
    Vec3 position{0.0f, 0.0f, 0.0f};
    // Its heat and magazines as the test sets them: none at first.
    float heat = 0.0f;
    int nMags = 0;
    std::vector<int> mags;
};

// A unit part's battle strengths and occupation as the test sets them.
struct FakeUnitPart : quor::gw::ai::IAIObjectUnit {
    virtual ~FakeUnitPart();
    bool isOccupied() override { return occupied; }
    void setTimeLastPlayerExited(float) override {}
    int getBattleStrength(int i) const override { return i >= 0 && i < 6 ? strengths[i] : 0; }
    int strengths[6] = {};
    bool occupied = false;
};

struct FakeSoldierAIObject : quor::tal2::RefCounted<quor::gw::ai::IAIObject> {
    ~FakeSoldierAIObject() override;
    void init() override {}
    quor::tal2::world::IObject* getObject() const override { return object; }
    quor::gw::ai::IAIObjectUnit* getUnitPlugIn() override { return unit; }
    quor::tal2::world::IObject* object = nullptr;
    quor::gw::ai::IAIObjectUnit* unit = nullptr;
};

}  // namespace tarvos::test
