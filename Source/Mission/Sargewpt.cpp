// `Sargewpt`: a named place that squads march to.
#include "Source/Mission/Sargewpt.h"

#include "Source/Mission/Objectives.h"
#include "Source/Mission/PlannedPlaces.h"
#include "Source/Object/Ground/Sarge.h"
#include "Source/World/Loading.h"

namespace {

struct sSargewpt : sWorld {
    bool non_alterable;  // the mission planner may not move it
};

void sargewpt_construct(sSargewpt& waypoint)
{
    form_send(waypoint, form_World, MSG_CONSTRUCT);
    waypoint.world_flags |= WORLD_OUT_OF_GRID | WORLD_OUT_OF_SIDE_LISTS;
}

// Where the planner has dragged it, on the ground plane.
void take_planned_place(sSargewpt& waypoint)
{
    const std::optional<Vec3> planned = planned_sarge_place(waypoint.name());
    if (!planned)
        return;
    Mat34 matrix = waypoint.matrix;
    matrix.position.x = planned->x;
    matrix.position.z = planned->z;
    obj_send(waypoint, MSG_SET_MATRIX, matrix);
}

bool sargewpt_load(sSargewpt& waypoint, sTokenFile& file)
{
    const bool loaded = read_form_blocks(waypoint, file, "Sargewpt", [&](TokenId id) {
        if (id == KR_Non_Alterable)
            waypoint.non_alterable = true;
        else
            app_error_box("CAUTION:<{}> is invalid at this class level ", stoken_id_to_name(id));
    });
    take_planned_place(waypoint);
    return loaded;
}

bool sargewpt_save(sSargewpt& waypoint, sTokenFile& file)
{
    return write_form_block(waypoint, file, form_Sargewpt, [&] {
        return !waypoint.non_alterable || write_block(file, KR_Non_Alterable, [] { return true; });
    });
}

bool sargewpt_copy_from(sSargewpt& waypoint, const sBase& source)
{
    waypoint.non_alterable = static_cast<const sSargewpt&>(source).non_alterable;
    return form_send(waypoint, form_World, MSG_COPY_FROM, source);
}

void sargewpt_begin_mission(sSargewpt& waypoint)
{
    form_send(waypoint, form_World, MSG_WORLD_141);
    obj_send(waypoint, MSG_HIDE_SHAPE);
}

}  // namespace

bool sargewpt_register()
{
    squad_arrival_hook = objectives_check_reach_group;
    return world_register()
           && form_define<sSargewpt>(
               form_Sargewpt, "Sargewpt", form_World,
               {method<sargewpt_construct>(MSG_CONSTRUCT), method<sargewpt_load>(MSG_LOAD),
                method<sargewpt_save>(MSG_SAVE), method<sargewpt_copy_from>(MSG_COPY_FROM),
                method<sargewpt_begin_mission>(MSG_WORLD_141), method<form_reply_true>(MSG_IS_SARGEWPT),
                no_method(MSG_TAKE_DAMAGE), no_method(MSG_DIE), no_method(MSG_WORLD_123), no_method(MSG_WORLD_124)});
}
