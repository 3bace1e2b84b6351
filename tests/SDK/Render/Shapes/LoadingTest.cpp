// Loading shape files: levels, nodes, animations, companion files, damage and rays.
#include "SDK/GEN/Streams/DataPaths.h"
#include "SDK/Render/Shapes/Loading/ShapeErrors.h"
#include "SDK/Render/Shapes/RayTests.h"
#include "tests/Support/Maths.h"
#include "tests/Support/Shapes.h"

namespace {

class ShapeLoading : public ShapeTest {
protected:
    ShapeLoading() : ShapeTest(DEVICE_NUL) {}
};

template <class Record>
std::vector<Record> records_of(const sShapeSubObject& part)
{
    std::vector<Record> found;
    for (const StateRecord& record : part.mesh.records) {
        if (std::holds_alternative<Record>(record))
            found.push_back(std::get<Record>(record));
    }
    return found;
}

TEST_F(ShapeLoading, ReadsLevelsNodesAnimationsAndNamedGeometry)
{
    const Ref<sShape> shape = load_sample();
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->levels.size(), 2u);
    EXPECT_EQ(shape->levels[0].distance_squared, 100 * 100);
    EXPECT_EQ(shape->levels[1].sub_objects.at(1).node, 1u);
    EXPECT_THAT(shape->box.max, IsNear(Vec3{4, 1, 0}));
    EXPECT_EQ(shape_find_node(*shape, "arm"), 1u);
    EXPECT_EQ(shape_find_node(*shape, "leg"), NO_NODE);
    EXPECT_EQ(shape_find_animation(*shape, "swing")->duration, 2.0f);
    EXPECT_EQ(shape_find_named_geometry(*shape, "Hatch")->refs[0].b, 8);
    EXPECT_FALSE(shape_find_named_geometry(*shape, "hatch"));

    EXPECT_TRUE(shape_set_subobject_bits(*shape, 1, 1, 0b01));
    EXPECT_FALSE(shape_set_subobject_bits(*shape, 1, 1, 0b11));
    EXPECT_FALSE(shape_clear_subobject_bits(*shape, 1, 1, 0b11));
    EXPECT_TRUE(shape_clear_subobject_bits(*shape, 1, 1, 0b01));
    EXPECT_EQ(shape->levels[1].sub_objects[1].flags, 1u);
}

TEST_F(ShapeLoading, IsSharedAndFoundInTheAreaBeforeTheCommonFolder)
{
    write_token_text("common/a.s", sample_shape_text(), 's', '1');
    write_token_text("common/b.s", sample_shape_text(), 's', '1');
    write_token_text("area/b.s", sample_shape_text({{") 6 )", ") 7 )"}}), 's', '1');
    paths_set_shape_dirs("area", "common\\");

    Ref<sShape> shape = shape_load("a.s");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape_load("A.S"), shape);
    EXPECT_NE(shape_load("a.s", SHAPE_LOAD_PRIVATE), shape);
    EXPECT_EQ(shape_load("b.s")->bounds.radius, 7.0f);
    shape = nullptr;
    EXPECT_FALSE(shape_find_loaded("a.s"));
}

TEST_F(ShapeLoading, ADamagedFileFailsAndLeavesNothingBehind)
{
    std::string too_many_nodes = "matrices ( 61";
    for (int node = 2; node < 61; ++node)
        too_many_nodes += " matrix ( 1 0 0 0 1 0 0 0 1 0 0 0 )";
    const struct {
        TextEdits edits;
        ErrorCode code;
    } cases[] = {
        {{{"sort_vectors", "colours"}}, ERR_SHAPE_WRONG_BLOCK},
        {{{"point ( 1 1 0 )", "point ( 1 1 )"}}, ERR_SHAPE_FLOAT},
        {{{"matrices ( 2", too_many_nodes}}, ERR_SHAPE_TOO_MANY_NODES},
        {{{"vertices ( 4", "vertices ( 16000"}}, ERR_SHAPE_TOO_MANY_VERTICES},
        {{{"vertex_idxs ( 6", "vertex_idxs ( 16002"}}, ERR_SHAPE_TOO_MANY_INDICES},
        {{{"NoTexture", "Unheard"}}, ERR_NO_RESULT},
        {{{"NoTexture", "TexDiff"}, {"plaster", "missing"}}, ERR_TEXTURE_NO_FILE},
        {{{"00000000 3 0", "00000000 4 0"}}, ERR_FAILED},
        {{{"vertex_uvs ( 1 3", "vertex_uvs ( 1 4"}}, ERR_FAILED},
        {{{"0 2 3 )", "0 2 4 )"}}, ERR_FAILED},
        {{{"vertex_set ( 1 0 4", "vertex_set ( 1 1 4"}}, ERR_FAILED},
        {{{"vertex_set ( 1 0 4", "vertex_set ( 1 0 3"}}, ERR_FAILED},
        {{{"normal_idxs ( 2", "normal_idxs ( 1"}}, ERR_FAILED},
        {{{"4294967295 0 )", "4294967295 1 )"}}, ERR_FAILED},
        {{{"vtx_state ( 0 1", "vtx_state ( 0 2"}}, ERR_FAILED},
        {{{"000001d2", "00000012"}}, ERR_FAILED},
        {{{"00000001 0 0", "00000100 0 1"}}, ERR_FAILED},
        {{{"( 1 0 ) 2 )", "( 1 0 ) 256 )"}}, ERR_FAILED},
        {{{"controllers ( 2", "controllers ( 3"}}, ERR_FAILED},
        {{{"shape_geom_ref ( 2 1 1", "shape_geom_ref ( 2 0 1"}}, ERR_FAILED},
    };
    ASSERT_TRUE(load_sample());
    const size_t before = bytes_in_use();
    for (const auto& [edits, code] : cases) {
        EXPECT_FALSE(load_sample(edits)) << edits[0].second;
        EXPECT_EQ(engine_last_error, code) << edits[0].second;
        EXPECT_EQ(bytes_in_use(), before) << edits[0].second;
    }
}

TEST_F(ShapeLoading, ACompanionFileMovesAndDropsLevels)
{
    const auto write = [](sTokenFile& file) {
        const auto table = [&](TokenId selector, i32 level, float lower_bound, float distance) {
            return write_block(file, TK_dlev_cfg_table, [&] {
                return write_values(file, 1u, selector) && write_item(file, TK_dlev_cfg, level, lower_bound, distance);
            });
        };
        return table(TK_point, 0, 0, 1) && table(TokenId{0}, -1, 50, 300);
    };
    ASSERT_TRUE(write_token_file("sample.dis", SFT_WRITE_BINARY, 'd', '0', write));
    const Ref<sShape> shape = load_sample({{"shape_geom_ref ( 2 1 1", "shape_geom_ref ( 2 0 0"}});
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->levels.size(), 1u);
    EXPECT_EQ(shape->levels[0].distance_squared, 300 * 300);
    EXPECT_EQ(shape->levels[0].sub_objects.size(), 1u);
}

TEST_F(ShapeLoading, KeepsOnlyTheTextureSetsThatAreReadAndFindsBumpDirections)
{
    const Ref<sShape> shape = load_sample({{"NoTexture", "TexDiff"},
                                           {"uvop_copy ( )", "uv_op_embossbump ( 3 1 0.25 )"},
                                           {"vertex_uvs ( 1", "vertex_uvs ( 2 4294967295"}});
    ASSERT_TRUE(shape);
    const sShapeSubObject& part = shape->levels[1].sub_objects[0];
    EXPECT_EQ(part.mesh.input_sets, 1u);
    EXPECT_EQ(part.mesh.vertices[2].uv, (Vec2{1, 1}));
    EXPECT_THAT(part.mesh.tangents[0], IsWithin(1e-3f, AXIS_X));
    EXPECT_EQ(records_of<sTexgenRec>(part).at(0).texgen, (sTexgen{TexgenMode::EmbossBump, 0, {0.25f}}));
    EXPECT_TRUE(records_of<sTextureRec>(part).at(0).texture);
    EXPECT_EQ(records_of<sStageStateRec>(part).at(0).value, static_cast<u32>(TextureAddress::Clamp));
    EXPECT_FALSE(records_of<sTextureRec>(shape->levels[0].sub_objects[0]).at(0).texture);
}

TEST_F(ShapeLoading, ARayHitsARotatedAndScaledShape)
{
    const Ref<sShape> shape = load_sample();
    Mat34 placement = at({100, 0, 50});
    mat3_rotate_y(placement.rotation, HALF_PI);  // its front now faces west, and ARM lies to the south
    mat3_scale_axes(placement.rotation, {2, 2, 2});

    const auto hit = geom_query(*shape, placement, {0, 1, 51}, AXIS_X * 5);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point * placement, IsWithin(0.01f, Vec3{100, 1, 51}));
    EXPECT_THAT(hit->normal, IsWithin(1e-3f, -AXIS_Z));

    EXPECT_TRUE(geom_query(*shape, placement, {0, 2.1f, 50}, AXIS_X)) << "within a tenth of the box";
    EXPECT_FALSE(geom_query(*shape, placement, {0, 2.4f, 50}, AXIS_X));
    EXPECT_FALSE(geom_query(*shape, placement, {101, 0, 50}, AXIS_X)) << "behind the ray";
    EXPECT_FALSE(shape_ray_hit(*shape, placement, {0, 0, 50}, AXIS_X, 49));
    EXPECT_FALSE(geom_query(*shape, placement, {0, 0, 44}, AXIS_X)) << "the coarsest level has no ARM";
    EXPECT_TRUE(geom_query_mesh(*shape, placement, {0, 0, 44}, AXIS_X, 1));
}

TEST_F(ShapeLoading, KeysAreSortedBlendedWrappedAndHeld)
{
    const Ref<sShape> shape = load_sample();
    const Ref<sShapeInstance> instance = shape_inst_create(*shape, MAT34_IDENTITY);
    const Mat34& arm = *shape_node_matrix_ex(*instance, "ARM");
    for (const auto& [time, height] : {Vec2{0.25f, 0.5f}, {1, 2}, {2.5f, 1}, {-0.25f, 1.5f}, {0, 0}, {1e9f, 2}}) {
        instance->set_animation_time(time);
        EXPECT_THAT(arm.position, IsNear(Vec3{3, height, 0})) << time;
    }

    shape->animations[0].animation->loops = false;
    instance->set_animation_time(7.5f);
    EXPECT_EQ(instance->animation_time(), 1.0f);

    ASSERT_TRUE(instance->set_animation(*shape_find_animation(*shape, "swing")));
    instance->set_animation_time(1.5f);
    EXPECT_THAT(arm.position, IsNear(Vec3{-3, 0, 0})) << "a list that ends early holds its last key";
    EXPECT_THAT(arm.rotation.right, IsNear(Vec3{-1, -1, 0} / std::sqrt(2.0f)));

    instance->player.nodes[1].driver = NodeDriver::Owner;
    instance->set_animation_time(0.5f);
    EXPECT_THAT(arm.position, IsNear(Vec3{-3, 0, 0}));
}

TEST_F(ShapeLoading, AnAnimatedRootCarriesTheInstanceAndAnEmptyAnimationStandsStill)
{
    const Ref<sShape> rising =
        load_sample({{"lift ( 10 10 anim_nodes ( 2 anim_node ( controllers ( 0 ) )", "lift ( 10 10 anim_nodes ( 1"},
                     {"matrix BODY ( 1 0 0 0 1 0 0 0 1 0 0 0 )", "matrix BODY ( 1 0 0 0 1 0 0 0 1 3 0 0 )"}});
    const Ref<sShapeInstance> instance = shape_inst_create(*rising, at({0, 0, 10}));
    instance->set_animation_time(0.5f);
    EXPECT_THAT((instance->locals[1] * instance->placement).position, IsNear(Vec3{3, 1, 10}));

    const Ref<sShapeInstance> still =
        shape_inst_create(*load_sample({{"lift ( 10 10", "lift ( 10 0"}}), MAT34_IDENTITY);
    still->set_animation_time(3);
    EXPECT_THAT(still->locals[1].position, IsNear(Vec3{3, 2, 0}));
}

}  // namespace
