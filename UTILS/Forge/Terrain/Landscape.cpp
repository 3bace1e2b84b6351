// A landscape given as functions of the map, and the terrain files that hold it (docs/formats/terrain.md).
#include "UTILS/Forge/Terrain/Landscape.h"

#include <fmt/core.h>

#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Streams/StreamHeader.h"
#include "SDK/Render/Lights/DirectionTable.h"
#include "SDK/Terrain/Patch.h"
#include "Shared/Token/TokenFile.h"
#include "UTILS/Forge/Image/AceWriter.h"

namespace {

constexpr int ADDRESS_TILE = 1, ADDRESS_CLAMP = 3;
constexpr int QUARTER_TURN = 90;
constexpr float CRATER_ROOM = 8.0f;  // metres that bounds leave for craters and waves

u8 height_step(const sLandscape& landscape, float x, float z)
{
    return static_cast<u8>(
        std::clamp(round_to_int((landscape.height(x, z) - landscape.floor) / landscape.step), 0, 255));
}

u8 direction_index(const Vec3& normal)
{
    const int ring = std::min(round_to_int(std::acos(normal.y) / DIRECTION_RING_ANGLE), DIRECTION_RINGS);
    const int azimuth = round_to_int((std::atan2(normal.x, normal.z) + TWO_PI) / DIRECTION_AZIMUTH_ANGLE);
    return static_cast<u8>(ring == 0 ? 0 : 1 + (ring - 1) * DIRECTIONS_PER_RING + azimuth % DIRECTIONS_PER_RING);
}

class TileWriter {
public:
    TileWriter(const sLandscape& landscape, const sSquare& square)
        : landscape_(landscape),
          square_(square),
          cell_size_(square.side / static_cast<float>(landscape.cells)),
          rotation_(landscape.rotation ? landscape.rotation(square) : 0),
          file_name_(terrain_tile_name(landscape.square(), landscape.depth, square)),
          name_(file_name_.substr(0, file_name_.rfind('.'))),
          shader_(landscape.shader ? landscape.shader(square, name_) : sGroundShader{})
    {
    }

    void write(TerrainFiles& files)
    {
        heights_ = sample_bytes([&](Vec2 point) { return height_step(landscape_, point.x, point.y); });
        files[name_ + ".y"] = heights_;
        files[name_ + ".n"] = sample_bytes([&](Vec2 point) { return direction_index(stored_normal(point)); });
        if (landscape_.colour)
            files[name_ + ".ace"] = colour_file();
        if (landscape_.error)
            files[name_ + ".e"] = error_file();
        const std::string text = fmt::format("terrain (\nterrain_errthreshold_scale ( {} )\n{}{}{})\n",
                                             landscape_.error_scale, samples_block(), shaders_block(), patches_block());
        files[file_name_] = stoken_wrap_text(text, 't', '6');
    }

private:
    // The x and z of an entry of the files. The loader repeats their last column and row to reach the tile's edge, so
    // those hold what lies on the edge.
    Vec2 point_of(int column, int row) const
    {
        const int n = landscape_.cells;
        const sSamplePoint stored = {column == n - 1 ? n : column, row == n - 1 ? n : row};
        const sSamplePoint p = grid_turned(stored, n, (4 - rotation_) % 4);
        return {square_.x + static_cast<float>(p.column) * cell_size_,
                square_.z - static_cast<float>(p.row) * cell_size_};
    }

    template <class Value>
    std::string sample_bytes(Value value) const
    {
        std::string bytes;
        for (int row = 0; row < landscape_.cells; ++row) {
            for (int column = 0; column < landscape_.cells; ++column)
                bytes += static_cast<char>(value(point_of(column, row)));
        }
        return bytes;
    }

    Vec3 stored_normal(Vec2 point) const
    {
        const auto fall = [&](float east, float north) {
            return landscape_.height(point.x - east, point.y - north)
                   - landscape_.height(point.x + east, point.y + north);
        };
        const Vec3 normal = vec3_normalize({fall(cell_size_, 0.0f), 2.0f * cell_size_, fall(0.0f, cell_size_)});
        return quarter_turns(normal, 4 - rotation_);
    }

    std::string colour_file() const
    {
        const Image image = image_generate(landscape_.cells, landscape_.cells, [&](int column, int row) {
            const Vec2 point = point_of(column, row);
            return rgba_from_colour(landscape_.colour(point.x, point.y));
        });
        return std::string(text_of(stream_header_encode({}))) + ace_encode(image, {.mips = false});
    }

    std::string error_file() const
    {
        ByteWriter file;
        for (int index = 0; index < landscape_.cells * landscape_.cells; ++index) {
            const Vec2 point = point_of(index % landscape_.cells, index / landscape_.cells);
            file.write<float>(landscape_.error(point.x, point.y));
        }
        return std::string(text_of(file.bytes()));
    }

    std::string samples_block() const
    {
        return fmt::format("terrain_samples (\nterrain_nsamples ( {0} )\nterrain_sample_rotation ( {1} )\n"
                           "terrain_sample_floor ( {2} )\nterrain_sample_scale ( {3} )\nterrain_sample_size ( {4} )\n"
                           "terrain_sample_ybuffer ( \"{5}.y\" )\nterrain_sample_nbuffer ( \"{5}.n\" )\n{6}{7})\n",
                           landscape_.cells, rotation_ * QUARTER_TURN, landscape_.floor, landscape_.step, cell_size_,
                           name_, landscape_.colour ? "terrain_sample_cbuffer ( \"" + name_ + ".ace\" )\n" : "",
                           landscape_.error ? "terrain_sample_ebuffer ( \"" + name_ + ".e\" )\n" : "");
    }

    std::string shaders_block() const
    {
        std::string slots;
        for (const sGroundTexture& texture : shader_.textures)
            slots += fmt::format("terrain_texslot ( \"{}\" {} 0 ) ", texture.file,
                                 texture.repeats ? ADDRESS_TILE : ADDRESS_CLAMP);
        return fmt::format("terrain_shaders ( 1\nterrain_shader ( \"{}\"\nterrain_texslots ( {} {})\n"
                           "terrain_uvcalcs ( 2 terrain_uvcalc ( 1 0 0 0 ) terrain_uvcalc ( 2 0 1 {} ) ) )\n)\n",
                           shader_.name, shader_.textures.size(), slots, shader_.detail_repeats);
    }

    float sample_height(sSamplePoint p) const
    {
        const int last = landscape_.cells - 1;
        const sSamplePoint stored = grid_turned(p, landscape_.cells, rotation_);
        const size_t index = std::min(stored.row, last) * landscape_.cells + std::min(stored.column, last);
        return landscape_.floor + landscape_.step * static_cast<u8>(heights_[index]);
    }

    // The lowest and the highest.
    std::pair<float, float> height_range(sSamplePoint corner, int cells) const
    {
        float low = sample_height(corner), high = low;
        for (int row = 0; row <= cells; ++row) {
            for (int column = 0; column <= cells; ++column) {
                const float height = sample_height(corner + sSamplePoint{column, row});
                low = std::min(low, height);
                high = std::max(high, height);
            }
        }
        return {low, high};
    }

    std::string patch_block(sSamplePoint corner, int cells) const
    {
        auto [low, high] = height_range(corner, cells);
        const bool wet = landscape_.water_level && low < *landscape_.water_level;
        if (wet)
            high = std::max(high, *landscape_.water_level);

        const Vec2 offset = {static_cast<float>(corner.column), static_cast<float>(corner.row)};
        const float half_width = static_cast<float>(cells) * cell_size_ * 0.5f;
        const float half_height = (high - low) * 0.5f + CRATER_ROOM;
        const float per_cell = shader_.repeats / static_cast<float>(landscape_.cells);
        return fmt::format("terrain_patchset_patch ( {0} {1} {2} {3} {4} {5} {6} 0 {7} {8} {9} 0 0 {9} 1 )\n",
                           wet ? u32{PATCH_PRE_PASS | PATCH_POST_PASS} : 0, offset.x * cell_size_ + half_width,
                           (low + high) * 0.5f, -offset.y * cell_size_ - half_width,
                           std::ceil(vec3_length({half_width, half_height, half_width})), half_height, half_width,
                           offset.x * per_cell, offset.y * per_cell, per_cell);
    }

    std::string patches_block() const
    {
        std::string text = fmt::format("terrain_patches ( terrain_patchsets ( {}\n", landscape_.patch_sets.size());
        for (const sPatchSetPlan& set : landscape_.patch_sets) {
            text += fmt::format("terrain_patchset ( terrain_patchset_distance ( {} ) terrain_patchset_npatches ( {} )\n"
                                "terrain_patchset_patches (\n",
                                set.distance, landscape_.cells / set.cells);
            for (int row = 0; row < landscape_.cells; row += set.cells) {
                for (int column = 0; column < landscape_.cells; column += set.cells)
                    text += patch_block({column, row}, set.cells);
            }
            text += ") )\n";
        }
        return text + ") )\n";
    }

    const sLandscape& landscape_;
    sSquare square_;
    float cell_size_;
    u32 rotation_;
    std::string file_name_, name_;
    sGroundShader shader_;
    std::string heights_;
};

// Writes the tiles below a node, and adds its bytes to the index.
void write_node(const sLandscape& landscape, const sSquare& square, u32 depth, TerrainFiles& files, std::string& index)
{
    if (depth == landscape.depth)
        return TileWriter(landscape, square).write(files);
    index += depth + 1 == landscape.depth ? "0f" : "f0";
    for (const Quadrant quadrant : QUADRANTS)
        write_node(landscape, square_quadrant(square, quadrant), depth + 1, files, index);
}

}  // namespace

TerrainFiles landscape_files(const sLandscape& landscape, const std::string& index_name)
{
    TerrainFiles files;
    std::string digits;
    write_node(landscape, landscape.square(), 0, files, digits);
    const std::string text = fmt::format("terrain_desc ( terrain_desc_tiles ( {} {} ) )\n", digits.size() / 2, digits);
    files[index_name] = stoken_wrap_text(text, 'd', '1');
    return files;
}

float landscape_stored_height(const sLandscape& landscape, float x, float z)
{
    return landscape.floor + landscape.step * height_step(landscape, x, z);
}
