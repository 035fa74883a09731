/*
 * Answers the bots' questions about what is around them: friends, enemies, cover and hardware,
 * within a circle, frustum or rectangle. A side has one grid for units and one for other objects,
 * and a query runs through side 0's grid and then the side's own. The queries around a bot take
 * their centre from its current equipment record and find nothing without one. The general radius,
 * frustum and rectangle queries append to the output list, so a caller that wants a fresh list
 * must clear it first.
 */
#include "game/ai/env/GWEnvironment.h"

#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/env/AIInformationGrid.h"
#include "game/ai/env/InfoPredicates.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "world/api/IObjectManager.h"
#include "world/object/ObjectPredicator.h"

#include <new>

namespace quor::gw::ai {

namespace {

constexpr int kDefaultGridDimension = 32;
constexpr float kDefaultWorldSize = 4096.0f;
constexpr std::size_t kScratchRoom = 256;
constexpr float kHardwareRadius = 50.0f;
constexpr float kFriendlyUnitRadius = 40.0f;

Information* equipmentOf(Bot* bot) { return bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr; }

AIInformationGrid* makeGrid(int side) {
    // The same count serves both axes, so a map that is not square gets oblong cells. Without
    // settings, 32 cells over 4096 make cells of 128 a side.
    const int dimension = aiSettings ? aiSettings->getInformationGridDimension() : kDefaultGridDimension;
    const quor::tal2::Vec2 extent =
        aiSettings ? quor::tal2::Vec2(aiSettings->getWorldMapSizeX(), aiSettings->getWorldMapSizeZ())
                   : quor::tal2::Vec2(kDefaultWorldSize, kDefaultWorldSize);
    return checkPointer(
        new (std::nothrow) AIInformationGrid(side, dimension, dimension, quor::tal2::Vec2(0.0f, 0.0f), extent));
}

// The world's frustum query, keeping the objects that have an AI object the wrapped filter accepts.
class AIPredWrapper final : public quor::tal2::world::ObjectPredicator {
public:
    explicit AIPredWrapper(AIObjectPredicate* predicate) : mPredicate(predicate) {}
    bool predicate(quor::tal2::world::IObject* object) override {
        // Objects without an AI object are dropped; a null filter accepts the rest.
        AIObject* ai = aiObjectOf(object);
        return ai && (!mPredicate || mPredicate->predicate(ai));
    }
    unsigned int getFlags() const override { return 0x2000000u; }
    bool performCulling(quor::tal2::world::IObject*) override { return true; }

private:
    AIObjectPredicate* mPredicate;
};

}  // namespace

GWEnvironment::GWEnvironment() {
    aiEnvironment = this;
    // Sides 0 to 2 whatever the settings count now: scripts set the sides after the AI starts.
    for (int side = 0; side < kGridSides; ++side) {
        mObjectGrids[side].reset(makeGrid(side));
        mUnitGrids[side].reset(makeGrid(side));
    }
    mScratchObjects.reserve(kScratchRoom);
    mScratchHandles.reserve(kScratchRoom);
}

GWEnvironment::~GWEnvironment() {
    // Another environment may have taken the global pointer since, and clearing it then would cut
    // that one off.
    if (aiEnvironment == this)
        aiEnvironment = nullptr;
}

IAIEnvironment* GWEnvironment::create() { return checkPointer(new (std::nothrow) GWEnvironment()); }

AIInformationGrid* GWEnvironment::grid(int side, bool units) const {
    // A side out of range gives null, which eachGridOf skips.
    if (side < 0 || side >= kGridSides)
        return nullptr;
    return units ? mUnitGrids[side].get() : mObjectGrids[side].get();
}

IInformationGrid* GWEnvironment::getInformationGrid(int side, bool units) { return grid(side, units); }

const IInformationGrid* GWEnvironment::getInformationGrid(int side, bool units) const { return grid(side, units); }

std::list<FireObject*>* GWEnvironment::getIncommingFire(Bot* bot) { return bot ? bot->getIncommingFire() : nullptr; }

void GWEnvironment::getFriendlyUnits(Handles& out, const Pos3& position, Bot* bot) {
    // Cleared before the equipment test, so a bot without a record gets an empty list and not the
    // previous one.
    out.clear();
    if (!equipmentOf(bot))
        return;
    InfoSideUnitPredicate friendly(bot->getSide());
    getObjectsWithinRadius(out, position, kFriendlyUnitRadius, bot->getSide(), true, &friendly);
}

void GWEnvironment::getCover(Bot* bot, Handles& out) {
    Information* record = equipmentOf(bot);
    if (!record || !record->hasPlugIn(IPTMobile) || !record->getObject())
        return;
    auto* mobile = static_cast<AIObjectMobile*>(record->getObject()->getPlugIn(AIOFMobile));
    // Without a template the radius is 0, which still finds objects whose own radius reaches over
    // the bot's position.
    const float radius = mobile && mobile->getTemplate() ? mobile->getTemplate()->getCoverSearchRadius() : 0.0f;
    InfoCoverPredicate cover(bot->getSide());
    // Units and other objects sit in separate grids, so both are searched. Neither call clears the
    // list, and the second adds to what the first found.
    getObjectsWithinRadius(out, radius, bot, true, &cover);
    getObjectsWithinRadius(out, radius, bot, false, &cover);
}

// The return value is the radius searched; 0 means that no search was made and the list was left
// as it was.
float GWEnvironment::getHardware(Handles& out, const Pos3& position, Bot* bot) {
    Information* record = equipmentOf(bot);
    if (!record)
        return 0.0f;
    getHardware(out, position, kHardwareRadius, bot->getSide(), record);
    return kHardwareRadius;
}

void GWEnvironment::getHardware(Handles& out, const Pos3& position, float radius, int side, Information* excluded) {
    out.clear();
    mScratchHandles.clear();
    InfoUnitPredicate unit;
    // With nothing to exclude, the unit filter serves alone. The filters can live on the stack
    // because the grid queries are done with them before this method returns.
    InfoCullSelfPredicate notSelf(excluded);
    CompositeInfoPredicate unitNotSelf(&unit, &notSelf);
    getObjectsWithinRadius(out, position, radius, side, true,
        excluded ? static_cast<GridPredicate*>(&unitNotSelf) : &unit);
}

void GWEnvironment::getNearbyStrangeSounds(Handles& out, const Pos3&, Bot* bot) {
    out.clear();
    if (bot)
        for (unsigned int handle : bot->getNearbyStrangeSounds())
            out.push_back(handle);
}

void GWEnvironment::getEnemyObjects(Handles& out, Bot* bot, float radius) {
    // Without the bot's vehicle record there is neither a default radius nor a place to search from.
    Information* record = equipmentOf(bot);
    if (!record)
        return;
    // A negative radius asks for the default, 600 for an air vehicle and 75 otherwise, while 0 is
    // used as given. The list is not cleared here.
    if (radius < 0.0f)
        radius = record->isOfType(ITAir) ? 600.0f : 75.0f;
    InfoEnemyPredicate enemy(bot->getSide());
    getObjectsWithinRadius(out, radius, bot, true, &enemy);
}

void GWEnvironment::getKnownObjects(Handles& out, const Pos3&, float) {
    out.clear();
    mScratchHandles.clear();
}

void GWEnvironment::getObjectsWithinRadius(Handles& out, float radius, Bot* bot, bool units, GridPredicate* predicate) {
    if (Information* record = equipmentOf(bot))
        getObjectsWithinRadius(out, record->getPosition(), radius, bot->getSide(), units, predicate);
}

// Side 0's records are every side's; a side's own grid comes second and is not asked again for side 0.
template <class Query>
void GWEnvironment::eachGridOf(int side, bool units, Query query) const {
    // Repeats are caught within one grid, not between the two, so a handle entered in both would
    // be reported twice.
    if (AIInformationGrid* shared = grid(0, units))
        query(*shared);
    if (side != 0)
        if (AIInformationGrid* own = grid(side, units))
            query(*own);
}

void GWEnvironment::getObjectsWithinRadius(Handles& out, const Pos3& position, float radius, int side, bool units,
    GridPredicate* predicate) {
    // The grid is flat: world z goes into the vector's y, and height plays no part.
    const quor::tal2::Vec2 centre(position.x, position.z);
    eachGridOf(side, units,
        [&](AIInformationGrid& g) { g.getInformationWithinCircle(centre, radius, out, predicate); });
}

void GWEnvironment::getObjectsWithinFrustum(Handles& out, const Frustum& frustum, int side, bool units,
    GridPredicate* predicate) {
    eachGridOf(side, units, [&](AIInformationGrid& g) { g.getInformationWithinFrustum(frustum, out, predicate); });
}

void GWEnvironment::getObjectsWithinRectangle(Handles& out, const Vec2& low, const Vec2& high, int side, bool units,
    GridPredicate* predicate) {
    eachGridOf(side, units, [&](AIInformationGrid& g) { g.getInformationWithinRectangle(low, high, out, predicate); });
}

void GWEnvironment::getWorldFrustumObjects(AIObjects& out, const Frustum& frustum, AIObjectPredicate* predicate) {
    // The scratch list is a member, so its storage is reused; it holds the last call's pointers
    // until cleared here.
    mScratchObjects.clear();
    if (!quor::tal2::world::objectManager)
        return;
    // The caller's filter goes into the world query through the wrapper, so the loop below does
    // not ask it again.
    AIPredWrapper wrapper(predicate);
    quor::tal2::world::objectManager->getObjectsFromGrid(frustum, mScratchObjects, &wrapper, true, 0.0f);
    // Makes room for the largest possible result, in which no object found lacks an AI object.
    out.reserve(out.size() + mScratchObjects.size());
    for (quor::tal2::world::IObject* object : mScratchObjects)
        if (AIObject* ai = aiObjectOf(object))
            out.push_back(ai);
}

}  // namespace quor::gw::ai
