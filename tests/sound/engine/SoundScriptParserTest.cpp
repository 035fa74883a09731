// Sound scripts read into templates: the preprocessor (skipped blocks, template levels, maps, includes) and
// the commands, from scripts the tests write into an in-memory folder.
#include "sound/engine/PerformanceTemplate.h"
#include "sound/engine/SoundScriptParser.h"
#include "tests/sound/engine/ScriptFolder.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SoundScripts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using quor::gw::ISoundPatchTemplate;
using quor::gw::PerformanceTemplate;
using quor::gw::SoundPatchTemplateData;
using quor::gw::SoundScriptParser;

// The tests share one round trip: parse writes the script text to a file and reads it into parsed,
// then patches, data and files walk parsed afresh at each call. They show the result of the last
// parse, so a pointer kept from an earlier one must not be used after the next.
class SoundScriptParserTest : public ::testing::Test {
protected:
    ~SoundScriptParserTest() override {
        // The level and the folder names are set through static calls and outlive the fixture, so
        // they are put back here. A test that registers another name has to add it to this list,
        // or later tests read their scripts with it.
        SoundScriptParser::setTemplateLevel("");
        for (const char* name : {"RTD", "ROOT/"})
            SoundScriptParser::addRunTimeDirectory(name, "");
    }
    // The script parsed from "sound/test.ssc"; false when parse refuses it.
    bool parse(const std::string& script) {
        // A second call in one test writes the same path again, so the parser reads the text given
        // last.
        folder.add("sound/test.ssc", script);
        return SoundScriptParser::parse("sound/test.ssc", &parsed);
    }
    // The patch templates in order.
    std::vector<ISoundPatchTemplate*> patches() {
        std::vector<ISoundPatchTemplate*> all;
        // The template keeps one read position of its own. Without begin a second call would start
        // where the last walk ended and find nothing.
        parsed.begin();
        while (ISoundPatchTemplate* patch = parsed.next())
            all.push_back(patch);
        return all;
    }
    // Buffer b of patch p; null when there is none.
    const SoundPatchTemplateData* data(std::size_t p = 0, unsigned int b = 0) {
        const auto all = patches();
        // A patch index past the end gives null here, and a buffer index past the end gives null
        // from getTemplateData, which is what ends the loop in files.
        return p < all.size() ? all[p]->getTemplateData(b) : nullptr;
    }
    // The file names of the first patch's buffers.
    std::vector<std::string> files() {
        std::vector<std::string> names;
        for (unsigned int b = 0; const SoundPatchTemplateData* d = data(0, b); ++b)
            names.push_back(d->m_fileName);
        return names;
    }
    std::vector<std::string> warnings() const {
        // Records of other types are left out, so the tests can count warnings exactly.
        std::vector<std::string> found;
        for (const auto& record : capture.records())
            if (record.type == DebugType::Warning)
                found.push_back(record.text);
        return found;
    }

    ScriptFolder folder;
    PerformanceTemplate parsed;
    DebugCapture capture;
};

// load and stream each open a new buffer in the current patch, and the commands after them write
// to that buffer until the next one is opened. The script makes two buffers in the first patch and
// one in the second.
TEST_F(SoundScriptParserTest, CommandsFillTheCurrentBufferOfTheCurrentPatch) {
    // The asserts come first because the checks below dereference data without testing it for
    // null.
    ASSERT_TRUE(
        parse("volume 0.3\r\n"
              "load before.wav\n"
              "newPatch\n"
              "load a.wav\n"
              "stereo\n"
              "volume 0.5\n"
              "pan -0.25\n"
              "minDistance 4\n"
              "priority 3\n"
              "randomStartPitch -0.1 0.2\n"
              "relativePosition 1 2 3\n"
              "stop FinishSample\n"
              "addGroup Volume Menu Music \n"
              "dopplerOff\n"
              "trigger Release\n"
              "stream b.wav\n"
              "loop\n"
              "volume\n"
              "VOLUME 0.7\n"
              "stop finishSample\n"
              "randomPlay 2 extra\n"
              "newPatch\n"
              "load c.wav"));
    ASSERT_EQ(patches().size(), 2u) << "the lines before the first newPatch made nothing";
    const SoundPatchTemplateData& a = *data(0, 0);
    EXPECT_EQ(a.m_fileName, "a.wav");
    EXPECT_FALSE(a.m_is3D);
    EXPECT_FLOAT_EQ(a.m_volume, 0.5f);
    EXPECT_FLOAT_EQ(a.m_pan, -0.25f);
    EXPECT_FLOAT_EQ(a.m_minDistance, 4.0f);
    EXPECT_EQ(a.m_priority, 3);
    EXPECT_FLOAT_EQ(a.m_randomStartPitchLow, -0.1f);
    EXPECT_FLOAT_EQ(a.m_randomStartPitchHigh, 0.2f);
    EXPECT_EQ(a.m_relativePosition, Vec3(1, 2, 3));
    EXPECT_EQ(a.m_stopFlag, quor::gw::StopFlag::FinishSample);
    // The first word after addGroup is not part of the name. The rest is kept with its inner
    // space, and the space at the line's end is cut.
    EXPECT_EQ(a.m_group, "Menu Music");
    EXPECT_FALSE(a.m_doppler);
    EXPECT_EQ(a.m_trigger, quor::gw::TriggerParam::Release);
    const SoundPatchTemplateData& b = *data(0, 1);
    EXPECT_EQ(b.m_fileName, "b.wav");
    EXPECT_TRUE(b.m_stream);
    EXPECT_TRUE(b.m_loop);
    // The stereo command given for a.wav does not carry over: a new buffer starts from the
    // defaults.
    EXPECT_TRUE(b.m_is3D);
    EXPECT_EQ(b.m_volume, 0.0f) << "no number reads 0; the word in capitals is no command";
    EXPECT_EQ(b.m_stopFlag, quor::gw::StopFlag::Immediate) << "the word in another case";
    // The word after the number is ignored and does not spoil the command.
    EXPECT_EQ(b.m_randomPlay, 2u);
    EXPECT_EQ(data(1, 0)->m_fileName, "c.wav") << "the last line without a line end";
}

// The file is read a block at a time: lines that straddle a block's end, CR LF or bare LF, come out whole.
TEST_F(SoundScriptParserTest, LinesAcrossTheReadBlocksComeOutWhole) {
    // Even numbers end in CR LF and odd ones in bare LF, and the numbers grow from one digit to
    // three. That makes about 21,790 bytes with lines of changing length, so the ends of the
    // blocks fall at different places in a line.
    std::string script;
    for (int i = 0; i < 600; ++i)
        script += "newPatch\r\nload patch_number_" + std::to_string(i) + ".wav" + (i % 2 ? "\n" : "\r\n");
    ASSERT_TRUE(parse(script));
    ASSERT_EQ(patches().size(), 600u);
    for (std::size_t i = 0; i < 600; ++i)
        ASSERT_EQ(data(i)->m_fileName, "patch_number_" + std::to_string(i) + ".wav");
}

TEST_F(SoundScriptParserTest, EffectsAreFiledUnderTheirDestination) {
    // An effect is built between beginEffect and endEffect and filed in the row of its
    // destination. The trigger line stands after the first endEffect, so it has to find an effect
    // that is already filed.
    ASSERT_TRUE(
        parse("newPatch\nload a.wav\n"
              "beginEffect\ncontrolDestination Volume\ncontrolSource Extern 2\nenvelope Ramp\n"
              "param 0\nparam 10\nparamController 4\nendEffect\n"
              "trigger Volume\n"
              "beginEffect\ncontrolDestination Pitch\ncontrolSource Nope\nenvelope Curvy\nparam 1\nendEffect\n"));
    const auto& effects = *data()->m_effect;
    ASSERT_EQ(effects.row(quor::gw::CtrlDestParam::Volume).size(), 1u);
    const auto& volume = *effects.row(quor::gw::CtrlDestParam::Volume)[0];
    EXPECT_EQ(volume.m_sourceType, quor::gw::CtrlSrcParam::Extern);
    EXPECT_EQ(volume.m_sourceIndex, 2u);
    EXPECT_EQ(volume.m_envelopeType, quor::gw::EnvelopeParam::Ramp);
    // Each param line appends one value, so their order in the script is the order in the effect.
    EXPECT_EQ(volume.m_params, (std::vector<float>{0, 10}));
    EXPECT_EQ(volume.m_controllerId, 4u);
    EXPECT_TRUE(volume.m_trigger) << "the trigger after it marks the last Volume effect";
    ASSERT_EQ(effects.row(quor::gw::CtrlDestParam::Pitch).size(), 1u);
    const auto& pitch = *effects.row(quor::gw::CtrlDestParam::Pitch)[0];
    EXPECT_EQ(pitch.m_sourceType, quor::gw::CtrlSrcParam::Default) << "an unknown source changes nothing";
    // The unknown word Curvy is treated like the unknown source: the envelope keeps its default,
    // Linear.
    EXPECT_EQ(pitch.m_envelopeType, quor::gw::EnvelopeParam::Linear);
}

TEST_F(SoundScriptParserTest, SkippedBlocksDropTheirLinesAndBothEnds) {
    ASSERT_TRUE(
        parse("newPatch\n"
              "load a.wav /*\n"
              "load b.wav\n"
              "load c.wav */\n"
              "load d.wav /* one line */\n"
              "load e.wav\n"
              "beginSkip\n"
              "load f.wav\n"
              "endSkip\n"
              "load g.wav\n"));
    // A line that holds a mark is dropped whole, even the command before the opening or the one
    // before the closing. So a, c and d go with their marks, b and f lie inside a block, and only
    // e and g are left.
    EXPECT_EQ(files(), (std::vector<std::string>{"e.wav", "g.wav"}));
}

TEST_F(SoundScriptParserTest, TemplateLevelsDropOtherLevelsLinesAndAnIncludedFileStartsWithNone) {
    SoundScriptParser::setTemplateLevel("LOW");
    folder.add("sound/inc.ssc", "load inc.wav\n");
    // In the HIGH section the include is dropped along with the load, or inc.wav would come first
    // in the list. In the LOW section both count. A bare #templateLevel ends the section, so
    // all.wav is read at any level.
    ASSERT_TRUE(
        parse("newPatch\n"
              "#templateLevel HIGH\n"
              "load high.wav\n"
              "#include inc.ssc\n"
              "#templateLevel LOW\n"
              "load low.wav\n"
              "#include inc.ssc\n"
              "#templateLevel HIGH\n"
              "load high2.wav\n"
              "#templateLevel\n"
              "load all.wav\n"));
    EXPECT_EQ(files(), (std::vector<std::string>{"low.wav", "inc.wav", "all.wav"}));
}

TEST_F(SoundScriptParserTest, MapsGiveTheirKeysIndexesAndBadReferencesDropTheLine) {
    // The three names and the four warnings expected below follow from the text of kMaps and have
    // to change with it.
    ASSERT_TRUE(parse(soundScripts::kMaps));
    // What follows ">" in the reference's word is lost.
    EXPECT_EQ(files(), (std::vector<std::string>{"s1", "s0", "d2 x1"}));
    EXPECT_EQ(warnings().size(), 4u) << "one per dropped line";
}

TEST_F(SoundScriptParserTest, SampleFoldersAreReplacedAndIncludesNameTheScriptsFolder) {
    SoundScriptParser::addRunTimeDirectory("RTD", "22kHz");
    SoundScriptParser::addRunTimeDirectory("ROOT/", "");
    folder.add("sound/sub/inc.ssc", "load @RTD/inc.wav\n");
    // RTD is registered without a slash, so the one after it stays in the path and @RTD/a.wav
    // becomes 22kHz/a.wav. Spaces around the name are cut and a backslash comes out as a slash.
    // The include that is not found does not fail the parse, and the lines after it still run.
    ASSERT_TRUE(
        parse("newPatch\n"
              "load   @RTD/a.wav  \n"
              "load @ROOT/Sound\\b.wav\n"
              "#include sub/inc.ssc\n"
              "#include missing.ssc\n"
              "load ../../outside.wav\n"));
    // The path that is refused still makes a buffer, the fourth, with an empty file name.
    EXPECT_EQ(files(), (std::vector<std::string>{"22kHz/a.wav", "Sound/b.wav", "22kHz/inc.wav", ""}))
        << "a path outside the game's folders loads nothing";
}

TEST_F(SoundScriptParserTest, ASelfIncludingScriptStopsAtTheNestingLimitWithOneWarning) {
    ASSERT_TRUE(parse("newPatch\n#include test.ssc\nload a.wav\n"));
    // The first file and 15 includes each make a patch and, after the include, a buffer.
    EXPECT_EQ(patches().size(), 16u);
    // The load stands after the include, so the deepest file reaches it first, when its own patch
    // is the last one made.
    EXPECT_EQ(patches().back()->getTemplateData(0)->m_fileName, "a.wav");
    ASSERT_EQ(warnings().size(), 1u);
    // The warning names the script and the line of the refused include, which is the second.
    EXPECT_NE(warnings()[0].find("sound/test.ssc(2)"), std::string::npos) << warnings()[0];
}

TEST_F(SoundScriptParserTest, AScriptIncludingItselfTwiceOpensAtMostTheFileLimit) {
    // The nesting limit alone would not hold this down: two includes per file over 16 levels come
    // to 65,535 files. Hence a second limit on the total.
    ASSERT_TRUE(parse("newPatch\n#include test.ssc\n#include test.ssc\n"));
    // Each opened file makes one patch, so the patches count the files. The one added is the first
    // script, which is not an include.
    EXPECT_EQ(patches().size(), SoundScriptParser::kMaxIncludedFiles + 1);
    const auto found = warnings();
    // The nesting limit can put warnings of its own in the list, so these are picked out by their
    // text.
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                  [](const std::string& text) { return text.find("included files") != std::string::npos; }),
        1)
        << "one warning for all the includes past the limit";
}

TEST_F(SoundScriptParserTest, AScriptThatCannotBeOpenedLeavesTheTemplateEmpty) {
    ASSERT_TRUE(parse("newPatch\nload a.wav\n"));
    // This calls the parser directly because the helper would write the file first. The template
    // still holds a.wav from the parse before and has to come out empty.
    EXPECT_FALSE(SoundScriptParser::parse("sound/none.ssc", &parsed));
    EXPECT_TRUE(patches().empty());
    EXPECT_FALSE(SoundScriptParser::parse("sound/test.ssc", nullptr));
    // This script ends inside an open map and the next one inside an open comment. Neither state
    // may reach the following parse: the key is unknown there, and b.wav is read as usual.
    ASSERT_TRUE(parse("newPatch\nload a.wav\n#beginMap open\nkey\n"));
    ASSERT_TRUE(parse("newPatch\nload #map <open::key>.wav\n/* open\n"));
    EXPECT_TRUE(files().empty()) << "the map went with the parse that defined it";
    ASSERT_TRUE(parse("newPatch\nload b.wav\n"));
    EXPECT_EQ(files(), (std::vector<std::string>{"b.wav"}));
}

}  // namespace
}  // namespace tarvos::test
