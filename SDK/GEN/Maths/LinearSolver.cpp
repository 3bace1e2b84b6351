// Four equations in four unknowns, and with them the inverse of a placement that may scale or shear.
#include "SDK/GEN/Maths/LinearSolver.h"

#include <algorithm>

namespace {

constexpr int SIZE = 4;
constexpr float TINY_PIVOT = 1e-20f;

Column4 row_scales(const Mat4& m)
{
    Column4 scales;
    for (int row = 0; row < SIZE; ++row) {
        float largest = 1.0f;
        for (const float value : m[row])
            largest = std::max(largest, std::abs(value));
        scales[row] = 1.0f / largest;
    }
    return scales;
}

// Answers the row that makes the best pivot.
int reduce_column(Mat4& m, int column, const Column4& scales)
{
    int pivot = column;
    for (int row = 0; row < SIZE; ++row) {
        for (int k = 0; k < std::min(row, column); ++k)
            m[row][column] -= m[row][k] * m[k][column];
        if (row > column && scales[row] * std::abs(m[row][column]) >= scales[pivot] * std::abs(m[pivot][column]))
            pivot = row;
    }
    return pivot;
}

}  // namespace

RowExchanges lu_decompose4(Mat4& m)
{
    RowExchanges exchanges;
    Column4 scales = row_scales(m);
    for (int column = 0; column < SIZE; ++column) {
        const int pivot = exchanges[column] = reduce_column(m, column, scales);
        std::swap(m[pivot], m[column]);
        scales[pivot] = scales[column];
        if (m[column][column] == 0.0f)
            m[column][column] = TINY_PIVOT;
        for (int row = column + 1; row < SIZE; ++row)
            m[row][column] /= m[column][column];
    }
    return exchanges;
}

Column4 lu_back_substitute4(const Mat4& decomposed, const RowExchanges& exchanges, Column4 right_side)
{
    for (int row = 0; row < SIZE; ++row) {
        std::swap(right_side[row], right_side[exchanges[row]]);
        for (int k = 0; k < row; ++k)
            right_side[row] -= decomposed[row][k] * right_side[k];
    }
    for (int row = SIZE - 1; row >= 0; --row) {
        for (int k = row + 1; k < SIZE; ++k)
            right_side[row] -= decomposed[row][k] * right_side[k];
        right_side[row] /= decomposed[row][row];
    }
    return right_side;
}

Mat34 mat34_inverse_general(const Mat34& m)
{
    const auto row_of = [](const Vec3& v, float last) { return Column4{v.x, v.y, v.z, last}; };
    Mat4 full = {row_of(m.rotation.right, 0.0f), row_of(m.rotation.up, 0.0f), row_of(m.rotation.forward, 0.0f),
                 row_of(m.position, 1.0f)};
    const RowExchanges exchanges = lu_decompose4(full);

    Mat34 inverse;
    for (int axis = 0; axis < 3; ++axis) {
        Column4 unit = {};
        unit[axis] = 1.0f;
        const Column4 column = lu_back_substitute4(full, exchanges, unit);
        for (int row = 0; row < 3; ++row)
            inverse.rotation[row][axis] = column[row];
        inverse.position[axis] = column[3];
    }
    return inverse;
}
