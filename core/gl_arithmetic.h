// SPDX-License-Identifier: MIT
#pragma once
// OpenGL's matrix arithmetic in single precision, carried out as Mesa carries out glRotatef,
// glTranslatef and glMultMatrixf: the same operations in the same order give the same bits, so
// a matrix composed here is the one OpenGL would have composed and read back.

#include <array>
#include <optional>

using TMatrix = std::array<float, 16>; // column by column, as OpenGL stores it

namespace gl_arithmetic {

TMatrix Identity();
// a * b, as glMultMatrixf multiplies the current matrix a by b.
TMatrix Multiply(const TMatrix& a, const TMatrix& b);
// a * b where both are known to keep 0 0 0 1 as their bottom row (identities, turns and
// shifts), as OpenGL multiplies such matrices: the bottom row is taken, not computed.
TMatrix MultiplyAffine(const TMatrix& a, const TMatrix& b);
// The matrix glRotatef multiplies with; none for a zero angle or a null axis, where glRotatef
// leaves the current matrix as it is.
std::optional<TMatrix> Rotation(float degrees, float x, float y, float z);
// `affine` turned as glRotatef turns a current matrix of that kind.
TMatrix Rotated(const TMatrix& affine, float degrees, float x, float y, float z);
// The matrix glTranslatef multiplies with.
TMatrix Translation(float x, float y, float z);

} // namespace gl_arithmetic
