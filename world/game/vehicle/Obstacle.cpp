/*
 * Writes the damage setting of an obstacle template to a script and sorts contacts by the class of
 * the other object's template, with soldiers stopped and the rest let through.
 */
#include "world/game/vehicle/Obstacle.h"

#include "world/object/ObjectPools.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

static_assert(sizeof(Obstacle) <= kObjectBlockSize, "an obstacle must fit a block of the object pool");

namespace {

constexpr TemplateMessage kContactMessage{0};

}  // namespace

const SettingRows<ObstacleSettings>& obstacleSettingRows() {
    using S = ObstacleSettings;
    static const SettingRows<S> rows{
        row<&S::damage>("damage"),
    };
    return rows;
}

bool ObstacleTemplate::makeScript(io::IStream* stream) {
    // A failure in the bundle's part ends the script before any obstacle line is written.
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    obstacleSettingRows().write(lines, mObstacle);
    return lines.writeTo(stream);
}

bool Obstacle::handleCollision(IObject* other, const Vec3&, const Vec3&, const Vec3&, int, int) {
    // A null object, or one without a template, counts as no soldier: the message is sent and the
    // contact passes.
    const IObjectTemplate* otherTemplate = other ? other->getTemplate() : nullptr;
    if (otherTemplate && otherTemplate->getClassID() == CID_GWSoldierTemplate)
        return true;
    handleMessage(kContactMessage, nullptr);
    return false;
}

}  // namespace quor::tal2::world
