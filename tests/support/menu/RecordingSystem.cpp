/*
 * Stands in for a real menu system by answering from memory and noting what it was asked. Streams
 * read and write the files map, names become small handles, and quads and sounds are appended to
 * public lists that a test inspects afterwards. Text printed by the framework gathers as raw bytes
 * and is split into lines only on request. The object classes at the end give streaming tests
 * strings, numbers and references to save and load.
 */
#include "tests/support/menu/RecordingSystem.h"

namespace quor::vyne::test {

int RecordingSystem::InfoStream::writeBuffer(const void* buffer, int count) {
    const auto* b = static_cast<const unsigned char*>(buffer);
    mOut.insert(mOut.end(), b, b + count);
    return count;
}

// Only a name present in the map counts as opened; a missing one gives null and leaves the counter
// alone.
IStream* RecordingSystem::createIStream(const char* name) {
    auto it = files.find(name);
    if (it == files.end())
        return nullptr;
    ++opened;
    return new MemoryIStream(it->second);
}

// Looking the name up with [] creates an empty file as soon as the stream is opened, even if
// nothing is written. A refused write leaves the map untouched.
OStream* RecordingSystem::createOStream(const char* name) {
    return refuseWrites ? nullptr : new VectorOStream(files[name]);
}

namespace {

// Handles number the names in the order they were first asked for; the empty name is none.
int handleOf(std::vector<std::string>& names, const char* name) {
    if (!name[0])
        return 0;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i) + 1;
    // A new name takes the next number: asking for "a", "b", "a" gives 1, 2, 1. Names are never
    // removed, so a handle keeps its meaning for the system's life.
    names.emplace_back(name);
    return static_cast<int>(names.size());
}

// Handles start at 1, hence the index less one; 0, negative and too large handles give null. The
// pointer is into the stored string, so use it before another name is added.
const char* nameOf(const std::vector<std::string>& names, int handle) {
    return handle > 0 && handle <= static_cast<int>(names.size()) ? names[handle - 1].c_str() : nullptr;
}

}  // namespace

int RecordingSystem::pictureHandle(const char* name) { return handleOf(mPictures, name); }

const char* RecordingSystem::pictureName(int picture) { return nameOf(mPictures, picture); }

int RecordingSystem::fontHandle(const char* name) { return handleOf(mFonts, name); }

const char* RecordingSystem::fontName(int font) { return nameOf(mFonts, font); }

int RecordingSystem::soundHandle(const char* name) { return handleOf(mSounds, name); }

const char* RecordingSystem::soundName(int sound) { return nameOf(mSounds, sound); }

bool RecordingSystem::soundPlay(int sound, float volume) {
    played.emplace_back(sound, volume);
    return true;
}

// The copied data still carries the original clipRect pointer, so readers should use clipped and
// clip instead.
PaintedQuad paintedQuad(bool picture, int handle, int font, const PaintData& data) {
    PaintedQuad quad{picture, handle, font, data, false, {}};
    if (data.clipRect) {
        quad.clipped = true;
        quad.clip = *data.clipRect;
    }
    return quad;
}

// The quad is recorded whatever paintAnswer says, so a test can have painting fail and still see
// what arrived.
bool RecordingSystem::charPaint(int character, int font, PaintData& data) {
    painted.push_back(paintedQuad(false, character, font, data));
    return paintAnswer;
}

bool RecordingSystem::picturePaint(int picture, PaintData& data) {
    painted.push_back(paintedQuad(true, picture, 0, data));
    return paintAnswer;
}

bool RecordingSystem::charMetrics(int, int, CharacterMetrics& metrics) {
    metrics.before = kBefore;
    metrics.width = kWidth;
    metrics.after = kAfter;
    metrics.height = kHeight;
    metrics.ascent = kAscent;
    return true;
}

// Splits at "\r\n" and drops the separator. "a\r\nb" gives "a" and "b<unterminated>", so a print
// that forgot its line end cannot pass for a whole line.
std::vector<std::string> RecordingSystem::lines() const {
    std::vector<std::string> out;
    std::string text(mPrinted.begin(), mPrinted.end());
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(text.substr(start, end - start));
    if (start < text.size())
        out.push_back(text.substr(start) + "<unterminated>");
    return out;
}

// Matches a complete line, not a part of one.
bool RecordingSystem::printedContains(const std::string& text) const {
    for (const std::string& line : lines())
        if (line == text)
            return true;
    return false;
}

VYNE_DEFINE_CLASS(TestNode, Object, "quor::vyne::test::TestNode")
VYNE_DEFINE_CLASS(TestOwner, TestNode, "quor::vyne::test::TestOwner")
VYNE_DEFINE_CLASS(TestPlain, Object, "quor::vyne::test::TestPlain")

bool TestPlain::failCreate = false;

// Both strings are released through Memory, so a test that sets text itself must allocate it there
// too. The child is not released here.
TestNode::~TestNode() {
    Memory::stringDelete(mName);
    Memory::stringDelete(text);
}

// Null keeps the present name and still counts as success.
bool TestNode::setName(const char* name) {
    if (!name)
        return true;
    Memory::stringDelete(mName);
    mName = Memory::stringDuplicate(name);
    return true;
}

// The fields are streamed in this order, and the first failure ends the chain, leaving the later
// ones untouched.
bool TestNode::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamObject(system, child, "Child", nullptr) &&
           stream.streamString(text, "Text") && stream.streamFloat(value, "Value") &&
           stream.streamPicture(system, picture, "Picture");
}

bool TestPlain::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && stream.streamInt(number, "Number") &&
           stream.streamObject(system, child, "Child", nullptr) &&
           stream.streamObject(system, other, "Other", nullptr) && stream.streamTyped(system, node, "Node");
}

void registerTestClasses() {
    TestNode::absoluteClass();
    TestOwner::absoluteClass();
    TestPlain::absoluteClass();
}

}  // namespace quor::vyne::test
