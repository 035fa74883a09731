// The weapon choices over one table of armaments: range before strength, ties by list order, the current
// weapon's triple value, the healing and indirect flags, the kind masks and the thrown weapon's minimum range.
#include "game/ai/generator/WeaponChoice.h"
#include "tests/fakes/FakeAIWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvos::test::weapon_choice {
namespace {

using quor::gw::ai::IWeapon;
using quor::gw::ai::WeaponTemplateImpl;

// Checks three weapon choice functions against tables of small armaments. The defaults describe a
// usable direct weapon, so a case only states the fields it is about. Armament turns each entry
// into a weapon at the same index, and the expected numbers are indexes into that list, with -1
// for no choice. The first test covers the choice by distance, the second the choice without
// distance and the one for thrown weapons.
struct Gun {
    int strength = 10;
    float minRange = 0.0f, maxRange = 100.0f;
    int ammo = 5;
    bool indirect = false, healing = false, thrown = false;
    bool present = true;
};

// Reports a fixed ammunition count, so a case can set an empty weapon (0) or an unlimited one (-1)
// directly.
struct AmmoWeapon : FakeBallisticWeapon {
    AmmoWeapon(WeaponTemplateImpl* kind, int ammo) : FakeBallisticWeapon(kind), ammo(ammo) {}
    int getAmmo() override { return ammo; }
    int ammo;
};

// The weapons of the guns (null where a gun is absent), kept alive with their templates.
class Armament {
public:
    explicit Armament(const std::vector<Gun>& guns) {
        for (const Gun& gun : guns) {
            if (!gun.present) {
                // An absent gun still takes its place as null; leaving it out would shift the
                // indexes the cases expect.
                list.push_back(nullptr);
                continue;
            }
            quor::tal2::SmartPtr<WeaponTemplateImpl> kind(new WeaponTemplateImpl(6));
            // Strength is set for type 2 alone, the same number as kType. Change the two together,
            // or the weapons have no set strength against the type being asked about.
            kind->setStrength(2, gun.strength);
            kind->setMinRange(gun.minRange);
            kind->setMaxRange(gun.maxRange);
            kind->setIndirect(gun.indirect);
            kind->setHealing(gun.healing);
            kind->setIsThrown(gun.thrown);
            quor::tal2::SmartPtr<AmmoWeapon> weapon(new AmmoWeapon(kind.get(), gun.ammo));
            // The list holds plain pointers, and the smart pointers stored below keep their
            // targets alive after this loop's locals go. The list may therefore be used only while
            // the Armament exists.
            list.push_back(weapon.get());
            mKinds.push_back(kind);
            mWeapons.push_back(weapon);
        }
    }
    std::vector<IWeapon*> list;

private:
    // Members are destroyed in reverse order, so the weapons are released before the templates
    // they were built from.
    std::vector<quor::tal2::SmartPtr<WeaponTemplateImpl>> mKinds;
    std::vector<quor::tal2::SmartPtr<AmmoWeapon>> mWeapons;
};

constexpr int kType = 2;

TEST(WeaponChoice, ChoseWeaponOverATableOfArmaments) {
    Gun healer;
    healer.healing = true;
    Gun far{50, 100.0f, 200.0f};
    Gun weak{1, 0.0f, 100.0f};
    Gun empty;
    empty.ammo = 0;
    Gun unlimited;
    unlimited.ammo = -1;
    Gun useless{0};
    Gun lobber;
    lobber.indirect = true;
    struct Case {
        const char* what;
        std::vector<Gun> guns;
        int current;
        float distance;
        bool directOnly, healing;
        int expected;
    };
    // Both range limits are exclusive: at distance 50 a weapon for 0 to 50 or 50 to 90 is out of
    // range. Any usable weapon in range beats all those out of range, and among the latter the
    // earliest of the strongest wins. In range, an equal later weapon replaces an earlier one, so
    // a current 5 counted as 15 holds against 12 but loses to 15. The tripling protects a current
    // weapon only from later ones: after a 12, the 5 stays a 5.
    const Case cases[] = {
        {"empty list", {}, -1, 50.0f, false, false, -1},
        {"only absent entries", {Gun{.present = false}, Gun{.present = false}}, -1, 50.0f, false, false, -1},
        {"all out of range: the strongest", {Gun{5, 0, 10}, Gun{9, 0, 10}, Gun{3, 0, 10}}, -1, 50.0f, false, false, 1},
        {"all out of range, a tie: the earliest", {Gun{9, 0, 10}, Gun{9, 0, 10}}, -1, 50.0f, false, false, 0},
        {"in range strength 1 beats out of range 100", {Gun{100, 0, 10}, weak}, -1, 50.0f, false, false, 1},
        {"in range first, stronger out of range later", {weak, Gun{100, 0, 10}}, -1, 50.0f, false, false, 0},
        {"the maximum range itself is out of range", {Gun{5, 0, 50}, Gun{3, 0, 60}}, -1, 50.0f, false, false, 1},
        {"the minimum range itself is out of range", {Gun{5, 50, 90}, Gun{3, 0, 60}}, -1, 50.0f, false, false, 1},
        {"equal in-range strengths: the later", {Gun{7}, Gun{7}}, -1, 50.0f, false, false, 1},
        {"current 5 against 12 keeps the current", {Gun{5}, Gun{12}}, 0, 50.0f, false, false, 0},
        {"current 5 against 15 switches", {Gun{5}, Gun{15}}, 0, 50.0f, false, false, 1},
        {"a current weapon after a stronger one counts plainly", {Gun{12}, Gun{5}}, 1, 50.0f, false, false, 0},
        {"no ammunition is never chosen", {empty}, -1, 50.0f, false, false, -1},
        {"unlimited ammunition is usable", {unlimited}, -1, 50.0f, false, false, 0},
        {"no strength against the type", {useless}, -1, 50.0f, false, false, -1},
        {"healing tools only when healing", {healer, Gun{3}}, -1, 50.0f, false, false, 1},
        {"only healing tools when healing", {Gun{30}, healer}, -1, 50.0f, false, true, 1},
        {"direct only skips indirect weapons", {lobber}, -1, 50.0f, true, false, -1},
        {"indirect weapons otherwise", {lobber}, -1, 50.0f, false, false, 0},
        {"out-of-range far gun loses to nothing better", {far}, -1, 50.0f, false, false, 0},
    };
    for (const Case& c : cases) {
        Armament armament(c.guns);
        EXPECT_EQ(quor::gw::ai::choseWeapon(armament.list, c.current, c.distance, kType, c.directOnly, c.healing),
            c.expected)
            << c.what;
    }
}

TEST(WeaponChoice, DistanceIndependentAndThrownChoicesOverATable) {
    Gun healer;
    healer.healing = true;
    // At 40 the healer is far stronger than the 3 it is listed with, so choosing the 3 proves that
    // the mask excluded it.
    healer.strength = 40;
    Gun lobber{20};
    lobber.indirect = true;
    Gun grenade{8, 10.0f, 30.0f};
    grenade.thrown = true;
    // The dud and the soft copy each differ from the grenade in one field, so each is refused for
    // that field alone.
    Gun dud = grenade;
    dud.ammo = 0;
    Gun soft = grenade;
    soft.strength = 0;
    struct Case {
        const char* what;
        std::vector<Gun> guns;
        int current;
        // The mask applies only to the choice without distance, and the distance only to the
        // thrown one; each case still states a result for both.
        unsigned int mask;
        float distance;
        int independent, thrown;
    };
    // Mask bit 1 admits direct weapons, 2 indirect ones and 4 healing ones, so 7 admits all three.
    // Ties go to the earlier weapon here, unlike the choice by distance. A current 5 counts as 15
    // and holds against 14. For thrown weapons the minimum range is inclusive, 10 passing and 9
    // failing, and the maximum is ignored.
    const Case cases[] = {
        {"empty list", {}, -1, 7u, 50.0f, -1, -1},
        {"absent entries", {Gun{.present = false}}, -1, 7u, 50.0f, -1, -1},
        {"mask 0 admits nothing", {Gun{5}, lobber}, -1, 0u, 50.0f, -1, -1},
        {"mask 2: indirect only", {Gun{50}, lobber}, -1, 2u, 50.0f, 1, -1},
        {"mask 1: direct only", {Gun{5}, lobber}, -1, 1u, 50.0f, 0, -1},
        {"equal strengths: the earlier", {Gun{7}, Gun{7}}, -1, 7u, 50.0f, 0, -1},
        {"the current counts three times", {Gun{5}, Gun{14}}, 0, 7u, 50.0f, 0, -1},
        {"healing skipped without bit 4", {healer, Gun{3}}, -1, 3u, 50.0f, 1, -1},
        {"ranges play no part", {Gun{5, 0, 1}, Gun{3}}, -1, 7u, 50.0f, 0, -1},
        {"a thrown weapon at exactly its minimum range", {Gun{9}, grenade}, -1, 7u, 10.0f, 0, 1},
        {"inside its minimum range", {grenade}, -1, 7u, 9.0f, 0, -1},
        {"beyond its maximum range still qualifies", {grenade}, -1, 7u, 500.0f, 0, 0},
        {"without ammunition or strength", {dud, soft, grenade}, -1, 7u, 20.0f, 2, 2},
    };
    for (const Case& c : cases) {
        Armament armament(c.guns);
        // The argument order differs between the two functions: this one takes the current index
        // and type before the list, the other starts with the list.
        EXPECT_EQ(quor::gw::ai::choseWeaponDistanceIndependent(c.current, kType, armament.list, c.mask), c.independent)
            << c.what;
        EXPECT_EQ(quor::gw::ai::soldier_choseThrownWeapon(armament.list, c.current, c.distance, kType), c.thrown)
            << c.what;
    }
}

}  // namespace
}  // namespace tarvos::test::weapon_choice
