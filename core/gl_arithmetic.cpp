// SPDX-License-Identifier: MIT
#include "gl_arithmetic.h"

#include <cmath>
#include <numbers>

namespace gl_arithmetic {

namespace {

// Below this length a rotation axis is taken as none.
constexpr float MinAxisLength = 1.0e-4F;
constexpr double DegreesPerHalfTurn = 180.0;

float& At(TMatrix& m, int row, int column) {
    return m[static_cast<std::size_t>(column * 4 + row)];
}
float At(const TMatrix& m, int row, int column) {
    return m[static_cast<std::size_t>(column * 4 + row)];
}

// A turn about a coordinate axis takes exact entries: the sine's sign follows the axis's.
void AxisTurn(TMatrix& m, int a, int b, float axis, float s, float c) {
    At(m, a, a) = c;
    At(m, b, b) = c;
    At(m, a, b) = axis < 0.0F ? s : -s;
    At(m, b, a) = axis < 0.0F ? -s : s;
}

} // namespace

TMatrix Identity() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

TMatrix Multiply(const TMatrix& a, const TMatrix& b) {
    TMatrix p{};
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

TMatrix MultiplyAffine(const TMatrix& a, const TMatrix& b) {
    TMatrix p{};
    for (int i = 0; i < 3; ++i) {
        const float ai0 = At(a, i, 0);
        const float ai1 = At(a, i, 1);
        const float ai2 = At(a, i, 2);
        const float ai3 = At(a, i, 3);
        for (int j = 0; j < 3; ++j) {
            At(p, i, j) = ai0 * At(b, 0, j) + ai1 * At(b, 1, j) + ai2 * At(b, 2, j);
        }
        At(p, i, 3) = ai0 * At(b, 0, 3) + ai1 * At(b, 1, 3) + ai2 * At(b, 2, 3) + ai3;
    }
    At(p, 3, 3) = 1;
    return p;
}

std::optional<TMatrix> Rotation(float degrees, float x, float y, float z) {
    if (degrees == 0.0F) {
        return std::nullopt;
    }
    // The angle goes to radians in double and to the sine in single, as Mesa's build does it;
    // a sine taken in double and rounded differs in the last bit about every other angle.
    const auto radians =
        static_cast<float>(static_cast<double>(degrees) * std::numbers::pi / DegreesPerHalfTurn);
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    TMatrix m = Identity();
    if (x == 0.0F && y == 0.0F && z != 0.0F) {
        AxisTurn(m, 0, 1, z, s, c);
        return m;
    }
    if (x == 0.0F && z == 0.0F && y != 0.0F) {
        AxisTurn(m, 2, 0, y, s, c);
        return m;
    }
    if (y == 0.0F && z == 0.0F && x != 0.0F) {
        AxisTurn(m, 1, 2, x, s, c);
        return m;
    }
    const float mag = std::sqrt(x * x + y * y + z * z);
    if (mag <= MinAxisLength) {
        return std::nullopt;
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

TMatrix Rotated(const TMatrix& affine, float degrees, float x, float y, float z) {
    const std::optional<TMatrix> r = Rotation(degrees, x, y, z);
    return r ? MultiplyAffine(affine, *r) : affine;
}

TMatrix Translation(float x, float y, float z) {
    TMatrix m = Identity();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

} // namespace gl_arithmetic
