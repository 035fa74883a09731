// The game's AI statistics display: the bot blocks at the attached camera's fixed anchor (their lines, the
// strategic line only with a strategic AI, the plan), the strategy lines, the statistics period and its
// behaviour updates per decision, the switch that turns it all off, and the frustums behaviours report.
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeAITools.h"
#include "tests/fakes/FakeBots.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/fakes/FakeStrategicAI.h"
#include "tests/game/ai/client/DrawKit.h"

#include "core/SmartPtr.h"
#include "game/ai/main/AIMain.h"
#include "game/ai/plan/BAPAUpdateVehicle.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/settings/AISettings.h"
#include "rend/math/Frustum.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test::ai_stats_display {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;
using quor::tal2::Vec3;

// A real AI main object runs over fake bots, strategic AIs, areas and a font, and the tests
// compare the lines and ribbons it puts out. Ticks move the game time, renderStats prints the text
// and draws the reported frustums, and draw puts the strategic areas on the ground. The fakes
// enter through global slots and factory hooks, which are filled before the main object is built
// because it is declared last, and for the same reason it is destroyed before they are restored.
class AIStatsDisplayTest : public ::testing::Test {
protected:
    AIStatsDisplayTest() {
        settings->setMaxNBots(20);
        settings->setNSides(2);
        viewer.look(Vec3(0, 10, 0), Vec3(0, 0, 1));
    }
    // The cast holds because botsHook makes every bot manager here a FakeBotManagerPart.
    FakeBotManagerPart& bots() { return *static_cast<FakeBotManagerPart*>(botManager); }
    // A bot of the side whose equipment has an information record.
    FakeBot& addBot(int side) {
        // The bot is made through the main object, so that its manager knows it, and is then
        // fetched as the last one in the manager's list. The parts list keeps the equipment's
        // object alive for the whole test.
        main->addUnspawnedBot(nullptr, side, nullptr, nullptr);
        FakeBot& bot = *bots().bots.back();
        parts.emplace_back(new FakeAIObject());
        bot.equipment = records->add(parts.back().get(), 0);
        return bot;
    }
    // The lines printed by one text pass.
    std::vector<std::string> printed() {
        // The font collects lines across passes, so it is emptied first to leave those of one
        // pass.
        font->lines.clear();
        main->renderStats(font.get(), nullptr);
        return font->lines;
    }
    // The text may stand anywhere in a line, not only at its start: each line begins with its
    // screen position, as in "0,430 DecisionM".
    std::vector<std::string> printedFrom(const std::string& prefix) {
        std::vector<std::string> lines;
        for (const std::string& line : printed())
            if (line.find(prefix) != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    DrawKit kit;
    Viewer viewer;
    SmartPtr<FakeFont> font{new FakeFont()};
    SmartPtr<FakeInformationRecords> records{new FakeInformationRecords()};
    ScopedSlot<IInformationManager*> recordsSlot{informationManager, records.get()};
    std::vector<SmartPtr<FakeAIObject>> parts;
    ScopedSlot<IBotManager* (*)()> botsHook{createBotManager,
        []() -> IBotManager* { return new FakeBotManagerPart(); }};
    SmartPtr<AISettings> settings{new AISettings()};
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    SmartPtr<AIMain> main{new AIMain()};
};

TEST_F(AIStatsDisplayTest, TheAttachedBotsBlockStandsAtTheFixedAnchorAndItsStrategicLineNeedsAStrategicAI) {
    // Lines are 10 apart, from 400 down to 480. The strategic line, when there is one, takes 490
    // and moves the plan's line from there to 500.
    const char* const common[] = {"0,400 FTS: 2", "0,410 Pathf: No  F 0.0000us  ----- 0", "0,420 Sensing: 0 c/s 0 us/f",
        "0,430 DecisionM: 0 c/s 0 b/c 0 us/f", "0,440 PlanExec: 0 c/s 0 us/f", "0,450 Behaviour: None",
        "0,460 [F: 0/0, S: 0(0), H: 0]", "0,470 LodLevel: Full   / Physics N/A", "0,480 Pos: 0/0/0 0/0/0"};
    struct Case {
        bool strategicAI;
        std::vector<std::string> tail;
    };
    // Without one first: the main object keeps the strategic AIs it made.
    const Case cases[] = {{false, {"8,490 ***NO PLAN***"}}, {true, {"0,490 C: -1 O: -1 - -", "8,500 ***NO PLAN***"}}};
    FakeBot& bot = addBot(1);
    // With the game time at 5 after the tick, the first line shows the time since this aim: 5 - 3
    // = 2.
    bot.display.lastPreciseAimTime = 3.0f;
    main->tick(5.0f);
    main->setAttachCamera(true);
    for (const Case& c : cases) {
        ScopedSlot<ISAI* (*)(int, int, int, const quor::tal2::Vec2&, const quor::tal2::Vec2&)> made{ISAI::create,
            nullptr};
        if (c.strategicAI)
            made.set([](int, int, int, const quor::tal2::Vec2&, const quor::tal2::Vec2&) -> ISAI* {
                return new FakeStrategicSAI();
            });
        // While the hook is null no strategic AI can be made, which gives the case without one.
        main->createSAI();
        std::vector<std::string> expected(std::begin(common), std::end(common));
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(printed(), expected) << (c.strategicAI ? "with" : "without");
    }
}

TEST_F(AIStatsDisplayTest, WithoutTheAttachedCameraOnlyBotsWithinTheStatisticsDistanceHaveABlockAboveThem) {
    std::vector<SmartPtr<SidedAIObject>> placed;
    // Both bots stand straight ahead at the viewer's own height, so only the distance tells them
    // apart: the one at 100 gets a block, the one at 600 does not.
    for (float z : {100.0f, 600.0f}) {
        FakeBot& bot = addBot(1);
        placed.emplace_back(new SidedAIObject());
        SidedAIObject& part = *placed.back();
        part.position = quor::tal2::Pos3(0, 10, z);
        part.object = viewer.world.make(38951, "soldier");
        part.object->setAbsolutePosition(part.position);
        // This record replaces the one from addBot, whose object has no position of its own set
        // here.
        bot.equipment = records->add(&part, 0);
    }
    const std::vector<std::string> blocks = printedFrom("FTS: ");
    ASSERT_EQ(blocks.size(), 1u);
    // A bot straight ahead has its block at the middle column of the screen, 400, and not at the
    // fixed anchor's 0.
    EXPECT_EQ(blocks[0].rfind("400,", 0), 0u);
}

TEST_F(AIStatsDisplayTest, TheAttachedCameraTakesTheBotsViewEachTick) {
    FakeBot& bot = addBot(1);
    quor::tal2::Mat4 view = quor::tal2::Mat4::getIdentity();
    // Row 3 of the matrix is its translation. It differs from the viewer's starting place 0/10/0,
    // so the camera can only have got 5/6/7 from the bot.
    view.at(3) = Vec3(5, 6, 7);
    bot.player.setCameraTransformation(view);
    main->setAttachCamera(true);
    main->tick(1.0f);
    main->action();
    EXPECT_EQ(Vec3(viewer.camera->getAbsolutePosition()), Vec3(5, 6, 7));
}

TEST_F(AIStatsDisplayTest, APlanIsIndentedByDepthAndTheRunningStatementMarked) {
    FakeBot& bot = addBot(1);
    // The update statement is the serial's first child and nothing has run yet, so it is the
    // current one and the wait after it gets no mark.
    BAPCombinerSerial plan({new BAPAUpdateVehicle(1), new BAPFlowCWait(new BAPConFalse(), 1)}, 1);
    bot.plan = &plan;
    main->setAttachCamera(true);
    const std::vector<std::string> lines = printed();
    ASSERT_GE(lines.size(), 5u);
    // The root is always marked; of the serial's children only the current one.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
        (std::vector<std::string>{"0,490 >", "8,490 BAPSTSerial", "0,500 >", "8,500   BAPSTUpdateVehicle",
            "8,510   BAPSTWait"}));
}

TEST_F(AIStatsDisplayTest, EachSideHasItsStrategyLine) {
    // Static so that the lambda below, which has to convert to a plain function pointer and can't
    // capture, may still use it.
    static FakeStrategy attack("attack");
    ScopedSlot<ISAI* (*)(int, int, int, const quor::tal2::Vec2&, const quor::tal2::Vec2&)> made{ISAI::create,
        [](int side, int, int, const quor::tal2::Vec2&, const quor::tal2::Vec2&) -> ISAI* {
            auto* sai = new FakeStrategicSAI();
            sai->active = side == 1 ? &attack : nullptr;
            sai->activeValues[0] = 0.75f;  // heat
            sai->activeValues[1] = 0.5f;   // prerequisite
            sai->activeValues[2] = 2.0f;   // activation time
            return sai;
        }};
    main->createSAI();
    main->setSAIEnable(true);
    main->tick(12.0f);
    // Game time less the activation time, then heat and prerequisite.
    EXPECT_EQ(printedFrom(":"), (std::vector<std::string>{"0,0 Axis: attack 10 : 0.75/0.5"}));
    EXPECT_EQ(printedFrom("***"), (std::vector<std::string>{"0,10 *** No choosen strategy ***"}));
    main->displays().setShowStrategies(false);
    EXPECT_TRUE(printedFrom("***").empty());
}

TEST_F(AIStatsDisplayTest, AStrategicAreaShowsItsTextOverItAndItsOutlinesAndLandingZonesOnTheGround) {
    FakeAreaManager manager;
    ScopedSlot<IAIStrategicObjectManager*> managerSlot{aiStrategicObjectManager, &manager};
    manager.categories = {"ridge"};
    FakeArea& area = manager.create("north", quor::tal2::Pos2(-10, 40), quor::tal2::Pos2(0, 50), 1.0f);
    area.flags = 1u << 16;
    FakeLandingZone beach("beach", quor::tal2::Pos2(-5, 45), quor::tal2::Pos2(5, 55), LandingZoneDirection(1));
    area.zones = {&beach};
    main->setSAIEnable(true);
    const std::vector<std::string> lines = printed();
    // Five lines belong to the area and the sixth to its landing zone.
    ASSERT_EQ(lines.size(), 6u);
    // Where the area falls on the screen is taken from its first line, so the test fixes only the
    // spacing of 10 and the texts, not the projection.
    const std::string x = lines[0].substr(0, lines[0].find(','));
    const int y = std::stoi(lines[0].substr(lines[0].find(',') + 1));
    const char* const texts[] = {"-1 north ridge [CP]", "Temp: Axis: 0 Allies: 0", "Accepts: All",
        "Axis: P: 0 A: 0 D: 0 Ass: 0 St: Neutral", "Allies: P: 0 A: 0 D: 0 Ass: 0 St: Neutral"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lines[i], x + "," + std::to_string(y + 10 * i) + " " + texts[i]) << i;
    EXPECT_EQ(lines[5].substr(lines[5].find(' ')), " -1 beach");

    // Outline and four edges for the area and for the zone, the zone's beach side and its link to the area.
    kit.renderer->calls.clear();
    main->draw(nullptr);
    // Five ribbons for the area, five for the zone, one for the beach side and one for the link
    // make 12.
    EXPECT_EQ(kit.calls("drawBlock").size(), 12u);
    // With its links shown, its control point known to the environment and the search radii drawn.
    static FakeAIEnvironment* environment = nullptr;
    FakeAIEnvironment places;
    places.controlPoints[3] = {Vec3(5, 0, 60), 12.0f};
    environment = &places;
    // The factory copies the environment through the static pointer, so the control point has to
    // be entered and the hook set before init runs.
    ScopedSlot<IAIEnvironment* (*)()> made{createAIEnvironment,
        []() -> IAIEnvironment* { return new FakeAIEnvironment(*environment); }};
    main->init(0);
    FakeArea& south = manager.create("south", quor::tal2::Pos2(-10, 90), quor::tal2::Pos2(0, 100), 1.0f);
    area.neighbours = {&south};
    area.showNeighbours = true;
    area.controlPoint = 3;
    manager.drawSearchRadii = true;
    kit.renderer->calls.clear();
    kit.drawers.log.clear();
    main->draw(nullptr);
    // The link to the neighbour adds one ribbon and the second area its outline and four edges.
    EXPECT_EQ(kit.calls("drawBlock").size(), 12u + 1u + 5u);
    const std::vector<std::string> circles = kit.drawn("circle");
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0], "circle 0/1/0 5/20/60 12 ff0000ff");
    // 0/50 is the middle of the landing zone, which runs from -5/45 to 5/55, and 14.14 is its full
    // diagonal, the root of 100 + 100.
    EXPECT_EQ(circles[1].rfind("circle 0/1/0 0/5/50 14.14", 0), 0u);

    // One switch governs both the ribbons on the ground and the texts.
    main->displays().setShowStrategicAreas(false);
    kit.renderer->calls.clear();
    main->draw(nullptr);
    EXPECT_TRUE(kit.calls("drawBlock").empty());
    EXPECT_TRUE(printed().empty());
}

TEST_F(AIStatsDisplayTest, TheStatisticsPeriodGivesRatesAndABotWithoutDecisionsNoBehavioursPerDecision) {
    addBot(1);
    addBot(1);
    bots().counters[0] = BotCounters{8, 0.5, 4, 0.25, 16, 1.0, 10};
    bots().counters[1] = BotCounters{0, 0.0, 0, 0.0, 0, 0.0, 5};
    main->tick(2.0f);
    printed();
    EXPECT_EQ(main->getStatisticTime(), 2.0);
    // After 2 seconds the period is still open; the pass at 4 closes it, works out the figures and
    // resets the bots' counters.
    EXPECT_EQ(bots().statisticResets, 0);
    main->tick(2.0f);
    printed();
    EXPECT_EQ(main->getStatisticTime(), 0.0);
    EXPECT_EQ(bots().statisticResets, 1);
    // 8 updates in 4 seconds are 2 a second, and half a second spread over the two frames is
    // 250000 microseconds a frame.
    EXPECT_EQ(main->getPlanStatistics(0), std::pair(2.0f, 250000.0f));
    EXPECT_EQ(main->getDecisionStatistics(0), std::pair(1.0f, 125000.0f));
    EXPECT_EQ(main->getSensingStatistics(0), std::pair(4.0f, 500000.0f));
    // Behaviour updates are counted per decision and not per second: 10 over 4 decisions is 2.5.
    EXPECT_EQ(main->getBehaviourStatistics(0), 2.5f);
    // Bot 1 has 5 behaviour updates but no decision to divide by, and the result is set to 0.
    EXPECT_EQ(main->getBehaviourStatistics(1), 0.0f);
    main->setAttachedBot(1);
    main->setAttachCamera(true);
    EXPECT_EQ(printedFrom("DecisionM"), (std::vector<std::string>{"0,430 DecisionM: 0 c/s 0 b/c 0 us/f"}));
}

TEST_F(AIStatsDisplayTest, WithTheBotStatisticsOffNoPeriodRunsAndTheDebugRenderersTextsWait) {
    ASSERT_NE(aiDebugRenderer, nullptr);
    aiDebugRenderer->renderText(Vec3(0, 10, 50), "ahead", 0xFFFFFFFF, 100.0f);
    main->displays().setShowBotStats(false);
    for (int i = 0; i < 3; ++i) {
        main->tick(2.0f);
        EXPECT_TRUE(printed().empty());
    }
    // Six seconds of ticks would have closed a period, but with the display off the time is not
    // even counted.
    EXPECT_EQ(main->getStatisticTime(), 0.0);
    main->displays().setShowBotStats(true);
    // The text has a lifetime of 100 seconds, so it outlasts the passes in which it could not be
    // printed.
    EXPECT_EQ(printed(), (std::vector<std::string>{"400,300 ahead"}));
    // Without the local player's camera nothing of the bots' part is printed, not even the texts.
    viewer.player->camera = nullptr;
    EXPECT_TRUE(printed().empty());
}

TEST_F(AIStatsDisplayTest, AFrustumReportedAgainKeepsItsShapeAndStartsItsTenSecondsAgain) {
    quor::tal2::Frustum first, second;
    first.setupFrustum(1.0f, 1.0f, 1.0f, 10.0f);
    first.transform(quor::tal2::Mat4::getIdentity());
    second.setupFrustum(1.0f, 1.0f, 1.0f, 90.0f);
    second.transform(quor::tal2::Mat4::getIdentity());
    main->addFrustumToDraw(7, first);
    main->tick(8.0f);
    // Key 7 is already known, so the count stays at 1: the new report renews the time, while the
    // shape with the far end at 10 is kept and the one at 90 ignored.
    main->addFrustumToDraw(7, second);
    EXPECT_EQ(main->getFrustumCount(), 1);
    main->tick(9.0f);  // 17 s after the first report, 9 after the second
    kit.renderer->calls.clear();
    printed();
    // A frustum is drawn as two strips of 12 triangles, which is six segments each.
    EXPECT_EQ(kit.calls("drawBlock"), (std::vector<std::string>{"drawBlock 4 0 12", "drawBlock 4 0 12"}));
    // The second strip starts at corner 5, at the far end of the first frustum (less the ribbon's width).
    first.calculatePoints();
    // The bound block is that of the last ribbon drawn, the second strip. The far ends of the two
    // frustums, 10 and 90, are too far apart for the tolerance to confuse them.
    EXPECT_NEAR(kit.boundBlock()->word(0, 2), first.getWorldPoint(5).z, 0.1f);
    // Now 10.5 seconds have passed since the second report, and the next text pass drops the
    // frustum.
    main->tick(1.5f);
    printed();
    EXPECT_EQ(main->getFrustumCount(), 0);
}

}  // namespace
}  // namespace tarvos::test::ai_stats_display
