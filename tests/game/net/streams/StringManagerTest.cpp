// The chat stream: messages queued (four at most, sixteen without a speaker) and cut to 63 characters, one
// piece of at most 15 characters every half second, pieces put together into the message the game handles,
// the server's trust in its connection's player, the choke notice, and pieces that would jam the assembly.
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/net/streams/StreamPair.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/EventPool.h"
#include "tests/support/ScopedSlot.h"

#include "game/api/InfoBuffer.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/streams/StringManager.h"
#include "io/net/BitStream.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::chat {
namespace {

using namespace quor::gw;

// Stands in for the game the managers report to. A finished message is appended to `messages`, so
// a test can count deliveries as well as read them.
class ChatGame final : public FakeGame {
public:
    using FakeGame::FakeGame;
    void handleChatMessage(const ChatMessage& message) override { messages.push_back(message); }
    std::vector<ChatMessage> messages;
};

std::string textOf(const ChatMessage& message) { return std::string(message.mText.data()); }

// Two managers with no connection between them: a test takes pieces from `sender` and carries them
// to `receiver` by hand. Members are built in the order they stand, so the log exists before the
// game that refers to it, and the game before the slot that takes its address.
class StringManagerTest : public ::testing::Test {
protected:
    StringManagerTest() { clock.now = 100.0; }

    // Every piece due, half a second apart.
    std::vector<std::unique_ptr<ChatFragmentEvent>> drain(StringManager& from) {
        std::vector<std::unique_ptr<ChatFragmentEvent>> pieces;
        // A message has to count as queued until its last piece has left, or the tail of a long
        // one would stay behind. A call that returns no piece adds nothing and costs another half
        // second.
        while (from.getQueuedCount() > 0) {
            clock.now += 0.5;
            if (ChatFragmentEvent* piece = from.updateSendStream())
                pieces.emplace_back(piece);
        }
        return pieces;
    }
    // The pieces written and read back as the game-event stream carries them.
    static std::unique_ptr<ChatFragmentEvent> travel(ChatFragmentEvent& piece, unsigned int* bits = nullptr) {
        quor::tal2::io::BitStream stream(64);
        EXPECT_TRUE(piece.serialize(&stream));
        // Read before the rewind, while the position still marks the end of what was written; the
        // type bits are part of the count.
        if (bits)
            *bits = stream.getBitPosition();
        stream.setMode(quor::tal2::io::BS_READ);
        stream.seekBits(quor::tal2::io::SEEK_ORIGIN_BEGIN);
        // serialize puts the event's type first and deSerialize starts after it, so the type is
        // taken off here. Without this read every field would come from the wrong position.
        stream.readUnsigned(GameEvent::kTypeBits);
        auto read = std::make_unique<ChatFragmentEvent>();
        EXPECT_TRUE(read->deSerialize(&stream));
        return read;
    }
    // The event read back lives only until the end of its statement, so the manager has to copy
    // what it needs. With playerId -1 the player named in the piece stands; another id replaces
    // it.
    void deliver(StringManager& to, std::vector<std::unique_ptr<ChatFragmentEvent>>& pieces, int playerId = -1) {
        for (auto& piece : pieces)
            EXPECT_TRUE(to.processReceivedEvent(travel(*piece).get(), playerId));
    }

    FakeClock clock;
    EventPool pool;
    CallLog log;
    ChatGame chatGame{log};
    ScopedSlot<IGame*> gameSlot{game, &chatGame};
    StringManager sender;
    StringManager receiver;
};

// 18 characters split into 15 and 3. The first piece spends 31 bits ahead of its text, 151 in all;
// the later one only 12, 36 in all, because it repeats neither the player nor the total length.
TEST_F(StringManagerTest, FirstAndLaterPiecesCarryTheirFieldsOnTheWire) {
    ASSERT_TRUE(sender.addStringMsg("abcdefghijklmnopqr", STTeam, 9, false, false));
    auto pieces = drain(sender);
    ASSERT_EQ(pieces.size(), 2u);
    unsigned int bits = 0;
    auto first = travel(*pieces[0], &bits);
    EXPECT_EQ(bits, 7u + 1 + 3 + 8 + 8 + 4 + 15 * 8);
    EXPECT_TRUE(first->mFirst);
    EXPECT_TRUE(first->mTeamMessage);
    EXPECT_EQ(first->mPlayerId, 9);
    // The length of the whole message, not of this piece's 15 characters: it tells the receiver
    // when the assembly is complete.
    EXPECT_EQ(first->mTotalLength, 18);
    EXPECT_EQ(std::string(first->mText.data()), "abcdefghijklmno");
    auto later = travel(*pieces[1], &bits);
    EXPECT_EQ(bits, 7u + 1 + 4 + 3 * 8);
    EXPECT_FALSE(later->mFirst);
    EXPECT_EQ(std::string(later->mText.data()), "pqr");
}

// The number of pieces is the length after the cut divided by 15, rounded up, but at least one: 70
// characters become 63, which is four full pieces and one of 3, and an empty text still sends one
// piece.
TEST_F(StringManagerTest, MessagesTravelInPiecesAndComeOutWhole) {
    struct Case {
        const char* what;
        std::string text;
        bool noSpeaker;
        int receivedWith;  // the player id the receiving side gives
        std::size_t pieces;
        std::string arrives;
        int playerId;
    };
    const Case cases[] = {
        {"15 characters: one piece, first and last", std::string(15, 'x'), false, -1, 1, std::string(15, 'x'), 4},
        {"70 characters are cut to 63", std::string(70, 'y'), false, -1, 5, std::string(63, 'y'), 4},
        {"a server message names no player", "server says", true, -1, 1, "server says", -1},
        {"the server puts its connection's player", "hello", false, 12, 1, "hello", 12},
        {"an empty message", "", false, -1, 1, "", 4},
    };
    // The cases share both managers, so each also needs the one before to have left nothing queued
    // and nothing half assembled.
    for (const Case& c : cases) {
        chatGame.messages.clear();
        ASSERT_TRUE(sender.addStringMsg(c.text, STAll, 4, c.noSpeaker, c.noSpeaker)) << c.what;
        const double start = clock.now;
        auto pieces = drain(sender);
        EXPECT_EQ(pieces.size(), c.pieces) << c.what;
        EXPECT_GE(clock.now - start, 0.5 * static_cast<double>(c.pieces)) << c.what;
        deliver(receiver, pieces, c.receivedWith);
        // One message however many pieces were delivered: the game hears nothing until the last of
        // them is in.
        ASSERT_EQ(chatGame.messages.size(), 1u) << c.what;
        const ChatMessage& message = chatGame.messages[0];
        EXPECT_EQ(textOf(message), c.arrives) << c.what;
        EXPECT_EQ(message.mLength, static_cast<int>(c.arrives.size())) << c.what;
        EXPECT_EQ(message.mPlayerId, c.playerId) << c.what;
        EXPECT_EQ(message.mTarget, STAll) << c.what;
        EXPECT_EQ(message.mServerMessage, c.noSpeaker) << c.what;
    }
}

// The half second runs from the last piece sent and holds across messages: "one" leaves at 101.0,
// the call at 101.4 gets nothing, and "two" leaves at 101.5.
TEST_F(StringManagerTest, PiecesLeaveNoFasterThanEveryHalfSecond) {
    sender.say("one", STAll);
    sender.say("two", STAll);
    clock.now += 1.0;
    std::unique_ptr<ChatFragmentEvent> first(sender.updateSendStream());
    EXPECT_TRUE(first);
    clock.now += 0.4;
    EXPECT_EQ(sender.updateSendStream(), nullptr);
    clock.now += 0.1;
    std::unique_ptr<ChatFragmentEvent> second(sender.updateSendStream());
    EXPECT_TRUE(second);
    EXPECT_EQ(sender.updateSendStream(), nullptr) << "nothing queued";
}

// Messages with and without a speaker share one queue but have different limits: with four waiting
// the fifth spoken one is refused, while twelve notices still fit, 4 + 12 = 16. Nothing is sent
// during the test, so the queue stays full to its end.
TEST_F(StringManagerTest, AFifthMessageIsRefusedAndTheGameShowsTheChokeNoticeForTenSeconds) {
    chatGame.isServer = false;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(sender.say("m", STAll));
    EXPECT_FALSE(sender.say("fifth", STAll));
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(sender.addStringMsg("notice", STAll, -1, true, true)) << "sixteen without a speaker";
    EXPECT_FALSE(sender.addStringMsg("notice", STAll, -1, true, true));
    if (kServerBuild) {
        EXPECT_FALSE(sender.shouldDisplayChokeMessage()) << "the server program only refuses";
        return;
    }
    // 9.9 seconds after the refusal the notice still shows; at 10.1 it is over.
    clock.now += 9.9;
    EXPECT_TRUE(sender.shouldDisplayChokeMessage());
    clock.now += 0.2;
    EXPECT_FALSE(sender.shouldDisplayChokeMessage());
    // The choke ends by time, not by room in the queue, so the next message is refused all the
    // same.
    EXPECT_FALSE(sender.isChoked());
    EXPECT_FALSE(sender.say("sixth", STAll));
    chatGame.isServer = true;
    EXPECT_FALSE(sender.shouldDisplayChokeMessage()) << "never on a server";
}

// An announced length of 200 is above the 63 a message can have, so that first piece starts
// nothing. The second attempt announces 12 and brings 10; six more would make 16, so the piece is
// refused and the assembly dropped.
TEST_F(StringManagerTest, APieceThatWouldOverrunTheMessageEndsItAndTheNextMessageArrives) {
    chatGame.isServer = false;
    ChatFragmentEvent tooLong("0123456789", false, false, false, 3, 200);
    EXPECT_FALSE(receiver.processReceivedEvent(&tooLong, -1));
    EXPECT_FALSE(receiver.isAssembling());

    ChatFragmentEvent announcedShort("0123456789", false, false, false, 3, 12);
    ChatFragmentEvent past("abcdef");
    EXPECT_TRUE(receiver.processReceivedEvent(&announcedShort, -1));
    EXPECT_FALSE(receiver.processReceivedEvent(&past, -1));
    EXPECT_FALSE(receiver.isAssembling());
    // These two characters would have filled the dropped message exactly, 10 + 2 = 12, so their
    // refusal shows that nothing of it was kept.
    ChatFragmentEvent stray("ab");
    EXPECT_FALSE(receiver.processReceivedEvent(&stray, -1)) << "a later piece without a first one";

    sender.say("a genuine message", STTeam);
    auto pieces = drain(sender);
    deliver(receiver, pieces);
    ASSERT_EQ(chatGame.messages.size(), 1u);
    EXPECT_EQ(textOf(chatGame.messages[0]), "a genuine message");
    EXPECT_EQ(chatGame.messages[0].mTarget, STTeam);
}

// The intruder is a complete message by itself, 2 characters of 2, and would reach the game if it
// were accepted. Unlike a piece that overruns, it leaves the assembly alone: 6 + 5 characters make
// the announced 11.
TEST_F(StringManagerTest, AFirstPieceWhileAssemblingIsRefusedAndTheMessageGoesOn) {
    ChatFragmentEvent start("hello ", false, false, false, 3, 11);
    ChatFragmentEvent intruder("xx", false, false, false, 3, 2);
    ChatFragmentEvent rest("world");
    EXPECT_TRUE(receiver.processReceivedEvent(&start, -1));
    EXPECT_FALSE(receiver.processReceivedEvent(&intruder, -1));
    EXPECT_TRUE(receiver.processReceivedEvent(&rest, -1));
    ASSERT_EQ(chatGame.messages.size(), 1u);
    EXPECT_EQ(textOf(chatGame.messages[0]), "hello world");
}

// The whole path: say queues the text, the sender's packets carry the pieces as game events, and
// those the receiver collected go to its chat manager. No fixture is used, since StreamPair has
// its own clock and event pool.
TEST(ChatOverConnectionsTest, AMessageSaidOnOneSideIsHandledOnTheOther) {
    CallLog log;
    ChatGame chatGame{log};
    ScopedSlot<IGame*> gameSlot{game, &chatGame};
    // Three packets in ten are lost on average, and a verdict waits for two later packets. The
    // pair's default seed makes the losses the same on each run.
    StreamPair pair(0.3, 2);
    pair.clock.step = 0.05;
    // 59 bytes, under the limit of 63, so the text has to arrive uncut.
    const std::string text = "\xe9t\xe9 \x80 over a lossy link, in five pieces of fifteen and more";
    ASSERT_TRUE(pair.sender->getStringManager()->say(text, STAll));
    for (int packet = 0; packet < 400; ++packet)
        ASSERT_TRUE(pair.step());
    // The receiver reads a packet only when it settles, so up to two would still be unread without
    // this.
    ASSERT_TRUE(pair.settle());
    // Later pieces carry no position, so they have to be handed over in the order they were
    // delivered.
    for (auto& event : pair.delivered)
        if (auto* piece = dynamic_cast<ChatFragmentEvent*>(event.get())) {
            EXPECT_TRUE(pair.receiver->getStringManager()->processReceivedEvent(piece, 2));
        }
    ASSERT_EQ(chatGame.messages.size(), 1u);
    EXPECT_EQ(textOf(chatGame.messages[0]), text) << "Windows-1252 bytes travel unchanged";
    EXPECT_EQ(chatGame.messages[0].mPlayerId, 2);
}

// Five lines fill the buffer. When "f" comes, "a" is dropped, the four newest of the old lines,
// "b" to "e", move up, and "f" becomes the fifth.
TEST(InfoBufferTest, ANewLineOnAFullBufferKeepsTheFourNewest) {
    InfoBuffer buffer;
    for (const char* line : {"a", "b", "c", "d", "e", "f"})
        buffer.insertString(line, false);
    EXPECT_EQ(buffer.mLines, (std::vector<std::string>{"b", "c", "d", "e", "f"}));
}

}  // namespace
}  // namespace tarvos::test::chat
