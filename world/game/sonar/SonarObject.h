#pragma once
// Sonars: objects in a ship's or submarine's tree that list what they sense around them for the map
// display and, when the template says so, listen for the manned sonars of enemy vessels and ping faster
// as the nearest one closes in. A sonar updates only while someone sits in a position of its vehicle.
#include "world/api/GameObjectKinds.h"
#include "world/template/Bundle.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

#include <utility>
#include <vector>

namespace quor::tal2::world {

class SonarObject;
template <class S>
class SettingRows;

struct SonarSettings {
    float detectionRadius = 50.0f;  // world units
    // A listening sonar is itself never heard.
    bool scanForEnemySonars = false;
    // Senses what is above instead of below.
    bool enableRadarMode = false;
};
const SettingRows<SonarSettings>& sonarSettingRows();

class SonarObjectTemplate
    : public TemplateKind<SonarObjectTemplate, SonarObject, CID_SonarObjectTemplate, BundleTemplate> {
public:
    // The bundle's lines, then every sonar setting that differs from its default.
    bool makeScript(io::IStream* stream) override;

    const SonarSettings& sonarSettings() const { return mSonar; }
    SonarSettings& sonarSettings() { return mSonar; }

protected:
    ~SonarObjectTemplate() override = default;

private:
    SonarSettings mSonar;
};

class SonarObject : public Bundle {
public:
    // Starts out of the update set and silent.
    explicit SonarObject(const SonarObjectTemplate* objectTemplate);

    // Runs the ping and scan timers while the local player sits in a submarine or sonar station.
    void handleUpdate(float timeStep, unsigned int flags) override;
    // One listening pass: the nearest manned enemy sonar sets the ping interval.
    void scanForEnemySonars();
    // The listening pass over the root objects found around the sonar.
    void listenTo(const std::vector<IObject*>& roots);
    // The armoured root objects within the radius below the sonar (above in radar mode) with their
    // strengths.
    void getSensedObjects(std::vector<std::pair<IObject*, float>>& out);
    // The sensing over the root objects found around the sonar.
    void sense(const std::vector<IObject*>& roots, std::vector<std::pair<IObject*, float>>& out);

    float getScanTimer() const { return mScanTimer; }
    // Seconds to the next ping; 0: none pending.
    float getPingTimer() const { return mPingTimer; }

private:
    const SonarObjectTemplate* getSonarTemplate() const;
    // The root objects within the detection radius, in the object manager's shared vector.
    std::vector<IObject*>* rootsAround();

    float mScanTimer = 0.0f;
    float mPingTimer = 0.0f;
};

// The first object below the object, depth first, made from a sonar template; null when none is.
IObject* findSonarObject(IObject* object);

}  // namespace quor::tal2::world
