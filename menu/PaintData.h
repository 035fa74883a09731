#pragma once
// The paint value types, and PaintData: one painted quad on its way from a node through the effects to the
// platform's drawer.
namespace quor::vyne {

class Stream;

struct Color {
    float red = 0, green = 0, blue = 0, alpha = 0;
    Color() = default;
    Color(float r, float g, float b, float a) : red(r), green(g), blue(b), alpha(a) {}
    void set(const Color& other) { *this = other; }
    bool stream(Stream& stream);
};

struct Coordinate2 {
    float x = 0, y = 0;
    bool stream(Stream& stream, const char* labelX, const char* labelY);
};

struct Coordinate3 {
    float x = 0, y = 0, z = 0;
    void set(float nx, float ny, float nz) { x = nx, y = ny, z = nz; }
    void add(float dx, float dy, float dz) { x += dx, y += dy, z += dz; }
};

struct Rectangle {
    Coordinate2 position;
    Coordinate2 size;
    float depth = 0;
    bool stream(Stream& stream);
    // Edges included.
    bool contains(const Coordinate2& p) const {
        return p.x >= position.x && p.x <= position.x + size.x && p.y >= position.y && p.y <= position.y + size.y;
    }
};

struct Vertex {
    float x, y, z;
    Color color{1, 1, 1, 1};
    void set(float nx, float ny, float nz, const Color& c) { x = nx, y = ny, z = nz, color = c; }
    // This vertex becomes a + t (b - a), position and colour.
    void calculateClip(const Vertex& a, const Vertex& b, float t);
};

using BlendFunc = int;
using AlphaFunc = int;

struct PaintData {
    Rectangle* clipRect = nullptr;
    bool blend = true;
    BlendFunc sourceBlend = 7;
    BlendFunc destinationBlend = 8;
    AlphaFunc alphaTest = -1;
    AlphaFunc depthTest = -1;
    unsigned char alphaReference = 0;
    Vertex vertices[4];  // top-left, top-right, bottom-right, bottom-left

    void averageCoordinate(Coordinate3& out) const;
    void rotateZ(const Coordinate2& centre, float angle);
    static const char* blendFuncName(int value);
};

}  // namespace quor::vyne
