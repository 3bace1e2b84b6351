// A shape instance places a shape in the world, with its own node matrices, visible parts, lights and animation time.
#include "SDK/Render/Shapes/Instance.h"

namespace {

size_t most_sub_objects(const sShape& shape)
{
    size_t most = 0;
    for (const sShapeLevel& level : shape.levels)
        most = std::max(most, level.sub_objects.size());
    return most;
}

void put_nodes_at_rest(sShapeInstance& instance)
{
    for (size_t node = 0; node < instance.locals.size(); ++node)
        instance.locals[node] = instance.shape->nodes[node].rest;
}

Ref<sShapeInstance> create_instance(InstanceKind kind, sShape& shape, const Mat34& matrix)
{
    Ref<sShapeInstance> instance = make_ref<sShapeInstance>();
    if (!instance || !instance->part_clips.resize(most_sub_objects(shape))
        || (kind != InstanceKind::Simple && !instance->locals.resize(shape.nodes.size())))
        return fail(ERR_OUT_OF_MEMORY);
    instance->kind = kind;
    instance->shape = &shape;
    instance->bounds = shape.bounds;
    put_nodes_at_rest(*instance);
    instance->set_matrix(matrix);
    return instance;
}

// Of the finest level; levels differ in what they draw, hardly ever in how the nodes hang together.
std::span<const i32> parents_of(const sShape& shape)
{
    return shape.levels.empty() ? std::span<const i32>() : shape.levels.back().parents;
}

}  // namespace

sBoundingSphere sShapeInstance::world_bounds() const
{
    return {bounds.centre * placement, bounds.radius};
}

void sShapeInstance::set_matrix(const Mat34& matrix)
{
    placement = matrix;
    rebase_animation();
}

void sShapeInstance::rebase_animation()
{
    if (kind == InstanceKind::Animated)
        leading = mat34_inverse(locals[0]) * placement;
}

void sShapeInstance::set_animation_time(float time)
{
    if (!player.animation)
        return;
    player.time = time;
    const std::span<const i32> parents = parents_of(*shape);
    anim_player_evaluate(player, parents, 0, static_cast<u32>(parents.size()));
    if (player.animation->moves_root())
        placement = locals[0] * leading;
}

const sAnimation* sShapeInstance::set_animation(const sAnimation& animation)
{
    const sAnimation* previous = player.animation;
    if (!previous || animation.channels.size() != locals.size() || !anim_player_init(player, animation, locals))
        return nullptr;
    // What the last animation left behind is no pose of this one.
    for (u32 node = 0; node < locals.size(); ++node)
        anim_find_key(player, node);
    rebase_animation();
    return previous;
}

Ref<sShapeInstance> shape_inst_create(sShape& shape, const Mat34& matrix, const sAnimation* animation)
{
    if (!shape.animations.empty())
        return shape_inst_create_animated(shape, matrix, animation);
    return shape.nodes.size() < 2 ? shape_inst_create_simple(shape, matrix) : shape_inst_create_nodes(shape, matrix);
}

Ref<sShapeInstance> shape_inst_create_simple(sShape& shape, const Mat34& matrix)
{
    return create_instance(InstanceKind::Simple, shape, matrix);
}

Ref<sShapeInstance> shape_inst_create_nodes(sShape& shape, const Mat34& matrix)
{
    return create_instance(InstanceKind::Nodes, shape, matrix);
}

Ref<sShapeInstance> shape_inst_create_animated(sShape& shape, const Mat34& matrix, const sAnimation* animation)
{
    if (!animation && shape.animations.empty())
        return fail(ERR_BAD_ARGUMENT);
    Ref<sShapeInstance> instance = create_instance(InstanceKind::Animated, shape, matrix);
    const sAnimation& chosen = animation ? *animation : *shape.animations[0].animation;
    return instance && anim_player_init(instance->player, chosen, instance->locals) ? instance : nullptr;
}

Mat34* shape_node_matrix(sShapeInstance& instance, u32 node)
{
    return node < instance.locals.size() ? &instance.locals[node] : nullptr;
}

Mat34* shape_node_matrix_ex(sShapeInstance& instance, std::string_view name)
{
    return shape_node_matrix(instance, shape_find_node(*instance.shape, name));
}
