// The game events' registry and pool: which types have makers, their printable names, copies that leave
// the queues behind, a second registration, events that outlive the pool they came from, and makers
// without a pool.
#include "tests/support/DebugCapture.h"
#include "tests/support/EventPool.h"

#include "core/MemoryPool.h"
#include "game/net/events/GameEvents.h"
#include "io/net/BitStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace tarvos::test::game_events {
namespace {

using namespace quor::gw;
using quor::tal2::io::BitStream;

// Takes a plain number so that values without an enumerator can be sent through the output
// operator too.
std::string printed(int type) {
    std::ostringstream text;
    text << static_cast<GameEventType>(type);
    return text.str();
}

TEST(GameEventRegistry, EveryListedTypeButTheDownloadsHasAMaker) {
    EventPool pool;
    int makers = 0;
    // 128 values are all that the 7 bits of a type on the wire can express, so no registered type
    // that could be sent is missed.
    for (int type = 0; type < 128; ++type) {
        GameEventMaker* maker = GameEvent::getEventMaker(static_cast<GameEventType>(type));
        if (!maker)
            continue;
        ++makers;
        std::unique_ptr<StreamableEvent> event(maker->createEvent());
        ASSERT_NE(event, nullptr) << type;
        // The type an event reports must be the one its maker is registered under; otherwise the
        // receiver would build a different class from the one that was written.
        EXPECT_EQ(static_cast<int>(event->getType()), type);
    }
    EXPECT_EQ(makers, 50);
    for (int type : {0, 1, 28, 29, 56, 63, 64, 127})
        EXPECT_EQ(GameEvent::getEventMaker(static_cast<GameEventType>(type)), nullptr) << type;
}

TEST(GameEventRegistry, TypesPrintTheirNamesAndTheRestGENone) {
    // The numbers that print GENone lie between named types (22, 41), right behind the last one
    // tested (62, 63) and far out (100).
    const std::pair<int, const char*> cases[] = {{2, "GEAckEvent"}, {61, "GERemoteCommand"}, {22, "GENone"},
        {41, "GENone"}, {100, "GENone"}, {62, "GENone"}, {63, "GENone"}, {27, "GEServerInfoEvent2"},
        {52, "GEDatabaseComplete"}};
    for (const auto& [type, name] : cases)
        EXPECT_EQ(printed(type), name) << type;
}

TEST(GameEventRegistry, ASecondRegistrationKeepsTheFirstMakerAndReportsEachType) {
    EventPool pool;
    GameEventMaker* first = GameEvent::getEventMaker(GameEventType::AckEvent);
    // Capturing starts after the pool is set up, so the errors counted below come from the second
    // registration alone.
    DebugCapture capture;
    GameEvent::initEvents();
    EXPECT_EQ(GameEvent::getEventMaker(GameEventType::AckEvent), first);
    const std::vector<std::string> errors = capture.errors();
    // One report for each of the 50 makers counted in the first test.
    EXPECT_EQ(errors.size(), 50u);
    for (const std::string& error : errors)
        EXPECT_EQ(error, "attempting to register an already registred type");
    // A refused duplicate still returns true, and the null maker does not displace the registered
    // one.
    EXPECT_TRUE(GameEvent::registerEventMaker(GameEventType::AckEvent, nullptr));
    EXPECT_EQ(GameEvent::getEventMaker(GameEventType::AckEvent), first);
}

TEST(GameEventRegistry, ACopyHasTheFieldsAndNoQueueLink) {
    EventPool pool;
    CreateObjectEvent source(77, 513, true, {1.0f, 2.0f, 3.0f}, {0.5f, 0.0f, -0.5f});
    source.mNumber = 9;
    CreateObjectEvent other;
    // The source is linked as if it stood in a queue. A copy that took this pointer over would
    // lead from its own queue into the source's.
    source.mNext = &other;
    GameEventMaker* maker = GameEvent::getEventMaker(GameEventType::CreateObjectEvent);
    std::unique_ptr<StreamableEvent> copy(maker->createEvent(source));
    ASSERT_NE(copy, nullptr);
    auto* created = dynamic_cast<CreateObjectEvent*>(copy.get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->mNext, nullptr);
    EXPECT_EQ(created->mTemplateId, 77u);
    EXPECT_EQ(created->mNetworkId, 513);
    EXPECT_TRUE(created->mPlaced);
    EXPECT_EQ(created->mPosition.y, 2.0f);
    EXPECT_EQ(created->mRotation.z, -0.5f);
    // A maker asked to copy an event of another class makes nothing.
    EXPECT_EQ(maker->createEvent(DestroyObjectEvent(5)), nullptr);
    // A fresh one is in its default state.
    std::unique_ptr<StreamableEvent> fresh(maker->createEvent());
    // Values of the source copied above must not show up in an event made without one.
    EXPECT_EQ(static_cast<CreateObjectEvent&>(*fresh).mPosition.x, 0.0f);
    EXPECT_EQ(fresh->mNext, nullptr);
}

TEST(GameEventRegistry, EventsGoBackToThePoolTheyCameFromAfterItWasReplaced) {
    EventPool pool;
    auto* first = static_cast<quor::tal2::MemoryPool*>(GameEvent::mMemoryPool);
    GameEventMaker* maker = GameEvent::getEventMaker(GameEventType::SetLevelEvent);
    std::unique_ptr<StreamableEvent> early(maker->createEvent());
    // The maker takes its memory from the pool current at the time of the call, here the first
    // one.
    EXPECT_TRUE(first->holds(early.get()));
    EXPECT_EQ(first->usedCount(), 1);
    // Replaces the pool while an event from it is still alive; that event must remember where it
    // belongs.
    GameEvent::initMemory();
    ASSERT_NE(GameEvent::mMemoryPool, first);
    std::unique_ptr<StreamableEvent> late(maker->createEvent());
    EXPECT_TRUE(static_cast<quor::tal2::MemoryPool*>(GameEvent::mMemoryPool)->holds(late.get()));
    EXPECT_FALSE(first->holds(late.get()));
    // The replaced pool lives on for its last event, which goes back into it (the leak check sees the rest).
    early.reset();
    // The first pool is not touched from here on, since it had to last just until its last event
    // was returned. This event belongs to the new pool, whose count therefore drops to 0.
    late.reset();
    EXPECT_EQ(static_cast<quor::tal2::MemoryPool*>(GameEvent::mMemoryPool)->usedCount(), 0);
}

TEST(GameEventRegistry, WithoutAPoolAMakerReportsAndMakesNothing) {
    EventPool pool;
    // Declared after the pool, so it is destroyed before it. The registry stays filled: the maker
    // is still found and fails when it needs memory.
    ScopedSlot<quor::tal2::IMemoryPool*> noPool(GameEvent::mMemoryPool, nullptr);
    DebugCapture capture;
    EXPECT_EQ(GameEvent::getEventMaker(GameEventType::AckEvent)->createEvent(), nullptr);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"mem err"});
}

TEST(GameEventRegistry, TheTypeTakesSevenBitsBeforeTheFields) {
    EventPool pool;
    BitStream stream(64);
    // With all 32 bits set, a lost or shifted bit changes the value read back.
    AckEvent ack(0xFFFFFFFFu);
    ASSERT_TRUE(ack.serialize(&stream));
    // 7 bits of type and 32 of the number make 39.
    EXPECT_EQ(stream.getBitSize(), 39u);
    stream.setMode(quor::tal2::io::BS_READ);
    EXPECT_EQ(stream.readUnsigned(7), 2u);
    EXPECT_EQ(stream.readUnsigned(32), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace tarvos::test::game_events
