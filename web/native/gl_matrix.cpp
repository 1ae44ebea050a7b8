// SPDX-License-Identifier: MIT
#include "gl_matrix.h"

namespace web {

Matrix Rotation(float degrees, float x, float y, float z) {
    return gl_arithmetic::Rotation(degrees, x, y, z).value_or(Identity());
}

// Each pair of bounds must differ, as the difference is a divisor. With left 0 and right 4, m[0]
// is 0.5 and m[12] is -1, so x = 0 lands on -1 and x = 4 on 1.
Matrix Ortho(double left, double right, double bottom, double top, double nearPlane,
             double farPlane) {
    const auto l = static_cast<float>(left), r = static_cast<float>(right);
    const auto b = static_cast<float>(bottom), t = static_cast<float>(top);
    const auto n = static_cast<float>(nearPlane), f = static_cast<float>(farPlane);
    Matrix m = Identity();
    m[0] = 2.0F / (r - l);
    m[12] = -(r + l) / (r - l);
    m[5] = 2.0F / (t - b);
    m[13] = -(t + b) / (t - b);
    // The sign flips because the eye looks down negative z: near 1 and far 3 give -1 here and -2
    // below, taking z = -1 to -1 and z = -3 to 1.
    m[10] = -2.0F / (f - n);
    m[14] = -(f + n) / (f - n);
    return m;
}

Matrix3 NormalMatrix(const Matrix& m) {
    // Cofactors of the upper 3 x 3 over its determinant: the inverse, transposed.
    const double a = m[0], b = m[4], c = m[8];
    const double d = m[1], e = m[5], f = m[9];
    const double g = m[2], h = m[6], i = m[10];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A singular matrix gives all zeros instead of a division by zero.
    const double k = det != 0.0 ? 1.0 / det : 0.0;
    // The inverse's transpose is the cofactor matrix over the determinant; column by column.
    return {static_cast<float>((e * i - f * h) * k), static_cast<float>((c * h - b * i) * k),
            static_cast<float>((b * f - c * e) * k), static_cast<float>((f * g - d * i) * k),
            static_cast<float>((a * i - c * g) * k), static_cast<float>((c * d - a * f) * k),
            static_cast<float>((d * h - e * g) * k), static_cast<float>((b * g - a * h) * k),
            static_cast<float>((a * e - b * d) * k)};
}

// Assumes a bottom row of 0 0 0 1: w is neither computed nor divided by.
Vec3 TransformPoint(const Matrix& m, Vec3 p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// The result is not brought back to unit length; a scale of 2 halves the normal.
Vec3 TransformNormal(const Matrix3& n, Vec3 v) {
    return {n[0] * v.x + n[3] * v.y + n[6] * v.z, n[1] * v.x + n[4] * v.y + n[7] * v.z,
            n[2] * v.x + n[5] * v.y + n[8] * v.z};
}

} // namespace web
