// SPDX-License-Identifier: MIT
#pragma once
// The matrix arithmetic of OpenGL's fixed-function pipeline in single precision that the page
// needs beside the core's (gl_arithmetic.h): projections, normals and points.

#include <array>

#include "gl_arithmetic.h"

namespace web {

using Matrix = TMatrix;
using Matrix3 = std::array<float, 9>; // column by column

using gl_arithmetic::Identity;
using gl_arithmetic::Multiply;
using gl_arithmetic::Translation;
// The matrix glRotatef multiplies with; the identity for a zero angle or a null axis.
Matrix Rotation(float degrees, float x, float y, float z);
// The matrix glOrtho multiplies with; its bounds are taken as single, as Mesa takes them.
Matrix Ortho(double left, double right, double bottom, double top, double nearPlane,
             double farPlane);
// The inverse transpose of the upper 3 x 3, for normals.
Matrix3 NormalMatrix(const Matrix& m);

struct Vec3 {
    float x, y, z;
};
Vec3 TransformPoint(const Matrix& m, Vec3 p);
Vec3 TransformNormal(const Matrix3& n, Vec3 v);

} // namespace web
