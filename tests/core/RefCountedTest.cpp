/*
 * Checks a reference-counted base that answers interface queries for a list of interfaces, using
 * small classes written for the test. An object starts with one reference held by its creator; a
 * query adds none, and addRef and release act on one count whichever interface they are called
 * through. The release that reaches 0 runs the destructor, so afterwards the tests read counters
 * kept outside the object. The same rules are then tried on an extended class, a module and a
 * class whose memory comes from a pool.
 */
#include "core/MemoryPool.h"
#include "core/ModuleBase.h"
#include "core/RefCounted.h"

#include "tests/support/RefCount.h"

#include <gtest/gtest.h>

#include <new>

namespace quor::tal2 {
namespace {

using tarvos::test::refCount;

// A small interface family: IWide extends IMiddle, which IOther extends too; ISide and IExtra stand alone.
class IMiddle : public IBase {
public:
    static constexpr unsigned int IID = 910001;

protected:
    // Protected, so outside code holding an interface pointer cannot delete through it and has to
    // call release.
    ~IMiddle() = default;
};
// BaseInterface names the interface extended, which lets a Probe answer IMiddle::IID although its
// own list does not mention IMiddle.
class IWide : public IMiddle {
public:
    static constexpr unsigned int IID = 910002;
    using BaseInterface = IMiddle;

protected:
    ~IWide() = default;
};
// Extends IMiddle without virtual inheritance, so a Probe holds two separate IMiddle parts, and a
// direct cast from Probe to IMiddle would be ambiguous.
class IOther : public IMiddle {
public:
    static constexpr unsigned int IID = 910003;
    using BaseInterface = IMiddle;

protected:
    ~IOther() = default;
};
class ISide : public IBase {
public:
    static constexpr unsigned int IID = 910004;

protected:
    ~ISide() = default;
};
class IExtra : public IBase {
public:
    static constexpr unsigned int IID = 910005;

protected:
    ~IExtra() = default;
};

// Counts its destructions.
class Probe : public RefCounted<IWide, IOther, ISide> {
public:
    explicit Probe(int* destroyed) : mDestroyed(destroyed) {}

protected:
    ~Probe() override { ++*mDestroyed; }

private:
    int* mDestroyed;
};

class ExtendedProbe : public RefCountedExtends<Probe, IExtra> {
public:
    using RefCountedExtends::RefCountedExtends;
};

TEST(RefCounted, AnswersEveryListedInterfaceAndWhatItExtendsWithoutAddingAReference) {
    int destroyed = 0;
    auto* probe = new Probe(&destroyed);
    IWide* wide = probe;
    // Expected pointers are kept as IBase*. Each listed interface has its own IBase at its own
    // address, so equality shows which part answered and not just that one did.
    struct Case {
        unsigned int iid;
        IBase* expected;
    } cases[] = {
        {IID_IBase, static_cast<IBase*>(wide)},  // the first interface listed
        {IWide::IID, wide},
        // Listed interfaces share IMiddle: the first that extends it gives the view.
        {IMiddle::IID, static_cast<IMiddle*>(wide)},
        {IOther::IID, static_cast<IOther*>(probe)},
        {ISide::IID, static_cast<ISide*>(probe)},
        {IExtra::IID, nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(probe->queryInterface(c.iid), c.expected) << c.iid;
        // Any view answers the same.
        EXPECT_EQ(static_cast<ISide*>(probe)->queryInterface(c.iid), c.expected) << c.iid;
    }
    EXPECT_EQ(static_cast<IMiddle*>(probe->queryInterface(IMiddle::IID)), static_cast<IMiddle*>(wide));
    // Fifteen queries later the count is still 1: a caller who wants to keep a result has to call
    // addRef itself.
    EXPECT_EQ(refCount(probe), 1);
    probe->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(RefCounted, TheLastReleaseThroughAnyInterfaceDestroysOnce) {
    int destroyed = 0;
    auto* probe = new Probe(&destroyed);
    EXPECT_EQ(probe->addRef(), 2);
    auto* side = static_cast<ISide*>(probe->queryInterface(ISide::IID));
    EXPECT_EQ(side->addRef(), 3);
    EXPECT_EQ(probe->release(), 2);
    EXPECT_EQ(side->release(), 1);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(side->release(), 0);
    EXPECT_EQ(destroyed, 1);
}

TEST(RefCounted, AnExtendingClassAnswersItsOwnAndItsBasesIdsOnOneCount) {
    int destroyed = 0;
    auto* probe = new ExtendedProbe(&destroyed);
    auto* extra = static_cast<IExtra*>(probe->queryInterface(IExtra::IID));
    ASSERT_EQ(extra, static_cast<IExtra*>(probe));
    // Adding IExtra does not move the IBase view: it stays the one inside IWide, the first
    // interface Probe lists.
    EXPECT_EQ(probe->queryInterface(IID_IBase), static_cast<IBase*>(static_cast<IWide*>(probe)));
    EXPECT_EQ(extra->queryInterface(ISide::IID), static_cast<ISide*>(probe));
    EXPECT_EQ(extra->queryInterface(IMiddle::IID), static_cast<IMiddle*>(static_cast<IWide*>(probe)));
    EXPECT_EQ(extra->queryInterface(0), nullptr);

    EXPECT_EQ(extra->addRef(), 2);
    EXPECT_EQ(static_cast<ISide*>(probe)->release(), 1);
    // The last release comes through an interface that Probe does not list, and ~Probe still runs
    // once.
    EXPECT_EQ(extra->release(), 0);
    EXPECT_EQ(destroyed, 1);
}

TEST(RefCounted, AModuleAnswersTheModuleAndClassServerIds) {
    class EmptyModule : public ModuleBase {
    public:
        void getClassList(std::vector<ClassRegInfo>&) override {}
        void getSingletonList(std::vector<SingletonRegInfo>&) override {}
        bool init() override { return true; }
        bool close() override { return true; }
    };
    auto* module = new EmptyModule();
    IModule* itf = module;
    EXPECT_EQ(module->queryInterface(IID_IBase), static_cast<IBase*>(itf));
    EXPECT_EQ(module->queryInterface(IID_IModule), static_cast<IBase*>(itf));
    EXPECT_EQ(module->queryInterface(IID_IClassServer), static_cast<IBase*>(itf));
    EXPECT_EQ(module->queryInterface(IID_IMemoryPool), nullptr);
    EXPECT_EQ(module->release(), 0);
}

// Objects of a pooled class live in one standard pool; the last release hands the block back to it.
class Pooled : public RefCounted<ISide> {
public:
    static void* operator new(std::size_t size) { return pool->alloc(size); }
    // The destructor is virtual, so a delete through a base class also picks this operator, by the
    // object's real type.
    static void operator delete(void* p) { pool->free(p); }

    static inline MemoryPool* pool = nullptr;
    static inline int destroyed = 0;

protected:
    ~Pooled() override { ++destroyed; }
};

TEST(RefCounted, APooledObjectGoesBackToItsPool) {
    // Both operators of Pooled go through this pointer, so it is set before the first object is
    // made and cleared after the last is gone.
    Pooled::pool = new MemoryPool();
    Pooled::pool->init(sizeof(Pooled), 4 * sizeof(Pooled), false);
    auto* first = new Pooled();
    auto* second = new Pooled();
    EXPECT_TRUE(Pooled::pool->holds(first));
    EXPECT_EQ(Pooled::pool->usedCount(), 2);
    static_cast<ISide*>(first)->release();
    EXPECT_EQ(Pooled::destroyed, 1);
    EXPECT_EQ(Pooled::pool->usedCount(), 1);
    auto* third = new Pooled();  // the freed block is used again
    EXPECT_EQ(static_cast<void*>(third), static_cast<void*>(first));
    second->release();
    third->release();
    EXPECT_EQ(Pooled::destroyed, 3);
    EXPECT_EQ(Pooled::pool->usedCount(), 0);
    Pooled::pool->release();
    Pooled::pool = nullptr;
}

}  // namespace
}  // namespace quor::tal2
