// The optional ".dis" file beside a shape, which chooses the levels of detail to keep and their switch distances.
#include "SDK/Render/Shapes/Loading/DistanceTable.h"

#include "SDK/Render/Shapes/Loading/ShapeReader.h"

namespace {

constexpr i32 ANY_LEVEL = -1;
constexpr float BOUND_TOLERANCE = 1e-7f;
constexpr TokenId CURRENT_SELECTOR{0};

}  // namespace

bool DistanceTable::load_beside(std::string_view shape_path)
{
    const size_t dot = shape_path.find_last_of("./\\");
    if (dot == std::string_view::npos || shape_path[dot] != '.')
        return true;
    const TokenFilePtr file = stoken_open(std::string(shape_path.substr(0, dot)) + ".dis", SFT_READ, 'd', '0');
    if (!file) {
        engine_last_error = ERR_SHAPE_NO_FILE;
        return true;
    }
    ShapeReader in(*file);
    for (TokenId id; !in_use_ && file->read_blockid(id);) {
        if ((id == TK_dlev_cfg_table && !read_table(in)) || !in.leave())
            return false;
    }
    return true;
}

bool DistanceTable::read_table(ShapeReader& in)
{
    u32 count;
    TokenId selector;
    if (!in.count(count) || !in.values(selector))
        return false;
    in_use_ = selector == CURRENT_SELECTOR;
    for (u32 i = 0; in_use_ && i < count; ++i) {
        sRow& row = rows_.emplace_back();
        const auto read_row = [&] {
            return in.values(row.level) && require(in.values(row.lower_bound, row.distance), ERR_SHAPE_DISTANCE);
        };
        if (!in.block(TK_dlev_cfg, read_row))
            return false;
    }
    return true;
}

std::optional<float> DistanceTable::switch_distance(u32 level, float file_distance)
{
    if (!in_use_)
        return file_distance;
    std::optional<size_t> found;
    for (size_t i = cursor_; i < rows_.size(); ++i) {
        const bool exact = rows_[i].level == static_cast<i32>(level);
        if (exact || (rows_[i].level == ANY_LEVEL && double{rows_[i].lower_bound} - BOUND_TOLERANCE < file_distance))
            found = i;
        if (exact)
            break;
    }
    if (!found)
        return std::nullopt;
    cursor_ = *found + 1;
    return rows_[*found].distance;
}
