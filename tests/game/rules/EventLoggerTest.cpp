// The XML event log: the document of a round, its texts, events and statistics, compression, the file
// name and the failures that end or refuse the log.
#include "tests/support/GamePaths.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/XmlDocument.h"
#include "tests/world/object/TestObjects.h"

#include "game/api/IScoreManager.h"
#include "game/rules/EventLogger.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameClock.h"
#include "world/api/IObjectTemplateManager.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace tarvos::test {
namespace {

using namespace quor::gw;
using quor::tal2::Vec3;

// Runs the event logger on the engine's test disk and reads the file back as plain text, inflated
// bytes or parsed XML. The fixture supplies what a document draws on: the server settings behind
// the setup slot, a clock fixed at 12.5 and one player known to the player manager. playRound()
// produces the round that the golden document spells out, while eventText() skips beginLog() so
// that bare event lines can be compared. The usual order is openFile(), beginLog(), beginRound(),
// endRound(), closeFile(); several tests depart from it by ending twice, opening a second round or
// writing with no file open.
constexpr const char* kPath = "mods/tarvos/Logs/ev.xml";

// One round without events: the declaration, the root, the round with the 39 settings in order, the
// statistics of both teams and one player, the end tags.
const std::string kRoundDocument = R"(<?xml version="1.0" encoding="iso-8859-1"?>
<gw:log version="1.1" xmlns:gw="https://tarvos.dev/xmlns/gw/1.1">
<gw:round timestamp="12.5">
<gw:server>
  <gw:setting name="server name">A&amp;B&lt;1&gt;</gw:setting>
  <gw:setting name="port">14567</gw:setting>
  <gw:setting name="dedicated">1</gw:setting>
  <gw:setting name="modid">tarvos</gw:setting>
  <gw:setting name="mapid">m&amp;1</gw:setting>
  <gw:setting name="map">Coast</gw:setting>
  <gw:setting name="game mode">GPM_TDM</gw:setting>
  <gw:setting name="gametime">0</gw:setting>
  <gw:setting name="maxplayers">32</gw:setting>
  <gw:setting name="scorelimit">0</gw:setting>
  <gw:setting name="norounds">5</gw:setting>
  <gw:setting name="spawntime">20</gw:setting>
  <gw:setting name="spawndelay">3</gw:setting>
  <gw:setting name="gamestartdelay">20</gw:setting>
  <gw:setting name="roundstartdelay">10</gw:setting>
  <gw:setting name="soldierff">100</gw:setting>
  <gw:setting name="vehicleff">100</gw:setting>
  <gw:setting name="ticketratio">100</gw:setting>
  <gw:setting name="internet">1</gw:setting>
  <gw:setting name="alliedtr">1</gw:setting>
  <gw:setting name="axistr">1</gw:setting>
  <gw:setting name="coopskill">75</gw:setting>
  <gw:setting name="coopcpu">20</gw:setting>
  <gw:setting name="reservedslots">0</gw:setting>
  <gw:setting name="allownosecam">1</gw:setting>
  <gw:setting name="freecamera">0</gw:setting>
  <gw:setting name="externalviews">1</gw:setting>
  <gw:setting name="autobalance">0</gw:setting>
  <gw:setting name="tagdistance">50</gw:setting>
  <gw:setting name="tagdistancescope">300</gw:setting>
  <gw:setting name="kickback">1234.57</gw:setting>
  <gw:setting name="kickbacksplash">1.5e+06</gw:setting>
  <gw:setting name="soldierffonsplash">100</gw:setting>
  <gw:setting name="vehicleffonsplash">100</gw:setting>
  <gw:setting name="hitindication">1</gw:setting>
  <gw:setting name="tkpunish">0</gw:setting>
  <gw:setting name="crosshairpoint">1</gw:setting>
  <gw:setting name="deathcamtype">1</gw:setting>
  <gw:setting name="contentcheck">2</gw:setting>
</gw:server>
<gw:roundstats timestamp="12.5">
  <gw:winningteam>2</gw:winningteam>
  <gw:victorytype>3</gw:victorytype>
  <gw:teamtickets team="1">100</gw:teamtickets>
  <gw:teamtickets team="2">80</gw:teamtickets>
  <gw:playerstat playerid="7">
    <gw:statparam name="player_name">Ren<gw:nonprint>233</gw:nonprint> "x"</gw:statparam>
    <gw:statparam name="is_ai">1</gw:statparam>
    <gw:statparam name="team">2</gw:statparam>
    <gw:statparam name="score">3</gw:statparam>
    <gw:statparam name="kills">1</gw:statparam>
    <gw:statparam name="deaths">0</gw:statparam>
    <gw:statparam name="tks">0</gw:statparam>
    <gw:statparam name="captures">0</gw:statparam>
    <gw:statparam name="attacks">0</gw:statparam>
    <gw:statparam name="defences">0</gw:statparam>
    <gw:statparam name="objectives">0</gw:statparam>
    <gw:statparam name="objectivetks">0</gw:statparam>
  </gw:playerstat>
</gw:roundstats>
</gw:round>
</gw:log>
)";

// Inflates the whole input in pieces of 256 bytes and returns whatever came out, even if the
// stream has no end. The loop leaves on the first result other than Z_OK: Z_STREAM_END for a
// finished log, Z_BUF_ERROR for one that was flushed but not closed, once its input is used up.
// That is what allows a cut file to be compared.
std::string inflateAll(const std::string& data) {
    // The braces zero the structure. inflateInit reads the allocator fields and the input fields,
    // and null allocators make zlib use its own.
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);
    // zlib's next_in is by default a pointer to non-const bytes, hence the cast; inflate does not
    // write to its input.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    std::string out;
    for (;;) {
        unsigned char buffer[256];
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        const int result = inflate(&z, Z_NO_FLUSH);
        // Appended before the result is looked at, since the call that ends the stream can still
        // deliver bytes. The amount is the buffer's size less what zlib left free.
        out.append(reinterpret_cast<char*>(buffer), sizeof buffer - z.avail_out);
        if (result != Z_OK)
            break;
    }
    inflateEnd(&z);
    return out;
}

class EventLoggerTest : public ::testing::Test {
protected:
    EventLoggerTest() {
        // Holds the three characters that must be escaped in the document's text: it comes out as
        // A&amp;B&lt;1&gt;.
        setup.serverSettings.serverName = "A&B<1>";
        setup.serverSettings.serverDedicated = true;
        // The log names the mode the game is hosted in, not the settings record's (which a settings load
        // sets back to its default).
        setup.gamePlayMode = GPM_TDM;
        setup.serverSettings.gamePlayMode = GPM_CTF;
        // This and the next value fix the number format at six significant digits: 1234.567 is
        // written as 1234.57 and 1.5e6 as 1.5e+06.
        setup.serverSettings.kickBack = 1234.567f;
        setup.serverSettings.kickBackOnSplash = 1.5e6f;
        setup.mapId = "m&1";
        setup.currentLevel = "Coast";
        setup.contentCheck = 2;
        player->setId(7);
        // The byte E9 is 233, outside ASCII, and is written as a nonprint element holding that
        // number, while the quotes stay as they are in element text. The blank after the escape
        // matters: a hex escape takes in all hex digits that follow it.
        player->setName("Ren\xE9 \"x\"");
        player->setIsAIPlayer(true);
        player->setTeam(2);
        // The statistics are taken from the player manager, so a player that is not added here
        // would have no playerstat element.
        quor::tal2::world::playerManager->addPlayer(player);
    }
    ~EventLoggerTest() override { quor::tal2::world::playerManager->removePlayer(player); }

    // The round of the golden document.
    void playRound(EventLogger& log) {
        // This one event gives the player the score of 3 and the single kill seen in the golden
        // document.
        quor::tal2::world::scoreManager->scoreEvent(player.get(), quor::tal2::world::SMKill);
        quor::tal2::world::scoreManager->getTeamScore(1)->setTickets(100);
        quor::tal2::world::scoreManager->getTeamScore(2)->setTickets(80);
        quor::tal2::world::scoreManager->setWinner(2);
        quor::tal2::world::scoreManager->setVictoryType(3);
        log.beginRound();
        // Must come between beginRound() and endRound(), because the roundstats element lies
        // inside the round.
        log.logRoundStats(quor::tal2::world::playerManager);
        log.endRound();
    }
    // The event lines a logger writes, without the document's frame.
    std::string eventText(void (*write)(EventLogger&, GWPlayer*)) {
        // The file is read while the logger is still open: the return value is built before the
        // local logger is destroyed, so nothing written on destruction can appear in it. Since
        // beginLog() is not called, there is no declaration or root element to strip.
        EventLogger log(false);
        EXPECT_TRUE(log.openFile(tarvos::test::gamePath(kPath)));
        write(log, player.get());
        return engine.disk().written(kPath);
    }

    // Declared first, hence built first and destroyed last: the constructor's body can use the
    // managers, and the destructor's body takes the player out while the engine still stands.
    RunningEngine engine;
    FakeSetup setup;
    ScopedSlot<ISetup*> setupSlot{quor::gw::setup, &setup};
    // Every timestamp in the expected texts is 12.5 because of this fixed clock.
    ScopedSlot<double (*)()> clock{exactTime, [] { return 12.5; }};
    SmartPtr<GWPlayer> player{new GWPlayer()};
};

TEST_F(EventLoggerTest, ARoundWithoutEventsMakesTheWholeDocument) {
    EventLogger log(false);
    ASSERT_TRUE(log.openFile(tarvos::test::gamePath(kPath)));
    log.beginLog();
    playRound(log);
    // endLog() is not called here, yet the golden text ends with the root's end tag, so closing
    // the file has to write it.
    log.closeFile();
    EXPECT_FALSE(log.isOpen());
    EXPECT_EQ(engine.disk().written(kPath), kRoundDocument);
}

TEST_F(EventLoggerTest, HoweverTheLogIsEndedItIsOneWellFormedDocument) {
    // The end tag may be written by endLog(), by closeFile() or on destruction, and must still
    // appear exactly once: a missing or second one would make the parse below fail.
    const struct {
        const char* way;
        void (*end)(EventLogger&);
    } ways[] = {{"closed", [](EventLogger& log) { log.closeFile(); }},
        {"ended, then closed (the setup's order)",
            [](EventLogger& log) {
                log.endLog();
                log.closeFile();
            }},
        {"ended twice, then dropped", [](EventLogger& log) {
             log.endLog();
             log.endLog();
         }}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        {
            // The block gives the logger its own lifetime. The third way never calls closeFile(),
            // so the file is complete only after the destructor has run, which is before it is
            // read.
            EventLogger log(false);
            ASSERT_TRUE(log.openFile(tarvos::test::gamePath(kPath)));
            log.beginLog();
            playRound(log);
            w.end(log);
        }
        const std::string written = engine.disk().written(kPath);
        const XmlDocument document = parseXml(written);
        ASSERT_TRUE(document.root) << document.error << "\n" << written;
        EXPECT_EQ(document.root->name, "gw:log");
        EXPECT_EQ(document.root->all("gw:round").size(), 1u);
        // The next way uses the same path and should start without the previous document.
        engine.disk().deleteFile(kPath);
    }
}

TEST_F(EventLoggerTest, ACompressedLogInflatesToThePlainBytes) {
    EventLogger log(true);
    ASSERT_TRUE(log.openFile(tarvos::test::gamePath(kPath)));
    log.beginLog();
    playRound(log);
    // Flushed at the round's end: a file cut here holds the whole round.
    const std::string cut = engine.disk().written(kPath);
    const std::string firstRound = kRoundDocument.substr(0, kRoundDocument.find("</gw:log>"));
    EXPECT_EQ(inflateAll(cut), firstRound);
    log.closeFile();
    const std::string whole = engine.disk().written(kPath);
    // The plain document begins with these two characters, so a log that skipped compression would
    // be caught here.
    EXPECT_NE(whole.substr(0, 2), "<?") << "written compressed";
    EXPECT_EQ(inflateAll(whole), kRoundDocument);
}

TEST_F(EventLoggerTest, EventsAndTheirParameters) {
    // Given a player, beginEvent() itself adds the id and the location; this player sits in no
    // vehicle, so the location is (unknown). The type attribute follows the C++ type of the value:
    // text, vector (joined by slashes) or int. Event names are escaped like values, as the & in
    // this one shows.
    const std::string text = eventText([](EventLogger& log, GWPlayer* p) {
        log.beginEvent("pickupKit&", p);
        log.addEventParam("kit", "A&B<1>");
        log.addEventParam("pos", Vec3(1.5f, 2.0f, -3.0f));
        log.addEventParam("n", -4);
        log.endEvent();
    });
    EXPECT_EQ(text,
        "<gw:event name=\"pickupKit&amp;\" timestamp=\"12.5\">\n"
        "    <gw:param type=\"int\" name=\"player_id\">7</gw:param>\n"
        "    <gw:param type=\"string\" name=\"player_location\">(unknown)</gw:param>\n"
        "    <gw:param type=\"string\" name=\"kit\">A&amp;B&lt;1&gt;</gw:param>\n"
        "    <gw:param type=\"vec3\" name=\"pos\">1.5/2/-3</gw:param>\n"
        "    <gw:param type=\"int\" name=\"n\">-4</gw:param>\n"
        "</gw:event>\n");
}

TEST_F(EventLoggerTest, APlayerInAVehicleIsLocatedByIt) {
    SmartPtr<SimpleObjectTemplate> jeepTemplate(new TemplateOf<SimpleObject, CID_SimpleObjectTemplate>("jeep"));
    SmartPtr<IObject> jeep(jeepTemplate->createObject());
    jeep->setAbsolutePosition(Pos3(1.5f, 2.0f, -3.0f));
    SmartPtr<FakePlayer> driver(new FakePlayer("driver", "Player", 4));
    // The location must come from the jeep: its position 1.5, 2, -3 is the one expected, written
    // as vec3 instead of the string (unknown).
    driver->vehicle = jeep.get();
    EventLogger log(false);
    ASSERT_TRUE(log.openFile(tarvos::test::gamePath(kPath)));
    log.beginEvent("spawnEvent", driver.get());
    // The event is still open at this point, so the expected text stops after the two player
    // parameters and has no end tag.
    EXPECT_EQ(engine.disk().written(kPath),
        "<gw:event name=\"spawnEvent\" timestamp=\"12.5\">\n"
        "    <gw:param type=\"int\" name=\"player_id\">4</gw:param>\n"
        "    <gw:param type=\"vec3\" name=\"player_location\">1.5/2/-3</gw:param>\n");
}

TEST_F(EventLoggerTest, ScoreAndTicketEvents) {
    engine.run("ObjectTemplate.create SimpleObject rifle");
    // eventText() takes a plain function pointer, so the lambda cannot capture. A static can be
    // used in it without a capture, and is assigned on a line of its own.
    static unsigned int rifle;
    rifle = quor::tal2::world::objectTemplateManager->getTemplate("rifle")->getId();
    quor::tal2::world::scoreManager->getTeamScore(1)->setTickets(100);
    quor::tal2::world::scoreManager->getTeamScore(2)->setTickets(80);
    const std::string text = eventText([](EventLogger& log, GWPlayer* p) {
        // A null player leaves out its parameters: no player_id or location in either event, and
        // no victim_id in the second. Type 3 is written as Kill and 12 as (unknown); 99999 matches
        // no template, so the weapon becomes (none).
        logScoreEvent(log, nullptr, 3, p, rifle);
        logScoreEvent(log, nullptr, 12, nullptr, 99999);
        logTicketEvent(log, "roundInit");
    });
    EXPECT_EQ(text,
        "<gw:event name=\"scoreEvent\" timestamp=\"12.5\">\n"
        "    <gw:param type=\"string\" name=\"score_type\">Kill</gw:param>\n"
        "    <gw:param type=\"int\" name=\"victim_id\">7</gw:param>\n"
        "    <gw:param type=\"string\" name=\"weapon\">rifle</gw:param>\n"
        "</gw:event>\n"
        "<gw:event name=\"scoreEvent\" timestamp=\"12.5\">\n"
        "    <gw:param type=\"string\" name=\"score_type\">(unknown)</gw:param>\n"
        "    <gw:param type=\"string\" name=\"weapon\">(none)</gw:param>\n"
        "</gw:event>\n"
        "<gw:event name=\"roundInit\" timestamp=\"12.5\">\n"
        "    <gw:param type=\"int\" name=\"tickets_team1\">100</gw:param>\n"
        "    <gw:param type=\"int\" name=\"tickets_team2\">80</gw:param>\n"
        "</gw:event>\n");
}

TEST_F(EventLoggerTest, ASecondRoundClosesTheFirst) {
    const std::string text = eventText([](EventLogger& log, GWPlayer*) {
        // The second call has to write the end tag of the first round before it opens its own. Of
        // the two endRound() calls the latter finds no open round and must write nothing, so the
        // text holds two end tags for two rounds.
        log.beginRound();
        log.beginRound();
        log.endRound();
        log.endRound();
    });
    // Cuts the settings block out of the golden document, from its start tag up to the statistics.
    // Each round repeats this block, although neither has statistics here.
    const std::string server = kRoundDocument.substr(kRoundDocument.find("<gw:server>"),
        kRoundDocument.find("<gw:roundstats") - kRoundDocument.find("<gw:server>"));
    const std::string round = "<gw:round timestamp=\"12.5\">\n" + server;
    EXPECT_EQ(text, round + "</gw:round>\n" + round + "</gw:round>\n");
}

TEST_F(EventLoggerTest, NothingIsWrittenWithoutAFile) {
    // Calls made before openFile() must be harmless and leave no file behind, and must not stop
    // the same logger from being opened afterwards.
    EventLogger log(false);
    log.beginLog();
    log.beginRound();
    log.beginEvent("x", player.get());
    log.endEvent();
    log.closeFile();
    EXPECT_FALSE(engine.disk().has(kPath));
    ASSERT_TRUE(log.openFile(tarvos::test::gamePath(kPath)));
    EXPECT_FALSE(log.openFile(tarvos::test::gamePath("mods/tarvos/Logs/other.xml"))) << "one file at a time";
}

TEST_F(EventLoggerTest, TheSetupOpensTheLogUnderItsTimedName) {
    // Month, day, hour and minute are padded to two digits: 9 March, 7:05 becomes 20260309_0705.
    // Compression changes the extension to zxml.
    EXPECT_EQ(eventLogPath("mods/x/", 14567, false, {2026, 3, 9, 7, 5}), "mods/x/Logs/ev_14567-20260309_0705.xml");
    EXPECT_EQ(eventLogPath("mods/x/", 23000, true, {1999, 12, 31, 23, 59}), "mods/x/Logs/ev_23000-19991231_2359.zxml");
    std::unique_ptr<EventLogger> log = openEventLog("mods/tarvos/", [] { return LogTime{2026, 12, 17, 9, 30}; });
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(log->getCompress());
    // Destroying the logger ends the document, which is why the expected text has the root's end
    // tag straight after its start tag.
    log.reset();
    EXPECT_EQ(engine.disk().written("mods/tarvos/Logs/ev_14567-20261217_0930.xml"),
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
        "<gw:log version=\"1.1\" xmlns:gw=\"https://tarvos.dev/xmlns/gw/1.1\">\n</gw:log>\n");
}

TEST_F(EventLoggerTest, ALogNeverReplacesAnotherItTakesTheNextName) {
    const auto now = [] { return LogTime{2026, 12, 17, 9, 30, 5}; };
    const std::string first = "mods/tarvos/Logs/ev_14567-20261217_0930.xml";
    // Takes the name made of the minute, which forces the search for another. The next name adds
    // the seconds (093005), and after that a number is appended, starting with _2.
    engine.disk().add(first, "the run before\n");
    const std::vector<std::string> names = {"mods/tarvos/Logs/ev_14567-20261217_093005.xml",
        "mods/tarvos/Logs/ev_14567-20261217_093005_2.xml", "mods/tarvos/Logs/ev_14567-20261217_093005_3.xml"};
    // Keeps the loggers alive during the loop, so the names already taken belong to logs that are
    // still open when the next one is chosen.
    std::vector<std::unique_ptr<EventLogger>> logs;
    for (const std::string& name : names) {
        logs.push_back(openEventLog("mods/tarvos/", now));
        ASSERT_NE(logs.back(), nullptr) << name;
        EXPECT_TRUE(engine.disk().has(name)) << name;
    }
    // Closes all three, so that each file is a complete document when it is parsed.
    logs.clear();
    EXPECT_EQ(engine.disk().content(first), "the run before\n");
    for (const std::string& name : names)
        EXPECT_TRUE(parseXml(engine.disk().written(name)).root) << name;
}

TEST_F(EventLoggerTest, ACompressionThatCannotStartLeavesNoLog) {
    setup.serverSettings.eventLogCompression = true;
    // An allocator that returns null makes zlib's initialisation fail, the one step of opening
    // that is meant to fail here. The slot is scoped to this test.
    ScopedSlot<EventLogger::ZlibAlloc> failing{EventLogger::zlibAlloc,
        [](void*, unsigned int, unsigned int) -> void* { return nullptr; }};
    DebugCapture capture;
    EXPECT_EQ(openEventLog("mods/tarvos/", [] { return LogTime{2026, 12, 17, 9, 30}; }), nullptr);
    const std::string path = "mods/tarvos/Logs/ev_14567-20261217_0930.zxml";
    EXPECT_FALSE(engine.disk().has(path));
    std::vector<std::string> texts;
    for (const auto& record : capture.records())
        texts.push_back(record.text);
    // The order counts: the logger reports the compression first, then the opening function
    // reports the path. Neither the result nor the disk may keep anything of the attempt.
    EXPECT_EQ(texts,
        (std::vector<std::string>{"Couldn't initialize compressed stream.", "Couldn't open event log " + path}));
}

TEST_F(EventLoggerTest, AWriteErrorIsReportedOnceAndEndsTheLog) {
    for (bool compress : {false, true}) {
        // The compressed log gets a far smaller limit because it puts out fewer bytes for the same
        // text, and the failure has to occur within the round in both cases.
        engine.disk().writeLimit = compress ? 8 : 200;
        EventLogger log(compress);
        ASSERT_TRUE(log.openFile(tarvos::test::gamePath(compress ? "mods/tarvos/Logs/ev.zxml" : kPath)));
        // Captures from beginLog() to closeFile(). The rest of the round, the later event and the
        // close all run after the failure, and none of them may add a second error.
        DebugCapture capture;
        log.beginLog();
        playRound(log);
        EXPECT_FALSE(log.isOpen()) << compress;
        log.beginEvent("later", nullptr);
        log.closeFile();
        EXPECT_EQ(capture.errors().size(), 1u) << compress;
    }
}

}  // namespace
}  // namespace tarvos::test
