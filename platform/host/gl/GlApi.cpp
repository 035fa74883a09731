/*
 * Fills a table of OpenGL entry points by name and keeps the single hook that may alter a table.
 */
#include "platform/host/gl/GlApi.h"

namespace tarvos::host::gl {

namespace {
GlApiHook gHook = nullptr;
}

bool loadGlApi(GlApi& api, ProcLoader loader, const char** missing) {
    bool all = true;
// A missing entry does not stop the loading: the later ones are still filled, and only the first
// missing name is reported, as a string literal that stays valid.
#define TARVOS_GL_LOAD(member, entry)                                    \
    api.member = reinterpret_cast<decltype(api.member)>(loader(#entry)); \
    if (!api.member && all) {                                            \
        all = false;                                                     \
        if (missing)                                                     \
            *missing = #entry;                                           \
    }
    TARVOS_GL_CALLS(TARVOS_GL_LOAD)
#undef TARVOS_GL_LOAD
    return all;
}

void setGlApiHook(GlApiHook hook) { gHook = hook; }

void runGlApiHook(GlApi& api) {
    if (gHook)
        gHook(api);
}

}  // namespace tarvos::host::gl
