// Events read through their rows refuse once: a damaged or cut-off event leaves every field of the event it
// was read into as it was, also those ahead of the field that failed; and a count cannot carry more
// characters than its text holds.
#include "tests/support/BitText.h"
#include "tests/support/EventPool.h"
#include "tests/support/GoldenGameEvents.h"

#include "game/net/events/GameEvents.h"

#include <gtest/gtest.h>

#include <functional>

namespace tarvos::test::event_rows {
namespace {

using namespace quor::gw;
using quor::tal2::io::BitStream;

// The text begins with the type and goes on with the fields, so two equal texts mean that no
// serialized field differs.
std::string written(StreamableEvent& event) {
    BitStream stream(2048);
    EXPECT_TRUE(event.serialize(&stream));
    return bitsOf(stream);
}

// Reads the fields after the type from the bits into the event.
bool readInto(StreamableEvent& event, const std::string& bits) {
    BitStream stream(2048);
    writeBitText(stream, bits);
    stream.setMode(quor::tal2::io::BS_READ);
    const bool read = event.deSerialize(&stream);
    // The refusal has to show in the return value alone: even the cut-off cases must leave the
    // stream without an error.
    EXPECT_FALSE(stream.getError());
    return read;
}

TEST(EventRows, ARefusedEventKeepsEveryFieldItHad) {
    // Declared first, so it outlives the events made in the loop below.
    EventPool pool;
    const std::string longText(40, 'x');
    struct Case {
        const char* what;
        std::function<StreamableEvent*()> make;
        std::string damaged;  // after the type
    };
    const Case cases[] = {
        {"check sum whose second text is too long",
            [] {
                // The damaged bits carry a valid "new" ahead of the text that fails. A read that
                // stored field by field would leave "new" where "kept" was.
                auto* event = new CheckSumEvent();
                fields::setText(event->mFirst, "kept");
                event->mValue = 9;
                return event;
            },
            golden::text(golden::text(Bits(), "new"), longText).u(1, 32)},
        {"map entry whose mod is too long", [] { return new MapEvent(true, "level", 1, "mod"); },
            golden::bytes(Bits().b(false).u(3, 8).u(32, 8).u(2, 8), longText, 35)},
        {"vote of state 5",
            [] {
                // Choice 7 and time 1.0 stand ahead of the refused state 5, so the values 2 and
                // 30.0 show whether anything was stored early.
                auto* event = new VoteEvent();
                event->mChoice = 2;
                event->mVotingTime = 30.0f;
                return event;
            },
            Bits().u(7, 8).u(0, 32).f(1.0f).u(5, 3).u(0, 3)},
        {"restart status whose next level is too long", [] { return new GameStatusEvent(5, "1234", "level"); },
            golden::text(golden::bytes(Bits().u(5, 8), "9999", 5), longText)},
        {"cut-off level",
            [] {
                // The bits hold another path and nothing behind it; both the old path and the 1800
                // must survive.
                auto* event = new SetLevelEvent();
                fields::setText(event->mLevelPath, "levels/kept/");
                event->mTimeLimit = 1800;
                return event;
            },
            golden::bytes(Bits(), "levels/other/", 64)},
        {"cut-off player", [] { return new CreatePlayerEvent("Anna", 2); }, Bits().u(1, 3).u(4, 4).b(true).u(9, 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<StreamableEvent> event(c.make());
        const std::string before = written(*event);
        EXPECT_FALSE(readInto(*event, c.damaged));
        EXPECT_EQ(written(*event), before);
    }
}

// The count travels in 4 bits and can say up to 15, while the text holds 3 characters. The flag
// behind them shows what happens to a field after the counted text.
struct Piece {
    unsigned char count = 0;
    fields::Text<3> text{};
    bool kept = false;
};

const fields::EventRows<Piece>& pieceRows() {
    using namespace fields;
    static const EventRows<Piece> rows{counted<&Piece::count, &Piece::text, 4>(), field<&Piece::kept, Flag>()};
    return rows;
}

TEST(EventRows, ACountCarriesNoMoreCharactersThanItsTextHolds) {
    Piece piece;
    fields::setText(piece.text, "abc");
    // Nine is more than the text holds, so the writer lowers it: the bits say 3, then "abc", then
    // the flag.
    piece.count = 9;
    BitStream out(64);
    pieceRows().write(out, piece);
    EXPECT_EQ(bitsOf(out), golden::bytes(Bits().u(3, 4), "abc", 3).b(false).text());

    Piece read;
    read.kept = true;
    BitStream in(64);
    // All nine characters are present, so the refusal comes from the limit of 3 and not from
    // missing bits.
    writeBitText(in, golden::bytes(Bits().u(9, 4), "abcdefghi", 9).b(false));
    in.setMode(quor::tal2::io::BS_READ);
    EXPECT_FALSE(pieceRows().read(in, read));
    EXPECT_EQ(read.count, 0);
    EXPECT_EQ(fields::textOf(read.text), "");
    EXPECT_TRUE(read.kept);
}

}  // namespace
}  // namespace tarvos::test::event_rows
