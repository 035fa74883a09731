#include "fx/effects/Flare.h"
#include "fx/effects/LensFlare.h"
#include "fx/effects/LensFlareGeom.h"
#include "fx/effects/LensFlareTemplate.h"
#include "rend/api/Color32.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quor::tal2::world {

namespace {

// The point (w = 1) as a row vector times the matrix.
Vec4 timesRow(const Vec4& p, const Mat4& m) {
    Vec4 out;
    for (int c = 0; c < 4; ++c)
        out[c] = p.x * m(0, c) + p.y * m(1, c) + p.z * m(2, c) + p.w * m(3, c);
    return out;
}

float mix(float a, float b, float t) { return a + (b - a) * t; }

// The corners as a fan: offsets and texture coordinates.
constexpr float kCorners[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};

}  // namespace

bool LensFlareGeom::placeSprites(const Mat4& view, const Mat4& projection) {
    const Vec3 at = mLensFlare.getAbsoluteTransformation().at(3);
    const Vec4 clip = timesRow(timesRow(Vec4(at.x, at.y, at.z, 1.0f), view), projection);
    if (!(clip.w > 0.0f))
        return false;
    const float sunX = clip.x / clip.w, sunY = clip.y / clip.w;
    if (std::fabs(sunX) > 1.0f || std::fabs(sunY) > 1.0f)
        return false;
    // A lens flare is made from a lens flare template only.
    const float scaleDistance =
        static_cast<const LensFlareTemplate*>(mLensFlare.getTemplate())->getFlareScaleDistance();
    // How far from the centre toward a corner the owner is, 0 to 1.
    const float away = std::min(1.0f, std::sqrt(sunX * sunX + sunY * sunY) / std::sqrt(2.0f));
    const float axis = std::atan2(sunY, sunX);
    int flares = 0;
    for (int i = 0; i < mLensFlare.getTotSprites(); ++i)
        flares += (mLensFlare.getFlare(i)->mFlags & Flare::kCorona) ? 0 : 1;
    const float distance = scaleDistance > 0.0f ? scaleDistance : 15.0f;
    for (int i = 0, flare = 0; i < mLensFlare.getTotSprites(); ++i) {
        const Flare& entry = *mLensFlare.getFlare(i);
        // Flare k of n at 1 - 2k / (n - 1) of the owner's place: from the owner through the centre to the
        // opposite side.
        float along = 1.0f;
        if (!(entry.mFlags & Flare::kCorona)) {
            along = flares > 1 ? 1.0f - 2.0f * float(flare) / float(flares - 1) : 1.0f;
            ++flare;
        }
        const float halfWidth = mix(entry.mSize.x, entry.mSize2.x, away) * projection(0, 0) / distance;
        const float halfHeight = mix(entry.mSize.y, entry.mSize2.y, away) * projection(1, 1) / distance;
        const float fade = std::clamp(1.0f - entry.mFadeAngleFactor * away, 0.0f, 1.0f);
        const Vec4 colour(mix(entry.mColor.x, entry.mColor2.x, away) / 255.0f,
            mix(entry.mColor.y, entry.mColor2.y, away) / 255.0f, mix(entry.mColor.z, entry.mColor2.z, away) / 255.0f,
            mix(entry.mColor.w, entry.mColor2.w, away) / 255.0f * fade);
        const rend::Color32 packed(colour);
        // Turned on the screen by its rotation times the angle of the line it lies on, before the screen's
        // aspect stretches it, so that a round sprite stays round: the shader's own pair is left straight.
        const float turn = entry.mRot * axis, sine = std::sin(turn), cosine = std::cos(turn);
        for (int c = 0; c < 4; ++c) {
            LensFlareVertex& vertex = mVertices[std::size_t(i) * 4 + std::size_t(c)];
            vertex.position[0] = sunX * along;
            vertex.position[1] = sunY * along;
            vertex.position[2] = 0.5f;
            std::memcpy(&vertex.colour, &packed, sizeof vertex.colour);
            const float x = kCorners[c][0], y = kCorners[c][1];
            vertex.offset[0] = (x * cosine - y * sine) * halfWidth;
            vertex.offset[1] = (x * sine + y * cosine) * halfHeight;
            vertex.rotation[0] = 0.0f;
            vertex.rotation[1] = 1.0f;
            vertex.uv[0] = kCorners[c][2];
            vertex.uv[1] = kCorners[c][3];
        }
    }
    return true;
}

}  // namespace quor::tal2::world
