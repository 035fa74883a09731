// Objects made and destroyed on every client: vehicles held back beside a human's soldier, the placement
// sent, several objects in events of at most 15, and a destroyed vehicle's occupants dying first.
#include "tests/game/net/server/NetworkedObjectsFixture.h"
#include "tests/support/DebugCapture.h"

#include "game/net/events/ObjectEvents.h"
#include "game/net/events/RuleEvents.h"
#include "world/api/GameObjectKinds.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test::world_objects {
namespace {

using namespace quor::gw;
using quor::tal2::Pos3;
using quor::tal2::Vec3;
namespace world = quor::tal2::world;

// A vehicle template of the category and tool tip; its objects are plain.
struct VehicleKind : world::PlayerControlObjectTemplate {
    // Category and tool tip are the two properties of a template that the cases below vary, as the
    // rule for holding a vehicle back depends on both.
    VehicleKind(world::VehicleCategory category, int toolTip) {
        mVehicleCategory = category;
        mToolTipType = static_cast<world::ToolTipType>(toolTip);
        setName("vehicle");
    }
    world::IObject* createObject() override { return new world::SimpleObject(this); }
};

// Objects with a networkable, or (networked false) without.
// The test keeps what the server made, as the object manager would.
struct NetworkedKind : world::SimpleObjectTemplate {
    // The second argument is the list of the fixture that keeps the objects alive. It is held by
    // reference, so it has to outlive the template.
    NetworkedKind(bool networked, std::deque<SmartPtr<world::IObject>>& keep) : networked(networked), keep(keep) {
        setName("networked");
    }
    world::IObject* createObject() override {
        auto* object = new world::SimpleObject(this);
        // Without this the object has a null networkable, the case in which the server cannot
        // announce it to the clients.
        if (networked)
            object->mNetworkable.reset(new FakeNetworkableObject());
        made.push_back(object);
        keep.emplace_back(object);
        return object;
    }
    bool networked;
    std::deque<SmartPtr<world::IObject>>& keep;
    // In order of creation and without ownership; the pointers are good as long as keep holds the
    // objects.
    std::vector<world::IObject*> made;
};

// Has one client that has joined and one still joining, so a test can tell what goes to both from
// what goes to the joined one alone.
class WorldObjectsTest : public NetworkedObjectsFixture {
protected:
    WorldObjectsTest() {
        start();
        server->parts().connections.add(1)->setJoined(true);
        // events() gives the event manager of the connection added last, so it has to be read
        // before the next one is added.
        mJoined = &events();
        server->parts().connections.add(2);
        mJoining = &events();
    }
    // A player whose soldier stands at the place.
    GWPlayer* soldierAt(const std::string& name, int id, const Pos3& at, bool ai, bool alive) {
        GWPlayer* player = addPlayer(name, id, true, alive);
        player->setIsAIPlayer(ai);
        player->setVehicle(plain(world::CID_GWSoldierTemplate, at), -1);
        return player;
    }
    // The events of one type in the order sent. The pointers belong to the manager and end when
    // its added list is cleared.
    template <class E>
    std::vector<const E*> sent(const FakeGameEventManager& to) const {
        std::vector<const E*> found;
        for (const auto& event : to.added)
            if (const auto* e = dynamic_cast<const E*>(event.get()))
                found.push_back(e);
        return found;
    }

    FakeGameEventManager* mJoined = nullptr;
    FakeGameEventManager* mJoining = nullptr;
};

TEST_F(WorldObjectsTest, VehiclesThatWouldTrapASoldierAreHeldBackBesideALivingHuman) {
    // The three soldiers stand 100 apart, so a vehicle placed beside one is far from the others
    // and each case tests a single neighbour.
    soldierAt("Human", 3, Pos3(0, 0, 0), false, true);
    soldierAt("Bot", 254, Pos3(100, 0, 0), true, true);
    soldierAt("Dead", 4, Pos3(200, 0, 0), false, false);
    struct Case {
        const char* name;
        world::VehicleCategory category;
        int toolTip;
        Pos3 at;
        bool made;
    };
    // Beside the living human, land is held back at 1.5 but not at 2.5, so the limit lies between.
    // Sea is made at 1.5, and air at 1.5 depends on the tool tip. The bot and the dead player hold
    // nothing back even at a distance of 1.
    const Case cases[] = {
        {"land at 1.5", world::VCLand, 47, Pos3(1.5f, 0, 0), false},
        {"land at 2.5", world::VCLand, 47, Pos3(2.5f, 0, 0), true},
        {"sea at 1.5", world::VCSea, 47, Pos3(1.5f, 0, 0), true},
        {"air at 1.5", world::VCAir, 47, Pos3(0, 1.5f, 0), false},
        {"water-borne air at 1.5", world::VCAir, 36, Pos3(0, 1.5f, 0), true},
        {"land beside a bot", world::VCLand, 47, Pos3(101, 0, 0), true},
        {"land beside the dead", world::VCLand, 47, Pos3(201, 0, 0), true},
    };
    for (const Case& c : cases) {
        SmartPtr<VehicleKind> kind(new VehicleKind(c.category, c.toolTip));
        // Null means held back; otherwise the smart pointer takes the object and drops it at the
        // end of the case.
        SmartPtr<world::IObject> made(server->spawnObject(kind.get(), c.at, Vec3()));
        EXPECT_EQ(made != nullptr, c.made) << c.name;
    }
}

TEST_F(WorldObjectsTest, ANetworkedObjectIsRegisteredAndSentWithItsPlacement) {
    SmartPtr<NetworkedKind> kind(new NetworkedKind(true, held));
    // Position and rotation are all zero, which the event reports as not placed. The false lets it
    // go to the joining client too.
    world::IObject* unplaced = server->parts().objects.createObjectOnAllClients(kind.get(), Pos3(0, 0, 0), Vec3(), false, 0);
    world::IObject* placed = server->parts().objects.createObjectOnAllClients(kind.get(), Pos3(4, 5, 6), Vec3(), true, 700);
    ASSERT_NE(unplaced, nullptr);
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(unplaced->getFlags() & 0x40000);
    EXPECT_TRUE(unplaced->mNetworkable->mKeepLocalExtras);
    // An id passed in is taken over as it is, both on the object and in the event.
    EXPECT_EQ(placed->mNetworkable->mNetworkId, 700);

    const auto toJoined = sent<CreateObjectEvent>(*mJoined);
    // The joined client gets both objects, the joining one only the first. Checking the size first
    // keeps the indexing below in range.
    ASSERT_EQ(toJoined.size(), 2u);
    EXPECT_FALSE(toJoined[0]->mPlaced);
    EXPECT_TRUE(toJoined[1]->mPlaced);
    EXPECT_EQ(toJoined[1]->mNetworkId, 700);
    EXPECT_EQ(toJoined[1]->mPosition, Vec3(4, 5, 6));
    EXPECT_EQ(sent<CreateObjectEvent>(*mJoining).size(), 1u) << "only the one not for joined clients only";
    // No template, no object: the call returns null instead of failing.
    EXPECT_FALSE(server->spawnObject(nullptr, Pos3(1, 1, 1), Vec3()));
}

TEST_F(WorldObjectsTest, SeveralObjectsGoOutInEventsOfAtMostFifteen) {
    SmartPtr<NetworkedKind> kind(new NetworkedKind(true, held));
    struct Case {
        int count;
        std::vector<int> events;
    };
    // Below, at and above the limit: 20 splits into 15 and 5, and 31 into 15, 15 and 1.
    for (const Case& c : {Case{3, {3}}, Case{15, {15}}, Case{20, {15, 5}}, Case{31, {15, 15, 1}}}) {
        mJoined->added.clear();
        std::vector<unsigned int>& listed = server->spawnMultipleObjects(kind.get(), c.count);
        // The size equals the count of this call alone, 15 after the earlier 3 and not 18, so the
        // returned list starts afresh with each call.
        EXPECT_EQ(listed.size(), static_cast<std::size_t>(c.count));
        const auto multi = sent<CreateMultipleObjectsEvent>(*mJoined);
        ASSERT_EQ(multi.size(), c.events.size()) << c.count;
        // made grows over all cases. In the third it holds 3 + 15 + 20 = 38 objects, and index 38
        // - 20 = 18 is the first of the new batch.
        const unsigned short first = kind->made[kind->made.size() - c.count]->mNetworkable->mNetworkId;
        for (std::size_t i = 0; i < multi.size(); ++i) {
            EXPECT_EQ(static_cast<int>(multi[i]->count()), c.events[i]) << c.count;
            // An event carries only its first id and a count, so the ids of a batch have to run on
            // without a gap: the second event starts at first + 15.
            EXPECT_EQ(multi[i]->firstNetworkId(), first + 15 * i) << c.count;
        }
    }
    // Covers all the calls of the loop, as this client's list is never cleared.
    EXPECT_TRUE(sent<CreateMultipleObjectsEvent>(*mJoining).empty());

    SmartPtr<NetworkedKind> local(new NetworkedKind(false, held));
    DebugCapture capture;
    mJoined->added.clear();
    // Both objects are made, but neither is listed or sent; the server logs one error for each.
    EXPECT_TRUE(server->spawnMultipleObjects(local.get(), 2).empty());
    const std::vector<std::string> errors = capture.errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                  "MultiSpawned object without network component"),
        2);
    EXPECT_TRUE(mJoined->added.empty());
}

TEST_F(WorldObjectsTest, DestroyingAVehicleKillsItsOccupantsFirstAndOnlyOnce) {
    SmartPtr<world::SimpleObjectTemplate> seatKind(new TemplateOf<Vehicle, 50370>("seat"));
    SmartPtr<Vehicle> driver(static_cast<Vehicle*>(seatKind->createObject()));
    SmartPtr<Vehicle> gunner(static_cast<Vehicle*>(seatKind->createObject()));
    GWPlayer* driving = addPlayer("Driver", 5, true, true);
    GWPlayer* gunning = addPlayer("Gunner", 6, true, true);
    driver->player = driving;
    gunner->player = gunning;
    // The driver's seat is the root of the vehicle and lists both seats; the gunner's seat is its
    // child as well.
    driver->pcos = {{0, driver.get()}, {1, gunner.get()}};
    driver->addChild(gunner.get());
    SmartPtr<FakeNetworkableObject> part(new FakeNetworkableObject());
    part->mNetworkId = 800;
    driver->mNetworkable.share(part.get());
    SmartPtr<FakeNetworkableObject> childPart(new FakeNetworkableObject());
    childPart->mNetworkId = 801;
    gunner->mNetworkable.share(childPart.get());
    // The table by which an object is found from its network id; destroy(800) depends on this
    // entry.
    sorted.objects[800] = driver.get();

    log.clear();
    // The last ghost manager made belongs to client 2, the one still joining.
    FakeGhostManager& joiningGhosts = *streams.ghosts.back();
    // The cast picks the overload that takes a network id; further down the same object is passed
    // by pointer.
    EXPECT_TRUE(server->parts().objects.destroy(static_cast<unsigned short>(800)));
    // The joined client hears of the deaths (4) before the vehicle goes.
    std::vector<std::string> steps;
    // Boils the mixed events down to deaths and removals in the order sent, so one comparison
    // checks both the content and the order.
    for (const auto& event : mJoined->added)
        if (const auto* score = dynamic_cast<const ScoreMsgEvent*>(event.get()); score && score->mKind == 4)
            steps.push_back("death " + std::to_string(score->mScorerId));
        else if (const auto* gone = dynamic_cast<const DestroyObjectEvent*>(event.get()))
            steps.push_back("destroy " + std::to_string(gone->networkId()));
    EXPECT_EQ(steps, (std::vector<std::string>{"death 5", "death 6", "destroy 800"}));
    EXPECT_FALSE(driving->getIsAlive());
    EXPECT_FALSE(gunning->getIsAlive());
    // The joining client is told through its ghosts instead, vehicle first and then the child
    // part, and gets no destroy event.
    EXPECT_EQ(joiningGhosts.calls, (std::vector<std::string>{"removeGhostable 800", "removeGhostable 801"}));
    // One event for the whole vehicle: the child with id 801 gets none of its own.
    ASSERT_EQ(sent<DestroyObjectEvent>(*mJoined).size(), 1u);
    EXPECT_TRUE(sent<DestroyObjectEvent>(*mJoining).empty());
    // The test still holds the object, so destroying it shows as a mark on it, not as freed
    // memory.
    EXPECT_TRUE(driver->isObjectDestroyed());

    // A destroyed vehicle is refused by pointer and by id alike, so its occupants cannot die
    // twice; an id never registered is refused as well.
    EXPECT_FALSE(server->parts().objects.destroy(driver.get()));
    EXPECT_FALSE(server->parts().objects.destroy(static_cast<unsigned short>(800)));
    EXPECT_FALSE(server->parts().objects.destroy(static_cast<unsigned short>(4711)));
}

}  // namespace
}  // namespace tarvos::test::world_objects
