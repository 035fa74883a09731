#pragma once
// A wrapper over the OpenGL call table: every call through a wrapped table is logged as one line, the entry
// point's name and its arguments ("glClear 0x4100", "glViewport 0 0 32 32"; unsigned values in hex, pointers
// as "ptr" or "null"), and a few answers can be changed. While a recorder lives, every context made is wrapped
// from its first call; a table made before can be wrapped with wrap(). One recorder at a time.
#include "platform/host/gl/GlApi.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

class GlRecorder {
public:
    GlRecorder();
    ~GlRecorder();
    GlRecorder(const GlRecorder&) = delete;
    GlRecorder& operator=(const GlRecorder&) = delete;

    void wrap(host::gl::GlApi& api);
    // The calls since the last clear, and those of one entry point.
    const std::vector<std::string>& calls() const { return mCalls; }
    std::vector<std::string> callsOf(const std::string& entry) const;
    void clear() { mCalls.clear(); }

    // glGetString of a name answers this text instead.
    std::map<GLenum, std::string> strings;
    // glCheckFramebufferStatus answers what this makes of the real answer.
    std::function<GLenum(GLenum real)> framebufferStatus;

    static GlRecorder* active();
    void record(const char* entry, std::string arguments);

private:
    std::vector<std::string> mCalls;
};

}  // namespace tarvos::test
