// World sound objects: one entry per add, forwarding to the entries that hold a performance, the pool
// they live in, the manager's list and the debug drawing of the sound sources.
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeSound.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include "core/ClassManager.h"
#include "core/CoreModules.h"
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"
#include "world/services/SoundObject.h"
#include "world/services/SoundObjectManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world;
using Log = std::vector<std::string>;

// Runs sound objects on a fake engine and a pool of the fixture's own, both put in the global
// slots. Of the three known scripts, good.ssc has one patch with one source and two.ssc has two
// patches with two sources and one. silent.ssc parses but has no patches, so its performance fails
// to load.
class SoundObjectTest : public ::testing::Test {
protected:
    SoundObjectTest() {
        mPool->init(int(sizeof(SoundObject)), 4 * int(sizeof(SoundObject)), false);
        sound.scripts = {"good.ssc", "silent.ssc", "two.ssc"};
        sound.patches["good.ssc"] = {{Vec3(1, 2, 3)}};
        sound.patches["two.ssc"] = {{Vec3(4, 0, 0), Vec3(5, 0, 0)}, {Vec3(6, 0, 0)}};
    }
    ~SoundObjectTest() override {
        // The test body's own objects are gone by now, so a count above 0 means a performance or
        // template was left undeleted.
        EXPECT_EQ(FakePerformance::alive, 0);
        EXPECT_EQ(FakePerformanceTemplate::alive, 0);
    }
    // A template parsed from the script, which the test deletes.
    std::unique_ptr<quor::gw::IPerformanceTemplate> parsed(const std::string& script) {
        std::unique_ptr<quor::gw::IPerformanceTemplate> made(sound.createPerformanceTemplate());
        sound.parseSoundScript(script, made.get());
        return made;
    }
    int blocksInUse() const { return static_cast<const MemoryPool&>(*mPool).usedCount(); }

    // The order of these members matters: sound is built with a reference to log, and the slots
    // take the pool and the engine declared above them. On the way out the slots are put back
    // first, while both still exist.
    Log log;
    FakeSound sound{log};
    SmartPtr<MemoryPool> mPool{new MemoryPool()};
    ScopedSlot<IMemoryPool*> poolSlot{SoundObject::mMemoryPool, mPool.get()};
    ScopedSlot<quor::gw::ISoundEngine*> soundSlot{quor::gw::soundEngine, &sound};
};

TEST_F(SoundObjectTest, EachAddMakesOneEntryAndOnlyEntriesWithAPerformanceHearTheCalls) {
    std::unique_ptr<ISoundObject> object(SoundObject::create());
    ASSERT_NE(object, nullptr);
    // The object itself takes one block from the pool.
    EXPECT_EQ(blocksInUse(), 1);
    object->play();  // no entries: nothing
    // A null template still makes an entry, which is why good.ssc lands at index 1 and not 0. The
    // cast picks the overload that takes a template.
    object->add(static_cast<quor::gw::IPerformanceTemplate*>(nullptr));
    auto good = parsed("good.ssc");
    object->add(good.get());
    // The template goes before the first call to the performance, so the later play and
    // setModifier lines also show that nothing reaches back to it.
    good.reset();  // the performance keeps what it needs
    EXPECT_EQ(object->getPerformance(0), nullptr);
    ASSERT_NE(object->getPerformance(1), nullptr);
    EXPECT_EQ(static_cast<FakePerformance*>(object->getPerformance(1))->name, "good.ssc");
    // An index past the end gives null just as an empty entry does, so a caller can't tell the two
    // apart from this result.
    EXPECT_EQ(object->getPerformance(2), nullptr);  // the entry count
    // By name: a missing script and one whose patches do not load give empty entries.
    for (const char* script : {"missing.ssc", "silent.ssc", "two.ssc"})
        object->add(script);
    // The three names land at 2, 3 and 4: missing.ssc and silent.ssc leave empty entries, and
    // two.ssc gets a performance.
    EXPECT_EQ(object->getPerformance(2), nullptr);
    EXPECT_EQ(object->getPerformance(3), nullptr);
    EXPECT_NE(object->getPerformance(4), nullptr);
    EXPECT_EQ(object->getPerformance(5), nullptr);
    EXPECT_EQ(FakePerformanceTemplate::alive, 0);  // add by name deletes its template
    // The lines with no name come from missing.ssc, whose template was never filled in. Its
    // performance and that of silent.ssc are each deleted right after the failed load, while
    // good.ssc and two.ssc are kept.
    EXPECT_EQ(log, (Log{"good.ssc load", " load", " delete", "silent.ssc load", "silent.ssc delete", "two.ssc load"}));

    log.clear();
    Mat4 placement;
    object->play();
    object->stop();
    object->setModifier(3, 0.5f);
    object->setTransform(&placement);
    object->setObject(nullptr);
    object->attachToListener(true);
    // Each call reaches entries 1 and 4 in the order they were added before the next call starts;
    // the empty entries 0, 2 and 3 are skipped.
    EXPECT_EQ(log, (Log{"good.ssc play", "two.ssc play", "good.ssc stop", "two.ssc stop", "good.ssc setModifier 3 0.5",
                       "two.ssc setModifier 3 0.5", "good.ssc setTransform", "two.ssc setTransform",
                       "good.ssc setObject", "two.ssc setObject", "good.ssc attachToListener 1",
                       "two.ssc attachToListener 1"}));
    // The performance receives the caller's own pointer, not the address of a copy, so the matrix
    // has to live as long as the performance may read it.
    EXPECT_EQ(static_cast<FakePerformance*>(object->getPerformance(4))->transformation, &placement);

    log.clear();
    object.reset();
    // Deleting the object deletes the performances it holds, in entry order, and gives its block
    // back to the pool.
    EXPECT_EQ(log, (Log{"good.ssc delete", "two.ssc delete"}));
    EXPECT_EQ(blocksInUse(), 0);
}

TEST_F(SoundObjectTest, WithoutTheSoundEngineEveryAddGivesAnEmptyEntry) {
    soundSlot.set(nullptr);
    std::unique_ptr<ISoundObject> object(SoundObject::create());
    // parsed calls the fake directly and not through the slot, so the template is good even here;
    // what is missing is an engine for add to use.
    auto good = parsed("good.ssc");
    object->add(good.get());
    object->add("good.ssc");
    object->play();
    EXPECT_EQ(object->getPerformance(0), nullptr);
    EXPECT_EQ(object->getPerformance(1), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(SoundObjectTest, WithoutThePoolNothingIsMadeAndABlockIsKept) {
    DebugCapture capture;
    SoundObjectManager manager;
    ScopedSlot<ISoundObjectManager*> managerSlot{soundObjectManager, &manager};
    poolSlot.set(nullptr);
    EXPECT_EQ(ISoundObject::create(), nullptr);
    // The failed creation reports one error and returns null, and the manager's list stays empty.
    ASSERT_EQ(capture.records().size(), 1u);
    EXPECT_EQ(capture.records()[0].type, DebugType::Error);
    EXPECT_EQ(capture.records()[0].text, "mem err");
    EXPECT_EQ(capture.records()[0].line, 0);
    EXPECT_TRUE(manager.getSoundObjects().empty());

    poolSlot.set(mPool.get());
    ISoundObject* made = ISoundObject::create();
    ASSERT_NE(made, nullptr);
    poolSlot.set(nullptr);
    // The delete reports the same error a second time. The object still leaves the manager's list,
    // so no dangling pointer stays there.
    delete made;  // the pool went meanwhile: its block stays taken
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"mem err", "mem err"}));
    EXPECT_EQ(blocksInUse(), 1);
    EXPECT_TRUE(manager.getSoundObjects().empty());
    poolSlot.set(mPool.get());
}

TEST_F(SoundObjectTest, ThePoolIsMadeOnceByTheRegistrysDefaultClass) {
    SmartPtr<ClassManager> classes(new ClassManager());
    ScopedSlot<IClassManager*> classSlot{classManager, classes.get()};
    poolSlot.set(nullptr);
    SoundObject::initMemory();  // no pool class registered: still none
    EXPECT_EQ(SoundObject::mMemoryPool, nullptr);
    SmartPtr<IModule> core(newCoreModule());
    classes->registerServer(core);
    // initMemory finds its pool class through this default, so registering the core module is
    // paired with it here.
    classes->setDefaultClass(IID_IMemoryPool, CID_MemoryPool);
    SoundObject::initMemory();
    IMemoryPool* made = SoundObject::mMemoryPool;
    ASSERT_NE(made, nullptr);
    // A second call must keep the first pool, since blocks already handed out belong to it.
    SoundObject::initMemory();
    EXPECT_EQ(SoundObject::mMemoryPool, made);
    delete SoundObject::create();
    SmartPtr<IMemoryPool> release(made);  // the program never frees it; the test does
    // The slot is put back before release frees the pool at the end of the test, so mMemoryPool
    // doesn't go on pointing to freed memory.
    poolSlot.restore();
    classes->unregisterServer(core);
}

TEST_F(SoundObjectTest, TheManagerListsItsObjectsFromCreationToDeletionAndDrawsTheirSources) {
    SoundObjectManager manager;
    FakeDebugRenderers drawers;
    ScopedSlot<rend::IDebugRenderers*> drawSlot{rend::debugRenderers, &drawers};
    const Vec3 axis(0, 0, 1);
    // The circle drawer is made on the first drawing and kept, so two calls log one creation.
    manager.drawAllSoundSources(axis);
    manager.drawAllSoundSources(axis);
    EXPECT_EQ(drawers.log, Log{"createCircleRenderer 20 0"});  // once, and nothing drawn

    std::unique_ptr<ISoundObject> first(manager.createSoundObject());
    std::unique_ptr<ISoundObject> silent(manager.createSoundObject());
    std::unique_ptr<ISoundObject> last(manager.createSoundObject());
    first->add("two.ssc");
    first->add("good.ssc");
    silent->add("missing.ssc");  // an empty first entry hides the rest
    silent->add("good.ssc");
    last->add("good.ssc");
    last->add("silent.ssc");
    last->add("two.ssc");  // after an empty entry: not drawn
    EXPECT_EQ(manager.getSoundObjects(), (std::list<ISoundObject*>{first.get(), silent.get(), last.get()}));

    drawers.log.clear();
    manager.drawAllSoundSources(axis);
    // Drawing an object stops at its first empty entry. The circles at 4, 5, 6 and the first 1/2/3
    // come from first, in entry order; silent gives none; last gives the final 1/2/3 and stops
    // before two.ssc.
    EXPECT_EQ(drawers.log, (Log{"circle 0/0/1 4/0/0 0.3 ffffff", "circle 0/0/1 5/0/0 0.3 ffffff",
                               "circle 0/0/1 6/0/0 0.3 ffffff", "circle 0/0/1 1/2/3 0.3 ffffff",
                               "circle 0/0/1 1/2/3 0.3 ffffff"}));
    silent.reset();
    EXPECT_EQ(manager.getSoundObjects(), (std::list<ISoundObject*>{first.get(), last.get()}));
    // Objects outliving their manager forget it.
    auto gone = std::make_unique<SoundObjectManager>();
    std::unique_ptr<ISoundObject> orphan(gone->createSoundObject());
    gone.reset();
    orphan.reset();
}

TEST_F(SoundObjectTest, WithoutADrawerTheDrawingDrawsNothing) {
    SoundObjectManager manager;
    std::unique_ptr<ISoundObject> object(manager.createSoundObject());
    object->add("good.ssc");
    manager.drawAllSoundSources(Vec3(0, 1, 0));  // no renderer: no circle drawer, no crash
    FakeDebugRenderers drawers;
    ScopedSlot<rend::IDebugRenderers*> drawSlot{rend::debugRenderers, &drawers};
    manager.drawAllSoundSources(Vec3(0, 1, 0));
    // The drawing without renderers left nothing behind that blocks a later try: this call logs
    // the drawer's creation and the one source of good.ssc.
    EXPECT_EQ(drawers.log.size(), 2u);  // made late, then one circle
}

}  // namespace
}  // namespace tarvos::test
