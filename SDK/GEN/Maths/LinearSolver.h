// Four equations in four unknowns, and with them the inverse of a placement that may scale or shear.
#pragma once

#include <array>

#include "SDK/GEN/Maths/Matrix.h"

using Column4 = std::array<float, 4>;
using Mat4 = std::array<Column4, 4>;  // [row][column]
using RowExchanges = std::array<int, 4>;

// Crout's method with partial pivoting, in place. A singular matrix gives huge values, never a division by zero.
RowExchanges lu_decompose4(Mat4& m);
Column4 lu_back_substitute4(const Mat4& decomposed, const RowExchanges& exchanges, Column4 right_side);

Mat34 mat34_inverse_general(const Mat34& m);
