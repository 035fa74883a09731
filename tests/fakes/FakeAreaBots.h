#pragma once
// What a strategic area meets while it collects and orders bots: the waypoint lists its orders make (each kept
// as its maker was asked for it, through makers the fixture installs), and a side's strategic AI that moves a
// booked bot from the available bots of the object it stands in to the assigned units of the object that
// booked it, and a released bot out of the assigned units, noting each.
#include "game/ai/api/BotOrders.h"
#include "game/ai/strategic/AIStrategicObject.h"
#include "tests/fakes/FakeStrategicAreas.h"
#include "tests/support/ScopedSlot.h"

#include <map>
#include <vector>

namespace tarvos::test {

struct FakeOrderList : quor::gw::ai::WaypointList {
    ~FakeOrderList() override;
    int getId() override { return kind; }
    int kind = 0;
    std::vector<float> numbers;  // the floats, in argument order
    unsigned int count = 0;
    std::vector<quor::tal2::Pos3> points;
    std::vector<int> areaIds;  // one per point; none for the altitude list
    quor::gw::ai::IAILandingZone* zone = nullptr;
    int searchType = -1;
    int extra = 0;  // the move-to-beach-landing list's int
    quor::gw::ai::Bot* bot = nullptr;
};

// Installs the makers of the areas' four list kinds while it lives; with refuse set they make nothing.
class OrderMakers {
    using Pos3 = quor::tal2::Pos3;
    using AreaWaypoints = quor::gw::ai::AreaWaypoints;
    static FakeOrderList* make(int kind, std::vector<float> numbers, unsigned int count) {
        if (refuse())
            return nullptr;
        auto* list = new FakeOrderList();
        list->kind = kind;
        list->numbers = std::move(numbers);
        list->count = count;
        return list;
    }
    static FakeOrderList* withPoints(FakeOrderList* list, const AreaWaypoints& points) {
        for (const auto& [point, id] : points)
            if (list) {
                list->points.push_back(point);
                list->areaIds.push_back(id);
            }
        return list;
    }

public:
    static bool& refuse() {
        static bool refused = false;
        return refused;
    }
    OrderMakers() { refuse() = false; }

private:
    ScopedSlot<decltype(quor::gw::ai::makeWPMoveToAreas)> mMoveTo{quor::gw::ai::makeWPMoveToAreas,
        [](float radius, unsigned int count, const AreaWaypoints& points) -> quor::gw::ai::WaypointList* {
            return withPoints(make(quor::gw::ai::WPKMoveTo, {radius}, count), points);
        }};
    ScopedSlot<decltype(quor::gw::ai::makeWPAltitudeMoveTo)> mAltitude{quor::gw::ai::makeWPAltitudeMoveTo,
        [](float a, float b, float c, unsigned int count,
            const std::list<Pos3>& points) -> quor::gw::ai::WaypointList* {
            FakeOrderList* list = make(quor::gw::ai::WPKAltitudeMoveTo, {a, b, c}, count);
            if (list)
                list->points.assign(points.begin(), points.end());
            return list;
        }};
    ScopedSlot<decltype(quor::gw::ai::makeWPBeachLanding)> mBeach{quor::gw::ai::makeWPBeachLanding,
        [](quor::gw::ai::IAILandingZone* zone, float value, int searchType,
            quor::gw::ai::Bot* bot) -> quor::gw::ai::WaypointList* {
            FakeOrderList* list = make(quor::gw::ai::WPKBeachLanding, {value}, 0);
            if (list)
                list->zone = zone, list->searchType = searchType, list->bot = bot;
            return list;
        }};
    ScopedSlot<decltype(quor::gw::ai::makeWPMoveToBeachLanding)> mMoveToBeach{quor::gw::ai::makeWPMoveToBeachLanding,
        [](quor::gw::ai::IAILandingZone* zone, float radius, int searchType, int extra, const AreaWaypoints& points,
            quor::gw::ai::Bot* bot) -> quor::gw::ai::WaypointList* {
            FakeOrderList* list = withPoints(make(quor::gw::ai::WPKMoveToBeachLanding, {radius}, 0), points);
            if (list)
                list->zone = zone, list->searchType = searchType, list->extra = extra, list->bot = bot;
            return list;
        }};
};

// The side's bookings: the objects by id, where each bot stands (an object id) and where it was last ordered.
struct FakeBookingSAI : FakeAreaSAI {
    using Object = quor::gw::ai::strategic::AIStrategicObject;
    using FakeAreaSAI::FakeAreaSAI;
    ~FakeBookingSAI() override;
    struct Booking {
        int objectId, botId;
        bool attack;
    };
    int getBotLastOrderedPos(int botId) const override {
        auto found = lastOrdered.find(botId);
        return found == lastOrdered.end() ? -1 : found->second;
    }
    int assignBot(std::set<int>::iterator& it, int objectId, int botId, bool attack) override {
        booked.push_back({objectId, botId, attack});
        const int from = standing.count(botId) ? standing[botId] : -1;
        if (objects.count(from))
            it = objects[from]->getAvailableBots(attack, side).erase(it);
        if (objects.count(objectId))
            objects[objectId]->getAssignedUnits(side).insert(botId);
        return from;
    }
    bool releaseUnitFromObject(int objectId, std::set<int>::iterator& it, int) override {
        freed.emplace_back(objectId, *it);
        if (objects.count(objectId))
            it = objects[objectId]->getAssignedUnits(side).erase(it);
        return true;
    }
    std::map<int, Object*> objects;
    std::map<int, int> standing;
    std::map<int, int> lastOrdered;
    std::vector<Booking> booked;
    std::vector<std::pair<int, int>> freed;  // (object id, bot id)
};

}  // namespace tarvos::test
