#pragma once
// A hand firearm as the soldier holding it meets it: an item whose zoom, alternate-fire switch, deviation
// and shot timing the test sets, and its template (class 38039) with the view and recoil settings the
// test gives it.
#include "tests/fakes/FakeGameObjects.h"
#include "world/api/IFireArms.h"
#include "world/api/IFireArmsTemplate.h"
#include "world/api/IItemObject.h"
#include "world/api/IPlayer.h"

#include <string>
#include <vector>

namespace tarvos::test {

class FakeHandFireArm : public RefCountedExtends<SimpleObject, IItemObject>, public IFireArms {
public:
    using RefCountedExtends::RefCountedExtends;
    ~FakeHandFireArm() override;
    // The name of each player who picked it up.
    void handlePickup(IPlayer* player, IPlayerObject*) override {
        pickups.push_back(player ? player->getName() : "null");
    }
    void handleDrop(IPlayer*, IPlayerObject*) override {}
    bool enable() override { return true; }
    void disable() override {}
    void updateDeviation(bool moving) override { deviations.push_back(moving); }
    bool isZoomed() override { return zoomed; }
    void setZoom(bool on) override { zoomed = on; }
    bool getInhibtAltFire() override { return inhibitAltFire; }
    void setInhibtAltFire(bool on) override { inhibitAltFire = on; }
    float getDevMod() override { return devMod; }
    float getTimeToFireFinished() override { return timeToFireFinished; }
    float getTimeToNotAllowChange() override { return timeToNotAllowChange; }
    // "6 Anna": the message and its sender.
    void handleMessage(TemplateMessage message, IPlayer* sender) override {
        messages.push_back(std::to_string(static_cast<int>(message)) + " " + (sender ? sender->getName() : "null"));
    }

    std::vector<std::string> messages;
    bool zoomed = false;
    bool inhibitAltFire = false;
    float devMod = 1.0f;
    float timeToFireFinished = 0.0f;
    float timeToNotAllowChange = -1.0f;
    std::vector<bool> deviations;  // every updateDeviation's argument
    std::vector<std::string> pickups;
};

class FakeHandFireArmTemplate
    : public RefCountedExtends<TemplateOfClass<CID_HandFireArmsTemplate, FakeHandFireArm>, IFireArmsTemplate> {
public:
    ~FakeHandFireArmTemplate() override;
    const std::string& getProjectileTemplate() override { return projectile; }
    bool getUseScope() override { return useScope; }
    float getZoomFov() override { return zoomFov; }
    bool getHasRecoilForce() override { return hasRecoilForce; }
    const RandomDistribution& getRecoilForceUp() override { return recoilUp; }
    const RandomDistribution& getRecoilForceLeftRight() override { return recoilSideways; }
    bool getGoBackOnRecoil() override { return goBackOnRecoil; }

    std::string projectile;
    bool useScope = false;
    float zoomFov = -1.0f;
    bool hasRecoilForce = false;
    RandomDistribution recoilUp{CRD_NONE, 0.0f, 0.0f, false, {}};
    RandomDistribution recoilSideways{CRD_NONE, 0.0f, 0.0f, false, {}};
    bool goBackOnRecoil = false;
};

}  // namespace tarvos::test
