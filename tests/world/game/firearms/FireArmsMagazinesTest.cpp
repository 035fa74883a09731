// Magazines: shots and reloads, endless and unloaded weapons, refills from supplies, and the reload that
// waits for an empty clip.
#include "tests/world/game/firearms/FireArmsTest.h"

namespace tarvos::test {
namespace {

// Adds a reload that runs to its end. It has two ways in because they differ: the message is
// refused while the current magazine is full, the direct call is not.
class FireArmsMagazinesTest : public FireArmsTest {
protected:
    // A reload to its end, asked for by the message or started directly.
    void reload(FireArms* w, bool byMessage = true) {
        if (byMessage)
            w->handleMessage(kFireArmsReload, nullptr);
        else
            w->Reload();
        // One second of ticks outlasts the reload, so the magazines can be checked straight after
        // the helper returns.
        run(w, 1.0f);
    }
};

// The front magazine is thrown away with its 20 rounds; they are neither merged into the next one
// nor kept. The total falls from 80 to 60.
TEST_F(FireArmsMagazinesTest, AReloadDropsTheCurrentMagazineWhateverItHeld) {
    FireArms* w = weapon();
    for (int i = 0; i < 10; ++i) {
        pull(w);
        run(w, 0.1f);
    }
    EXPECT_EQ(w->mMags, (std::vector<int>{20, 30, 30}));
    reload(w);
    EXPECT_EQ(w->mMags, (std::vector<int>{30, 30}));
    // The trigger does not reload a full magazine.
    reload(w);
    EXPECT_EQ(w->mMags, (std::vector<int>{30, 30}));
    // The direct call skips the check for a full magazine and so costs 30 good rounds.
    reload(w, false);
    EXPECT_EQ(w->mMags, std::vector<int>{30});
    // The last magazine is never dropped: with no spare to follow it, the list stays as it is.
    reload(w, false);
    EXPECT_EQ(w->mMags, std::vector<int>{30});
}

// An endless weapon holds one magazine, which a reload fills to magSize again, here from 7 to 8,
// and its total reads -1. A weapon that starts unloaded has an empty magazine in front of its
// three full ones; it cannot fire until a reload drops that one.
TEST_F(FireArmsMagazinesTest, EndlessAndUnloadedWeaponsReload) {
    gun->fireArmsSettings().numOfMag = -1;
    gun->fireArmsSettings().magSize = 8;
    FireArms* endless = weapon();
    pull(endless);
    run(endless, 0.1f);
    EXPECT_EQ(endless->mMags, std::vector<int>{7});
    reload(endless);
    EXPECT_EQ(endless->mMags, std::vector<int>{8});
    EXPECT_EQ(endless->getTotalAmmo(), -1);

    gun->fireArmsSettings().numOfMag = 3;
    gun->fireArmsSettings().magSize = 30;
    gun->fireArmsSettings().startUnloaded = true;
    FireArms* unloaded = weapon();
    pull(unloaded);
    EXPECT_TRUE(bots.fired.size() == 1u);  // only the endless weapon's shot
    reload(unloaded);
    EXPECT_EQ(unloaded->mMags, (std::vector<int>{30, 30, 30}));
}

// The list may hold three magazines and has two, so 45 rounds fill one new magazine and 15 come
// back. The opened magazine with 5 rounds is not topped up.
TEST_F(FireArmsMagazinesTest, RefillsAppendWholeMagazinesAndReturnTheRest) {
    FireArms* w = weapon();
    w->mMags = {5, 30};
    EXPECT_EQ(w->reloadAmmo(45), 15);
    EXPECT_EQ(w->mMags, (std::vector<int>{5, 30, 30}));

    w->mMags = {5, 30};
    // Less than a magazine is taken whole but kept aside in mPartialAmmo, so nothing comes back
    // and the list does not change.
    EXPECT_EQ(w->reloadAmmo(20), 0);
    EXPECT_EQ(w->mPartialAmmo, 20);
    EXPECT_EQ(w->mMags, (std::vector<int>{5, 30}));
    // The 20 kept rounds count first: 20 + 20 = 40 makes one magazine and returns 10. With the
    // list full, the next refill comes back untouched and nothing is kept aside.
    EXPECT_EQ(w->reloadAmmo(20), 10);
    EXPECT_EQ(w->mMags, (std::vector<int>{5, 30, 30}));
    EXPECT_EQ(w->mPartialAmmo, 0);
    EXPECT_EQ(w->reloadAmmo(20), 20);
    EXPECT_EQ(w->mMags, (std::vector<int>{5, 30, 30}));

    struct Case {
        int numOfMag, magSize;
    };
    // An endless weapon, or one without a positive magazine size, has nothing to fill and hands
    // back the full amount.
    for (const Case& c : {Case{-1, 30}, Case{3, 0}, Case{3, -1}}) {
        gun->fireArmsSettings().numOfMag = c.numOfMag;
        gun->fireArmsSettings().magSize = c.magSize;
        EXPECT_EQ(weapon()->reloadAmmo(7), 7) << c.numOfMag << " " << c.magSize;
    }
    // With a single magazine there is no slot to append to, so this one is topped up instead: 25 +
    // 5 = 30, and 15 of the 20 come back.
    gun->fireArmsSettings().numOfMag = 1;
    gun->fireArmsSettings().magSize = 30;
    FireArms* single = weapon();
    single->mMags = {25};
    EXPECT_EQ(single->reloadAmmo(20), 15);
    EXPECT_EQ(single->mMags, std::vector<int>{30});
}

TEST_F(FireArmsMagazinesTest, ALinkedWeaponCountsItsPartnersRounds) {
    // The partner is built before weaponLink is set and so owns three real magazines; the weapons
    // built afterwards hold only the -1 of a linked weapon.
    FireArms* partner = weapon();
    gun->fireArmsSettings().weaponLink = 0;
    FireArms* linked = weapon();
    linked->mLinkedWeapon = partner;
    EXPECT_EQ(linked->getTotalAmmo(), 90);
    partner->mMags.pop_back();
    EXPECT_EQ(linked->getTotalAmmo(), 60);

    // Two weapons linked to each other end at the asking weapon's own list.
    FireArms* other = weapon();
    other->mLinkedWeapon = linked;
    // The count follows the links from weapon to weapon. It must stop when it returns to the one
    // that was asked, or two weapons linked to each other would recurse without end; that weapon's
    // own list {-1} then gives -1.
    linked->mLinkedWeapon = other;
    EXPECT_EQ(linked->getTotalAmmo(), -1);
}

// One round left is enough to refuse the reload, and the refusal shows as a reload timer that
// never starts. At zero rounds the same message goes through and the empty magazine is dropped.
TEST_F(FireArmsMagazinesTest, AReloadCanWaitForAnEmptyClip) {
    gun->fireArmsSettings().allowReloadOnEmptyClipOnly = true;
    FireArms* w = weapon();
    w->mMags = {1, 30};
    w->handleMessage(kFireArmsReload, nullptr);
    EXPECT_EQ(w->mTimeToReloadFinished, 0.0f);
    w->mMags = {0, 30};
    reload(w);
    EXPECT_EQ(w->mMags, std::vector<int>{30});
}

// The weapon does not start the reload itself. Its tick finds the front magazine empty and sends
// one message to the soldier holding it, which is why a held weapon is needed here.
TEST_F(FireArmsMagazinesTest, AnEmptyAutoReloadingWeaponAsksItsSoldier) {
    gun->fireArmsSettings().autoReload = true;
    FireArms* w = heldWeapon();
    w->mMags = {0, 30};
    run(w, 1.0f / 30.0f);
    EXPECT_EQ(linesOf("soldier.message"), CallLog{"soldier.message 9 null"});
}

}  // namespace
}  // namespace tarvos::test
