// Merging the traced lightmaps: each patch's colour texture multiplied through the palette by its
// lightmap into the "Merged" folder, and the patch's shadow bits rebuilt from the same lightmap and
// written to the terrain's shadow-bit file.
#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "core/Tal2Settings.h"
#include "geom/api/GeomHost.h"
#include "geom/terrain/patch/PatchTerrain.h"
#include "geom/terrain/patch/PatchTerrainTemplate.h"
#include "geom/terrain/patchdraw/PatchTerrainDrawing.h"
#include "geom/terrain/patchdraw/PatchTerrainLightSampling.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"

#include <algorithm>

namespace quor::tal2::geom {

// Turns traced lightmaps into finished patch textures and shadow bits. mergeLightmaps fills the
// shared palette, opens the shadow-bit file, then walks the patches, calling mergeLightmap and
// saving each patch's bits to that one stream. mergeLightmap treats lightmap bytes as palette
// indices: the entry's colour scales the texture and its brightness decides shadow. The palette
// therefore has to be loaded before a patch is merged, and the order of the patch loop is the
// order of the records in the file.
PaletteEntry palette[256];

namespace {

// A texture lock the renderer refuses this often skips the patch.
constexpr int kLockTries = 4;

// A path the engine puts together from settings and the level's folder, confined before it opens.
SmartPtr<io::IStream> openFile(const std::string& path, io::FileMode mode, io::FileAccess access) {
    const std::optional<io::GamePath> confined = io::GamePath::confine(path);
    return SmartPtr<io::IStream>(
        confined && io::fileManager ? io::fileManager->open(*confined, mode, access, 0) : nullptr);
}

// count entries of entryBytes from the file; false (reported) when it does not open or is too short.
bool readPalette(const std::string& path, unsigned int skip, unsigned int entryBytes, bool withFourth) {
    SmartPtr<io::IStream> file = openFile(path, io::FM_OPEN_EXISTING, io::FA_READ);
    if (!file)
        return false;
    // The .pal call needs 24 + 256 * 4 = 1048 bytes and the .act call 256 * 3 = 768; anything
    // after that is ignored.
    std::vector<unsigned char> bytes(skip + 256 * entryBytes);
    if (file->read(bytes.data(), static_cast<unsigned int>(bytes.size())) != bytes.size()) {
        debugError() << "Palette " << path << " is shorter than " << bytes.size() << " bytes";
        return false;
    }
    // Entries are stored only after the whole block was read, so a short file leaves the palette
    // as it was for the next attempt.
    for (int k = 0; k < 256; ++k) {
        const unsigned char* entry = bytes.data() + skip + k * entryBytes;
        palette[k] = {entry[0] / 255.0f, entry[1] / 255.0f, entry[2] / 255.0f, withFourth ? entry[3] / 255.0f : 1.0f};
    }
    return true;
}

void loadPalette() {
    const std::string base = Tal2Settings::m_workingFolder + levelPath() + "Textures/TerrainPalette";
    if (readPalette(base + ".pal", 24, 4, true) || readPalette(base + ".act", 0, 3, false))
        return;
    // With neither file the index becomes a red ramp: entry 51 is 0.2 red with no green or blue,
    // so merged texels keep only their first channel.
    for (int k = 0; k < 256; ++k)
        palette[k] = {k / 255.0f, 0, 0, 1};
}

// The folder goes in front of the last path part: "a/b/c" gives "a/b/Merged/c.tga" and a bare "c"
// gives "Merged/c.tga". A backslash counts as the separator only when the name holds no forward
// slash.
std::string mergedFileName(const std::string& name) {
    std::size_t cut = name.rfind('/');
    if (cut == std::string::npos)
        cut = name.rfind('\\');
    if (cut == std::string::npos)
        return "Merged/" + name + ".tga";
    return name.substr(0, cut) + "/Merged/" + name.substr(cut + 1) + ".tga";
}

SmartPtr<rend::IMemTexture2D> memoryTexture(unsigned int width, unsigned int height, rend::TextureFormat format) {
    SmartPtr<rend::IMemTexture2D> texture;
    if (IBase* made = classManager ? classManager->createInstance(rend::CID_MemTexture2D, rend::IID_IMemTexture2D,
                                         nullptr)
                                   : nullptr)
        texture.reset(static_cast<rend::IMemTexture2D*>(made));
    if (texture && !texture->create(width, height, 1, format))
        texture = SmartPtr<rend::IMemTexture2D>();
    return texture;
}

// A memory texture of the file's size and format, loaded from it; null when the file is missing, of
// another format, or does not load.
SmartPtr<rend::IMemTexture2D> loadImage(const std::string& path, rend::TextureFormat format) {
    rend::TextureInfo info;
    // The format is compared before loading because mergeLightmap steps through raw bytes: one per
    // texel for the indexed lightmap, three for the colour texture.
    if (!rend::textureManager->getInfo(path, info) || info.format != format)
        return SmartPtr<rend::IMemTexture2D>();
    SmartPtr<rend::IMemTexture2D> texture = memoryTexture(info.width, info.height, format);
    if (!texture || !rend::textureManager->load(path, texture.get()))
        return SmartPtr<rend::IMemTexture2D>();
    return texture;
}

unsigned char* lockTexels(rend::IMemTexture2D& texture) {
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        rend::TEX2DDATA data;
        if (texture.lock(nullptr, texture.getFormat(), 0, data, rend::TLM_READWRITE) && data.bits)
            return static_cast<unsigned char*>(data.bits);
    }
    return nullptr;
}

// Joins a texture with its size and its locked bytes. texels points into the texture's memory, so
// it is usable only between lockTexels and the unlock at the end of the merge.
struct Image {
    SmartPtr<rend::IMemTexture2D> texture;
    unsigned int width = 0, height = 0;
    unsigned char* texels = nullptr;
};

}  // namespace

// The early returns all come before initLightmapBits, so a merge that gives up leaves the patch's
// existing shadow bits untouched.
bool PatchTerrainLightSampling::mergeLightmap(const char* name, Patch& patch, float scale, float threshold) {
    if (!rend::textureManager)
        return false;
    const std::string base = Tal2Settings::m_workingFolder + withSlash(name);
    rend::TextureInfo lightmapInfo, colourInfo;
    if (!rend::textureManager->getInfo(base + "_lgt.tga", lightmapInfo) ||
        !rend::textureManager->getInfo(base + ".tga", colourInfo))
        return false;
    Image lightmap{loadImage(base + "_lgt.tga", rend::TF_P_8), lightmapInfo.width, lightmapInfo.height};
    if (!lightmap.texture)
        return false;
    Image colour{loadImage(base + ".tga", rend::TF_RGB_888), colourInfo.width, colourInfo.height};
    if (!colour.texture || lightmap.width == 0 || lightmap.height == 0)
        return false;
    if (colour.width < lightmap.width)
        debugError() << "texture and lightmap doesn't have the correct sizes: " << colour.width
                     << " != " << lightmap.width;
    // Whole number of colour texels per lightmap texel across: 1024 over 256 gives 4, so colour
    // columns 4 to 7 read lightmap column 1. Rows use the same factor.
    const unsigned int f = colour.width / lightmap.width;
    // A colour texture narrower than its lightmap cannot be stepped through it; one wider than a shadow-bit
    // run can count is not merged either.
    if (f == 0 || colour.width > RLEShadowBit::kLengthMask)
        return false;
    Image output{memoryTexture(colour.width, colour.height, rend::TF_RGB_888), colour.width, colour.height};
    if (!output.texture)
        return false;
    for (Image* image : {&lightmap, &colour, &output})
        if (!(image->texels = lockTexels(*image->texture))) {
            debugError() << "Lightmap merge of " << name << ": a texture stays locked; the patch is skipped";
            return false;
        }
    // Prepares the rows for this size before they are filled; each row needs one run in it
    // already, since the first texel is counted into runs.back().
    patch.initLightmapBits(colour.width, colour.height);
    for (unsigned int y = 0; y < colour.height; ++y) {
        std::vector<RLEShadowBit>& runs = patch.row(y);
        // Lightmap rows past its end (a texture taller than its width's factor allows) repeat its last row.
        const unsigned int lightRow = std::min(y / f, lightmap.height - 1);
        bool previous = false;
        for (unsigned int x = 0; x < colour.width; ++x) {
            // The factor is rounded down, so columns can run past the lightmap: 640 over 256 gives
            // 2, and column 600 would read 300 but is held at 255.
            const unsigned int lightColumn = std::min(x / f, lightmap.width - 1);
            const PaletteEntry& p = palette[lightmap.texels[std::size_t(lightRow) * lightmap.width + lightColumn]];
            const unsigned char* in = colour.texels + (std::size_t(y) * colour.width + x) * 3;
            unsigned char* out = output.texels + (std::size_t(y) * colour.width + x) * 3;
            const float channels[3] = {p.red, p.green, p.blue};
            // The product is cut off at 255 and its fraction dropped: with scale 2, a byte of 200
            // under a channel of 0.5 stays 200, while 0.75 would give 300 and ends as 255.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<unsigned char>(std::clamp(scale * in[c] * channels[c], 0.0f, 255.0f));
            // The weights add up to 1, so a grey entry's brightness is its own value. A brightness
            // equal to the threshold counts as shadow, and scale has no part in the test.
            const bool shadowed = 0.3f * p.red + 0.59f * p.green + 0.11f * p.blue <= threshold;
            // A new run starts only where the state flips. Lit, lit, shadowed gives a run of 2
            // without the shadow bit and a run of 1 with it.
            if (x > 0 && shadowed != previous)
                runs.emplace_back();
            RLEShadowBit& run = runs.back();
            // Length and flag share one 16-bit value; the width check above keeps the count within
            // kLengthMask and off the flag.
            run.run = static_cast<std::uint16_t>((shadowed ? RLEShadowBit::kShadowBit : 0) |
                                                 ((run.run & RLEShadowBit::kLengthMask) + 1));
            previous = shadowed;
        }
    }
    for (Image* image : {&lightmap, &colour, &output})
        image->texture->unlock(0);
    rend::textureManager->save(Tal2Settings::m_workingFolder + mergedFileName(name), output.texture.get());
    return true;
}

bool PatchTerrainLightSampling::mergeLightmaps(float scale, float threshold) {
    PatchTerrainTemplate* settings = mTerrain->getPatchTemplate();
    if (!settings)
        return false;
    loadPalette();
    const std::string bitsName =
        Tal2Settings::m_workingFolder + texBaseFolder(settings->getTexBaseName().str()) + "\\LightmapShadowBits.lsb";
    // Opened before the loop, so an unwritable target stops the work before a texture is merged.
    SmartPtr<io::IStream> bits = openFile(bitsName, io::FM_CREATE, io::FA_WRITE);
    if (!bits) {
        debugError() << "Lightmap merge: cannot write " << bitsName;
        return false;
    }
    const int n = static_cast<int>(mTerrain->getPatchesPerSide());
    const int offX = settings->getTexOffsetX(), offY = settings->getTexOffsetY();
    const int endX = offX >= 0 ? n - offX : n + offX, endZ = offY >= 0 ? n - offY : n + offY;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // Texture numbering starts at a positive offset: with offX 2, the patch at x = 2 uses
            // column 0 and smaller x are skipped as negative. A negative offset leaves the number
            // equal to x and only shortens the range.
            const int c = offX >= 0 ? x - offX : x, r = offY >= 0 ? z - offY : z;
            Patch* patch = mDrawing.getPatch(static_cast<unsigned int>(x), static_cast<unsigned int>(z));
            if (c < 0 || r < 0 || x >= endX || z >= endZ || !patch)
                continue;
            const std::string name = formatString("%s%.2dx%.2d", settings->getTexBaseName().str().c_str(), c, r);
            // The result is not needed here: the save below writes the patch's bits whether or not
            // its textures were merged.
            mergeLightmap(name.c_str(), *patch, scale, threshold);
            if (!patch->save(bits.get())) {
                debugError() << "Lightmap merge: cannot write the shadow bits of " << name << " to " << bitsName;
                return false;
            }
        }
    return true;
}

}  // namespace quor::tal2::geom
