#pragma once
// Saved scripts are built in memory and handed to the stream in one write.
#include "core/Vector.h"

#include <sstream>
#include <string>

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::world {

// True when the stream took every byte of the text.
bool writeScriptText(io::IStream* stream, const std::string& text);

// Whether a component lies beyond +-0.0001: the saved scripts leave smaller vectors out.
bool isNoticeable(const Vec3& v);

// "ObjectTemplate." lines collected for one write.
class ScriptLines {
public:
    template <class T>
    void add(const char* command, const T& value) {
        mText << "ObjectTemplate." << command << " " << value << "\n";
    }
    template <class T>
    void addIf(bool written, const char* command, const T& value) {
        if (written)
            add(command, value);
    }
    std::ostringstream& text() { return mText; }
    bool writeTo(io::IStream* stream) const { return writeScriptText(stream, mText.str()); }

private:
    std::ostringstream mText;
};

}  // namespace quor::tal2::world
