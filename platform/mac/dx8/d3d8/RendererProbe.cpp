/*
 * Collects an OpenGL renderer's name, version, extensions, limits and memory size into a
 * RendererFacts. probeRenderer makes a temporary context and hands its functions to
 * readRendererFacts, which can equally be given those of an existing context. The strings are
 * copied, so the facts outlive the context.
 */
#include "platform/mac/dx8/d3d8/RendererProbe.h"

#include "platform/host/gl/GlContext.h"

#include <cstring>

namespace dx8 {

namespace {

// The memory queries of the two vendor extensions; their values are in kilobytes.
constexpr GLenum kNvxDedicatedMemory = 0x9047;
constexpr GLenum kAtiTextureFreeMemory = 0x87FC;
constexpr std::uint64_t kDefaultMemory = 256ull << 20;

std::string text(tarvos::host::gl::GlApi& api, GLenum name) {
    const GLubyte* value = api.GetString(name);
    // GetString returns null on an error; an empty string then stands in.
    return value ? reinterpret_cast<const char*>(value) : "";
}

}  // namespace

bool RendererFacts::hasExtension(const char* name) const {
    // Whole words only: one extension's name can begin another's.
    const std::size_t length = std::strlen(name);
    // GL_EXT_texture is also found inside GL_EXT_texture3D, where the next character is not a
    // space, so the search moves on.
    for (std::size_t at = extensions.find(name); at != std::string::npos; at = extensions.find(name, at + 1)) {
        bool starts = at == 0 || extensions[at - 1] == ' ';
        bool ends = at + length == extensions.size() || extensions[at + length] == ' ';
        if (starts && ends)
            return true;
    }
    return false;
}

// Compares numbers, not text: "4.10" gives 4 and 10 and passes for 4.9. A version that does not
// begin with a digit counts as 0.0.
bool RendererFacts::versionAtLeast(int major, int minor) const {
    int have[2] = {0, 0};
    const char* at = version.c_str();
    for (int& part : have) {
        for (; *at >= '0' && *at <= '9'; ++at)
            part = part * 10 + (*at - '0');
        if (*at == '.')
            ++at;
    }
    return have[0] > major || (have[0] == major && have[1] >= minor);
}

RendererFacts readRendererFacts(tarvos::host::gl::GlApi& api) {
    RendererFacts facts;
    facts.renderer = text(api, GL_RENDERER);
    facts.version = text(api, GL_VERSION);
    facts.extensions = text(api, GL_EXTENSIONS);
    api.GetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    api.GetIntegerv(GL_MAX_TEXTURE_UNITS, &facts.textureUnits);
    // The ATI query writes four integers, so one variable would be overrun; only the first is
    // used.
    GLint memory[4] = {};
    if (facts.hasExtension("GL_NVX_gpu_memory_info"))
        api.GetIntegerv(kNvxDedicatedMemory, memory);
    else if (facts.hasExtension("GL_ATI_meminfo"))
        api.GetIntegerv(kAtiTextureFreeMemory, memory);
    // Widened before the shift: 2097152 kilobytes is 2^31 bytes, too many for a 32-bit int. Zero
    // or less means no answer and takes the default.
    const std::uint64_t bytes = memory[0] > 0 ? static_cast<std::uint64_t>(memory[0]) << 10 : kDefaultMemory;
    facts.videoMemory = bytes;
    facts.textureMemory = bytes;
    // Queries that failed leave errors behind; the next user starts clean.
    for (int i = 0; i < 8 && api.GetError() != GL_NO_ERROR; ++i) {
    }
    return facts;
}

std::optional<RendererFacts> probeRenderer() {
    std::unique_ptr<tarvos::host::gl::GlContext> context = tarvos::host::gl::createSurfacelessContext();
    if (!context)
        return std::nullopt;
    return readRendererFacts(context->api());
}

}  // namespace dx8
