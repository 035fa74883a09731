#pragma once
// Supply depots: fixed objects that, on the game server, heal the soldiers, repair the vehicles and
// refill the weapons of their team within their radius, from stocks that grow back over time. The HUD's
// map asks them which services to show a player.
#include "world/game/depot/SupplyDepotTemplate.h"
#include "world/template/SimpleObject.h"

#include <vector>

namespace quor::tal2::world {

class IPlayer;

class SupplyDepot : public SimpleObject {
public:
    // On the server the depot joins the per-tick updates at a random phase; on a client it never updates.
    explicit SupplyDepot(const SupplyDepotTemplate* objectTemplate);

    void init() override;
    void destroy() override;
    // An update of the depot whenever its interval of world time has passed.
    void handleUpdate(float timeStep, unsigned int flags) override;
    void handleMessage(TemplateMessage, IPlayer*) override {}

    void update(float elapsed);
    void workOnSoldiers();
    void workOnVehicles();
    void healSoldier(IObject* soldier);
    void repairVehicle(IObject* vehicle);
    void reloadAmmo(IObject* object);
    // Back to the start stocks (map restart); the due rounds stay.
    void reset();
    bool isHealing() const;
    bool isRepairing() const;
    bool isReloading() const;
    bool showHealIconInMenu(IPlayer* player);
    bool showRepairIconInMenu(IPlayer* player);
    bool showAmmoIconInMenu(IPlayer* player);
    // The server asks every depot when it clears its debug lines; a depot has nothing of its own to show.
    virtual void debugInfo() {}

    int getTeam() const { return mTeam; }
    float getHealthStock() const { return mHealthStock; }
    const std::vector<float>& getAmmoStock() const { return mAmmoStock; }
    const std::vector<int>& getAmmoDue() const { return mAmmoDue; }
    const std::vector<float>& getVehicleStock() const { return mVehicleStock; }
    float getLastUpdateTime() const { return mLastUpdateTime; }

private:
    const SupplyDepotTemplate* getDepotTemplate() const;
    bool serves(int team) const { return mTeam == 0 || mTeam == team; }
    bool withinRadius(IObject* object);
    // Whether a weapon of the position (or of every position of its vehicle) uses one of the types.
    bool usesDepotAmmo(IObject* object, bool allPositions);
    // The soldier of the player: its default vehicle.
    static IObject* soldierOf(IPlayer* player);
    void drawUpdatePhase();

    int mTeam;
    std::vector<float> mAmmoStock;
    std::vector<int> mAmmoDue;
    std::vector<float> mAmmoTimer;
    // Like the other stocks, a float, so that heals below one point spend stock too.
    float mHealthStock;
    std::vector<float> mVehicleStock;
    std::vector<unsigned int> mVehicleTemplateIds;
    bool mHasVehicleTypes = false;
    bool mHeals = false;
    bool mIsReloadingNow = false;
    float mHealThisUpdate = 0.0f;
    float mLastUpdateTime = 0.0f;
};

}  // namespace quor::tal2::world
