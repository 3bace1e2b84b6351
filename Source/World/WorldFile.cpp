// `World`'s handlers for loading, saving and copying.
#include "Source/World/WorldFile.h"

#include "Platform/Text.h"
#include "Source/Core/Folders.h"
#include "Source/Core/GameState.h"
#include "Source/Network/Session.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldDb.h"
#include "Source/World/WorldSymbols.h"

namespace {

constexpr TokenId LIFE_TOKENS[] = {KR_Alive, KR_Dying, KR_Dead};  // by StateOfLife
constexpr std::string_view RUIN_ENDING = "d0.s", WRECK_ENDING = "d1.s";

using ObjectName = FixedText<25>;

// They take effect when the whole block has been read.
struct sPlacementItems {
    std::optional<Vec3> position;
    std::optional<Vec3> direction;  // pitch, yaw, and a third that is not used
};

bool is_reference_object(const sWorld& object)
{
    return object.symbol && object.symbol->kind == SymbolKind::ReferenceObject;
}

bool player_is_found_by_name()
{
    return !net_is_open() && !player_heli && !game_state.campaign_active && !game_state.combat_mission_active;
}

void read_name(sWorld& object, sTokenFile& file)
{
    world_log("Reading Symbolic Name");
    ObjectName name{};
    if (!read_or_report(file, "World load error - error around NAME - somewhere", name))
        return;
    world_log("Read Symbolic Name {} of handle {}", name.view(), object.handle);

    obj_send(object, MSG_SET_SYMBOL, nullptr);
    const SymbolKind kind = loading_reference_objects ? SymbolKind::ReferenceObject : SymbolKind::Object;
    const SymbolStatus status = world_symbol_add(name, object.handle, kind);
    if (status == SymbolStatus::AlreadyThere)
        app_error_box("Object name {} already exists", name.view());
    else if (status == SymbolStatus::Done)
        object.symbol = world_symbol_find(name);
    if (name.view() == "Player" && player_is_found_by_name())
        player_heli = object.handle;
}

void read_state_of_life(sWorld& object, sTokenFile& file)
{
    world_log("Reading state of life");
    TokenId token;
    if (!read_or_report(file, "Cannot find state of life string", token))
        return;
    const auto found = std::find(std::begin(LIFE_TOKENS), std::end(LIFE_TOKENS), token);
    if (found == std::end(LIFE_TOKENS))
        app_error_box("Bad state of life string <{}>", stoken_id_to_name(token));
    else
        object.state_of_life = static_cast<StateOfLife>(found - LIFE_TOKENS);
}

template <size_t LENGTH>
void read_file_name(sTokenFile& file, FixedText<LENGTH>& name, std::string_view problem, std::string_view trace)
{
    if (read_or_report(file, problem, name))
        world_log("{} {}", trace, name.view());
}

std::optional<Vec3> read_vector(sTokenFile& file, std::string_view problem, std::string_view trace)
{
    Vec3 vector;
    if (!read_value(file, vector) || !vec3_is_finite(vector)) {
        report_at(file, problem);
        return std::nullopt;
    }
    world_log("{}", trace);
    return vector;
}

void read_detail_class(sWorld& object, sTokenFile& file)
{
    if (i32 level; read_value(file, level))
        object.detail_class = static_cast<u32>(std::clamp<i32>(level, 0, MAX_DETAIL_CLASS));
}

void read_world_item(sWorld& object, sTokenFile& file, TokenId id, sPlacementItems& placement)
{
    switch (id) {
    case KR_ObjName: read_name(object, file); break;
    case KR_Shape: read_file_name(file, object.shape_name, "Cannot read shape name", "Read Shape Name"); break;
    case KR_Position: placement.position = read_vector(file, "Cannot read position", "Read Position"); break;
    case KR_Direction: placement.direction = read_vector(file, "Cannot read direction", "Read Direction"); break;
    case KR_ReferenceObject:
        obj_send(object, MSG_SET_REFERENCE_OBJECT, file);
        world_log("Loading Using Reference Object");
        break;
    case KR_NoSunLight: object.world_flags |= WORLD_NO_SUNLIGHT; break;
    case KR_NoPersistence: object.world_flags |= WORLD_NO_PERSISTENCE; break;
    case KR_No_Decal: object.world_flags |= WORLD_NO_DECAL; break;
    case KR_Detail_Level: read_detail_class(object, file); break;
    case KR_State_Of_Life: read_state_of_life(object, file); break;
    case KR_DeadShape:
        read_file_name(file, object.dead_shape, "Cannot read dead shape name", "Read Dead Shape Name");
        break;
    case KR_IntermediateDeadShape:
        read_file_name(file, object.intermediate_dead_shape, "Cannot read intermediate dead shape name",
                       "Read Intermediate Dead Shape Name");
        break;
    case KR_Damage: world_read_damage_levels(object, file); break;
    case KR_Armour: world_read_armour(object, file); break;
    case KR_Ambient_Sound: ambient_hooks.read(object.ambient, file); break;
    case KR_Shatter: read_or_report(file, "Cannot load shatter name", object.shatter_name); break;
    default: break;
    }
}

void turn_as_directed(Mat3& rotation, const Vec3& direction)
{
    mat3_rotate_y(rotation, direction.y);
    mat3_rotate_x(rotation, direction.x);
}

void apply_placement(sWorld& object, const sPlacementItems& placement)
{
    if (placement.direction) {
        turn_as_directed(object.matrix.rotation, *placement.direction);
        object.angles = rotation_to_angles(object.matrix.rotation);
    }
    if (placement.position) {
        object.position = *placement.position;
        object.matrix.position += *placement.position;
    }
}

bool create_own_shape(sWorld& object)
{
    if (!obj_send(object, MSG_CREATE_SHAPE, object.shape_name.c_str()))
        return false;
    if (object.shape)
        object.shatter_set = shatter_set_hook ? shatter_set_hook(object.shatter_name, object_radius(object)) : nullptr;
    if (object.shape && object.world_flags & WORLD_NO_SUNLIGHT)
        obj_send(object, MSG_WORLD_96, true);
    return true;
}

// A wreck that comes in two stages is saved as both, whichever of them was named.
void find_both_dead_shapes(sWorld& object)
{
    const std::string named(object.dead_shape.view());
    const bool is_ruin = named.ends_with(RUIN_ENDING);
    if (is_ruin ? !object.intermediate_dead_shape.empty() : !named.ends_with(WRECK_ENDING))
        return;
    const std::string stem = named.substr(0, named.size() - RUIN_ENDING.size());
    const std::string ruin = stem + std::string(RUIN_ENDING), wreck = stem + std::string(WRECK_ENDING);
    if (files_exist(game_folders.shapes + (is_ruin ? wreck : ruin))) {
        object.intermediate_dead_shape = ruin;
        object.dead_shape = wreck;
    }
}

bool write_text_item(sTokenFile& file, TokenId id, std::string_view text)
{
    return text.empty() || write_item(file, id, text);
}

bool write_flag_item(sTokenFile& file, TokenId id, bool set)
{
    return !set || write_item(file, id);
}

bool write_world_items(sWorld& object, sTokenFile& file)
{
    const sAngles angles = rotation_to_angles(object.matrix.rotation);
    const bool has_levels = object.damage && object.damage->levels_loaded;
    const bool own_shatter = object.shatter_name.view() != "default";
    return write_text_item(file, KR_ObjName, object.name()) && write_item(file, KR_Position, object.position)
           && write_item(file, KR_Direction, angles.pitch, angles.yaw, 0.0f)
           && ambient_hooks.write(object.ambient, file) && write_text_item(file, KR_Shape, object.shape_name)
           && write_text_item(file, KR_DeadShape, object.dead_shape)
           && write_text_item(file, KR_IntermediateDeadShape, object.intermediate_dead_shape)
           && write_flag_item(file, KR_NoSunLight, object.world_flags & WORLD_NO_SUNLIGHT)
           && write_item(file, KR_State_Of_Life, LIFE_TOKENS[static_cast<size_t>(object.state_of_life)])
           && (!has_levels || write_item(file, KR_Damage, object.damage->levels))
           && write_item(file, KR_Detail_Level, object.detail_class)
           && (!own_shatter || write_text_item(file, KR_Shatter, object.shatter_name))
           && world_write_armour(object, file)
           && write_flag_item(file, KR_NoPersistence, object.world_flags & WORLD_NO_PERSISTENCE)
           && write_flag_item(file, KR_No_Decal, object.world_flags & WORLD_NO_DECAL)
           && obj_send(object.common, MSG_SAVE, file);
}

// While it is set, a copy is part of a load, which makes the shape itself.
bool copying_reference;

}  // namespace

bool world_load(sWorld& object, sTokenFile& file)
{
    world_log("Reading World Data");
    sPlacementItems placement;
    if (!read_form_blocks(object, file, "World", [&](TokenId id) { read_world_item(object, file, id, placement); }))
        return false;
    apply_placement(object, placement);

    if (!is_reference_object(object)) {
        if (!create_own_shape(object))
            return report_at(file, "Problem creating element");
        world_log("Created shape");
    }
    if (const Handle effects = world_find_object("dsfx_" + lower_case(object.shape_name)))
        object.damage_effects = effects;
    return true;
}

bool world_save(sWorld& object, sTokenFile& file)
{
    return write_form_block(object, file, form_World, [&] {
        find_both_dead_shapes(object);
        return write_world_items(object, file);
    });
}

// The copy keeps its own name, place, cells and network link, and the file that it belongs to.
bool world_copy_from(sWorld& object, const sBase& base_source)
{
    constexpr u32 OWN_FLAGS = OBJECT_OF_MISSION | OBJECT_REMOTE_COPY | OBJECT_STATIC;
    const auto& source = static_cast<const sWorld&>(base_source);
    object.flags = (object.flags & OWN_FLAGS) | (source.flags & ~OWN_FLAGS);
    static_cast<sWorldTraits&>(object) = source;
    object.common = source.common;
    static_cast<sAmbientDescription&>(object.ambient) = source.ambient;
    if (object.damage && source.damage && source.damage_form == form_World)
        *object.damage = *source.damage;
    return copying_reference || create_own_shape(object);
}

void world_set_reference_object(sWorld& object, sTokenFile& file)
{
    ObjectName name{};
    if (!read_value(file, name))
        return;
    const sWorld* reference = world_object(world_find_object(name));
    if (!reference) {
        app_error_box("Couldn't find reference object {}", name.view());
        return;
    }
    if (!is_reference_object(*reference))
        app_error_box("Object {} used as reference object but is not a reference object", name.view());
    if (!form_is_a(object.created_as, reference->created_as)) {
        app_error_box("Error object {} is accessing reference object of different class", name.view());
        return;
    }

    copying_reference = true;
    form_send(object, reference->created_as, MSG_COPY_FROM, *reference);
    copying_reference = false;
    object.matrix = reference->matrix;
    object.position = reference->position;
    object.angles = reference->angles;
}

Mat34 world_placement_as_saved(const Mat34& matrix)
{
    const sAngles angles = rotation_to_angles(matrix.rotation);
    Mat34 placed = {MAT3_IDENTITY, {}};
    turn_as_directed(placed.rotation, {text_float_as_read(angles.pitch), text_float_as_read(angles.yaw), 0.0f});
    for (int i = 0; i < 3; ++i)
        placed.position[i] = text_float_as_read(matrix.position[i]);
    return placed;
}

bool world_is_copying_reference()
{
    return copying_reference;
}

void world_give_default_name(sWorld& object, sDefaultNames& names)
{
    const u32 serial = world_db ? world_db->serial : 0;
    if (names.world_serial != serial)
        names = {names.prefix, names.count, 0, serial};
    while (!object.symbol && names.next < names.count) {
        const std::string name = fmt::format("{}{}", names.prefix, names.next++);
        if (!world_symbol_find(name))
            obj_send(object, MSG_SET_SYMBOL, name.c_str());
    }
}
