#pragma once
// Debug log channels. A Debug record collects its message in a stream and hands it, when it is
// destroyed at the end of the statement, to the callback installed for its channel, unless the
// channel's directory filter holds it back. The core formats nothing: the application's callback does.
//
//   Debug(DebugType::Error).stream() << "Cannot open " << name;   // the full form
//   debugError() << "Cannot open " << name;                        // the same Error record, short
#include <sstream>
#include <string>

namespace quor::tal2 {

enum class DebugType : int { Debug = 0, Info = 1, Warning = 2, Assert = 3, Error = 4, Log = 5 };

inline constexpr int kDebugTypeCount = 6;

// The word the callback prints for a channel ("Debug", "Info", ... "Log"); "" for a value out of range.
const char* debugTypeName(DebugType type);

// (type, directory name, file name, line, extra, text, full path)
using DebugCallback = void (*)(DebugType type, const std::string& directory, const std::string& fileName,
    int line, const std::string& extra, const std::string& text, const std::string& path);

class Debug {
public:
    // path: source path with directories separated by backslashes; may be empty.
    explicit Debug(DebugType type, const std::string& path = std::string(), int line = 0,
        const std::string& extra = std::string());
    ~Debug();
    Debug(const Debug&) = delete;
    Debug& operator=(const Debug&) = delete;

    std::ostringstream& stream() { return mText; }

    template <class T>
    std::ostream& operator<<(const T& value) {
        return mText << value;
    }

private:
    DebugType mType;
    std::string mPath;
    std::string mExtra;
    int mLine;
    std::ostringstream mText;
};

inline Debug debugError() { return Debug(DebugType::Error); }

// Channel controls; a type outside 0..5 is ignored.
void setDebugCallback(DebugType type, DebugCallback callback);
void turnOnAllDebug(DebugType type);
void turnOffAllDebug(DebugType type);
void turnOnDebug(DebugType type, const std::string& directory);
void turnOffDebug(DebugType type, const std::string& directory);

}  // namespace quor::tal2
