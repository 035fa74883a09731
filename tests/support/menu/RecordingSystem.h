#pragma once
// A menu System over in-memory files, whose printed lines are kept, that records the quads it is asked to
// paint and answers fixed character metrics; and a few registered test classes.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "menu/ByteStreams.h"
#include "menu/IStream.h"
#include "menu/Memory.h"
#include "menu/OStream.h"
#include "menu/System.h"

namespace quor::vyne::test {

// The byte streams under the names the fuzz targets and benchmarks use.
using quor::vyne::Bytes;
using quor::vyne::MemoryIStream;
using quor::vyne::VectorOStream;

// One quad that reached the end of the effect pipe.
struct PaintedQuad {
    bool picture;
    int handle;  // the character or the picture
    int font;
    PaintData data;
    // The rectangle data.clipRect pointed at when the quad was painted (it may be gone since).
    bool clipped = false;
    Rectangle clip;
};

// The quad with its clip rectangle copied.
PaintedQuad paintedQuad(bool picture, int handle, int font, const PaintData& data);

class RecordingSystem : public System {
public:
    // Character metrics of every font: before 1, width 8, after 1, height 12, ascent 10; line height 16.
    static constexpr float kBefore = 1, kWidth = 8, kAfter = 1, kHeight = 12, kAscent = 10, kLineHeight = 16;

    explicit RecordingSystem(bool initialise = true) : System(800, 600), mInfo(mPrinted) {
        if (initialise)
            init();
    }
    ~RecordingSystem() override { exit(); }

    bool charPaint(int character, int font, PaintData& data) override;
    bool picturePaint(int picture, PaintData& data) override;
    bool charMetrics(int character, int font, CharacterMetrics& metrics) override;
    float fontHeight(int) override { return kLineHeight; }

    std::vector<PaintedQuad> painted;
    bool paintAnswer = true;  // what the end of the pipe answers

    OStream* infoOStream() override { return &mInfo; }
    IStream* createIStream(const char* name) override;
    OStream* createOStream(const char* name) override;
    int pictureHandle(const char* name) override;
    const char* pictureName(int picture) override;
    int fontHandle(const char* name) override;
    const char* fontName(int font) override;
    // Sounds are named as pictures are; what was played is kept as (sound, volume).
    int soundHandle(const char* name) override;
    const char* soundName(int sound) override;
    bool soundPlay(int sound, float volume) override;
    std::vector<std::pair<int, float>> played;

    std::map<std::string, Bytes> files;
    int opened = 0;  // object streams opened by name
    bool refuseWrites = false;
    std::vector<std::string> lines() const;
    void forget() { mPrinted.clear(); }
    bool printedContains(const std::string& text) const;

private:
    class InfoStream : public OStream {
    public:
        explicit InfoStream(Bytes& out) : mOut(out) {}
        int writeBuffer(const void* buffer, int count) override;

    private:
        Bytes& mOut;
    };
    Bytes mPrinted;
    InfoStream mInfo;
    std::vector<std::string> mPictures;
    std::vector<std::string> mFonts;
    std::vector<std::string> mSounds;
};

// A nameable object with a child reference, a string, a float and a picture handle.
class TestNode : public Object {
    VYNE_CLASS(TestNode)

public:
    ~TestNode() override;
    const char* name() const override { return mName; }
    bool setName(const char* text) override;
    bool onStream(System& system, Stream& stream) override;

    Object* child = nullptr;
    char* text = nullptr;
    float value = 0;
    int picture = 0;

private:
    char* mName = nullptr;
};

// A TestNode kept in a file of its own.
class TestOwner : public TestNode {
    VYNE_CLASS(TestOwner)

public:
    bool isStreamOwner() const override { return true; }
};

// An object that cannot carry a name and fails its onCreate when asked to: a number, two references of
// any kind and one that must hold a TestNode.
class TestPlain : public Object {
    VYNE_CLASS(TestPlain)

public:
    static bool failCreate;
    bool onCreate(System&) override { return !failCreate; }
    bool onStream(System& system, Stream& stream) override;
    int number = 0;
    Object* child = nullptr;
    Object* other = nullptr;
    TestNode* node = nullptr;
};

// Counts the framework's allocations from construction on.
class AllocationCounter {
public:
    AllocationCounter() : mStart(Memory::allocationCount()) {}
    unsigned long long count() const { return Memory::allocationCount() - mStart; }

private:
    unsigned long long mStart;
};

void registerTestClasses();

}  // namespace quor::vyne::test
