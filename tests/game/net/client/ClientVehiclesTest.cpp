// The game client's vehicle changes as the server announces them, and the local views around them: the
// delay camera behind a vehicle left, the scout view of an artillery seat, a vehicle's weapon firing the
// projectile its passenger enters, and what setVehicle logs.
#include "tests/game/net/client/ClientFixture.h"

#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeHandFireArms.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeReplication.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedObjectPools.h"
#include "tests/world/object/TestObjects.h"
#include "world/api/GameObjectKinds.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include <map>

namespace tarvos::test::client_vehicles {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;
namespace world = quor::tal2::world;

using Seating = SeatingOf<Vehicle>;
using SoldierSeat = SeatingOf<VehicleOf<FakeSoldier>>;
using VehicleKind = TemplateOf<Seating, world::CID_PlayerControlObjectTemplate, world::PlayerControlObjectTemplate>;

// The id that stands for no scout camera: toggleScoutCamera takes it to leave the scout view, and
// cameraId() answers it while no scout camera is in use.
constexpr unsigned int kNoScout = 0xFFFFFFFFu;

// Objects found by id in the grid the test fills.
struct GridObjects : FakeObjectManager {
    using FakeObjectManager::FakeObjectManager;
    // An id the test has not entered, or has erased again, gives null; that is how a test makes a
    // vehicle disappear while the object itself stays alive.
    world::IObject* getObjectFromGrid(unsigned int id) override {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
    // Plain pointers that own nothing; the tests keep the objects alive in SmartPtrs. Keys are
    // grid ids (the tank's mId, or 70 and 71 for scout cameras), separate from the network ids
    // 600, 610 and 611.
    std::map<unsigned int, world::IObject*> byId;
};

// Connected, with the own player Anna (7) and the remote Bert (9), each in a soldier; a tank (network id
// 600, found in the grid) whose camera (the eye) is its occupant's and takes the delay camera; the render view.
class ClientVehiclesTest : public ClientFixture {
protected:
    void SetUp() override {
        // A fatal failure inside a helper returns only from that helper, so the macro is needed to
        // stop SetUp here as well, before the players are used below.
        ASSERT_NO_FATAL_FAILURE(joinWithAnnaAndBert(9));
        client->realVehicles = true;
        // Both soldiers share one camera object, so its mode says nothing about which of them
        // changed it. The cameras are attached before anyone sits down.
        for (SoldierSeat* soldier : {annasSoldier.get(), bertsSoldier.get()})
            soldier->cameras.push_back(soldierCamera.get());
        sit(local(), *annasSoldier);
        sit(client->findPlayer(9), *bertsSoldier);
        tank->setName("tank");
        tank->setAbsolutePosition({100.0f, 0.0f, 50.0f});
        tank->cameras.push_back(eye.get());
        networked(*tank, 600);
        // The tank is entered under two ids: by mId in the grid, where a player's last vehicle is
        // looked up, and by network id 600, which the server's events carry. A test that needs
        // only one of these lookups to fail can remove that entry alone.
        objects.byId[tank->mId] = tank.get();
        network.objectsById[600] = tank.get();
        // Joining and seating leave traces of their own. Clearing both records last lets the tests
        // compare whole lists and exact counts of what they caused themselves.
        events().added.clear();
        log.clear();
    }
    // The seats are members of this class and are destroyed before anything in the base fixture.
    // Taking every player out of his vehicle first keeps a player from pointing to a seat that is
    // gone.
    void TearDown() override {
        for (world::IPlayer* player : players.getPlayers())
            player->setVehicle(nullptr, -1);
    }
    GWPlayer* local() { return client->getLocalPlayer(); }
    int tankId() const { return static_cast<int>(tank->mId); }
    // Makes the soldier both the player's default vehicle and the one he sits in. The default is
    // what a player returns to when he leaves another vehicle, so it must be set before a test
    // calls exitVehicle.
    static void sit(GWPlayer* player, SoldierSeat& soldier) {
        player->setDefaultVehicle(&soldier);
        soldier.enter(player, false);
    }
    // Gives the object a fresh networkable with this id but does not register it with the network.
    // If an event has to find the object by its id, the caller must also fill network.objectsById,
    // as SetUp does for 600.
    static void networked(world::IObject& object, unsigned short id) {
        object.mNetworkable = SmartPtr<world::INetworkable>(new StaticNetworkable());
        object.mNetworkable->mNetworkId = id;
    }
    // The cast is unchecked, so O must be the type that this template really creates: Seating for
    // the vehicle kinds, SoldierSeat for soldierKind.
    template <class O>
    SmartPtr<O> make(world::SimpleObjectTemplate& kind) {
        return SmartPtr<O>(static_cast<O*>(kind.createObject()));
    }

    // Members are destroyed in reverse order, so the pools, declared first, outlast the objects
    // and templates below. For the same reason each slot comes after the object it points to.
    ScopedObjectPools pools;
    GridObjects objects{log};
    ScopedSlot<world::IObjectManager*> objectsSlot{world::objectManager, &objects};
    // The 60 degrees are the normal view that the scout test expects back after zooming to 20.
    FakeRenderView view{60.0f};
    ScopedSlot<quor::tal2::rend::IRenderView*> viewSlot{quor::tal2::rend::renderView, &view};
    FakeGamePlayPage page{log};
    ScopedSlot<IGamePlayPage*> pageSlot{gamePlayPage, &page};
    SmartPtr<FakeCameraObject> eye{new FakeCameraObject()};
    SmartPtr<FakeCameraObject> soldierCamera{new FakeCameraObject()};
    // The kinds are declared before the objects made from them, so the objects are released first.
    // The names matter too: a weapon's projectile is matched against the name of the entered
    // vehicle's template.
    SmartPtr<VehicleKind> tankKind{new VehicleKind("Tank")};
    SmartPtr<VehicleKind> parachuteKind{new VehicleKind("Parachute")};
    SmartPtr<world::SimpleObjectTemplate> soldierKind{
        new TemplateOf<SoldierSeat, world::CID_GWSoldierTemplate>("Soldier")};
    SmartPtr<world::SimpleObjectTemplate> scoutKind{new TemplateOf<world::SimpleObject, 50000>("ScoutCamera")};
    SmartPtr<Seating> tank = make<Seating>(*tankKind);
    SmartPtr<SoldierSeat> annasSoldier = make<SoldierSeat>(*soldierKind);
    SmartPtr<SoldierSeat> bertsSoldier = make<SoldierSeat>(*soldierKind);
};

// Runs the same exit with a delay of 2.5 and of 0. The vehicle is left through the server's event,
// and the delay camera is then asked for twice, so that a second placement would show as a size of
// 2.
TEST_F(ClientVehiclesTest, LeavingPlacesTheDelayCameraBehindTheVehicleOnceAndOnlyWithADelay) {
    struct Case {
        float delay;
        std::size_t placed;
    } cases[] = {{2.5f, 1}, {0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        tankKind->mCameraDelayTime = c.delay;
        tankKind->mCameraDelayDistance = 10.0f;
        // The eye is shared by both cases; without this the placement of the first would be
        // counted again in the second, which expects none.
        eye->temporary.clear();
        // Any value other than kNothingStored will do. It makes the later check prove that leaving
        // discarded the stored place, rather than that none was ever stored.
        annasSoldier->mStoredTransformation(3, 1) = 3.0f;
        ASSERT_TRUE(client->enterVehicle(local(), tank.get(), false, false));
        ASSERT_EQ(local()->getVehicle(), tank.get());
        deliver({new ExitVehicleEvent(false, 7), new SetTempCameraEvent(600), new SetTempCameraEvent(600)});
        EXPECT_EQ(local()->getVehicle(), annasSoldier.get());
        EXPECT_EQ(local()->getLastVehicleId(), tankId());
        EXPECT_EQ(annasSoldier->mStoredTransformation(3, 1), world::kNothingStored) << "drawn at its new place at once";
        ASSERT_EQ(eye->temporary.size(), c.placed) << "placed by the first SetTempCameraEvent only";
        if (c.placed) {
            // The tank is not rotated and stands at (100, 0, 50), so its forward row is the z
            // axis: 50 less the delay distance of 10 gives z = 40, with x and y unchanged.
            EXPECT_EQ(eye->temporary[0].transformation.at(3), Vec3(100.0f, 0.0f, 40.0f))
                << "moved back along the forward row";
            EXPECT_FLOAT_EQ(eye->temporary[0].time, 2.5f);
        }
    }
    // The log is not cleared between the cases, so it holds one enter and exit pair for each; the
    // HUD is told in the same way with and without a delay.
    EXPECT_EQ(shown(), (std::vector<std::string>{"hud.enterVehicle tank 1", "hud.exitVehicle tank 1",
                           "hud.enterVehicle tank 1", "hud.exitVehicle tank 1"}));
}

TEST_F(ClientVehiclesTest, TheLocalPlayerLeavingAnArtillerySeatLeavesTheScoutViewFirst) {
    // Marks the seat as artillery. Without it toggleScoutCamera would leave the view alone, as the
    // on-foot call in the second-camera test shows.
    tank->artPos = true;
    SmartPtr<world::SimpleObject> scout = make<world::SimpleObject>(*scoutKind);
    networked(*scout, 610);
    objects.byId[70] = scout.get();
    client->enterVehicle(local(), tank.get(), false, false);
    client->toggleScoutCamera(70u);
    ASSERT_EQ(static_cast<int>(eye->mode), Game::kScoutViewMode);
    // Nothing here switches the scout view off by hand; the exit itself has to do it, and while
    // the tank is still the player's vehicle, because it is the tank's camera that must go back to
    // the inside view.
    deliver({new ExitVehicleEvent(false, 7)});
    EXPECT_EQ(eye->mode, world::CVMInside) << "switched off while the seat was still the artillery's";
    EXPECT_EQ(client->scoutView().cameraId(), kNoScout);
    EXPECT_TRUE(logged("hud.enableScope 0"));
    EXPECT_TRUE(logged("menu.disableSelecting"));
}

TEST_F(ClientVehiclesTest, EnteringTheProjectileOfTheLastVehiclesWeaponFiresThatWeaponAndNotesTheVehicle) {
    SmartPtr<FakeHandFireArmTemplate> cannonKind(new FakeHandFireArmTemplate());
    SmartPtr<FakeHandFireArmTemplate> launcherKind(new FakeHandFireArmTemplate());
    // Only the launcher's projectile names the parachute's template. The cannon comes first in the
    // weapon list and must stay silent, so firing simply the first weapon would fail the test.
    cannonKind->projectile = "Shell";
    launcherKind->projectile = "parachute";  // template names match without regard to case
    SmartPtr<FakeHandFireArm> cannon(static_cast<FakeHandFireArm*>(cannonKind->createObject()));
    SmartPtr<FakeHandFireArm> launcher(static_cast<FakeHandFireArm*>(launcherKind->createObject()));
    tank->weapons = {cannon.get(), launcher.get()};
    SmartPtr<Seating> parachute = make<Seating>(*parachuteKind);
    SmartPtr<Seating> jeep = make<Seating>(*tankKind);
    parachute->cameras.push_back(eye.get());
    jeep->cameras.push_back(eye.get());
    struct Case {
        const char* name;
        Seating* entered;
        bool lastFound;
        std::vector<std::string> fired;
        // The ids expected after entering. With a match, the tank becomes the vehicle come from
        // and the last vehicle is cleared to -1; with another vehicle both are -1; with the last
        // vehicle not found, both keep what they held before, 5 and the tank's id.
        int cameFrom, last;
    } cases[] = {
        {"the launcher's projectile", parachute.get(), true, {"6 Anna"}, tankId(), -1},
        {"another vehicle", jeep.get(), true, {}, -1, -1},
        {"the last vehicle gone", parachute.get(), false, {}, 5, tankId()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launcher->messages.clear();
        // Entering and leaving the tank makes it the last vehicle again, since the previous case
        // may have cleared that id.
        client->enterVehicle(local(), tank.get(), false, false);
        client->exitVehicle(local(), false, false);
        // A value no case produces, so an untouched id (5) can be told from one reset to -1.
        local()->setCameFromVehicleId(5);
        // The entry is not put back, so this case has to stay last in the table. Entering the tank
        // above goes by pointer and does not need it.
        if (!c.lastFound)
            objects.byId.erase(tank->mId);
        ASSERT_TRUE(client->enterVehicle(local(), c.entered, false, false));
        EXPECT_EQ(local()->getVehicle(), c.entered);
        EXPECT_EQ(launcher->messages, c.fired);
        EXPECT_TRUE(cannon->messages.empty());
        EXPECT_EQ(local()->getCameFromVehicleId(), c.cameFrom);
        EXPECT_EQ(local()->getLastVehicleId(), c.last);
        // Puts Anna back in her soldier for the next case. After the last one it also takes her
        // out of a seat held only by this test's locals, which are released before TearDown runs.
        client->exitVehicle(local(), false, false);
    }
}

TEST_F(ClientVehiclesTest, ASecondScoutCameraKeepsTheSavedViewAndSwitchingOffRestoresIt) {
    tank->artPos = true;
    SmartPtr<world::SimpleObject> first = make<world::SimpleObject>(*scoutKind);
    SmartPtr<world::SimpleObject> second = make<world::SimpleObject>(*scoutKind);
    first->setAbsolutePosition({10.0f, 0.0f, 0.0f});
    second->setAbsolutePosition({20.0f, 0.0f, 0.0f});
    networked(*first, 610);
    networked(*second, 611);
    objects.byId[70] = first.get();
    objects.byId[71] = second.get();
    client->toggleScoutCamera(70u);
    EXPECT_EQ(soldierCamera->mode, world::CVMInside) << "not in an artillery seat";
    client->enterVehicle(local(), tank.get(), false, false);
    log.clear();
    // Asking to leave when no scout view is on must do nothing, so the HUD and the menu hear
    // nothing either.
    client->toggleScoutCamera(kNoScout);
    EXPECT_TRUE(shown().empty()) << "no scout view to leave";

    // The first switch saves the view with its field of view of 60. The zoom to 20 then comes
    // before the second switch, so if that one saved again, leaving would bring back 20 and a
    // scout mode instead of 60 and the inside view.
    client->toggleScoutCamera(70u);
    view.fieldOfView = 20.0f;  // zoomed through the scope
    client->toggleScoutCamera(71u);
    EXPECT_EQ(static_cast<int>(eye->mode), Game::kScoutViewMode);
    EXPECT_EQ(eye->externTransformation.at(3), Vec3(20.0f, 0.0f, 0.0f));
    EXPECT_EQ(client->scoutView().cameraId(), 71u);
    // One request for each scout camera switched on. The call made on foot and the one with no
    // view to leave have added nothing.
    ASSERT_EQ(events().added.size(), 2u);
    const auto* asked = events().lastAdded<ReqScoutCameraEvent>();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->playerId(), 7);
    // The server is asked by network id 611, while the client's own scout view goes by the grid id
    // 71.
    EXPECT_EQ(asked->networkId(), 611);

    client->toggleScoutCamera(kNoScout);
    EXPECT_EQ(eye->mode, world::CVMInside) << "the view saved before the first scout camera";
    EXPECT_FLOAT_EQ(view.fieldOfView, 60.0f);
    EXPECT_EQ(eye->externTransformation.at(3), Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(client->scoutView().cameraId(), kNoScout);
    EXPECT_EQ(events().added.size(), 2u) << "switching off tells the server nothing";
    // Counted from the clearing after the tank was entered: the scope goes on for each camera, but
    // off only once, together with the menu's selecting.
    EXPECT_EQ(shown(), (std::vector<std::string>{"hud.enableScope 1", "hud.enableScope 1", "hud.enableScope 0",
                           "menu.disableSelecting"}));
}

TEST_F(ClientVehiclesTest, ACameraRefusingTheScoutViewKeepsItsViewAndTellsNoOne) {
    tank->artPos = true;
    SmartPtr<world::SimpleObject> scout = make<world::SimpleObject>(*scoutKind);
    objects.byId[70] = scout.get();
    client->enterVehicle(local(), tank.get(), false, false);
    log.clear();
    // Set only after the tank has been entered, so that the refusal meets the scout view's mode
    // and not the change of vehicle.
    eye->refusesModes = true;
    client->toggleScoutCamera(70u);
    EXPECT_EQ(eye->mode, world::CVMInside);
    EXPECT_EQ(client->scoutView().cameraId(), kNoScout);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(events().added.empty());
}

// The table holds an unknown player, vehicle id 0, and an id that is not registered. Only the last
// two log, and all three answer true, so the return value does not tell whether the player was
// seated.
TEST_F(ClientVehiclesTest, SetVehicleAlwaysAnswersTrueAndLogsOnlyAVehicleItCannotFind) {
    struct Case {
        unsigned char player;
        unsigned short vehicle;
        bool asDefault;
        std::vector<std::string> errors;
    } cases[] = {
        {3, 600, false, {}},
        {7, 0, false, {"Should not be called"}},
        {7, 700, true, {"player 7Failed to find vehicle700 default 1"}},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the exact comparison sees that call's errors alone.
        DebugCapture records;
        EXPECT_TRUE(client->setVehicle(c.player, c.vehicle, c.asDefault));
        EXPECT_EQ(records.errors(), c.errors);
    }
    // None of the three calls may have moved Anna out of her soldier.
    EXPECT_EQ(local()->getVehicle(), annasSoldier.get());

    SmartPtr<SoldierSeat> fresh = make<SoldierSeat>(*soldierKind);
    fresh->cameras.push_back(soldierCamera.get());
    networked(*fresh, 620);
    // The event carries only the number 620, so the soldier must be registered here to be found;
    // networked alone would not be enough.
    network.objectsById[620] = fresh.get();
    DebugCapture records;
    deliver({new SetDefaultVehicleEvent(7, 620)});
    EXPECT_TRUE(records.errors().empty());
    EXPECT_EQ(local()->getVehicle(), fresh.get());
    EXPECT_EQ(local()->getDefaultVehicle(), fresh.get());
    EXPECT_EQ(fresh->calls, (std::vector<std::string>{"firstPerson"})) << "a soldier taken as default";
}

TEST_F(ClientVehiclesTest, ARemotePlayersSoldierOutOfTheServersScopeStaysOutOfTheWorld) {
    GWPlayer* bert = client->findPlayer(9);
    networked(*bertsSoldier, 630);
    for (const bool inScope : {true, false}) {
        SCOPED_TRACE(inScope);
        // Both cases start from the same state of the disabled flag, so what is read at the end
        // comes from this pass's entering and leaving.
        bertsSoldier->updateFlags(0, world::OFIsDisabled);
        bertsSoldier->mNetworkable->mGhostActive = inScope;
        ASSERT_TRUE(client->enterVehicle(bert, tank.get(), false, false));
        ASSERT_TRUE(client->exitVehicle(bert, false, false));
        EXPECT_EQ(bert->getVehicle(), bertsSoldier.get());
        // In scope, Bert's soldier must come back enabled; out of scope he is seated in it all the
        // same, but it stays disabled.
        EXPECT_EQ((bertsSoldier->getFlags() & world::OFIsDisabled) != 0, !inScope);
    }
}

}  // namespace
}  // namespace tarvos::test::client_vehicles
