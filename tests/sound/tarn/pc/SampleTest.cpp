/*
 * Checks how WAVE bytes become 16-bit samples, and how the file input behaves on top of the file
 * manager. The first group of tests puts file bytes in the fixture's in-memory map and loads them
 * through the driver that the fixture installs in IDriver::m_driver. The tests of file contents go
 * through load, which reuses one name and one Sample. The second group needs no driver: it
 * installs a class manager and a file manager in their global slots and opens files kept in a fake
 * archive.
 */
#include "tests/sound/tarn/pc/SoundLayerFixture.h"

#include "core/ClassManager.h"
#include "io/file/FileManager.h"
#include "io/api/IoModules.h"
#include "sound/tarn/pc/FileStreamIn.h"
#include "sound/tarn/pc/Sample.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/DebugCapture.h"

namespace tarvos::test {
namespace {

using quor::tarn::pc::Sample;

class SampleTest : public SoundLayerFixture {
protected:
    // The file loaded as "s.wav"; false when refused.
    bool load(const std::string& file) {
        // Replaces the previous contents, so a table of cases can run through one Sample, one load
        // after another.
        files.files["s.wav"] = file;
        return sample.load("s.wav");
    }
    Sample sample;
};

TEST_F(SampleTest, ACanonicalStereoFileLoadsItsSamplesInOrder) {
    // Both ends of the 16-bit range, and 0x1234, whose bytes would read as 0x3412 if swapped.
    const std::vector<std::int16_t> values{1, -2, 300, -32768, 32767, 0x1234};
    ASSERT_TRUE(load(WavWriter::canonical(2, 44100, 16, WavWriter::pcm16(values))));
    // 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
    EXPECT_EQ(WavWriter::canonical(2, 44100, 16, "").size(), 44u);
    EXPECT_EQ(sample.samples(), values);
    // The length counts bytes: six samples of two bytes.
    EXPECT_EQ(sample.length(), 12u);
    EXPECT_EQ(sample.format().nChannels, 2);
    EXPECT_EQ(sample.format().nSamplesPerSec, 44100u);
    EXPECT_EQ(sample.format().wBitsPerSample, 16);
}

// The length expected is what the file really holds, in bytes: 1000 or 0xFFFFFFFF declared gives
// way to the 8 or 200 present, and a ninth byte, half a 16-bit sample, is dropped. Longer format
// chunks, unknown chunks and a data chunk ahead of the format must not hide the samples.
TEST_F(SampleTest, ChunksAreFoundByTheirIdsWhateverComesBetween) {
    const std::string samples = WavWriter::pcm16({5, 6, 7, 8});
    struct Case {
        const char* what;
        std::string file;
        unsigned int length;
    } cases[] = {
        {"format of 18", WavWriter().format(1, 22050, 16, 18).data(samples).bytes(), 8},
        {"format of 40", WavWriter().format(1, 22050, 16, 40).data(samples).bytes(), 8},
        {"LIST between", WavWriter().format(1, 22050, 16).chunk("LIST", "INFOsome words").data(samples).bytes(), 8},
        {"odd chunk padded", WavWriter().chunk("junk", "abc").format(1, 22050, 16).data(samples).bytes(), 8},
        {"data first", WavWriter().data(samples).format(1, 22050, 16).bytes(), 8},
        {"data shorter than declared", WavWriter().format(1, 22050, 16).data(samples, 1000).bytes(), 8},
        {"4 GiB declared over 200 bytes",
            WavWriter().format(1, 22050, 16).data(std::string(200, '\1'), 0xFFFFFFFFu).bytes(), 200},
        {"half a sample at the end", WavWriter().format(1, 22050, 16).data(samples + "\x09").bytes(), 8},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(load(c.file)) << c.what;
        EXPECT_EQ(sample.length(), c.length) << c.what;
    }
}

// The three-channel case doubles its data to 8 bytes, so that a whole 6-byte frame is present and
// the channel count is left as the reason to refuse.
TEST_F(SampleTest, FilesThatAreNotMonoOrStereoPcmOfEightOrSixteenBitsAreRefusedNamingTheFile) {
    const std::string samples = WavWriter::pcm16({1, 2});
    struct Case {
        const char* what;
        std::string file;
    } cases[] = {
        {"RIFX", WavWriter("RIFX").format(1, 22050, 16).data(samples).bytes()},
        {"not WAVE", WavWriter("RIFF", "AVI ").format(1, 22050, 16).data(samples).bytes()},
        {"float tag", WavWriter().format(1, 22050, 16, 16, 3).data(samples).bytes()},
        {"0 channels", WavWriter().format(0, 22050, 16).data(samples).bytes()},
        {"3 channels", WavWriter().format(3, 22050, 16).data(samples + samples).bytes()},
        {"12 bits", WavWriter().format(1, 22050, 12).data(samples).bytes()},
        {"rate 0", WavWriter().format(1, 0, 16).data(samples).bytes()},
        {"empty data", WavWriter().format(1, 22050, 16).data("").bytes()},
        {"no data", WavWriter().format(1, 22050, 16).bytes()},
        {"no format", WavWriter().data(samples).bytes()},
        {"short format", WavWriter().format(1, 22050, 16, 14).data(samples).bytes()},
        {"truncated header", std::string("RIFF\4\0\0")},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so one error means one for this file and not a running
        // total.
        DebugCapture capture;
        EXPECT_FALSE(load(c.file)) << c.what;
        EXPECT_TRUE(sample.samples().empty()) << c.what;
        ASSERT_EQ(capture.errors().size(), 1u) << c.what;
        EXPECT_NE(capture.errors()[0].find("s.wav"), std::string::npos) << c.what;
    }
}

TEST_F(SampleTest, EightBitSamplesAreWidenedToSixteenBitsAroundZero) {
    // The explicit size keeps the zero byte in the middle, where a plain literal would end.
    ASSERT_TRUE(load(WavWriter::canonical(1, 11025, 8, std::string("\x80\xFF\x00\x7F", 4))));
    // Unsigned 8-bit silence is 0x80, so a sample becomes (byte - 128) * 256: 0xFF gives 127 * 256
    // = 32512 and 0x7F gives -256.
    EXPECT_EQ(sample.samples(), (std::vector<std::int16_t>{0, 32512, -32768, -256}));
    EXPECT_EQ(sample.length(), 8u);
    EXPECT_EQ(sample.format().wBitsPerSample, 16);
    // The format describes the widened samples, not the file: 2 bytes a frame, and 11025 * 2 =
    // 22050 bytes a second.
    EXPECT_EQ(sample.format().nBlockAlign, 2);
    EXPECT_EQ(sample.format().nAvgBytesPerSec, 22050u);
}

TEST_F(SampleTest, AMissingFileOrNoFileInputAnswersFalseQuietly) {
    DebugCapture capture;
    EXPECT_FALSE(sample.load("missing.wav"));
    EXPECT_TRUE(sample.samples().empty());
    ScopedSlot<IDriver*> none(IDriver::m_driver, nullptr);
    // The file exists this time, so the missing driver is what makes the load fail.
    addRamp("there.wav", 4);
    EXPECT_FALSE(sample.load("there.wav"));
    EXPECT_TRUE(capture.errors().empty());
}

TEST_F(SampleTest, ReleaseDeletesASampleNeverGivenAReference) {
    // On the heap because release deletes the object; the pointer is dead after the call.
    auto* counted = new Sample();
    EXPECT_EQ(counted->release(), 0);  // AddressSanitizer sees a leak otherwise
}

// The file input over the file manager, with the io module's classes in a registry of the test's own.
class FileStreamInTest : public ::testing::Test {
protected:
    // The body runs once the members exist, so mDisk can be used though it is declared last.
    // Member order matters: a slot stands after the object it points to, and so is destroyed
    // before it.
    FileStreamInTest() {
        mModule.reset(quor::tal2::io::newFileModule());
        mRegistry->registerServer(mModule.get());
        mFiles->setBaseSystem(mDisk);
    }
    SmartPtr<IClassManager> mRegistry{new ClassManager()};
    ScopedSlot<IClassManager*> mRegistrySlot{classManager, mRegistry.get()};
    SmartPtr<IModule> mModule;
    SmartPtr<io::FileManager> mFiles{new io::FileManager()};
    ScopedSlot<io::IFileManager*> mFileSlot{io::fileManager, mFiles.get()};
    SmartPtr<FakeArchive> mDisk{new FakeArchive()};
};

TEST_F(FileStreamInTest, ReadsAWholeFileAndServesItFromMemory) {
    mDisk->add("sound/a.wav", "0123456789");
    quor::tarn::pc::FileStreamIn input;
    // Stored as sound/a.wav: case and the kind of slash make no difference to the lookup.
    ASSERT_TRUE(input.open("Sound\\A.wav"));
    EXPECT_EQ(input.length(), 10u);
    char bytes[4] = {};
    EXPECT_EQ(input.read(bytes, 3), 3u);
    EXPECT_EQ(std::string(bytes, 3), "012");
    input.skip(2);
    EXPECT_EQ(input.getPosition(), 5u);
    input.setPosition(8);
    // Four bytes asked for at position 8 of 10: the read stops at the end and answers 2.
    EXPECT_EQ(input.read(bytes, 4), 2u);
    EXPECT_EQ(std::string(bytes, 2), "89");
    EXPECT_TRUE(input.close());
    // The copy stays until the next open.
    input.setPosition(0);
    EXPECT_EQ(input.read(bytes, 1), 1u);
    EXPECT_EQ(bytes[0], '0');

    EXPECT_FALSE(input.open("sound/missing.wav"));
    EXPECT_FALSE(input.open("../outside.wav"));
}

}  // namespace
}  // namespace tarvos::test
