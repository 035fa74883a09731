#pragma once
// The game player behind a fake bot, with the bot's AI player over it: a team player whose spawn group,
// kit and shot counts are the test's, which keeps the inputs queued on it, looks through a camera object
// at the transformation the test gives (none before), draws into a view that notes its view distances, and
// whose soldier and current vehicle are world objects holding the AI objects the test gives. The test clears
// the AI objects it gives before they go.
#include "core/SmartPtr.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/player/AIPlayer.h"
#include "io/api/Input.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeRenderView.h"
#include "world/object/Object.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeBotGamePlayer : public TeamPlayer {
public:
    // Held by value, made when first needed: a world object needs no pool then, and the objects' report
    // that there is no object manager comes only from the tests that use them.
    struct Body : quor::tal2::world::CompositeObject {
        Body();
        ~Body() override;
    };
    struct CameraBody
        : FakeCameraOf<
              quor::tal2::RefCountedExtends<quor::tal2::world::CompositeObject, quor::tal2::world::ICameraObject>> {
        CameraBody();
        ~CameraBody() override;
    };

    explicit FakeBotGamePlayer(const std::string& name = std::string(), int id = 0, int team = 1);
    ~FakeBotGamePlayer() override;

    // The AI object of the soldier; the current vehicle is the soldier's body until setVehicle.
    void setSoldier(quor::gw::ai::IAIObject* aiObject) {
        if (!aiObject && !soldierBody)
            return;
        body(soldierBody).setComponent(quor::gw::ai::IID_IAIObject, aiObject);
        defaultVehicle = &*soldierBody;
        if (!vehicleBody || vehicle != &*vehicleBody)
            vehicle = defaultVehicle;
    }
    // The AI object of a vehicle of its own; null takes the player back to its soldier.
    void setVehicle(quor::gw::ai::IAIObject* aiObject) {
        if (!aiObject && !vehicleBody)
            return;
        body(vehicleBody).setComponent(quor::gw::ai::IID_IAIObject, aiObject);
        vehicle = aiObject ? &*vehicleBody : defaultVehicle;
    }
    void setCameraTransformation(const quor::tal2::Mat4& transformation) {
        if (!cameraBody)
            cameraBody.emplace();
        cameraBody->setAbsoluteTransformation(transformation);
        cameraBody->transformation = transformation;
        camera = &*cameraBody;
    }

    void setTeam(int value) override { team = value; }
    int getSpawnGroup() const override { return spawnGroup; }
    void setSpawnGroup(int group) override { spawnGroup = group; }
    int getKit() const override { return kit; }
    void setKit(int value) override { kit = value; }
    int getBulletsFiredCount(unsigned int templateId) const override {
        auto found = shotsFired.find(templateId);
        return found == shotsFired.end() ? 0 : found->second;
    }
    bool queueInput(const quor::tal2::io::PlayerInput& input) override {
        queued.push_back(input);
        return true;
    }

    int spawnGroup = 0, kit = 0;
    std::map<unsigned int, int> shotsFired;
    std::vector<quor::tal2::io::PlayerInput> queued;
    quor::tal2::SmartPtr<FakeRenderView> view{new FakeRenderView()};
    std::optional<Body> soldierBody, vehicleBody;
    std::optional<CameraBody> cameraBody;
    quor::gw::ai::AIPlayer ai{this};

private:
    static Body& body(std::optional<Body>& slot) {
        if (!slot)
            slot.emplace();
        return *slot;
    }
};

}  // namespace tarvos::test
