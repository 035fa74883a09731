/*
 * Makes the context current before loading its entry points, and runs the API hook only once both
 * steps have succeeded.
 */
#include "platform/host/gl/GlContext.h"

namespace tarvos::host::gl {

bool GlContext::start(ProcLoader loader, std::string* error) {
    const char* missing = nullptr;
    if (!makeCurrent() || !loadGlApi(mApi, loader, &missing)) {
        if (error)
            *error = missing ? std::string("OpenGL lacks ") + missing : "the context cannot be made current";
        return false;
    }
    runGlApiHook(mApi);
    return true;
}

}  // namespace tarvos::host::gl
