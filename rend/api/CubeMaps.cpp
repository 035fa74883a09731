/*
 * Computes direction lookup cubes on the CPU and creates the half-vector one through the renderer.
 * A texel's column and row become a direction, the lookup type combines it with the caller's
 * vector, and the result is packed into one 32-bit word. Faces are locked, filled and unlocked one
 * after another, so a failure leaves the earlier faces filled. An existing cube can be refilled
 * for another vector.
 */
#include "rend/api/CubeMaps.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/MathScalar.h"
#include "core/SmartPtr.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture.h"
#include "rend/api/ITextureCube.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace quor::tal2::rend {
namespace {

// The result is not unit length: +X with s = 1, t = 0 gives (1, 0, -1), so the caller normalises
// it. t is negated on the side faces because rows run downwards while y points up.
Vec3 faceDirection(int face, float s, float t) {
    switch (face) {
    case CMF_POSITIVE_X:
        return Vec3(1, -t, -s);
    case CMF_NEGATIVE_X:
        return Vec3(-1, -t, s);
    case CMF_POSITIVE_Y:
        return Vec3(s, 1, t);
    case CMF_NEGATIVE_Y:
        return Vec3(s, -1, -t);
    case CMF_POSITIVE_Z:
        return Vec3(s, -t, 1);
    default:
        return Vec3(-s, -t, -1);
    }
}

// Maps -1 to 1, 0 to 128 and 1 to 255. Components must lie within -1 to 1, since the mask wraps
// larger values instead of clamping them.
std::uint32_t encode(const Vec3& v) {
    auto q = [](float c) { return std::uint32_t(truncToUnsigned(127.0f * c + 128.0f)) & 0xFFu; };
    return 0xFF000000u | (q(v.x) << 16) | (q(v.y) << 8) | q(v.z);
}

// Edge texels map to exactly -1 and 1; an edge of one texel looks along the face's centre.
float faceCoordinate(int index, int edge) { return edge > 1 ? 2.0f * float(index) / float(edge - 1) - 1.0f : 0.0f; }

// Null without a class manager or when the memory texture cannot be created; the fill then goes on
// without saving.
SmartPtr<IMemTexture2D> makeFaceCopy(int edge, unsigned int levels, TextureFormat format) {
    IBase* made = classManager ? classManager->createInstance(CID_MemTexture2D, IID_IMemTexture2D, nullptr) : nullptr;
    SmartPtr<IMemTexture2D> copy(static_cast<IMemTexture2D*>(made));
    if (copy && !copy->create(unsigned(edge), unsigned(edge), levels, format))
        copy.reset();
    return copy;
}

}  // namespace

bool calcCubeMap(ITextureCube* cube, int edge, Vec3& vector, bool saveFaces, CubeMapLookupType type) {
    // Runs before the checks, so the caller's vector changes even when the fill is refused.
    vector.normalize();
    if (!cube || edge <= 0)
        return false;
    bool unknownTypeLogged = false;
    SmartPtr<IMemTexture2D> copy;
    // One copy serves all six faces, so each must be saved before the next overwrites it.
    if (saveFaces)
        copy = makeFaceCopy(edge, cube->getNumLods(), cube->getFormat());
    for (int i = 0; i < 6; ++i) {
        ITexture2D* face = cube->getFace(CubeMapFace(i));
        if (!face) {
            debugError() << "calcCubeMap() could not get cube face " << i << "...aborting.";
            return false;
        }
        // Every texel is written as one 32-bit word, each row at the lock's pitch.
        if (face->getBitDepth() != 32) {
            debugError() << "calcCubeMap() cube face " << i << " is not of 32 bits per texel...aborting.";
            return false;
        }
        TEX2DDATA locked{};
        if (!face->lock(nullptr, face->getFormat(), 0, locked, TLM_READWRITE) || !locked.bits)
            return false;
        // The pitch may exceed the texel bytes, so rows are addressed by it; an edge of 64 needs
        // at least 256.
        if (locked.pitch < edge * 4) {
            face->unlock(0);
            debugError() << "calcCubeMap() cube face " << i << " rows are shorter than the edge...aborting.";
            return false;
        }
        TEX2DDATA saved{};
        const bool saving = copy && copy->lock(nullptr, face->getFormat(), 0, saved, TLM_READWRITE) && saved.bits;
        auto* texels = static_cast<unsigned char*>(locked.bits);
        // Reset for each face, so an unknown lookup type fills it with the zero vector,
        // 0xFF808080.
        Vec3 texel(0, 0, 0);
        for (int j = 0; j < edge; ++j) {
            for (int k = 0; k < edge; ++k) {
                Vec3 direction = faceDirection(i, faceCoordinate(k, edge), faceCoordinate(j, edge));
                direction.normalize();
                switch (type) {
                case CMLTHalfVector:
                    // Direction (0, 0, 1) with vector (1, 0, 0) gives about (0.707, 0, 0.707),
                    // stored as 0xFFD980D9.
                    texel = direction + vector;
                    texel.normalize();
                    break;
                case CMLTDotProduct: {
                    // Both vectors are unit length, so the cosine stays in the range encode takes;
                    // perpendicular vectors give mid grey.
                    const float d = direction.dot(vector);
                    texel = Vec3(d, d, d);
                    break;
                }
                case CMLTNormalize:
                    texel = direction;
                    break;
                default:
                    // Once per fill, not once per texel; the texel keeps the previous vector.
                    if (!unknownTypeLogged)
                        debugError() << "unknown cubemap lookup type specified!!!";
                    unknownTypeLogged = true;
                    break;
                }
                const std::uint32_t word = encode(texel);
                std::memcpy(texels + std::size_t(j) * std::size_t(locked.pitch) + std::size_t(k) * 4, &word, 4);
                if (saving)
                    std::memcpy(static_cast<unsigned char*>(saved.bits) + std::size_t(j) * saved.pitch + k * 4, &word,
                        4);
            }
        }
        face->unlock(0);
        if (saving) {
            // The copy is unlocked before the texture manager reads it. A later saving fill reuses
            // the same six file names.
            copy->unlock(0);
            char name[32];
            std::snprintf(name, sizeof name, "ctexface%d.tga", i);
            if (textureManager)
                textureManager->save(name, copy.get());
        }
    }
    return true;
}

ITextureCube* makeNormalizedHalfVectorCubeMap(int edge, TextureFormat format, Vec3& vector, bool saveFaces) {
    if (!renderer) {
        debugError() << "No renderer available....aborting.";
        return nullptr;
    }
    if (!renderer->getSupportsCubeMaps())
        return nullptr;
    // One level is enough because the fill writes only level 0.
    ITextureCube* cube = renderer->createTextureCube(edge, 1, format, 0, "");
    if (!cube) {
        // A renderer that answers to the null interface is expected to make no cube, so only other
        // renderers log the failure.
        if (!renderer->queryInterface(IID_INullDRenderer))
            debugError() << "makeNormalizedHalfVectorCubeMap() Failed to create cubemap";
        return nullptr;
    }
    calcCubeMap(cube, edge, vector, saveFaces, CMLTHalfVector);
    return cube;
}

}  // namespace quor::tal2::rend
