#pragma once
// Saved scripts are built in memory and handed to the stream in one write. Every value goes through
// writeScriptArg (core/ScriptArg.h), so that the lines read back the same: names quoted when they hold
// a blank, floats in their shortest exact form.
#include "core/Matrix4.h"
#include "core/ScriptArg.h"

#include <sstream>
#include <string>

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::world {

// True when the stream took every byte of the text.
bool writeScriptText(io::IStream* stream, const std::string& text);

// The (yaw, pitch, roll) a script line gives for the rotation part of m: the angles with the fewest
// decimals, from three up to six, that rebuild exactly that rotation through setRotation, so that a
// rotation a script set to 30/80/20 is written 30/80/20 again; else the angles as getRotation reads them.
Vec3 scriptRotation(const Mat4& m);

// Lines of one console object ("ObjectTemplate." unless told otherwise) collected for one write.
class ScriptLines {
public:
    explicit ScriptLines(const char* object = "ObjectTemplate") : mObject(object) {}

    // object.command value...
    template <class... T>
    void add(const char* command, const T&... values) {
        mText << mObject << '.' << command;
        ((mText << ' ', writeScriptArg(mText, values)), ...);
        mText << '\n';
    }
    template <class... T>
    void addIf(bool written, const char* command, const T&... values) {
        if (written)
            add(command, values...);
    }
    // A line as it is.
    void addLine(const std::string& line) { mText << line << '\n'; }
    std::string str() const { return mText.str(); }
    bool writeTo(io::IStream* stream) const { return writeScriptText(stream, mText.str()); }

private:
    const char* mObject;
    std::ostringstream mText;
};

}  // namespace quor::tal2::world
