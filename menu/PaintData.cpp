/*
 * Holds the arithmetic on painted vertices (blending between two, averaging, turning about a
 * point) and the streaming of the value types, where the order of the fields is fixed and the
 * first failure stops the rest.
 */
#include "menu/PaintData.h"

#include <cmath>

#include "menu/Stream.h"

namespace quor::vyne {

bool Color::stream(Stream& s) {
    return s.streamFloat(red, "Red") && s.streamFloat(green, "Green") && s.streamFloat(blue, "Blue") &&
           s.streamFloat(alpha, "Alpha");
}

bool Coordinate2::stream(Stream& s, const char* labelX, const char* labelY) {
    return s.streamFloat(x, labelX) && s.streamFloat(y, labelY);
}

// The depth is not streamed, so it keeps its present value.
bool Rectangle::stream(Stream& s) { return position.stream(s, "X", "Y") && size.stream(s, "Width", "Height"); }

// With t = 0.25, 10 and 20 give 12.5. t is not clamped. This vertex may be a or b itself, since
// each component is read before it is overwritten.
void Vertex::calculateClip(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](float p, float q) { return p + t * (q - p); };
    x = mix(a.x, b.x);
    y = mix(a.y, b.y);
    z = mix(a.z, b.z);
    color = Color(mix(a.color.red, b.color.red), mix(a.color.green, b.color.green), mix(a.color.blue, b.color.blue),
        mix(a.color.alpha, b.color.alpha));
}

void PaintData::averageCoordinate(Coordinate3& out) const {
    out.set(0, 0, 0);
    for (const Vertex& v : vertices)
        out.add(v.x, v.y, v.z);
    // 0.25 is one over the four vertices; both must change together.
    out.set(out.x * 0.25f, out.y * 0.25f, out.z * 0.25f);
}

// The angle is in radians and z is kept. At a quarter turn a point at centre + (1, 0) moves to
// centre + (0, -1).
void PaintData::rotateZ(const Coordinate2& centre, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (Vertex& v : vertices) {
        const float dx = v.x - centre.x;
        const float dy = v.y - centre.y;
        v.x = centre.x + c * dx + s * dy;
        v.y = centre.y - s * dx + c * dy;
    }
}

const char* PaintData::blendFuncName(int value) {
    static const char* const names[] = {"ERROR", "Zero", "One", "Source color", "One minus source color", "Dest color",
        "One minus dest color", "Source alpha", "One minus source alpha", "Dest alpha", "One minus dest alpha",
        "Source alpha saturate"};
    // The bound must match the table's length. The default blends 7 and 8 give "Source alpha" and
    // "One minus source alpha".
    return value >= 0 && value < 12 ? names[value] : nullptr;
}

}  // namespace quor::vyne
