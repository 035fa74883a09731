#pragma once
// Area objects: a closed line on the ground around the object (a shore, a forest's edge) that carries a
// sound. Every frame the point of the line nearest to the camera, in the horizontal plane, sounds while it
// lies within the trigger radius. Designers build the line by walking the camera along it.
#include "core/Vector.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IAreaObject.h"
#include "world/template/Bundle.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace quor::tal2::rend {
class ILineRenderer;
}

namespace quor::tal2::world {

class AreaObject;
template <class S>
class SettingRows;

struct AreaObjectSettings {
    // Corners relative to the object: x the world x offset, y the world z offset.
    std::vector<Vec2> linePoints;
    // Kept without its sign.
    float triggerRadius = 0.0f;
};
// In the order of the saved lines: the radius, then the corners.
const SettingRows<AreaObjectSettings>& areaObjectSettingRows();

class AreaObjectTemplate
    : public TemplateKind<AreaObjectTemplate, AreaObject, CID_AreaObjectTemplate, BundleTemplate> {
public:
    // The bundle's lines, the radius, then the points in order.
    bool makeScript(io::IStream* stream) override;

    // A corner relative to the object: x the world x offset, y the world z offset. Widens the box by twice
    // the radius set so far.
    void addLinePoint(const Vec2& point);
    // Stored without its sign; the box grows to twice the radius on every axis.
    void setTriggerRadius(float radius);
    const AreaObjectSettings& areaSettings() const { return mArea; }
    // Relative to the object's position: everything within reach of the line; it only grows.
    const Vec3& getBoxMin() const { return mBoxMin; }
    const Vec3& getBoxMax() const { return mBoxMax; }

protected:
    ~AreaObjectTemplate() override = default;

private:
    void extend(float& min, float& max, float value) {
        min = std::min(min, value);
        max = std::max(max, value);
    }

    AreaObjectSettings mArea;
    Vec3 mBoxMin{0.0f, 0.0f, 0.0f};
    Vec3 mBoxMax{0.0f, 0.0f, 0.0f};
};

class AreaObject : public Bundle, public IAreaObject {
public:
    explicit AreaObject(const AreaObjectTemplate* objectTemplate);
    ~AreaObject() override;

    // The simple object's start; the sound waits for the camera.
    void init() override;
    // Plays the sound at the nearest point of the line while the camera is within the radius.
    void handleFrameUpdate(float timeStep) override;
    // Draws the line while area lines are switched on.
    void renderLines() override;
    // The camera's position relative to the object becomes a new corner, marked by a "DirectionArrow".
    void addAbsolutePoint();

    static void setRenderLines(bool on) { m_render = on; }
    static bool getRenderLines() { return m_render; }
    const Mat4& getSoundTransform() const { return mSoundTransform; }

    static bool m_render;

private:
    AreaObjectTemplate* areaTemplate() const;

    Mat4 mSoundTransform;
    std::unique_ptr<rend::ILineRenderer> mLineRenderer;
    std::size_t mLineCapacity = 0;
};

// The point of the closed line (world x/z corners) nearest to c, and its squared distance, in x/z.
Vec2 nearestPointOnLine(const std::vector<Vec2>& corners, const Vec2& c, float* squaredDistance);

}  // namespace quor::tal2::world
