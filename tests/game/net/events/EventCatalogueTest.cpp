// The game event catalogue: every registered type's fields on the wire against the golden encodings, read
// back into the same event; the constructors' limits and the fields that only some events carry; and
// damaged events, which are refused without anything stored past a field.
#include "tests/support/BitText.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/EventPool.h"
#include "tests/support/GoldenGameEvents.h"

#include "game/net/events/GameEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace tarvos::test::event_catalogue {
namespace {

using namespace quor::gw;
using quor::tal2::io::BitStream;
using EventPtr = std::unique_ptr<StreamableEvent>;

// Checks game events at the level of single bits. The catalogue maps each type number to a
// function that makes a sample event; written turns an event into a text of bits, and readBack
// goes the other way through the registered maker for the type. The tests compare those texts with
// the golden encodings, so two events count as the same when they send the same bits. The fixture
// holds the event pool, and the events made in a test body are gone before it.
template <class E>
E* pooled(E event) {
    // The event is taken by value and copied with new, so one that was filled in field by field
    // can be returned like one made in a single expression. The caller owns the result, and the
    // tests here put it in an EventPtr.
    return new E(event);
}

// The events the golden encodings describe, by type.
const std::map<int, std::function<GameEvent*()>>& catalogue() {
    // The map is built once, on the first call, but it holds functions rather than events. Each
    // event is therefore made when a test asks for it, while that test's pool exists. The numbers
    // must match the golden encoding of the same type, so changing one means changing both.
    static const std::map<int, std::function<GameEvent*()>> rows = {
        {2, [] { return pooled(AckEvent(0x12345678)); }},
        {3, [] { return pooled(DebugEvent(-5)); }},
        {4, [] { return pooled(SimulationEvent(true, 12.5f)); }},
        {5, [] { return pooled(CreateMultipleObjectsEvent(40001, 600, 3)); }},
        {6, [] { return pooled(DestroyObjectEvent(700)); }},
        {7, [] { return pooled(CreateObjectEvent(40002, 601, true, {1, 2, 3}, {0.25f, 0, 0})); }},
        {8, [] {
             // The constructor takes only the name and one number; the other fields are assigned.
             // The four network ids differ (11, 513, 514 and 515), so two of them written in the
             // wrong order change the bits.
             CreatePlayerEvent event("Anna", 2);
             event.mKit = 3;
             event.mRemote = true;
             event.mPlayerId = 5;
             event.mPlayerNetworkId = 11;
             event.mDefaultVehicleNetworkId = 513;
             event.mDefaultCameraNetworkId = 514;
             event.mKitNetworkId = 515;
             return pooled(event);
         }},
        {9, [] { return pooled(SetDefaultVehicleEvent(5, 513)); }},
        {10, [] { return pooled(SetVehicleEvent(5, 520)); }},
        {11, [] { return pooled(ExitVehicleEvent(true, 5)); }},
        {12, [] { return pooled(DestroyPlayerEvent(5)); }},
        {13, [] { return pooled(SetPlayerNameEvent("Anna", 5)); }},
        {14, [] { return pooled(SetTempCameraEvent(530)); }},
        {15, [] { return pooled(ConnectionTypeEvent(4)); }},
        {16, [] { return pooled(UpdateRateEvent(15)); }},
        {17, [] { return pooled(CreatePlayerAckEvent(5)); }},
        {18, [] {
             // State 3 and kind 1 are values that the event accepts; a 5 in either place is
             // refused in the tests of bad events below.
             VoteEvent event;
             event.mChoice = 2;
             event.mFirstCount = 3;
             event.mSecondCount = 1;
             event.mNeededVotes = 4;
             event.mVoterId = 5;
             event.mVotingTime = 30.0f;
             event.mState = 3;
             event.mKind = 1;
             return pooled(event);
         }},
        {19, [] { return pooled(MapEvent(true, "jungleIsle", 2, "tarvos")); }},
        {20, [] { return pooled(ChallengeEvent("abcdefghi")); }},
        {21, [] { return pooled(ChallengeResponseEvent()); }},
        {22, [] { return pooled(GameRulesEvent(true, false, 0.3f, 1.0f, 1800, 42, true)); }},
        {23, [] { return pooled(WelcomeMsgEvent("Welcome", 1)); }},
        {24, [] { return pooled(ResetMapEvent(520)); }},
        {25, [] {
             CheckSumEvent event;
             fields::setText(event.mFirst, "abc");
             fields::setText(event.mSecond, "de");
             event.mValue = 7;
             return pooled(event);
         }},
        {26, [] { return pooled(ServerInfoEvent("TARVOS", "tarvos", "jungle")); }},
        {27, [] { return pooled(ServerInfoEvent2("Test server")); }},
        {30, [] { return pooled(FlagHolderEvent(true, 5)); }},
        {35, [] { return pooled(HandlePickupEvent(5, 540)); }},
        {36, [] { return pooled(GameStatusEvent(5, "12345", "jungleIsle")); }},
        {37, [] {
             ControlPointCapturedEvent event;
             event.mValues = {1, 2};
             return pooled(event);
         }},
        {38, [] { return pooled(ReqScoutCameraEvent(5, 550)); }},
        {39, [] { return pooled(SpecialGameEvent(SpecialGameEventType::TeamKillPunish)); }},
        {40, [] { return pooled(ChatFragmentEvent("Hello", false, false, false, 5, 5)); }},
        {41, [] { return pooled(TimerSyncEvent(1800, 42)); }},
        {42, [] { return pooled(ScoreMsgEvent(3, 5, 6, 40003, 1)); }},
        {47, [] { return pooled(SpawnRequestEvent(2, 3)); }},
        {48, [] { return pooled(makeStatsEvents<GameEventType::StatsKillsEvent>(5, {{40001, 3}, {40002, 1}})[0]); }},
        {49, [] { return pooled(makeStatsEvents<GameEventType::StatsShotsEvent>(5, {{40004, 120}})[0]); }},
        {50, [] { return pooled(makeStatsEvents<GameEventType::StatsHitsEvent>(5, {{40004, 60}})[0]); }},
        {51, [] { return pooled(SuicideEvent()); }},
        {52, [] { return pooled(DataBaseCompleteEvent(513, 514)); }},
        {53, [] { return pooled(DatabaseCompleteAckEvent()); }},
        {54, [] {
             // The ticket counts 100 and 120, and the name tag distances 50 and 300, differ so
             // that an exchange of the two shows in the bits.
             SetLevelEvent event;
             fields::setText(event.mLevelPath, "tarvos/levels/jungleIsle/", 63);
             fields::setText(event.mStartupScript, "conquest.con", 63);
             event.mTimeAllowedOutSideWorld = 10;
             event.mNameTagDistance = 50;
             event.mNameTagDistanceScope = 300;
             event.mScriptCheck = 7;
             event.mTicketsTeam1 = 100;
             event.mTicketsTeam2 = 120;
             event.mMinNrOfPlayers = 2;
             event.mTimeLimit = 1800;
             event.mGamePlayMode = 2;
             return pooled(event);
         }},
        {55, [] { return pooled(SessionIdEvent("session_ClientID_3")); }},
        {57, [] { return pooled(SetTeamEvent(5, 2)); }},
        {58, [] { return pooled(RadioMessageEvent(12, true, 5)); }},
        {59, [] { return pooled(TriggerObjectSpawnerEvent(7)); }},
        {60, [] { return pooled(HitFromPosEvent(3, 200)); }},
        {61, [] { return pooled(RemoteCommandEvent("secret", "game.say hi")); }},
        {62, [] { return pooled(ChangeKitEvent(3)); }},
    };
    return rows;
}

// The checks are EXPECTs, so an event that fails to serialize still returns whatever bits it
// wrote, and the caller's comparison then shows how far it got. The text begins with the type
// bits.
std::string written(StreamableEvent& event) {
    BitStream stream(2048);
    EXPECT_TRUE(event.serialize(&stream));
    EXPECT_FALSE(stream.getError());
    return bitsOf(stream);
}

// The event a receiver reads from the bits, or null when it refuses them; the stream's error is cleared
// either way.
EventPtr readBack(const std::string& bits) {
    BitStream stream(2048);
    writeBitText(stream, bits);
    // The bits go in while the stream is still writing; it must be turned to reading before the
    // type is taken from its start.
    stream.setMode(quor::tal2::io::BS_READ);
    // The type is read here and not by the event, so deSerialize begins at the first field after
    // it.
    const auto type = static_cast<GameEventType>(stream.readUnsigned(GameEvent::kTypeBits));
    GameEventMaker* maker = GameEvent::getEventMaker(type);
    // An unregistered type has no maker, which gives null just as a refused event does.
    EventPtr event(maker ? maker->createEvent() : nullptr);
    if (!event)
        return nullptr;
    const bool read = event->deSerialize(&stream);
    // Checked before the result is looked at, so a refused event must also leave no error on the
    // stream.
    EXPECT_FALSE(stream.getError());
    return read ? std::move(event) : nullptr;
}

class EventCatalogue : public ::testing::Test {
protected:
    EventPool pool;
};

// Each encoding is tested in both directions: the sample event must write it, and the event read
// from it must write it again. The second half would catch a field that is written but not
// restored on reading.
TEST_F(EventCatalogue, EveryTypeWritesItsGoldenEncodingAndReadsBackTheSame) {
    std::set<int> covered;
    for (const golden::GameEventBits& golden : golden::gameEvents()) {
        SCOPED_TRACE(golden.target);
        // Ends the test with a clear failure for a golden type without a sample; at() on the next
        // line would throw instead.
        ASSERT_TRUE(catalogue().count(golden.type));
        EventPtr event(catalogue().at(golden.type)());
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(static_cast<int>(event->getType()), golden.type);
        EXPECT_EQ(written(*event), golden.bits);
        EventPtr read = readBack(golden.bits);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(written(*read), golden.bits);
        covered.insert(golden.type);
    }
    // The type takes 7 bits, so 0 to 127 are all the values it can have. A type must have a golden
    // encoding exactly when it has a maker, so registering a new event without adding its encoding
    // fails here, and the type is printed.
    for (int type = 0; type < 128; ++type)
        EXPECT_EQ(covered.count(type) == 1, GameEvent::getEventMaker(static_cast<GameEventType>(type)) != nullptr)
            << type;
}

// Long texts are cut by the constructors, not refused. Only the two server information events are
// checked for an error message as well.
TEST_F(EventCatalogue, ConstructorsCutTextsAndReportTheServersIds) {
    DebugCapture capture;
    const std::string mapId(20, 'm');
    ServerInfoEvent info("TARVOS", "tarvos", mapId);
    // The whole list is compared, so the two shorter texts must not have been reported. The
    // message holds the full 20 characters, while the encoding below has the 15 that are kept.
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"mapId to long " + mapId});
    EXPECT_EQ(written(info), golden::text(golden::text(golden::text(golden::head(26), "TARVOS"), "tarvos"),
                                 std::string(15, 'm'))
                                 .text());
    ServerInfoEvent2 named(std::string(40, 's'));
    // The message about the map id is still in the list, so only the last one is looked at.
    EXPECT_EQ(capture.errors().back(), "serverName to long " + std::string(40, 's'));
    // Of 40 characters 31 are kept: 7 type bits, 8 bits of length and 31 times 8 bits of text make
    // 263 bits.
    EXPECT_EQ(written(named).size(), 7u + 8u + 31u * 8u);

    const std::string name(40, 'n');
    // The name is cut from 40 to 32 characters, one more than the 31 kept by the create-player
    // event below, and the player id follows it in 8 bits.
    EXPECT_EQ(written(*EventPtr(pooled(SetPlayerNameEvent(name, 3)))),
        golden::terminatedText(golden::head(13), std::string(32, 'n')).u(3, 8).text());
    EXPECT_EQ(written(*EventPtr(pooled(WelcomeMsgEvent("", 0)))),
        golden::head(23).u(1, 8).u(0, 8).u(0, 8).text());
    // The limits differ from field to field: 63 of 70 characters for the level, 31 of 40 for the
    // player name and 8 of 12 for the password.
    EXPECT_EQ(textOf(MapEvent(true, std::string(70, 'l'), 1, std::string(40, 'd')).mLevel).size(), 63u);
    EXPECT_EQ(fields::textOf(CreatePlayerEvent(std::string(40, 'p'), 1).mName).size(), 31u);
    EXPECT_EQ(fields::textOf(RemoteCommandEvent(std::string(12, 'w'), "x").mPassword).size(), 8u);
}

TEST_F(EventCatalogue, FieldsThatOnlySomeEventsCarry) {
    // Kind 4 sends the type, the kind in 4 bits and one id in 8, 19 bits in all. Kind 6 on the
    // next line adds 48 bits for the remaining values and comes to 67.
    EXPECT_EQ(written(*EventPtr(pooled(ScoreMsgEvent(4, 5)))).size(), 7u + 4u + 8u);
    EXPECT_EQ(written(*EventPtr(pooled(ScoreMsgEvent(6, 5, 9, 1, 2)))).size(), 7u + 4u + 8u + 48u);
    // With status 2 only the status goes out; both texts given to the constructor are left off the
    // wire.
    EXPECT_EQ(written(*EventPtr(pooled(GameStatusEvent(2, "1234", "level")))), golden::head(36).u(2, 8).text());

    // The third argument says whether a place is sent. With false, the 9s and 1s given here are
    // not written, which leaves 49 bits after the type, and the reader must end up with zeros
    // instead.
    CreateObjectEvent unplaced(40002, 601, false, {9, 9, 9}, {1, 1, 1});
    const std::string bits = written(unplaced);
    EXPECT_EQ(bits.size(), 7u + 49u);
    EventPtr read = readBack(bits);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<CreateObjectEvent&>(*read).mPosition.x, 0.0f);
    EXPECT_EQ(static_cast<CreateObjectEvent&>(*read).mRotation.y, 0.0f);

    // A plain fragment is one false bit, the piece's length 3 in 4 bits, and the three characters.
    EXPECT_EQ(written(*EventPtr(pooled(ChatFragmentEvent("abc")))),
        golden::bytes(golden::head(40).b(false).u(3, 4), "abc", 3).text());
    // Four set flags are followed by the total length 15 in 8 bits and the length of this piece,
    // also 15, in 4 bits. The 7 passed as the fifth argument does not appear in the expected bits.
    EXPECT_EQ(written(*EventPtr(pooled(ChatFragmentEvent("from the server", true, true, true, 7, 15)))),
        golden::bytes(golden::head(40).b(true).b(true).b(true).b(true).u(15, 8).u(15, 4), "from the server", 15)
            .text());
    // Twenty characters are cut to 15, the most that a 4-bit length can express. The player id and
    // total length are not sent, so the reader must have -1 and 0 for them.
    EventPtr later = readBack(written(*EventPtr(pooled(ChatFragmentEvent(std::string(20, 'c'))))));
    ASSERT_NE(later, nullptr);
    const auto& piece = static_cast<ChatFragmentEvent&>(*later);
    EXPECT_EQ(piece.mPlayerId, -1);
    EXPECT_EQ(piece.mTotalLength, 0);
    EXPECT_EQ(fields::textOf(piece.mText), std::string(15, 'c'));
}

TEST_F(EventCatalogue, StatisticsGoOutTenEntriesAtATime) {
    std::map<unsigned int, unsigned short> kills;
    // Id 40001 gets count 1, and so on up to 40012 with count 12, so each entry can be recognised
    // by either number.
    for (unsigned int id = 1; id <= 12; ++id)
        kills[40000 + id] = static_cast<unsigned short>(id);
    const auto events = makeStatsEvents<GameEventType::StatsKillsEvent>(4, kills);
    ASSERT_EQ(events.size(), 2u);
    // Twelve entries split into ten and two. The field holds the last used index and not the
    // count, hence 9 for the full event and 1 for the second.
    EXPECT_EQ(events[0].mLastEntryIndex, 9);
    // The map is ordered by id, so index 9 of the first event is the tenth id, 40010, and the
    // second event goes on with 40011 and 40012.
    EXPECT_EQ(events[0].mEntries[9].templateId, 40010u);
    EXPECT_EQ(events[1].mLastEntryIndex, 1);
    EXPECT_EQ(events[1].mPlayerId, 4);
    EXPECT_EQ(events[1].mEntries[1].count, 12);
    // Entries beyond the last index stay zero.
    EXPECT_EQ(events[1].mEntries[2].templateId, 0u);
    // Without entries there is no event at all, rather than one with nothing in it.
    EXPECT_TRUE(makeStatsEvents<GameEventType::StatsHitsEvent>(4, {}).empty());
}

// The first four events each have one value out of range: score kind 11, vote state 5, connection
// type 7 and a count of 16 objects. They are refused while writing, so the sender finds out before
// the receiver does.
TEST_F(EventCatalogue, WhatCannotBeWrittenIsRefusedAndTheStreamCleared) {
    ScoreMsgEvent badKind(11, 1);
    VoteEvent badState;
    badState.mState = 5;
    ConnectionTypeEvent badType(7);
    CreateMultipleObjectsEvent tooMany(1, 600, 16);
    for (StreamableEvent* event : std::initializer_list<StreamableEvent*>{&badKind, &badState, &badType, &tooMany}) {
        // Each event gets a fresh stream, so an error left behind by one cannot be taken for that
        // of the next.
        BitStream stream(256);
        EXPECT_FALSE(event->serialize(&stream)) << static_cast<int>(event->getType());
        EXPECT_FALSE(stream.getError());
    }
    BitStream full(4);
    // The limit holds the stream to 4 bytes, or 32 bits. The 7 type bits and the acknowledged
    // number do not fit, so here the stream runs out although the event itself is valid.
    full.setByteSizeLimit(4);
    EXPECT_FALSE(AckEvent(1).serialize(&full));
    EXPECT_FALSE(full.getError());
}

TEST_F(EventCatalogue, DamagedEventsAreRefused) {
    // Long enough to supply every character that the text rows announce, so those rows are refused
    // for their length and not because the bits end early.
    const std::string longName(200, 'x');
    struct Case {
        const char* what;
        std::string bits;
    };
    // The rows fall into three groups: lengths beyond the field, such as a level of 64 where 63 is
    // the most, numbers outside their range, and events that stop before their last field. The
    // rows with a bad length that use zeros fill the rest up for the same reason. In the vote rows
    // the 40 zero bits are the five 8-bit fields before the time, and of state and kind only one
    // is bad at a time.
    const Case cases[] = {
        {"server name of 200", golden::text(golden::head(27), longName)},
        {"map level of 64", golden::bytes(golden::head(19).b(true).u(64, 8).u(0, 8).u(1, 8), longName, 64)},
        {"map mod of 32", golden::bytes(golden::head(19).b(true).u(0, 8).u(32, 8).u(1, 8), longName, 32)},
        {"vote kind 5", golden::head(18).u(0, 40).f(1.0f).u(3, 3).u(5, 3)},
        {"vote state 5", golden::head(18).u(0, 40).f(1.0f).u(5, 3).u(0, 3)},
        {"score kind 11", golden::head(42).u(11, 4).u(1, 8).u(0, 48)},
        {"connection type 7", golden::head(15).u(7, 3)},
        {"check sum text of 65", golden::text(golden::head(25), std::string(65, 'c')).u(0, 8).u(0, 32)},
        {"check sum second text of 33", golden::text(golden::text(golden::head(25), "a"), std::string(33, 'c')).u(0, 32)},
        {"player name of 34", golden::zeros(golden::head(13).u(34, 8), 34 * 8 + 8)},
        {"welcome of 65", golden::zeros(golden::head(23).u(65, 8), 65 * 8 + 8)},
        {"next level of 32", golden::text(golden::head(36).u(5, 8).u(0, 40), std::string(32, 'l'))},
        {"short ack", golden::head(2).u(1, 20)},
        {"short set level", golden::bytes(golden::head(54), "level", 64)},
        {"short create player", golden::zeros(golden::head(8), 100)},
    };
    // readBack also returns null for a type without a maker, so this loop proves a refusal only
    // while the types used are registered, which the first test checks.
    for (const Case& c : cases)
        EXPECT_EQ(readBack(c.bits), nullptr) << c.what;

    // A refused text leaves the event's field as it was.
    ServerInfoEvent2 event("kept");
    BitStream stream(1024);
    // No type bits are written, because deSerialize is called directly and starts at the text.
    writeBitText(stream, golden::text(Bits(), longName));
    stream.setMode(quor::tal2::io::BS_READ);
    EXPECT_FALSE(event.deSerialize(&stream));
    EXPECT_EQ(fields::textOf(event.mServerName), "kept");
}

}  // namespace
}  // namespace tarvos::test::event_catalogue
