#pragma once
// FireArmsBundle: the object of a firearm bundle template. It takes the fire and reload messages a single
// firearm would take and hands them to its barrels (its children of the plain firearm class) one after the
// other or all at once, at its own rate of fire; for ammunition and placement it answers like a firearm.
#include "world/game/firearms/FireArmsBundleTemplate.h"
#include "world/template/Bundle.h"

#include <vector>

namespace quor::tal2::world {

class FireArms;

class FireArmsBundle : public Bundle {
public:
    explicit FireArmsBundle(const FireArmsBundleTemplate* objectTemplate);

    // Counts the fire and reload pauses down.
    void handleUpdate(float timeStep, unsigned int flags) override;
    // Fire goes to the barrels in turn (never on); a reload resets the turn and goes on to every member;
    // either is ignored while a pause runs.
    void handleMessage(TemplateMessage message, IPlayer* player) override;

    // The barrels' rounds summed; -1 when one is endless.
    int getTotalAmmo();
    // The bundle keeps no magazines of its own: always empty.
    std::vector<int>& getAmmo();
    // The first barrel's projectile template; null without barrels.
    IObjectTemplate* getProjectileTemplate();
    Mat4 getFireArmsTransformation();
    Pos3 getFireArmsPosition();

    int getNextBarrel() const { return mNextBarrel; }
    float getReloadTimer() const { return mReloadTimer; }
    float getFireTimer() const { return mFireTimer; }

    const FireArmsBundleTemplate* getFireArmsBundleTemplate() const;

private:
    std::vector<FireArms*> barrels();
    void fire(TemplateMessage message, IPlayer* player);

    int mNextBarrel = 0;
    float mReloadTimer = 0.0f;
    float mFireTimer = 0.0f;
    std::vector<int> mAmmo;
};

}  // namespace quor::tal2::world
