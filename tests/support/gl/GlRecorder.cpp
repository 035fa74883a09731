/*
 * Swaps the entries of an OpenGL call table for generated functions that log the call with the
 * active recorder and then pass it to the driver's function kept in gReal. A living GlRecorder has
 * wrapTable registered as the hook for call tables. The generated functions are static and find
 * the recorder through gActive; once it is gone, tables already wrapped go on working without a
 * log.
 */
#include "tests/support/gl/GlRecorder.h"

#include <cstdio>
#include <type_traits>

namespace tarvos::test {

namespace {

using host::gl::GlApi;

GlRecorder* gActive = nullptr;
// The driver's own entry points; they dispatch on the current context, so one copy serves every table. The
// last table wrapped gives them: its library is surely still loaded.
GlApi gReal;

// The type picks the form: 0.5f gives "0.5", an unsigned 16640 gives "0x4100" and a signed -1
// gives "-1".
template <class T>
std::string argumentText(T value) {
    char text[64];
    if constexpr (std::is_pointer_v<T>)
        return value ? "ptr" : "null";
    else if constexpr (std::is_floating_point_v<T>)
        std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    else if constexpr (std::is_unsigned_v<T>)
        std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    else
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
    return text;
}

// Every argument brings its own leading space, so a call without arguments is logged as the bare
// entry name, a form callsOf() accepts.
template <class... A>
std::string argumentsText(A... args) {
    std::string text;
    ((text += " " + argumentText(args)), ...);
    return text;
}

// Gives each table member a type that carries its entry name, because a string literal cannot be a
// template argument. Hook also compares these types to pick out the calls whose answers can
// change.
#define TARVOS_GL_NAME(member, entry)               \
    struct Name##member {                           \
        static constexpr const char* text = #entry; \
    };
TARVOS_GL_CALLS(TARVOS_GL_NAME)
#undef TARVOS_GL_NAME

template <auto Member, class Name, class Fn>
struct Hook;

// Taking the pointer type apart gives call() exactly the signature of the table member, so its
// address can be stored there.
template <auto Member, class Name, class R, class... A>
struct Hook<Member, Name, R (*)(A...)> {
    static R call(A... args) {
        // Logged before the driver runs, so the log keeps the order in which calls were made.
        if (gActive)
            gActive->record(Name::text, argumentsText(args...));
        if constexpr (std::is_void_v<R>) {
            (gReal.*Member)(args...);
        } else {
            R answer = (gReal.*Member)(args...);
            if constexpr (std::is_same_v<Name, NameGetString>) {
                if (gActive) {
                    // The pack holds the one name argument here. The pointer returned leads into
                    // the recorder's map and holds until that entry changes or the recorder goes.
                    auto text = gActive->strings.find(static_cast<GLenum>(args)...);
                    if (text != gActive->strings.end())
                        return reinterpret_cast<const GLubyte*>(text->second.c_str());
                }
            } else if constexpr (std::is_same_v<Name, NameCheckFramebufferStatus>) {
                if (gActive && gActive->framebufferStatus)
                    return gActive->framebufferStatus(answer);
            }
            return answer;
        }
    }
};

void wrapTable(GlApi& api) {
    // The copy must come before the entries are overwritten. A table that is already wrapped must
    // not get here: gReal would then hold the hooks, and each call would call itself without end.
    gReal = api;
#define TARVOS_GL_WRAP(member, entry) api.member = &Hook<&GlApi::member, Name##member, decltype(GlApi::member)>::call;
    TARVOS_GL_CALLS(TARVOS_GL_WRAP)
#undef TARVOS_GL_WRAP
}

}  // namespace

GlRecorder::GlRecorder() {
    gActive = this;
    host::gl::setGlApiHook(&wrapTable);
}

GlRecorder::~GlRecorder() {
    host::gl::setGlApiHook(nullptr);
    gActive = nullptr;
}

GlRecorder* GlRecorder::active() { return gActive; }

// Clear stands for the whole table, since wrapTable replaces the entries together.
void GlRecorder::wrap(GlApi& api) {
    // A table wrapped when its context was made stays as it is.
    if (api.Clear != &Hook<&GlApi::Clear, NameClear, decltype(GlApi::Clear)>::call)
        wrapTable(api);
}

void GlRecorder::record(const char* entry, std::string arguments) { mCalls.push_back(entry + arguments); }

// The name must be followed by a space or the end of the line, so "glClear" finds "glClear 0x4100"
// but not "glClearColor 0 0 0 1".
std::vector<std::string> GlRecorder::callsOf(const std::string& entry) const {
    std::vector<std::string> found;
    for (const std::string& call : mCalls)
        if (call.compare(0, entry.size(), entry) == 0 && (call.size() == entry.size() || call[entry.size()] == ' '))
            found.push_back(call);
    return found;
}

}  // namespace tarvos::test
