// Registering with the network manager: ids, object trees and their units, grouping, the static and
// scopable maps, removal.
#include "tests/world/replication/NetworkManagerTest.h"

namespace tarvos::test {
namespace {

// A player whose networkable part answers as the game's player does.
class NetworkedPlayer : public FakePlayer {
public:
    NetworkedPlayer(int id) : FakePlayer("p", "Player", id) {}
    // Only the networkable interface is answered here; other ids go on to FakePlayer. The caller
    // gets a plain pointer, and the member below keeps the networkable alive as long as the
    // player.
    IBase* queryInterface(unsigned int iid) override {
        return iid == IID_INetworkable ? networkable.get() : FakePlayer::queryInterface(iid);
    }
    SmartPtr<StaticNetworkable> networkable{new StaticNetworkable()};
};

// One step of a case. For an object, argument 0 means no wish, so the manager picks the id; an
// expected 0 means the registration is refused. Clear uses neither number, and Regress uses only
// the expected one.
struct IdStep {
    enum Kind { Object, Player, Clear, Regress } kind;
    int argument;  // the wanted id, the player id
    int expected;  // the id given, or what regressing answered
};
struct IdCase {
    const char* name;
    std::vector<IdStep> steps;
    // The exact errors of the whole case in order; a single refused step may log two.
    std::vector<std::string> errors;
};

TEST_F(NetworkManagerTest, IdsComeInCreationOrderAndAsWanted) {
    // A new manager gives 513 first, and clear brings it back there. A player's id is twice the
    // player id plus one: 7 gives 15 and 255 gives 511, so players stay below the objects' range.
    // A wanted id moves the counter: 600 is followed by 601, and the refused second 600 uses up
    // nothing, so 602 comes next. Regressing sets the counter back to the highest id in use, 700
    // in the example, or to just below 512 when there is none.
    const IdCase cases[] = {
        {"three objects, then again after clear",
            {{IdStep::Object, 0, 513}, {IdStep::Object, 0, 514}, {IdStep::Object, 0, 515}, {IdStep::Clear, 0, 0},
                {IdStep::Object, 0, 513}},
            {}},
        {"players", {{IdStep::Player, 7, 15}, {IdStep::Player, 0, 1}, {IdStep::Player, 255, 511}}, {}},
        {"a player without an id", {{IdStep::Player, -1, 0}}, {"Failed to assign networkID"}},
        {"wanted, then the next",
            {{IdStep::Object, 600, 600}, {IdStep::Object, 0, 601}, {IdStep::Object, 600, 0}, {IdStep::Object, 0, 602}},
            {"Duplicate descriptor detected error 600", "Failed to assign networkID"}},
        {"regressing with none in use", {{IdStep::Regress, 0, -1}, {IdStep::Object, 0, 512}}, {}},
        {"regressing after 700",
            {{IdStep::Object, 0, 513}, {IdStep::Object, 700, 700}, {IdStep::Regress, 0, 700}, {IdStep::Object, 0, 701}},
            {}},
        {"past 65535 the ids go on at 512, skipping those in use",
            {{IdStep::Regress, 0, -1}, {IdStep::Object, 0, 512}, {IdStep::Object, 65535, 65535},
                {IdStep::Object, 0, 513}},
            {}},
    };
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own manager, because the id counter and the descriptors would
        // otherwise carry over from the case before.
        manager.reset(new NetworkManager());
        capture.clear();
        std::size_t registered = 0;
        for (const IdStep& step : c.steps) {
            switch (step.kind) {
            case IdStep::Object: {
                SimpleObject* object = crate();
                EXPECT_EQ(manager->addObject(object, static_cast<unsigned short>(step.argument)), step.expected);
                // The networkable carries the id itself, and it must read 0 after a refusal.
                EXPECT_EQ(counting(object)->mNetworkId, step.expected);
                if (step.expected != 0) {
                    ++registered;
                    EXPECT_EQ(manager->getObject(static_cast<unsigned short>(step.expected)), object);
                }
                break;
            }
            case IdStep::Player: {
                NetworkedPlayer player(step.argument);
                EXPECT_EQ(manager->addPlayerNetworkable(&player), step.expected);
                registered += step.expected != 0;
                break;
            }
            case IdStep::Clear:
                manager->clear();
                registered = 0;
                break;
            case IdStep::Regress:
                EXPECT_EQ(manager->regressNetworkableIds(), step.expected);
                break;
            }
        }
        // Refused steps were not counted, so a descriptor left behind by a failed registration
        // would make the sizes differ.
        EXPECT_EQ(manager->getDescriptorMap().size(), registered);
        EXPECT_EQ(capture.errors(), c.errors);
    }
}

TEST_F(NetworkManagerTest, WithEveryIdInUseNothingMoreIsRegistered) {
    // One networkable is registered under every id, which spares the test some 65000 objects. The
    // manager does not refuse a networkable that already has an id.
    SmartPtr<StaticNetworkable> networkable(new StaticNetworkable());
    int given = 0;
    // The bound only ends the loop if the manager never refuses; it lies above the number of
    // 16-bit ids.
    while (given < 70000 && manager->addNetworkable(networkable) != 0)
        ++given;
    // That is 65024 ids. The first one given is 513, so 512 is reached only after the search wraps
    // past 65535.
    EXPECT_EQ(given, 65535 - 512 + 1);
    EXPECT_EQ(manager->getDescriptorMap().size(), static_cast<std::size_t>(given));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Failed to assign networkID"});
    EXPECT_EQ(manager->addObject(crate()), 0);
    // Only 4000 is free now, so the next registration succeeds only if the search goes through the
    // whole range to find it.
    manager->removeObject(4000);
    EXPECT_EQ(manager->addObject(crate()), 4000) << "a freed id is taken again";
}

// The server's scoping keeps flat copies of the maps while the version stands.
TEST_F(NetworkManagerTest, TheDescriptorsVersionMovesWithEveryRegistrationRemovalAndClear) {
    // The label says what happened just before the version was read, and names the step in a
    // failure.
    std::vector<std::pair<const char*, unsigned int>> versions{{"start", manager->getDescriptorsVersion()}};
    const unsigned short scopable = manager->addObject(crate());
    ASSERT_NE(scopable, 0);
    versions.emplace_back("scopable added", manager->getDescriptorsVersion());
    SmartPtr<StaticNetworkable> networkable(new StaticNetworkable());
    ASSERT_NE(manager->addNetworkable(networkable), 0);
    versions.emplace_back("static added", manager->getDescriptorsVersion());
    manager->removeObject(scopable);
    versions.emplace_back("removed", manager->getDescriptorsVersion());
    // The static networkable is still registered, so clear has something to remove.
    manager->clear();
    versions.emplace_back("cleared", manager->getDescriptorsVersion());
    for (std::size_t i = 0; i < versions.size(); ++i) {
        EXPECT_NE(versions[i].second, 0u) << versions[i].first << ": 0 says the manager keeps no version";
        // Only neighbours are compared, and only for being different: the version need not grow.
        if (i > 0)
            EXPECT_NE(versions[i].second, versions[i - 1].second) << versions[i].first;
    }
}

TEST_F(NetworkManagerTest, AVehicleHasADescriptorPerPositionInDepthFirstOrder) {
    // The hull is a plain object and no position, so it gets no descriptor of its own and joins
    // the unit of the jeep.
    replicated(CID_SimpleObjectTemplate, "hull");
    for (auto [name, id] : {std::pair{"seat1", 1}, {"seat2", 2}})
        position(name, id, {})->setNetworkableInfo("crateInfo");
    // The hull stands between the seats on purpose: it must neither take an id from the sequence
    // nor end up in the unit of seat1, which comes before it.
    PlayerControlObjectTemplate* jeepTemplate = position("jeep", 0, {"seat1", "hull", "seat2"});
    jeepTemplate->setNetworkableInfo("crateInfo");
    PlayerControlObject* jeep = build(jeepTemplate);

    // The wanted id goes to the root, and the positions follow with 901 and 902.
    ASSERT_EQ(manager->addObject(jeep, 900), 900);
    const std::pair<unsigned short, std::vector<std::vector<std::string>>> expected[] = {
        {900, {{"jeep"}, {"hull"}}}, {901, {{"seat1"}}}, {902, {{"seat2"}}}};
    ASSERT_EQ(manager->getDescriptorMap().size(), 3u);
    for (const auto& [id, groups] : expected) {
        const NetworkableDescriptor* descriptor = manager->getDescriptor(id);
        ASSERT_NE(descriptor, nullptr) << id;
        EXPECT_EQ(groupsOf(descriptor), groups) << id;
        // The position ids 0, 1 and 2 were given in the same order as the network ids, so the
        // difference from 900 is the position's id.
        EXPECT_EQ(descriptor->mPcoId, id - 900);
        EXPECT_EQ(descriptor->mRoot, id == 900);
        // Each group adds 3 bits here: 6 for the jeep's unit with its two groups, 3 for each seat.
        EXPECT_EQ(descriptor->mMinimumBitSize, 3 * static_cast<int>(groups.size()));
        EXPECT_EQ(manager->getScopableDescriptors().at(id), descriptor);
    }
    EXPECT_EQ(manager->getObject(900), jeep);
    EXPECT_EQ(manager->getObject(901), child(jeep, "seat1"));
    EXPECT_EQ(ghosts(), (CallLog{"game.addScopableGhost 900", "game.addScopableGhost 901", "game.addScopableGhost 902"}));
    EXPECT_TRUE(capture.errors().empty());

    // Removing a position removes its unit; removing the root every unit left.
    log.clear();
    manager->removeObject(901);
    EXPECT_EQ(manager->getDescriptor(901), nullptr);
    manager->removeObject(900);
    manager->removeObject(900);  // gone: nothing happens
    // Removing 900 also takes 902 but does not announce 901 again, and the second removal of 900
    // adds no line.
    EXPECT_EQ(ghosts(), (CallLog{"game.removeGhost 901", "game.removeGhost 900", "game.removeGhost 902"}));
    EXPECT_TRUE(manager->getDescriptorMap().empty());
    EXPECT_TRUE(manager->getScopableDescriptors().empty());
    EXPECT_TRUE(manager->getObjectMap().empty());
    // The precache map outlives the removal, and holds the template of the root only, not those of
    // the seats or the hull.
    EXPECT_EQ(manager->getPreCacheMap(), std::set<unsigned int>{jeepTemplate->getId()});
}

// A tank as a level's scripts describe it: turrets of two templates that turn alike and one that turns faster,
// two boxes of one template, two radios of a unique info, a shell (a projectile) and a flare that registers
// on its own.
const char* const kTankTemplates = R"(ObjectTemplate.create RotationalBundle turretA
ObjectTemplate.setNetworkableInfo turretInfo
ObjectTemplate.create RotationalBundle turretB
ObjectTemplate.setNetworkableInfo turretInfo
ObjectTemplate.create RotationalBundle turretC
ObjectTemplate.setNetworkableInfo turretInfo
ObjectTemplate.setMaxSpeed 2/1/1
ObjectTemplate.create SimpleObject box
ObjectTemplate.setNetworkableInfo crateInfo
ObjectTemplate.create SimpleObject radio
ObjectTemplate.setNetworkableInfo radioInfo
ObjectTemplate.create SimpleObject flare
ObjectTemplate.setNetworkableInfo flareInfo
ObjectTemplate.create Projectile shell
ObjectTemplate.setNetworkableInfo crateInfo
ObjectTemplate.create PlayerControlObject tank
ObjectTemplate.setNetworkableInfo crateInfo
ObjectTemplate.addTemplate turretA
ObjectTemplate.addTemplate box
ObjectTemplate.addTemplate turretB
ObjectTemplate.addTemplate radio
ObjectTemplate.addTemplate shell
ObjectTemplate.addTemplate turretC
ObjectTemplate.addTemplate box
ObjectTemplate.addTemplate flare
ObjectTemplate.addTemplate radio
)";

TEST_F(NetworkManagerTest, NetworkablesWithEqualPropertiesShareAGroup) {
    // The infos must be known by name before the vehicles are built. The unique radioInfo keeps
    // two radios apart although they share a template, and the forced id of flareInfo keeps the
    // flare out of the tank's unit.
    info("turretInfo");
    info("radioInfo", 1.0f, true);
    info("flareInfo", 1.0f, false, true);
    ASSERT_EQ(runScript("vehicles/tank.con", kTankTemplates), "");
    // A second vehicle of the same members.
    std::string tank2 = kTankTemplates;
    // Cutting at the tank's own create line leaves the member templates out, so the second script
    // does not create them again. The first "tank" in the rest is the template's name, which
    // becomes tank2.
    tank2 = tank2.substr(tank2.find("ObjectTemplate.create PlayerControlObject"));
    tank2.replace(tank2.find("tank"), 4, "tank2");
    ASSERT_EQ(runScript("vehicles/tank2.con", tank2), "");
    // A group stands where its first member was met: turretB joins turretA ahead of the first box,
    // and the second box joins the first. turretC is apart because of its max speed.
    const std::vector<std::vector<std::string>> shared{
        {"tank"}, {"turretA", "turretB"}, {"box", "box"}, {"radio"}, {"turretC"}, {"radio"}};

    PlayerControlObject* first = build(templates().getTemplate("tank"));
    // The shell really is part of the tank, so its absence from the groups below comes from the
    // registration and not from the build.
    ASSERT_NE(member(first, "shell"), nullptr);
    ASSERT_EQ(manager->addObject(first), 513);
    EXPECT_EQ(groupsOf(manager->getDescriptor(513)), shared)
        << "the projectile and the object with a forced id are left out";

    // The grouping is the template's: a second tank groups as the first, though the turrets differ now.
    static_cast<RotationalBundleTemplate*>(templates().getTemplate("turretB"))->mAcceleration = Vec3(1, 1, 1);
    // turretB's acceleration now differs from turretA's, so comparing afresh would split them.
    // Equal groups show that the result found for the first tank is used again.
    PlayerControlObject* second = build(templates().getTemplate("tank"));
    ASSERT_EQ(manager->addObject(second), 514);
    const NetworkableDescriptor* secondDescriptor = manager->getDescriptor(514);
    EXPECT_EQ(groupsOf(secondDescriptor), shared);
    EXPECT_EQ(secondDescriptor->getRootNetworkable(), second->mNetworkable.get());
    // Only the layout is shared: the entries must point to the second tank's own networkables, not
    // to those of the first.
    EXPECT_EQ(secondDescriptor->mGroups[1].mNetworkables[1], member(second, "turretB")->mNetworkable.get());
    PlayerControlObject* other = build(templates().getTemplate("tank2"));
    ASSERT_EQ(manager->addObject(other), 515);
    // tank2 is a new template and is compared for the first time after the change, so turretB gets
    // a group of its own: seven instead of six.
    EXPECT_EQ(groupsOf(manager->getDescriptor(515)).size(), shared.size() + 1);

    // The object with a forced id registers on its own.
    IObject* flare = member(first, "flare");
    ASSERT_NE(flare, nullptr);
    EXPECT_EQ(manager->addNetworkable(flare->mNetworkable), 516);
    // A networkable registered on its own belongs to no position, which -1 stands for.
    EXPECT_EQ(manager->getDescriptor(516)->mPcoId, -1);
    EXPECT_TRUE(capture.errors().empty());

    // Removing the tank removes the flare's descriptor with it: none may outlive its object.
    manager->removeObject(513);
    EXPECT_EQ(manager->getDescriptor(513), nullptr);
    EXPECT_EQ(manager->getDescriptor(516), nullptr);
    EXPECT_EQ(manager->getObject(516), nullptr);
    EXPECT_NE(manager->getDescriptor(514), nullptr) << "another tank keeps its own";
}

TEST_F(NetworkManagerTest, AUnitOfMoreThanTwelveGroupsIsRefused) {
    info("radioInfo", 1.0f, true);
    replicated(CID_SimpleObjectTemplate, "radio", "radioInfo");
    // The radios' info is unique, so each makes a group, and the vehicle itself makes one more: 11
    // radios give 12 groups, just allowed, and 12 give 13.
    for (auto [name, radios] : {std::pair{"full", 11}, {"big", 12}}) {
        auto* t = position(name, 0, {});
        t->setNetworkableInfo("crateInfo");
        for (int i = 0; i < radios; ++i)
            t->addTemplate("radio");
    }
    ASSERT_EQ(manager->addObject(build(templates().getTemplate("full"))), 513);
    EXPECT_EQ(manager->getDescriptor(513)->mGroups.size(), 12u);
    EXPECT_EQ(manager->addObject(build(templates().getTemplate("big"))), 0);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Too many networkable groups (13, at most 12) in big"});
    // The refused vehicle leaves nothing behind; the one descriptor is that of the full vehicle.
    EXPECT_EQ(manager->getDescriptorMap().size(), 1u);
}

TEST_F(NetworkManagerTest, TheBasePriorityChoosesStaticOrScopable) {
    info("staticInfo", -1.0f);
    info("quietInfo", 0.0f);
    SmartPtr<StaticNetworkable> alone(new StaticNetworkable());
    // The elements of a braced list are evaluated from left to right, so the ids are 513 to 516 in
    // the order written.
    const unsigned short ids[] = {manager->addObject(crate("staticInfo")), manager->addObject(crate("quietInfo")),
        manager->addObject(crate()), manager->addNetworkable(alone)};
    EXPECT_EQ(ids[3], 516);
    EXPECT_TRUE(manager->getDescriptor(516)->mRoot);
    EXPECT_EQ(manager->getStaticDescriptors().size(), 2u);
    EXPECT_EQ(manager->getStaticDescriptors().count(ids[0]), 1u);
    EXPECT_EQ(manager->getScopableDescriptors().size(), 2u);
    EXPECT_EQ(manager->getScopableDescriptors().count(ids[1]), 1u) << "scoped, never announced";
    // 514 is missing: priority 0 files the crate as scopable without telling the host. A negative
    // priority makes 513 static, and 516 is static through its networkable's own kind.
    EXPECT_EQ(ghosts(), (CallLog{"game.addStaticGhost 513", "game.addScopableGhost 515", "game.addStaticGhost 516"}));

    // Without the game's host nobody is told.
    ScopedSlot<io::INetworkHost*> noHost(io::networkHost, nullptr);
    log.clear();
    manager->removeObject(516);
    // The id just freed is not reused at once: the counter goes on to 517.
    EXPECT_EQ(manager->addObject(crate()), 517);
    EXPECT_TRUE(ghosts().empty());
}

TEST_F(NetworkManagerTest, FilingNeverReplacesADescriptor) {
    SmartPtr<StaticNetworkable> a(new StaticNetworkable()), b(new StaticNetworkable());
    // The first descriptor is made with new and left to the manager once accepted. The other two
    // are locals, so a refusal must leave them to the caller; a manager that deleted them would
    // break the test.
    auto* first = new NetworkableDescriptor();
    first->mGroups.push_back({{a.get()}});
    NetworkableDescriptor second;
    second.mGroups.push_back({{b.get()}});
    EXPECT_TRUE(manager->addDescriptor(first, 700));
    EXPECT_FALSE(manager->addDescriptor(&second, 700));
    EXPECT_FALSE(manager->addDescriptor(&second, 0));
    NetworkableDescriptor empty;
    EXPECT_FALSE(manager->addDescriptor(&empty, 701)) << "no networkable to carry the id";
    EXPECT_EQ(manager->getDescriptor(700), first);
    // The id is written into a networkable only after the descriptor is accepted.
    EXPECT_EQ(b->mNetworkId, 0);
    EXPECT_EQ(manager->getDescriptorMap().size(), 1u);
    // Three refusals give only two errors, so one of them is silent. The duplicate message is
    // worded differently from the one for a wanted id that is in use.
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"Duplicate descriptor 700 detected error",
                                    "Failed to assign networkID"}));
}

}  // namespace
}  // namespace tarvos::test
