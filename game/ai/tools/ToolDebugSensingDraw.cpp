// The sensing tool's screen: per mode the line of sight and its query times, the frustum's objects, the
// bots' vision frustums and lines to what they spotted, or the last line of sight with the sensed objects.
#include "fx/api/IFont.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/tools/ToolDebugSensing.h"
#include "game/ai/tools/ToolViews.h"
#include "rend/api/IDebugRenderers.h"
#include "rend/math/Frustum.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"

#include <sstream>
#include <string>

namespace quor::gw::ai {

using namespace quor::tal2;

namespace {

// Null in gives null out, and so does an object without an AI part, so callers test just the
// result.
IAIObject* aiPartOf(world::IObject* object) {
    return object ? static_cast<IAIObject*>(object->queryComponent(IID_IAIObject, IID_IAIObject)) : nullptr;
}

// Takes seconds, as the timer gives them: 0.00025 is written as 250 microseconds.
std::string microseconds(const char* label, double seconds) {
    std::ostringstream line;
    line << label << seconds * 1000000.0 << " microseconds";
    return line.str();
}

// The colour of a bot's line to what it spotted, by the two sides; 0 for no line.
unsigned int spottedLineColour(int objectSide, int botSide) {
    // A bot of side 2 gets blue lines and one of side 1 red lines, strong towards the opposing
    // side and pale towards side 0. Equal sides fall through to 0.
    if (objectSide == 1 && botSide == 2)
        return 0x000000FF;
    if (objectSide == 2 && botSide == 1)
        return 0x00FF0000;
    if (objectSide == 0 && botSide == 2)
        return 0x008888FF;
    if (objectSide == 0 && botSide == 1)
        return 0x00FF8888;
    return 0;
}

}  // namespace

// Holds the one check for a missing circle drawer, so the other drawing methods call it without
// testing.
void ToolDebugSensing::circle(const Vec3& axis, const Vec3& centre, float radius, unsigned int colour) const {
    if (mCircleDrawer)
        mCircleDrawer->draw(axis, centre, radius, colour);
}

void ToolDebugSensing::draw(fx::IFont* font, rend::IRenderView*) {
    if (!mActive || !font)
        return;
    Mat4 camera;
    const bool hasCamera = cameraTransformation(mOperator, camera);
    // The camera's third axis is the normal of the circles, which turns them towards the viewer.
    // It means something only when hasCamera is true, so each use below depends on that flag.
    const Vec3 axis = camera.at(2);
    switch (mMode) {
    case 0:
        drawLineOfSight(font);
        // drawHitLines comes first in the condition because it also writes the text, which must
        // appear even without a camera.
        if (drawHitLines(font) && hasCamera)
            drawHitCircles(axis);
        break;
    case 1: {
        if (hasCamera)
            drawObjectCircles(axis);
        font->draw(0.0f, 190.0f, microseconds("Frustum query time: ", mFrustumQueryTime));
        std::ostringstream count;
        count << "Objects in query: " << mFrustumObjects.size();
        font->draw(0.0f, 200.0f, count.str());
        break;
    }
    case 2:
        if (aiMain && hasCamera)
            drawBots(axis);
        break;
    case 3:
        drawLineOfSight(font);
        if (!mSensedObjects.empty() && hasCamera) {
            // The growing factors keep circles around one object apart: a bounding radius of 2
            // gives 2 when sensed, 2.2 when strongly sensed and 2.4 for the hit object.
            for (world::IObject* object : mSensedObjects)
                circle(axis, object->getAbsolutePosition(), object->getBoundingRadius(), 0x00AAAAAA);
            for (world::IObject* object : mStronglySensedObjects)
                circle(axis, object->getAbsolutePosition(), 1.1f * object->getBoundingRadius(), 0x00FF8888);
            // A true result means mHitObject is not null, so it is used here without another test.
            if (drawHitLines(font)) {
                circle(axis, mHitObject->getAbsolutePosition(), 1.2f * mHitObject->getBoundingRadius(), 0x00FFFF00);
                circle(axis, mHitPosition, 0.1f, 0x00FF8800);
            }
        }
        font->draw(0.0f, 240.0f, mBotSensed ? "Bot sensed the object" : "Bot didn't sense the object");
        break;
    default:
        break;
    }
}

void ToolDebugSensing::drawLineOfSight(fx::IFont* font) const {
    // There are no points until the first line of sight has been cast, and then no times to show
    // either.
    if (mRayPoints.empty())
        return;
    // Joins neighbouring points, so the two points of a cast give one segment; starting at 1 keeps
    // i - 1 in range.
    if (mLineDrawer)
        for (std::size_t i = 1; i < mRayPoints.size(); ++i)
            mLineDrawer->draw(mRayPoints[i - 1], mRayPoints[i], 0x00FFFFFF);
    font->draw(0.0f, 190.0f, microseconds("Query time terrain: ", mTerrainQueryTime));
    font->draw(0.0f, 200.0f, microseconds("Query time objects: ", mObjectQueryTime));
}

bool ToolDebugSensing::drawHitLines(fx::IFont* font) const {
    // Both are needed: the flag tells that the query met something, and the pointer is read below.
    if (!mHit || !mHitObject) {
        font->draw(0.0f, 210.0f, "No intersection");
        return false;
    }
    // An object may have no template; its name is then shown as empty quotes.
    const world::IObjectTemplate* kind = mHitObject->getTemplate();
    font->draw(0.0f, 210.0f,
        "Intersected object: '" + mHitObject->getName() + "' of template '" + (kind ? kind->getName() : std::string()) +
            "'");
    std::ostringstream position;
    position << "Intersection position: " << mHitPosition.x << "/" << mHitPosition.y << "/" << mHitPosition.z;
    font->draw(0.0f, 220.0f, position.str());
    std::ostringstream blind;
    blind << "Intersection blinddata: " << mHitBlindData;
    font->draw(0.0f, 230.0f, blind.str());
    return true;
}

void ToolDebugSensing::drawHitCircles(const Vec3& axis) const {
    circle(axis, mHitPosition, 0.1f, 0x00FF8800);
    // The centre comes from the AI part when there is one, in cyan, and otherwise from the world
    // object, in yellow. The radius is the world object's in both cases.
    if (IAIObject* part = aiPartOf(mHitObject))
        circle(axis, part->getPosition(), mHitObject->getBoundingRadius(), 0x0000FFFF);
    else
        circle(axis, mHitObject->getAbsolutePosition(), mHitObject->getBoundingRadius(), 0x00FFFF00);
}

void ToolDebugSensing::drawObjectCircles(const Vec3& axis) const {
    for (world::IObject* object : mFrustumObjects) {
        if (!object)
            continue;
        // The colour tells where the centre came from: cyan for the AI part's position, blue for
        // the object's own.
        if (IAIObject* part = aiPartOf(object))
            circle(axis, part->getPosition(), object->getBoundingRadius(), 0x0000FFFF);
        else
            circle(axis, object->getAbsolutePosition(), object->getBoundingRadius(), 0x000000FF);
    }
}

void ToolDebugSensing::drawBots(const Vec3& axis) const {
    const int count = botManager ? botManager->getBotCount() : 0;
    for (int i = 0; i < count; ++i) {
        Bot* bot = botManager->getBot(static_cast<unsigned int>(i));
        // Bots whose current equipment yields no information are left out entirely, with neither
        // frustum nor lines.
        if (!bot || !getInformationOf(bot->getCurrentEquipment()))
            continue;
        if (Frustum* vision = bot->getVisionFrustum()) {
            // The corner points have to be calculated before getWorldPoint reads them.
            vision->calculatePoints();
            // Joins corner k to corner k + 4, giving the four edges 0-4, 1-5, 2-6 and 3-7.
            for (int k = 0; k < 4 && mLineDrawer; ++k)
                mLineDrawer->draw(vision->getWorldPoint(k), vision->getWorldPoint(k + 4), 0x00FFFF00);
        }
        const Vec3 eye = bot->getPlayer() ? bot->getPlayer()->getCameraTransformation().at(3) : Vec3();
        // The braced list holds its own copies of both record lists for the whole loop, so enemies
        // and neutral units share one body.
        for (const auto& records : {bot->getSpottedEnemyObjects(), bot->getSpottedNeutralUnits()})
            for (const SpottedRecord& record : records) {
                // A skipped record is dropped before its information is looked up; the null then
                // carries through to the test on spotted.
                IInformation* information = record.skipped ? nullptr : getInformationOf(record.information);
                IAIObject* spotted = information ? information->getAIObject() : nullptr;
                if (!spotted)
                    continue;
                Vec3 point;
                // The recorded position is relative to the spotted object, so the object's present
                // transformation turns it into a world point that follows the object.
                spotted->getTransformation().transformVec(Vec3(record.position), point);
                circle(axis, point, 0.1f, 0x000000FF);
                // The circle above is drawn for any sides; only the line depends on them, with 0
                // meaning none.
                const unsigned int colour = spottedLineColour(spotted->getSide(), bot->getSide());
                if (colour && mLineDrawer)
                    mLineDrawer->draw(eye, point, colour);
            }
    }
}

}  // namespace quor::gw::ai
