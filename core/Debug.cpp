#include "core/Debug.h"

#include "core/StringHash.h"

namespace quor::tal2 {

namespace {

struct Channel {
    DebugCallback callback = nullptr;
    bool allOn = true;
    // Exclusion list while allOn, inclusion list otherwise.
    StringHash directories;
};

// Built on first use, so a record made during another file's static initialisation is safe.
Channel* channel(DebugType type) {
    static Channel channels[kDebugTypeCount];
    int index = static_cast<int>(type);
    return index >= 0 && index < kDebugTypeCount ? &channels[index] : nullptr;
}

// The directory directly holding the file, and the file name, of a backslash-separated path.
void splitPath(const std::string& path, std::string& directory, std::string& fileName) {
    std::size_t p = path.rfind('\\');
    if (p == std::string::npos) {
        directory = path;
        fileName = path;
        return;
    }
    fileName = path.substr(p + 1);
    if (p == 0) {
        // The only backslash leads the path: the directory name is what follows it.
        directory = fileName;
        return;
    }
    std::size_t q = path.rfind('\\', p - 1);
    directory = q == std::string::npos ? path.substr(0, p) : path.substr(q + 1, p - q - 1);
}

}  // namespace

const char* debugTypeName(DebugType type) {
    static const char* const names[kDebugTypeCount] = {"Debug", "Info", "Warning", "Assert", "Error", "Log"};
    int index = static_cast<int>(type);
    return index >= 0 && index < kDebugTypeCount ? names[index] : "";
}

Debug::Debug(DebugType type, const std::string& path, int line, const std::string& extra)
    : mType(type), mPath(path), mExtra(extra), mLine(line) {}

Debug::~Debug() {
    Channel* ch = channel(mType);
    if (!ch || !ch->callback)
        return;
    std::string directory, fileName;
    splitPath(mPath, directory, fileName);
    if (ch->directories.contains(directory) == ch->allOn)
        return;
    ch->callback(mType, directory, fileName, mLine, mExtra, mText.str(), mPath);
}

void setDebugCallback(DebugType type, DebugCallback callback) {
    if (Channel* ch = channel(type))
        ch->callback = callback;
}

void turnOnAllDebug(DebugType type) {
    if (Channel* ch = channel(type)) {
        ch->allOn = true;
        ch->directories.clear();
    }
}

void turnOffAllDebug(DebugType type) {
    if (Channel* ch = channel(type)) {
        ch->allOn = false;
        ch->directories.clear();
    }
}

void turnOnDebug(DebugType type, const std::string& directory) {
    if (Channel* ch = channel(type)) {
        if (ch->allOn)
            ch->directories.remove(directory);
        else
            ch->directories.insert(directory, directory);
    }
}

void turnOffDebug(DebugType type, const std::string& directory) {
    if (Channel* ch = channel(type)) {
        if (ch->allOn)
            ch->directories.insert(directory, directory);
        else
            ch->directories.remove(directory);
    }
}

}  // namespace quor::tal2
