#pragma once
// Engine: turns the driver's throttle into engine speed (rpm, a fraction of full speed), shifts gears,
// heats up and cools down, and plays its sound. The roll input is the throttle and the z angle its
// setting; the yaw input and the x angle steer tracked drive. The force comes from its PhysicsEngine.
#include "world/template/RotationalBundle.h"

namespace quor::tal2::world {

class EngineTemplate;
class PhysicsEngine;

class Engine : public RotationalBundle {
public:
    explicit Engine(const EngineTemplate* objectTemplate);

    void handleUpdate(float timeStep, unsigned int pass) override;
    // The driver's three inputs while the engine runs; none otherwise.
    void handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) override;
    // Entering and leaving, damage and repair switch the engine on and off.
    void handleMessage(TemplateMessage message, IPlayer* player) override;
    bool initNetworkableComp() override;
    void updateSound() override;

    // For the HUD and the bots.
    bool hasHeat() const;
    float getHeat() const { return mHeat; }
    bool isHeatInversed() const;
    int getHeatBarType() const;
    bool isActive() const { return mActive; }
    bool isDisabled() const { return mDisabled; }
    // A client's engine follows the server's.
    void setActive(bool active) { mActive = active; }
    void setDisabled(bool disabled) { mDisabled = disabled; }

    // Engine sounds play while the engine is stopped too.
    static inline bool m_alwaysPlaySound = false;

private:
    const EngineTemplate* getEngineTemplate() const;
    PhysicsEngine* getEngineNode() const;

    bool mActive = false;
    bool mDisabled = false;
    float mHeat = 0;
};

}  // namespace quor::tal2::world
