// The frame animation's numbered pictures, one per update, with its table sized by the file's frame count; and the
// scrolling text's centred lines entering from below and starting again once all have passed above the node.
#include "game/menu/widgets/GwAnimationNode.h"
#include "game/menu/widgets/GwVerticalScrollNode.h"
#include "menu/Style.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/NodePaint.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/menu/LabelStream.h"

namespace quor::vyne::test {
namespace {

using Lines = std::vector<std::string>;

// Reads every whole number as the one it was made with, and keeps the labels asked for.
class WholeNumberStream : public LabelStream {
public:
    explicit WholeNumberStream(int number) : mNumber(number) {}
    bool streamInt(int& value, const char* label) override {
        value = mNumber;
        return LabelStream::streamInt(value, label);
    }

private:
    int mNumber;
};

class Animation : public WidgetTest {
protected:
    Animation() {
        node.pictureName = &name;
        node.frames = 3;
        node.start = true;
    }
    // The update's answers, and the names of the pictures it loaded, count times.
    std::vector<bool> run(int count, std::vector<std::string>* loaded = nullptr) {
        std::vector<bool> answers;
        for (int i = 0; i < count; ++i) {
            const bool running = node.start && node.pictureName;
            answers.push_back(updateAlone(system, node, 0.1f));
            if (loaded && running && answers.back())
                loaded->push_back(system.pictureName(node.framePictures[std::size_t(node.currentFrame - 1)]));
        }
        return answers;
    }

    StringData name{"Anim/walk"};
    GwAnimationNode node;
};

TEST_F(Animation, AFramesRunLoadsEachNumberedPictureThenStopsUnlessItLoops) {
    std::vector<std::string> loaded;
    EXPECT_EQ(run(5, &loaded), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(loaded, (Lines{"Anim/walk_0.tga", "Anim/walk_1.tga", "Anim/walk_2.tga", "Anim/walk_3.tga"}));
    EXPECT_FALSE(node.start);
    EXPECT_EQ(node.currentFrame, 0);
    EXPECT_EQ(run(2), (std::vector<bool>{true, true})) << "idle while not started";
    EXPECT_EQ(node.currentFrame, 0);

    node.start = node.looping = true;
    loaded.clear();
    EXPECT_EQ(run(5, &loaded), (std::vector<bool>(5, true)));
    EXPECT_EQ(loaded.back(), "Anim/walk_0.tga") << "a loop wraps to the first frame";
    node.pictureName = nullptr;
    EXPECT_TRUE(updateAlone(system, node, 0.1f));
}

TEST_F(Animation, ItsTableHoldsAPicturePerFrameOfTheFileAndRefusesAnUnreasonableCount) {
    WholeNumberStream twentyFive(25);
    GwAnimationNode read;
    ASSERT_TRUE(read.onStream(system, twentyFive));
    EXPECT_EQ(twentyFive.lines, (Lines{"ref Next node Node", "ref Picture name (without extension) Data", "int Frames",
                                    "bool Start", "bool Looping"}));
    EXPECT_EQ(read.framePictures.size(), 26u);
    read.pictureName = &name;
    read.start = true;
    for (int i = 0; i < 26; ++i)
        ASSERT_TRUE(updateAlone(system, read, 0.1f));
    EXPECT_STREQ(system.pictureName(read.framePictures[25]), "Anim/walk_25.tga");
    EXPECT_FALSE(updateAlone(system, read, 0.1f));

    for (const int count : {5000, -1}) {
        SCOPED_TRACE(count);
        WholeNumberStream refused(count);
        GwAnimationNode damaged;
        EXPECT_FALSE(damaged.onStream(system, refused));
        EXPECT_EQ(refused.lines.back(), "int Frames") << "nothing after the count is read";
        EXPECT_EQ(damaged.framePictures.size(), 1u);
        EXPECT_EQ(damaged.frames, 0) << "not kept, so releasing the node streams it again without failing";
    }
}

// Fonts 10 high; glyphs 8 wide after 1 and before 1, so a character takes 10 and a glyph's top is 10 above the
// baseline.
class ShortLines : public RecordingSystem {
public:
    float fontHeight(int) override { return 10; }
};

class ScrollingText : public WidgetTest {
protected:
    ScrollingText() {
        node.text = &text;
        node.font = 1;
        node.scrollSpeed = 10;
        node.restartToggle = &toggle;
    }
    // The characters one paint of the node 100 x 100 at (0, 0) shows.
    std::string shown() {
        std::string found;
        for (const PaintedQuad& q : paintAlone(lines, node, rectangleAt(0, 0, 100, 100)))
            found += char(q.handle);
        return found;
    }

    ShortLines lines;
    StringData text{"ab\ncd\nef"};
    FloatData toggle{0};
    GwVerticalScrollNode node;
};

TEST_F(ScrollingText, TheLinesEnterFromBelowAndStartAgainOnceAllHavePassedAboveTheNode) {
    // Up 10 units a second: the baselines are 110, 120 and 130 less the distance moved.
    std::vector<std::string> frames;
    for (int second = 0; second <= 14; ++second) {
        frames.push_back(shown());
        EXPECT_TRUE(updateAlone(lines, node, 1.0f));
    }
    EXPECT_EQ(frames, (Lines{"ab", "abcd", "abcdef", "abcdef", "abcdef", "abcdef", "abcdef", "abcdef", "abcdef",
                          "abcdef", "abcdef", "cdef", "ef", "", "abcd"}));
    EXPECT_FLOAT_EQ(toggle.value(lines), 1) << "flipped once, when nothing showed";
    EXPECT_FLOAT_EQ(node.offset, -20) << "from 0 again at the paint that showed nothing";

    // The glyphs of a line 20 wide, centred in 100 with its baseline at 110 - 10.
    node.offset = -10;
    const std::vector<PaintedQuad>& quads = paintAlone(lines, node, rectangleAt(0, 0, 100, 100, 0.25f));
    ASSERT_EQ(quads.size(), 4u);
    expectCorners(quads[0], 41, 90, 49, 102);
    expectCorners(quads[1], 51, 90, 59, 102);
    expectCorners(quads[2], 41, 100, 49, 112);
    EXPECT_FALSE(quads[0].picture);
    EXPECT_EQ(quads[0].font, 1);
    EXPECT_FLOAT_EQ(quads[3].data.vertices[0].z, 0.25f);

    EXPECT_FALSE(node.onPreShow(lines, lines.clipRect(), lines.mode()));
    EXPECT_FLOAT_EQ(node.offset, 0) << "shown again, it starts from below";
}

TEST_F(ScrollingText, ACarriageReturnTakesNoWidthAndTheMultiplierScalesTheSpeed) {
    text.set(lines, "a\rb");
    node.offset = -10;
    const std::vector<PaintedQuad>& quads = paintAlone(lines, node, rectangleAt(0, 0, 100, 100));
    ASSERT_EQ(quads.size(), 2u);
    expectCorners(quads[0], 41, 90, 49, 102);
    EXPECT_EQ(quads[1].handle, 'b');

    FloatData multiplier(3);
    node.speedMultiplier = &multiplier;
    updateAlone(lines, node, 0.5f);
    EXPECT_FLOAT_EQ(node.offset, -25);
    node.font = 0;
    EXPECT_TRUE(paintAlone(lines, node, rectangleAt(0, 0, 100, 100)).empty()) << "font 0";
}

TEST_F(ScrollingText, TheExFormPaintsInItsStylesFontAndRefusesAnotherVersion) {
    EXPECT_EQ(streamedLabels(system, node),
        (Lines{"ref Next node Node", "ref Text Data", "font Font", "float Scroll speed",
            "ref Scroll speed multiplier Data", "ref Restart toggle Data"}));
    GwVerticalScrollExNode ex;
    WholeNumberStream current(GwVerticalScrollExNode::m_version);
    EXPECT_TRUE(ex.onStream(system, current));
    EXPECT_EQ(current.lines,
        (Lines{"ref Next node Node", "int Version <do not edit>", "ref Text Data", "ref Style Style",
            "float Scroll speed", "ref Scroll speed multiplier Data", "ref Restart toggle Data"}));
    WholeNumberStream other(2);
    EXPECT_FALSE(ex.onStream(system, other));
    EXPECT_EQ(other.lines.back(), "int Version <do not edit>") << "neither text nor style is read";

    ex.text = &text;
    ex.font = 1;
    EXPECT_TRUE(paintAlone(lines, ex, rectangleAt(0, 0, 100, 100)).empty()) << "no style";
    Style style(nullptr, 7);
    ex.style = &style;
    const std::vector<PaintedQuad>& quads = paintAlone(lines, ex, rectangleAt(0, 0, 100, 100));
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].font, 7);
}

}  // namespace
}  // namespace quor::vyne::test
