// A small shape file as text, and the means to vary it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

// Each replaces every occurrence of its first text with its second.
using TextEdits = std::vector<std::pair<std::string_view, std::string_view>>;

inline std::string edited(std::string text, const TextEdits& edits)
{
    for (const auto& [from, to] : edits) {
        if (text.find(from) == text.npos)
            throw std::logic_error("nothing to edit: " + std::string(from));
        for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
            text.replace(at, from.size(), to);
    }
    return text;
}

// A square of 2 m that faces -z, with the vertex state and the primitive state of that number.
inline std::string square_sub_object(int state)
{
    std::string vertices;
    for (int corner = 0; corner < 4; ++corner)
        vertices += fmt::format("vertex ( 00000000 {0} 0 ff808080 ff000000 vertex_uvs ( 1 {0} ) 0.5 )\n", corner);
    return fmt::format(R"(sub_object (
        sub_object_header ( 0000000{0} 0 0 000001d2 000001c4 geometry_info ( 9 9 9 )
            subobject_shaders ( 1 0 ) subobject_light_cfgs ( 1 0 ) {0} )
        vertices ( 4 {1} ) vertex_sets ( 1 vertex_set ( {0} 0 4 ) )
        primitives ( 2 prim_state_idx ( {0} ) indexed_trilist ( vertex_idxs ( 6 0 1 2 0 2 3 ) normal_idxs ( 2 0 3 0 3 ) ) )
    ))",
                       state, vertices);
}

// In ambient light, up to 20 m: a red square about the origin (part 0) and a green one on the node ARM, 3 m to the
// right (part 1). From there to 100 m: a blue one (part 2). "lift" raises ARM by 2 m in a second; "swing" takes it to
// the left and turns it over in two.
inline std::string sample_shape_text(const TextEdits& edits = {})
{
    const std::string text = R"(shape ( shape_header ( 0 )
    volumes ( 2 vol_sphere ( vector ( 0 0 0 ) 6 ) vol_box ( 1 2 ) )
    shader_names ( 1 named_shader ( "NoTexture" ) )
    texture_filter_names ( 1 named_filter_mode ( "NoFiltering" ) )
    points ( 4 point ( -1 1 0 ) point ( 1 1 0 ) point ( 1 -1 0 ) point ( -1 -1 0 ) )
    uv_points ( 4 uv_point ( 0 0 ) uv_point ( 1 0 ) uv_point ( 1 1 ) uv_point ( 0 1 ) )
    normals ( 1 vector ( 0 0 -1 ) ) sort_vectors ( 0 )
    colours ( 4 colour ( 1 0 0 0 ) colour ( 1 1 0 0 ) colour ( 1 0 1 0 ) colour ( 1 0 0 1 ) )
    matrices ( 2 matrix BODY ( 1 0 0 0 1 0 0 0 1 0 0 0 ) matrix ARM ( 1 0 0 0 1 0 0 0 1 3 0 0 ) )
    images ( 1 image ( "plaster.ace" ) ) textures ( 1 texture ( 0 0 0 00000000 ) )
    light_materials ( 3 light_material ( 0 0 1 0 0 0 ) light_material ( 0 0 2 0 0 0 ) light_material ( 0 0 3 0 0 0 ) )
    light_model_cfgs ( 1 light_model_cfg ( 0 uv_ops ( 1 uvop_copy ( ) ) ) )
    vtx_states ( 3 vtx_state ( 0 0 0 0 2 4294967295 ) vtx_state ( 0 1 1 0 2 4294967295 )
        vtx_state ( 0 0 2 0 2 4294967295 ) )
    prim_states ( 3 prim_state ( 0 0 tex_idxs ( 1 0 ) 0 0 ) prim_state ( 0 0 tex_idxs ( 1 0 ) 0 1 0 0 1 )
        prim_state ( 0 0 tex_idxs ( 0 ) 0 2 ) )
    lod_controls ( 3 lod_control ( distance_levels_header ( 0 ) distance_levels ( 2
        distance_level ( distance_level_header ( dlevel_selection ( 20 ) hierarchy ( 2 4294967295 0 ) )
            sub_objects ( 2 )"
                             + square_sub_object(0) + square_sub_object(1) + R"( ) )
        distance_level ( distance_level_header ( dlevel_selection ( 100 ) hierarchy ( 2 4294967295 0 ) )
            sub_objects ( 1 )"
                             + square_sub_object(2) + R"( ) ) ) ) )
    animations ( 2
        animation lift ( 10 10 anim_nodes ( 2 anim_node ( controllers ( 0 ) )
            anim_node ( controllers ( 1 linear_pos ( 2 linear_key ( 10 3 2 0 ) linear_key ( 0 3 0 0 ) ) ) ) ) )
        animation swing ( 20 10 anim_nodes ( 2 anim_node ( controllers ( 0 ) )
            anim_node ( controllers ( 2 tcb_pos ( 2 tcb_key ( 0 3 0 0 ) tcb_key ( 10 -3 0 0 ) )
                slerp_rot ( 2 linear_key ( 0 0 0 0 1 ) linear_key ( 20 0 0 1 0 ) ) ) ) ) ) )
    shape_named_data ( shape_named_data_header ( 1 ) shape_named_geometry ( "Hatch" 1 shape_geom_ref ( 2 1 1 7 8 ) ) )
))";
    return edited(text, edits);
}

// ARM becomes a bone at (3, 0, 0), which carries half the weight of the red square's vertices.
inline const TextEdits SKINNED = {{"shape_header ( 0 )", "shape_header ( 1 )"},
                                  {"hierarchy ( 2 4294967295 0 )", "hierarchy ( 2 0 )"},
                                  {"vtx_state ( 0 0 0 0 2 4294967295 )", "vtx_state ( 0 0 0 0 2 1 )"}};
