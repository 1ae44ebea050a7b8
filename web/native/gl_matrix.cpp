// SPDX-License-Identifier: MIT
#include "gl_matrix.h"

#include <cmath>
#include <numbers>

namespace web {

namespace {

// Below this length a rotation axis is taken as none, as Mesa does.
constexpr float MinAxisLength = 1.0e-4F;

float& At(Matrix& m, int row, int column) {
    return m[static_cast<std::size_t>(column * 4 + row)];
}
float At(const Matrix& m, int row, int column) {
    return m[static_cast<std::size_t>(column * 4 + row)];
}

} // namespace

Matrix Identity() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix p{};
    for (int i = 0; i < 4; ++i) {
        const float ai0 = At(a, i, 0);
        const float ai1 = At(a, i, 1);
        const float ai2 = At(a, i, 2);
        const float ai3 = At(a, i, 3);
        for (int j = 0; j < 4; ++j) {
            At(p, i, j) =
                ai0 * At(b, 0, j) + ai1 * At(b, 1, j) + ai2 * At(b, 2, j) + ai3 * At(b, 3, j);
        }
    }
    return p;
}

Matrix Rotation(float degrees, float x, float y, float z) {
    Matrix m = Identity();
    if (degrees == 0.0F) {
        return m;
    }
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto s = static_cast<float>(std::sin(radians));
    const auto c = static_cast<float>(std::cos(radians));
    // Turns about a coordinate axis take exact entries.
    if (x == 0.0F && y == 0.0F && z != 0.0F) {
        At(m, 0, 0) = c;
        At(m, 1, 1) = c;
        At(m, 0, 1) = z < 0.0F ? s : -s;
        At(m, 1, 0) = z < 0.0F ? -s : s;
        return m;
    }
    if (x == 0.0F && z == 0.0F && y != 0.0F) {
        At(m, 0, 0) = c;
        At(m, 2, 2) = c;
        At(m, 0, 2) = y < 0.0F ? -s : s;
        At(m, 2, 0) = y < 0.0F ? s : -s;
        return m;
    }
    if (y == 0.0F && z == 0.0F && x != 0.0F) {
        At(m, 1, 1) = c;
        At(m, 2, 2) = c;
        At(m, 1, 2) = x < 0.0F ? s : -s;
        At(m, 2, 1) = x < 0.0F ? -s : s;
        return m;
    }
    const float mag = std::sqrt(x * x + y * y + z * z);
    if (mag <= MinAxisLength) {
        return m;
    }
    x /= mag;
    y /= mag;
    z /= mag;
    const float xx = x * x, yy = y * y, zz = z * z;
    const float xy = x * y, yz = y * z, zx = z * x;
    const float xs = x * s, ys = y * s, zs = z * s;
    const float oneC = 1.0F - c;
    At(m, 0, 0) = (oneC * xx) + c;
    At(m, 0, 1) = (oneC * xy) - zs;
    At(m, 0, 2) = (oneC * zx) + ys;
    At(m, 1, 0) = (oneC * xy) + zs;
    At(m, 1, 1) = (oneC * yy) + c;
    At(m, 1, 2) = (oneC * yz) - xs;
    At(m, 2, 0) = (oneC * zx) - ys;
    At(m, 2, 1) = (oneC * yz) + xs;
    At(m, 2, 2) = (oneC * zz) + c;
    return m;
}

Matrix Translation(float x, float y, float z) {
    Matrix m = Identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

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
    const double k = det != 0.0 ? 1.0 / det : 0.0;
    // The inverse's transpose is the cofactor matrix over the determinant; column by column.
    return {static_cast<float>((e * i - f * h) * k), static_cast<float>((c * h - b * i) * k),
            static_cast<float>((b * f - c * e) * k), static_cast<float>((f * g - d * i) * k),
            static_cast<float>((a * i - c * g) * k), static_cast<float>((c * d - a * f) * k),
            static_cast<float>((d * h - e * g) * k), static_cast<float>((b * g - a * h) * k),
            static_cast<float>((a * e - b * d) * k)};
}

Vec3 TransformPoint(const Matrix& m, Vec3 p) {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 TransformNormal(const Matrix3& n, Vec3 v) {
    return {n[0] * v.x + n[3] * v.y + n[6] * v.z, n[1] * v.x + n[4] * v.y + n[7] * v.z,
            n[2] * v.x + n[5] * v.y + n[8] * v.z};
}

} // namespace web
