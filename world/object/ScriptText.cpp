/*
 * Writes finished script text to a stream and finds short angles for a rotation by rounding,
 * rebuilding and comparing.
 */
#include "world/object/ScriptText.h"

#include "io/api/IStream.h"

#include <cmath>

namespace quor::tal2::world {

bool writeScriptText(io::IStream* stream, const std::string& text) {
    if (!stream)
        return false;
    return stream->write(text.data(), static_cast<unsigned int>(text.size())) == text.size();
}

namespace {

bool sameRotation(const Mat4& a, const Mat4& b) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (a(row, column) != b(row, column))
                return false;
    return true;
}

// Adding 0.0f turns a negative zero into plain zero: -0.0001 at scale 1000 gives 0, not -0.
float rounded(float value, double scale) { return static_cast<float>(std::round(value * scale) / scale) + 0.0f; }

}  // namespace

Vec3 scriptRotation(const Mat4& m) {
    const Vec3 angles = getRotation(m);
    double scale = 1000.0;
    for (int decimals = 3; decimals <= 6; ++decimals, scale *= 10.0) {
        const Vec3 candidate(rounded(angles.x, scale), rounded(angles.y, scale), rounded(angles.z, scale));
        Mat4 rebuilt = m;
        setRotation(rebuilt, candidate);
        // An angle of 29.999998 is tried as 30 first; if one matrix element then differs, four
        // decimals are tried next.
        if (sameRotation(rebuilt, m))
            return candidate;
    }
    return angles;
}

}  // namespace quor::tal2::world
