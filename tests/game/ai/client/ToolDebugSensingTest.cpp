// The sensing debug tool: the line of sight of mode 0 (one query per press, its first point 0.2 units from
// the eye, its end on the ground), the frustum count of mode 1, the bots' vision and spotted lines of mode 2,
// the last line of sight of mode 3, and modes that do nothing.
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeAITools.h"
#include "tests/fakes/FakeBots.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/game/ai/client/DrawKit.h"

#include "game/ai/settings/AISettings.h"
#include "game/ai/tools/ToolDebugSensing.h"
#include "io/api/Input.h"
#include "rend/math/Frustum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test::ai_tool_sensing {
namespace {

using namespace quor::gw::ai;
using quor::tal2::SmartPtr;
using quor::tal2::Vec3;

// Steps the tool with one button state per frame, then draws it and reads both the font's lines
// and the debug drawers' log. In mode 0 a press sends a terrain query along the operator's view
// and keeps the two end points, which later draws reuse, also after a switch to mode 3. Mode 1
// needs only a frame without a press, and mode 2 only a draw, since it works from the bots in the
// bot manager. A frame with the button up has to come before the first press that should count.
class ToolDebugSensingTest : public ::testing::Test {
protected:
    ToolDebugSensingTest() {
        kit.terrainSlot.set(ground.get());
        settings->setViewDistance(600.0f);
        input.setInputIsMapped(quor::tal2::io::PIFire, true);
        tool->setActive(true);
        tool->setOperator(viewer.player.get());
        // The direction has length 1, so distances along it can be worked out directly: each unit
        // goes 0.6 down and 0.8 forward.
        viewer.look(Vec3(0, 30, 0), Vec3(0, -0.6f, 0.8f));
    }
    void frame(bool fire) {
        input.setInput(quor::tal2::io::PIFire, fire ? 1.0f : 0.0f);
        tool->updateInput(0.03f, gameInput, input, nullptr);
        tool->update(0.03f);
    }
    // Clears the font and the drawers' log together, so both describe the same single draw. Call
    // it before reading the drawers' log.
    std::vector<std::string> screen() {
        font->lines.clear();
        kit.drawers.log.clear();
        tool->draw(font.get(), nullptr);
        return font->lines;
    }
    // The texts of the screen without their times.
    std::vector<std::string> screenWords() {
        std::vector<std::string> lines;
        // Measured times differ from run to run, so a line with "time" in it is cut at its first
        // colon; other lines stay whole.
        for (const std::string& line : screen())
            lines.push_back(line.find("time") != std::string::npos ? line.substr(0, line.find(':')) : line);
        return lines;
    }

    DrawKit kit;
    Viewer viewer;
    SmartPtr<RayTerrain> ground{new RayTerrain()};
    SmartPtr<AISettings> settings{new AISettings()};
    // Declared before the tool, so the settings are in their slot when the tool is made.
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, settings.get()};
    SmartPtr<FakeFont> font{new FakeFont()};
    quor::tal2::io::GameInput gameInput;
    quor::tal2::io::PlayerInput input;
    SmartPtr<ToolDebugSensing> tool{new ToolDebugSensing()};
};

TEST_F(ToolDebugSensingTest, ALineOfSightIsCastOncePerPressAndEndsOnTheGround) {
    frame(true);  // held since before the tool became active
    EXPECT_EQ(ground->queries, 0);
    frame(false);
    frame(true);
    frame(true);
    // Four frames, three of them with the button down, but only one change from up to down that
    // counts, so there is one query.
    EXPECT_EQ(ground->queries, 1);
    // The view distance along the view, cut where it meets the ground 30 below the eye.
    EXPECT_FLOAT_EQ(ground->lastVector.z, 480.0f);
    const std::vector<Vec3>& ray = tool->getRayPoints();
    ASSERT_EQ(ray.size(), 2u);
    const Vec3 first = ray[0] - Vec3(0, 30, 0);
    EXPECT_NEAR(std::sqrt(first.dot(first)), 0.2f, 1e-5f);
    EXPECT_NEAR(ray[1].y, 0.0f, 1e-4f);
    // The ground lies 30 below the eye, which takes 50 units at 0.6 each, and 50 times 0.8 is 40.
    // The uncut view of 600 units would have ended at z 480.
    EXPECT_NEAR(ray[1].z, 40.0f, 1e-3f);

    EXPECT_EQ(screenWords(),
        (std::vector<std::string>{"0,190 Query time terrain", "0,200 Query time objects", "0,210 No intersection"}));
    EXPECT_EQ(kit.drawn("line").size(), 1u);

    // Mode 3 shows that line again; nothing fills what the bots sensed.
    tool->setMode(3);
    frame(false);
    frame(true);
    // The press in mode 3 casts nothing: the count stays at 1 and the stored points are drawn
    // again.
    EXPECT_EQ(ground->queries, 1);
    EXPECT_EQ(screenWords(), (std::vector<std::string>{"0,190 Query time terrain", "0,200 Query time objects",
                                 "0,240 Bot didn't sense the object"}));
    EXPECT_EQ(kit.drawn("line").size(), 1u);
}

TEST_F(ToolDebugSensingTest, ALineOfSightOfNoLengthStartsAndEndsAtTheEye) {
    // A distance of 0 gives a vector without length, so there is no direction in which to move the
    // first point 0.2 units off the eye.
    settings->setViewDistance(0.0f);
    frame(false);
    frame(true);
    EXPECT_EQ(tool->getRayPoints(), (std::vector<Vec3>{Vec3(0, 30, 0), Vec3(0, 30, 0)}));
}

TEST_F(ToolDebugSensingTest, TheFrustumModeShowsItsCountAlsoWhenNothingIsInView) {
    tool->setMode(1);
    frame(false);
    EXPECT_TRUE(tool->getFrustumObjects().empty());
    const std::vector<std::string> lines = screen();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("0,190 Frustum query time: ", 0), 0u);
    EXPECT_EQ(lines[1], "0,200 Objects in query: 0");
}

TEST_F(ToolDebugSensingTest, ModesOutsideTheFourDoNothing) {
    // The modes run from 0 to 3, so these are the nearest values on either side. The tool keeps
    // such a number as it is and doesn't clamp it.
    for (int mode : {4, -1}) {
        tool->setMode(mode);
        frame(false);
        frame(true);
        EXPECT_EQ(ground->queries, 0) << mode;
        EXPECT_TRUE(screen().empty()) << mode;
        EXPECT_TRUE(kit.drawers.log.empty()) << mode;
        EXPECT_EQ(tool->getMode(), mode);
    }
}

TEST_F(ToolDebugSensingTest, EachBotShowsItsVisionAndLinesToWhatItSpottedBySides) {
    FakeAIMain main;
    ScopedSlot<IAIMain*> mainSlot{aiMain, &main};
    FakeBotManagerPart bots;
    SmartPtr<FakeInformationRecords> records{new FakeInformationRecords()};
    ScopedSlot<IInformationManager*> recordsSlot{informationManager, records.get()};
    // Owns the objects for the whole test, while the records are given plain pointers to them.
    std::vector<SmartPtr<SidedAIObject>> parts;
    // Places an object of the given side at 100/0/0 and returns its information id, which serves
    // as a bot's equipment or as a spotted enemy.
    const auto record = [&](int side) {
        parts.emplace_back(new SidedAIObject());
        parts.back()->side = side;
        parts.back()->transformation.at(3) = Vec3(100, 0, 0);
        return records->add(parts.back().get(), 0);
    };
    quor::tal2::Frustum vision;
    vision.setupFrustum(1.0f, 1.0f, 1.0f, 10.0f);
    vision.transform(quor::tal2::Mat4::getIdentity());

    struct Case {
        int objectSide, botSide;
        const char* colour;  // of the line to the spotted object, or none
    };
    // Side 1 is drawn in blue and side 2 in red to a bot of the other side, and side 0 in a pale
    // tint of blue or red that goes with the bot's side. An object of the bot's own side gets no
    // line.
    const Case cases[] = {{1, 2, "ff"}, {2, 1, "ff0000"}, {0, 2, "8888ff"}, {0, 1, "ff8888"}, {1, 1, nullptr},
        {2, 2, nullptr}};
    tool->setMode(2);
    for (const Case& c : cases) {
        bots.bots.clear();
        bots.make(c.botSide);
        FakeBot& bot = *bots.bots.back();
        bot.vision = &vision;
        bot.equipment = record(c.botSide);
        quor::tal2::Mat4 eye = quor::tal2::Mat4::getIdentity();
        eye.at(3) = Vec3(1, 2, 3);
        bot.player.setCameraTransformation(eye);
        // Of the three entries only the first is drawn: the second has its flag set and the third
        // has no information id. The offsets 5, 6 and 7 tell them apart in the log.
        bot.spottedEnemies = {{record(c.objectSide), quor::tal2::Pos3(0, 0, 5), false},
            {record(c.objectSide), quor::tal2::Pos3(0, 0, 6), true}, {0, quor::tal2::Pos3(0, 0, 7), false}};
        screen();
        std::vector<std::string> lines = kit.drawn("line");
        ASSERT_GE(lines.size(), 4u);
        // Four lines belong to the vision and are there in each case; the fifth, drawn last, goes
        // to the spotted object.
        EXPECT_EQ(lines.size(), c.colour ? 5u : 4u) << c.objectSide << " " << c.botSide;
        if (c.colour) {
            // The line runs from the bot's eye at 1/2/3 to the object's position plus the spotted
            // offset: 100/0/0 and 0/0/5 give 100/0/5.
            EXPECT_EQ(lines.back(), std::string("line 1/2/3 100/0/5 ") + c.colour);
        }
        // The circle faces along the operator's view and is drawn for the bot's own side too,
        // where the line is left out.
        EXPECT_EQ(kit.drawn("circle"), (std::vector<std::string>{"circle 0/-0.6/0.8 100/0/5 0.1 ff"}));
    }

    // A bot whose equipment has no information draws nothing.
    bots.bots.back()->equipment = 0;
    // The bot still has its vision and its spotted entries, so it is the lack of information alone
    // that stops the drawing.
    screen();
    EXPECT_TRUE(kit.drawers.log.empty());
}

}  // namespace
}  // namespace tarvos::test::ai_tool_sensing
