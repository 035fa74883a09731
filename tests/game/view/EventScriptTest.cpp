// The scripted input of the game and menu-demo: a script reads into its events in frame order, and a line
// that does not read is refused with the file and the line.
#include "game/view/EventScript.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::parseEventScript;
using quor::gw::ScriptedEvent;

// The sort by frame is stable: the key-down of frame 10 is written after the key-up of frame 12
// but comes first, while the key-up and the hat of frame 12 keep their order.
TEST(EventScript, AScriptReadsIntoItsEventsInFrameOrder) {
    std::string error;
    const auto events = parseEventScript(
        "# a comment line\n"
        "12 key-up Return   # after its press\n"
        "\n"
        "10 key-down Return\n"
        "12 hat down\n"
        "20 mouse-down\n"
        "21 pad-up 3\n"
        "22 mouse-move 640 12\n"
        "22 right-down\n"
        "22 key-up Left   Ctrl\n"
        "23 screenshot shots/a.tga\n",
        "events.txt", error);
    ASSERT_TRUE(events) << error;
    // Eleven script lines give nine events, as the comment line and the blank line give none. The
    // indexing below relies on this count.
    ASSERT_EQ(events->size(), 9u);
    const ScriptedEvent& press = (*events)[0];
    EXPECT_EQ(press.frame, 10);
    EXPECT_EQ(press.kind, ScriptedEvent::KeyDown);
    EXPECT_EQ(press.text, "Return");
    EXPECT_EQ((*events)[1].kind, ScriptedEvent::KeyUp) << "a frame's events stay in the order written";
    EXPECT_EQ((*events)[2].kind, ScriptedEvent::Hat);
    EXPECT_EQ((*events)[2].value, 5) << "down, from up clockwise";
    EXPECT_EQ((*events)[3].kind, ScriptedEvent::MouseDown);
    EXPECT_EQ((*events)[4].kind, ScriptedEvent::PadUp);
    EXPECT_EQ((*events)[4].value, 3);
    EXPECT_EQ((*events)[5].kind, ScriptedEvent::MouseMove);
    EXPECT_EQ((*events)[5].x, 640);
    EXPECT_EQ((*events)[5].y, 12);
    EXPECT_EQ((*events)[6].kind, ScriptedEvent::RightDown);
    // The three blanks in the script's "Left   Ctrl" shrink to one, so the spacing between a key
    // name's words does not matter.
    EXPECT_EQ((*events)[7].text, "Left Ctrl") << "a key name with a space";
    EXPECT_EQ((*events)[8].kind, ScriptedEvent::Screenshot);
    EXPECT_EQ((*events)[8].text, "shots/a.tga");
    // The whole list holds a hat and a pad-up event; the pair in the next check is a mouse motion
    // and a screenshot, which need no pad.
    EXPECT_TRUE(quor::gw::usesPad(*events));
    EXPECT_FALSE(quor::gw::usesPad({(*events)[5], (*events)[8]}));
}

TEST(EventScript, ALineThatDoesNotReadIsRefusedWithTheFileAndTheLine) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"x key-down Down", "the frame \"x\" is not a number of 0 or more"},
        {"-1 key-down Down", "the frame \"-1\" is not a number of 0 or more"},
        {"5", "an event is missing after the frame"},
        {"5 jump", "unknown event \"jump\""},
        {"5 key-down", "the event takes one argument"},
        {"5 key-down Down Up", "unknown key \"Down Up\""},
        {"5 key-down NoSuchKey", "unknown key \"NoSuchKey\""},
        {"5 mouse-up 1", "a mouse button event takes no argument"},
        {"5 right-down 1", "a mouse button event takes no argument"},
        {"5 mouse-move 3", "a mouse motion takes two arguments, the pixel's x and y"},
        {"5 mouse-move 3 4 5", "a mouse motion takes two arguments, the pixel's x and y"},
        {"5 mouse-move 3 -4", "the pixel \"3 -4\" is not two numbers of 0 or more"},
        {"5 mouse-move x 4", "the pixel \"x 4\" is not two numbers of 0 or more"},
        {"5 screenshot", "the event takes one argument"},
        {"5 hat sideways", "unknown hat direction \"sideways\""},
        {"5 pad-down 4", "the pad button \"4\" is not 0 to 3"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so that no message left by an earlier case can match.
        std::string error;
        // The good first line puts the bad one second, which shows that lines are counted from 1
        // and that one bad line refuses the whole script.
        EXPECT_FALSE(parseEventScript(std::string("1 key-down Down\n") + c.line + "\n", "s.txt", error)) << c.line;
        EXPECT_EQ(error, std::string("s.txt:2: ") + c.message) << c.line;
    }
}

}  // namespace
}  // namespace tarvos::test
