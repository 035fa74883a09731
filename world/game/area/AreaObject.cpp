/*
 * Plays a sound along a line of corners around an object. AreaObjectTemplate gathers the corners
 * and the radius, grows a box from them and writes them out as script lines. On a frame update
 * AreaObject rejects a camera outside that box, then asks nearestPointOnLine() for the closest
 * point and either moves the sound there or stops it. The corners live in the template, so its
 * objects share them, even a corner added through one object. The radius belongs before the
 * corners, because a corner widens the box by the radius known at that time.
 */
#include "world/game/area/AreaObject.h"

#include "game/api/ISoundSetup.h"
#include "rend/api/IDebugRenderers.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/ISoundObject.h"
#include "world/object/ObjectPools.h"
#include "world/template/SettingRows.h"

#include <cmath>

namespace quor::tal2::world {

static_assert(sizeof(AreaObject) <= kObjectBlockSize, "an area object must fit a block of the object pool");

bool AreaObject::m_render = false;

namespace {

// Where the nearest point search starts: farther than any level reaches.
constexpr float kFarAway = 6.6666665e9f;
constexpr unsigned int kLineColour = 0xffff00;

}  // namespace

namespace {

void addLinePointLines(ScriptLines& lines, const AreaObjectSettings& s, const AreaObjectSettings&) {
    for (const Vec2& point : s.linePoints)
        lines.add("addLinePoint", point);
}

}  // namespace

const SettingRows<AreaObjectSettings>& areaObjectSettingRows() {
    using S = AreaObjectSettings;
    // The radius row stands before the corners so that a script run in saved order has the radius
    // set when addLinePoint() uses it.
    static const SettingRows<S> rows{
        savedRow<&S::triggerRadius>("triggerRadius").always(),
        extraLines<S, addLinePointLines>(),
    };
    return rows;
}

bool AreaObjectTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    areaObjectSettingRows().write(lines, mArea);
    return lines.writeTo(stream);
}

void AreaObjectTemplate::addLinePoint(const Vec2& point) {
    mArea.linePoints.push_back(point);
    const float reach = 2.0f * mArea.triggerRadius;
    // The box starts at zero, so it already spans the way from the object to the corner and needs
    // to grow outwards only. With radius 5, a corner at x 20 takes the maximum to 30, and one at x
    // -20 takes the minimum to -30.
    extend(mBoxMin.x, mBoxMax.x, point.x >= 0.0f ? point.x + reach : point.x - reach);
    extend(mBoxMin.y, mBoxMax.y, 0.0f);
    extend(mBoxMin.z, mBoxMax.z, point.y >= 0.0f ? point.y + reach : point.y - reach);
}

void AreaObjectTemplate::setTriggerRadius(float radius) {
    mArea.triggerRadius = std::fabs(radius);
    const float reach = 2.0f * mArea.triggerRadius;
    extend(mBoxMin.x, mBoxMax.x, reach);
    extend(mBoxMin.x, mBoxMax.x, -reach);
    extend(mBoxMin.y, mBoxMax.y, reach);
    extend(mBoxMin.y, mBoxMax.y, -reach);
    extend(mBoxMin.z, mBoxMax.z, reach);
    extend(mBoxMin.z, mBoxMax.z, -reach);
}

// Tries each side of the closed line in turn; on a tie the earlier side wins. With no corners it
// returns (0, 0) and the starting distance kFarAway.
Vec2 nearestPointOnLine(const std::vector<Vec2>& corners, const Vec2& c, float* squaredDistance) {
    Vec2 best(0.0f, 0.0f);
    float bestDistance = kFarAway;
    const std::size_t n = corners.size();
    for (std::size_t i = 1; i <= n; ++i) {
        const Vec2& a = corners[i - 1];
        // The remainder closes the line: with 4 corners, i = 4 pairs corners[3] with corners[0].
        const Vec2& b = corners[i % n];
        const Vec2 ab = b - a;
        const float length = ab.getMagnitude();
        Vec2 candidate = a;
        // Two equal neighbours give length 0; the candidate then stays a and the division is
        // avoided.
        if (length > 0.0f) {
            const Vec2 u(ab.x / length, ab.y / length);
            const Vec2 ac = c - a;
            // How far along the side c lies, measured from a. For a (0, 0), b (10, 0) and c (4,
            // 3), t is 4, the candidate (4, 0) and the squared distance 9. Below 0 the candidate
            // stays a.
            const float t = ac.x * u.x + ac.y * u.y;
            if (t > length)
                candidate = b;
            else if (t >= 0.0f)
                candidate = Vec2(a.x + u.x * t, a.y + u.y * t);
        }
        const Vec2 d = c - candidate;
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    if (squaredDistance)
        *squaredDistance = bestDistance;
    return best;
}

AreaObject::AreaObject(const AreaObjectTemplate* t) : Bundle(t) {
    updateFlags(OFHasFrameUpdate, 0);
    updateFlags(OFHasUpdate, 0);
    updateFlags(OFIsSaveable, 0);
    updateFlags(OFIsInGrid, 0);
    updateFlags(OFIsVisible, 0);
    mSoundTransform.setIdentity();
    if (gw::soundSetup)
        gw::soundSetup->setAreaObject(this);
}

// The sound setup must not keep a pointer to a dead object, but a later area object may have taken
// the place, so only this object's own entry is cleared.
AreaObject::~AreaObject() {
    if (gw::soundSetup && gw::soundSetup->getAreaObject() == this)
        gw::soundSetup->setAreaObject(nullptr);
}

AreaObjectTemplate* AreaObject::areaTemplate() const {
    // Designers edit the template through its objects (addAbsolutePoint).
    return const_cast<AreaObjectTemplate*>(static_cast<const AreaObjectTemplate*>(getTemplate()));
}

void AreaObject::init() {
    Bundle::init();
    if (mSoundObject)
        mSoundObject->stop();
}

void AreaObject::handleFrameUpdate(float) {
    const AreaObjectTemplate* t = areaTemplate();
    IObject* camera = objectManager ? objectManager->getCamera() : nullptr;
    if (!camera || t->areaSettings().linePoints.size() < 3)
        return;
    const Pos3 o = getAbsolutePosition();
    const Pos3 c = camera->getAbsolutePosition();
    const float dx = c.x - o.x;
    const float dz = c.z - o.z;
    const Vec3& min = t->getBoxMin();
    const Vec3& max = t->getBoxMax();
    // A cheap test that spares a distant camera the walk over the sides. The box is relative to
    // the object, hence dx and dz.
    const bool inBox = min.x <= dx && dx <= max.x && min.z <= dz && dz <= max.z && min.y <= 0.0f && 0.0f <= max.y;
    if (!mSoundObject)
        return;
    if (!inBox) {
        mSoundObject->stop();
        return;
    }
    std::vector<Vec2> corners;
    corners.reserve(t->areaSettings().linePoints.size());
    for (const Vec2& p : t->areaSettings().linePoints)
        corners.emplace_back(o.x + p.x, o.z + p.y);
    float distance = 0.0f;
    const Vec2 best = nearestPointOnLine(corners, Vec2(c.x, c.z), &distance);
    const float radius = t->areaSettings().triggerRadius;
    // Both sides are squared, so no root is needed: radius 5 plays at a squared distance of 9, and
    // radius 0 never plays.
    if (distance < radius * radius) {
        mSoundTransform.at(3) = Vec3(best.x, o.y, best.y);
        mSoundObject->setTransform(&mSoundTransform);
        mSoundObject->play();
    } else {
        mSoundObject->stop();
    }
}

void AreaObject::renderLines() {
    if (!m_render)
        return;
    const std::vector<Vec2>& points = areaTemplate()->areaSettings().linePoints;
    // Made for the line's segments; a line that grew since gets a new one.
    if ((!mLineRenderer || points.size() > mLineCapacity) && rend::debugRenderers) {
        mLineCapacity = std::max<std::size_t>(points.size(), 1);
        mLineRenderer.reset(rend::debugRenderers->createLineRenderer(static_cast<int>(mLineCapacity), false));
    }
    if (!mLineRenderer)
        return;
    const Pos3 o = getAbsolutePosition();
    for (std::size_t i = 1; i < points.size(); ++i)
        mLineRenderer->draw(Pos3(o.x + points[i - 1].x, o.y, o.z + points[i - 1].y),
            Pos3(o.x + points[i].x, o.y, o.z + points[i].y), kLineColour);
}

void AreaObject::addAbsolutePoint() {
    IObject* camera = objectManager ? objectManager->getCamera() : nullptr;
    if (!camera)
        return;
    const Pos3 o = getAbsolutePosition();
    const Pos3 c = camera->getAbsolutePosition();
    const Vec2 d(c.x - o.x, c.z - o.z);
    // Stored before the marker is sought, so the corner is kept even when no arrow can be made.
    areaTemplate()->addLinePoint(d);
    IObjectTemplate* arrow = objectTemplateManager ? objectTemplateManager->getTemplate("DirectionArrow") : nullptr;
    if (IObject* marker = arrow ? arrow->createObject() : nullptr) {
        marker->init();
        marker->setAbsolutePosition(Pos3(o.x + d.x, o.y, o.z + d.y));
    }
}

}  // namespace quor::tal2::world
