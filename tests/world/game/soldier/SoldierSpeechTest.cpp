// The soldier's face: hand signs of spoken lines, the mouth shape of each letter a tenth of a second
// apart and the look it returns to half a second after the last, the tone of a spoken line and the radio
// voices.
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeSound.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierMessagesTest.h"
#include "world/api/IAnimatedBundle.h"

#include <cmath>

namespace tarvos::test {
namespace {

using quor::anim::AnimationStateMachine;

// An animated bundle that logs the states it is set to, by name.
class LoggingFace : public RefCountedExtends<SimpleObject, IAnimatedBundle> {
public:
    using RefCountedExtends::RefCountedExtends;
    void setRelativeBoneTransform(int, const Mat4&) override {}
    void setPostAbsoluteBoneTransform(int, const Mat4&) override {}
    void setAnimationState(const std::string& name) override { shown.push_back(name); }
    // States set by number are logged by name too, so both ways of setting a face can be compared
    // in one list.
    void setAnimationState(int state) override {
        shown.push_back(AnimationStateMachine::getActiveAnimationStateMachine()->getState(state)->getName());
    }
    void setGeometry(const std::string&) override {}
    CallLog shown;
};

// Spoken text goes into a queue of letters, which the frame updates turn into mouth states on the
// face. The tests read the queue, the hand sign layer and the face's list to see each stage.
class SoldierSpeechTest : public SoldierMessagesTest {
protected:
    SoldierSpeechTest() {
        AnimationStateMachine* machine = AnimationStateMachine::getActiveAnimationStateMachine();
        for (const char* name : {"Ub_Wave", "HandSign_Freeze", "HandSign_1", "HandSign_2", "HandSign_3", "HandSign_4",
                 "HandSign_5", "HandSign_6", "FaceLook"})
            machine->createState(name);
        // Each letter needs both parts: a "Mouth_" state to show and its registration as a speech
        // symbol.
        for (const char* letter : {"a", "b", "o"}) {
            machine->createState(std::string("Mouth_") + letter);
            machine->addSpeakConnectionSymbol(letter);
        }
        // A plain part bound first, then the face.
        IObject* helmet = makeSimpleObject(makeSimpleTemplate("helmet"));
        face = static_cast<LoggingFace*>(faceTemplate->createObject());
        faces.emplace_back(face);
        // The helmet comes first in the list and is no animated bundle, so the search for the face
        // has to step over it.
        SoldierSetup(soldier).boundChildren({{0, helmet, 1, 0}, {1, face, 6, 0}});
    }
    // Layer 3 carries the hand signs. An id of 0 or less reads as no sign.
    std::string handSign() const {
        const int id = soldier->body().getAnimationState(3);
        return id > 0 ? AnimationStateMachine::getActiveAnimationStateMachine()->getState(id)->getName() : "none";
    }
    std::string queued() const {
        return std::string(soldier->voice().getSpeechQueue().begin(), soldier->voice().getSpeechQueue().end());
    }

    SmartPtr<TemplateOfClass<CID_AnimatedBundleTemplate, LoggingFace>> faceTemplate{
        new TemplateOfClass<CID_AnimatedBundleTemplate, LoggingFace>()};
    // Keeps a reference to the face for the length of the test. It is declared after the template
    // and so is released before it.
    std::vector<SmartPtr<LoggingFace>> faces;
    LoggingFace* face = nullptr;
    FakeSound sound{log};
    ScopedSlot<quor::gw::ISoundEngine*> soundSlot{quor::gw::soundEngine, &sound};
};

TEST_F(SoldierSpeechTest, TheFaceIsTheFirstBoundAnimatedBundle) {
    soldier->voice().playFaceAnimation("FaceLook");
    soldier->voice().playFaceAnimation(state("Mouth_o"));
    EXPECT_EQ(face->shown, (CallLog{"FaceLook", "Mouth_o"}));
}

// speakLine() adds to the queue, "ab" and "o" giving "abo", while speak() replaces it and starts
// the timer anew. They also treat a bad sign differently: speakLine() shows none, speak() brings
// it into 0 to 6, so 9 becomes 6 and -3 becomes 0, the freeze sign.
TEST_F(SoldierSpeechTest, HandSignsOfLinesAndSpeechAndTheirQueues) {
    soldier->voice().speakLine(9, "ab");  // no such sign: none shown, the text still queued
    EXPECT_EQ(handSign(), "none");
    soldier->voice().speakLine(2, "o");
    EXPECT_EQ(handSign(), "HandSign_2");
    EXPECT_EQ(queued(), "abo");

    // A timer in mid-run, so that the reset by speak() can be seen.
    SoldierSetup(soldier).speechTimer(0.3f);
    soldier->voice().speak(9, "ba", "go.wav");  // kept within the signs
    EXPECT_EQ(handSign(), "HandSign_6");
    EXPECT_EQ(queued(), "ba");
    EXPECT_EQ(soldier->voice().getSpeechTimer(), 0.0f);
    soldier->voice().speak(-3, "o", "out.wav");
    EXPECT_EQ(handSign(), "HandSign_Freeze");
    // One tone is held at a time: the old one is deleted before the next is loaded.
    EXPECT_EQ(log, (CallLog{"tone.load go.wav 0 0", "tone.delete", "tone.load out.wav 0 0"}));

    // No tone to be had: logged, the rest of the speech stands.
    DebugCapture capture;
    sound.makeTones = false;
    soldier->voice().speak(1, "ab", "gone.wav");
    EXPECT_TRUE(logged(capture, "couldn't create tone in speak for:gone.wav"));
    EXPECT_EQ(queued(), "ab");
    EXPECT_EQ(handSign(), "HandSign_1");
}

TEST_F(SoldierSpeechTest, WithoutTheFirstHandSignNothingIsSignedOrQueued) {
    DebugCapture capture;
    // The states are made anew without any hand sign. Layer 3 is reset as well, so it refers to
    // none of the earlier ones.
    makeStates({{"Lb_Stand", 0}, {"Ub_StandAim", 0}});
    soldier->body().layer(3).reset(0);
    soldier->voice().speakLine(1, "ab");
    soldier->voice().speak(1, "ab", "go.wav");
    EXPECT_TRUE(logged(capture, "handsign not found"));
    EXPECT_TRUE(soldier->voice().getSpeechQueue().empty());
    EXPECT_EQ(soldier->body().getAnimationState(3), 0);
    // speak() gives up before it reaches the sound, so no tone was loaded either.
    EXPECT_TRUE(log.empty());
    // A sign outside 0 to 6 is not looked for: the line is queued.
    soldier->voice().speakLine(7, "o");
    EXPECT_EQ(queued(), "o");
}

// The four letters take 0.3 seconds from first to last and the look follows 0.5 later, so 120
// frames of 0.01 seconds leave room for the whole line. The repeated "b" is shown twice, a tenth
// apart like the others.
TEST_F(SoldierSpeechTest, LettersAreMouthedATenthApartAndTheLookReturnsHalfASecondAfterTheLast) {
    soldier->voice().speakLine(9, "abba");
    std::vector<std::pair<float, std::string>> shown;
    const float dt = 0.01f;
    for (int frame = 1; frame <= 120; ++frame) {
        // Emptied every frame, so each state found afterwards is dated by the frame that set it.
        face->shown.clear();
        soldier->handleFrameUpdate(dt);
        for (const std::string& name : face->shown)
            shown.emplace_back(static_cast<float>(frame) * dt, name);
    }
    // Must stop the test when it fails, because the loop below indexes the five expected names by
    // the size of shown.
    ASSERT_EQ(shown.size(), 5u);
    const char* expected[] = {"Mouth_a", "Mouth_b", "Mouth_b", "Mouth_a", "FaceLook"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].second, expected[i]);
        // Times are known only to the frame, so a gap may be off by one step of 0.01 plus
        // rounding.
        if (i > 0)
            EXPECT_NEAR(shown[i].first - shown[i - 1].first, i < 4 ? 0.1f : 0.5f, dt + 1e-4f) << i;
    }
    EXPECT_EQ(soldier->voice().getSpeechTimer(), 0.0f);

    // A hidden soldier's mouth stands still.
    soldier->voice().speakLine(9, "o");
    soldier->updateFlags(OFIsDisabled, 0);
    soldier->handleFrameUpdate(dt);
    EXPECT_EQ(queued(), "o");
}

// The voice number picks the patch of the radio performance. Without a sound object the voice is
// not even remembered; with one that lacks the performance it is remembered but silent.
TEST_F(SoldierSpeechTest, RadioVoicesPlayThroughTheRadioPerformance) {
    soldier->voice().playVoice(SoldierVoice::RadioVoice{2});  // no sound object
    EXPECT_EQ(soldier->voice().getRadioVoice(), 0);
    sound.scripts = {"radio.ssc"};
    sound.patches["radio.ssc"] = {{Vec3()}, {Vec3()}, {Vec3()}};
    std::unique_ptr<quor::gw::IPerformanceTemplate> script(sound.createPerformanceTemplate());
    sound.parseSoundScript("radio.ssc", script.get());
    FakePerformance radio(log);
    radio.load(script.get());
    auto* object = new FakeSoundObject(log);
    soldier->mSoundObject = object;
    soldier->voice().playVoice(SoldierVoice::RadioVoice{2});  // without the radio performance: only remembered
    EXPECT_EQ(soldier->voice().getRadioVoice(), 2);
    // The radio performance is looked for at index 23, so the list needs at least 24 entries; the
    // others stay null.
    object->performances.assign(24, nullptr);
    object->performances[23] = &radio;
    log.clear();
    soldier->voice().playVoice(SoldierVoice::RadioVoice{1});
    EXPECT_EQ(log, (CallLog{"radio.ssc patch 1 play"}));
    // Cleared before the object is deleted, since the soldier outlives this test's body and would
    // keep a dead pointer.
    soldier->mSoundObject = nullptr;
    delete object;
}

}  // namespace
}  // namespace tarvos::test
