/*
 * Both functions treat vectors as rows, so translation belongs in row 3 of the matrix.
 */
#include "platform/mac/D3DXMath.h"

vector4 operator*(const vector4& v, const matrix44& matrix) {
    float result[4];
    for (int j = 0; j < 4; ++j)
        result[j] = v.x * matrix(0, j) + v.y * matrix(1, j) + v.z * matrix(2, j) + v.w * matrix(3, j);
    return vector4(result[0], result[1], result[2], result[3]);
}

D3DMATRIX* D3DXMatrixOrthoLH(D3DMATRIX* out, float width, float height, float zn, float zf) {
    *out = D3DMATRIX{};
    out->m[0][0] = 2.0f / width;
    out->m[1][1] = 2.0f / height;
    out->m[2][2] = 1.0f / (zf - zn);
    // Together with m[2][2] this maps zn to depth 0 and zf to 1; zn and zf must differ.
    out->m[3][2] = -zn / (zf - zn);
    out->m[3][3] = 1.0f;
    return out;
}
