#pragma once
// What the Direct3D object learns of a display's renderer before any device exists: read from a context of
// its own, made and dropped for the purpose.
#include "platform/host/gl/GlApi.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dx8 {

struct RendererFacts {
    std::string renderer;
    // GL_VERSION: "major.minor", then anything.
    std::string version;
    std::string extensions;
    int maxTextureSize = 0;
    int textureUnits = 0;
    std::uint64_t videoMemory = 0;
    std::uint64_t textureMemory = 0;
    bool hasExtension(const char* name) const;
    bool versionAtLeast(int major, int minor) const;
};

// The facts of the current context.
RendererFacts readRendererFacts(tarvos::host::gl::GlApi& api);
// From a surfaceless context; none when no context can be made.
std::optional<RendererFacts> probeRenderer();

}  // namespace dx8
