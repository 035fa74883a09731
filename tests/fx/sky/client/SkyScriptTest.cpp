// The sky's saved script: its text for a default sky, the paths it may be written to, and round trips (saved,
// run into a fresh sky, saved again) that give the same text and the same sky.
#include "tests/fx/sky/client/SkyFixture.h"

#include <sstream>

namespace tarvos::test {
namespace {

// Saves a sky as console lines, runs those lines into a second sky and compares both the saved
// text and a readable summary of the settings. The commands act on whichever sky fx::mySky holds,
// so the tests swap that slot to choose which sky is saved or filled. The fixture's own sky
// pointer is separate from the slot and has to be moved along wherever a helper reads it.
class SkyScriptTest : public SkyFixture {
protected:
    // What a script can set of the sky, as text.
    static std::string state(const fx::Sky& of) {
        // Plain floats are printed with the stream's default six digits, so a turn of 12.345678
        // shows as 12.3457; finer differences are left to the comparison of the two saved texts.
        std::ostringstream out;
        out << of.getNClouds() << " rot " << of.rotAngle() << " height " << of.ofsSkyHeight() << " fog "
            << of.cloudFog() << " sun " << of.getSunLightDirectionVec() << " bound " << (of.sun() != nullptr)
            << " offsets " << of.ofsCloudHeight() << "," << of.ofsCloudDist() << "\n";
        for (const auto& [face, name] : of.faceTextureNames())
            out << face << "=" << name << "\n";
        for (const fx::CloudLayer* layer = of.firstCloud(); layer; layer = layer->next()) {
            const Mat4& m = layer->getTexMatrix();
            out << layer->getName() << " h" << layer->getHeight() << " s" << layer->getTexScale() << " at " << m(2, 0)
                << "," << m(2, 1) << " v" << layer->getSpeed() << " b" << layer->getSrcBlend() << ","
                << layer->getDstBlend() << (layer == of.currentCloud() ? " current" : "") << "\n";
        }
        return out.str();
    }
    // A save that wrote no file gives an empty string, so the caller's comparison fails instead of
    // asking the disk for a missing file.
    std::string saved(const std::string& path) {
        EXPECT_EQ(run("Sky.saveAll " + path), "1");
        return disk->has(path) ? disk->content(path) : std::string();
    }
    // Saves the sky, runs the script into a fresh sky and saves that: the same text and the same sky.
    void expectRoundTrip(const std::string& name) {
        SCOPED_TRACE(name);
        // The first text and the summary are taken while the slot still holds the original sky.
        // After the swap, runAll and the second save reach the fresh one. The slot is declared
        // after that sky and is thus restored before the sky is destroyed.
        const std::string first = saved("sky/first.con");
        const std::string before = state(*sky);
        fx::Sky fresh;
        ScopedSlot<fx::ISky*> freshSlot(fx::mySky, &fresh);
        runAll(first);
        EXPECT_EQ(saved("sky/again.con"), first);
        EXPECT_EQ(state(fresh), before);
    }
};

TEST_F(SkyScriptTest, TwoDefaultLayersSaveTheirLinesOldestFirstAfterTheOffsets) {
    run("Sky.initSky");
    run("Sky.addCloud");
    run("Sky.addCloud");
    const std::string layer0 =
        "Cloud.setName cloud_0\nCloud.setSrcBlend BMSourceAlpha\n"
        "Cloud.setDstBlend BMInvSourceAlpha\nCloud.setTexScale\t1\nCloud.setSpeed 0 0\n"
        "Cloud.setHeight 2500\n";
    // One step below the first layer: 2500 - 333 = 2167.
    const std::string layer1 =
        "Cloud.setName cloud_1\nCloud.setSrcBlend BMSourceAlpha\n"
        "Cloud.setDstBlend BMInvSourceAlpha\nCloud.setTexScale\t1\nCloud.setSpeed 0 0\n"
        "Cloud.setHeight 2167\n";
    // The offsets have to come before the layers: a changed offset recomputes the heights and
    // would undo a Cloud.setHeight that ran earlier.
    EXPECT_EQ(saved("sky/sky.con"),
        "rem\nrem *** Sky ***\nrem\nSky.initSky\nSky.changeOfsCloudHeight 2500\n"
        "Sky.changeOfsCloudDist 333\nSky.setRotAngle 0\nSky.addCloud\n"
        "rem\nrem *** 0.Cloud 'cloud_0' ***\nrem\n" +
            layer0 + "Sky.addCloud\nrem\nrem *** 1.Cloud 'cloud_1' ***\nrem\n" + layer1);
    expectRoundTrip("two default layers");
}

struct RoundTripCase {
    const char* name;
    std::vector<std::string> lines;
};

TEST_F(SkyScriptTest, EverySettingReadsBackFromTheSavedScript) {
    // The object must exist before the scripts run, since Sky.setSun binds by name; the blank in
    // the name also tests the quoting.
    PlayerObject* sunObject = makeObject();
    sunObject->setName("the sun");
    const RoundTripCase cases[] = {
        {"a layer with its own height", {"Sky.addCloud", "Sky.addCloud", "Cloud.setHeight 100"}},
        {"a scrolled layer",
            {"Sky.addCloud", "Cloud.setTexScale 2", "Cloud.setSpeed 0.25 1234.5677", "Cloud.setTexPos 0.123456789 3",
                "Cloud.setSrcBlend BMOne", "Cloud.setDstBlend BMDestColor"}},
        {"random positions", {"Sky.addCloud", "Sky.addCloud", "Sky.changeOfsRndTexPos 0.5"}},
        {"offsets", {"Sky.addCloud", "Sky.addCloud", "Sky.changeOfsCloudHeight 3000", "Sky.changeOfsCloudDist 50.5"}},
        {"a sun direction without layers", {"Sky.sunLightDirectionVec 0.1/0.2/0.3", "Sky.changeOfsSkyHeight 7",
                                               "Sky.setCloudFog 3", "Sky.setRotAngle 12.345678"}},
        {"a bound sun", {"Sky.setSun \"the sun\"", "Sky.sunLightDirectionVec 0/1/0"}},
        {"face names", {"Sky.setSkyTextures up.tga dn.tga \"front face.tga\" b l \"\""}},
        {"a layer named with a blank", {"Sky.addCloud", "Cloud.setName \"high cloud\"", "Sky.addCloud"}},
    };
    for (const RoundTripCase& c : cases) {
        // Still acts on the fixture's sky, because the case's own sky enters the slot further
        // down.
        run("Sky.closeSky");
        fx::Sky own;
        ScopedSlot<fx::ISky*> ownSlot(fx::mySky, &own);
        // expectRoundTrip summarises the sky that this member points to, so it has to name the
        // case's sky and be put back before that one is destroyed. Ownership does not move:
        // mOwnSky keeps the original.
        fx::Sky* const outer = sky;
        sky = &own;
        run("Sky.initSky");
        for (const std::string& line : c.lines)
            EXPECT_FALSE(refused(line)) << line;
        expectRoundTrip(c.name);
        sky = outer;
    }
}

TEST_F(SkyScriptTest, APathOutsideTheGameFoldersIsRefusedAndWritesNothing) {
    run("Sky.initSky");
    EXPECT_TRUE(refused("Sky.saveAll ../../outside.con"));
    EXPECT_TRUE(refused("Sky.saveAll /etc/outside.con"));
    // An empty path is not refused like the two above; the command runs and answers 0.
    EXPECT_EQ(run("Sky.saveAll \"\""), "0");
    // Not even an attempt to open a file reached the disk.
    EXPECT_TRUE(disk->mCalls.empty());
}

TEST_F(SkyScriptTest, ASavedScriptReplacesTheFileBefore) {
    disk->add("sky/sky.con", "old");
    run("Sky.initSky");
    // Three characters are the whole length of the old content, so a file left alone or appended
    // to would still start with "old".
    EXPECT_EQ(saved("sky/sky.con").substr(0, 3), "rem");
}

}  // namespace
}  // namespace tarvos::test
