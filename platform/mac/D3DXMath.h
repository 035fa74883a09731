#pragma once
// The DirectX emulation's small maths: the vectors and matrix the 3D sound works with, and the orthographic
// projection the renderer asks for. No GL: both builds have it.
#include "platform/mac/D3D8.h"

struct vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

struct vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    vector4() = default;
    vector4(float ax, float ay, float az, float aw) : x(ax), y(ay), z(az), w(aw) {}
    // A direction: w is 0, so a matrix's translation row leaves it alone.
    explicit vector4(const vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
};

// Row-major: element (row, column) is m[row * 4 + column].
struct matrix44 {
    float m[16] = {};
    float& operator()(int row, int column) { return m[row * 4 + column]; }
    float operator()(int row, int column) const { return m[row * 4 + column]; }
};

// The row vector times the matrix.
vector4 operator*(const vector4& v, const matrix44& matrix);

// Left-handed orthographic projection of a width x height box from zn to zf; returns out.
D3DMATRIX* D3DXMatrixOrthoLH(D3DMATRIX* out, float width, float height, float zn, float zf);
