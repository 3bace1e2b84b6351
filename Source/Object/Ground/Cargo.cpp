// `Cargo`: a load that a helicopter hooks and carries under it on up to four cables.
#include "Source/Object/Ground/Cargo.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/Object/Effects/Cable.h"
#include "Source/Object/Ground/TransportMethods.h"
#include "Source/Object/HeliRecords/Heli.h"
#include "Source/World/Geometry.h"
#include "Source/World/Ground.h"
#include "Source/World/Loading.h"
#include "Source/World/WorldDb.h"

namespace {

constexpr Vec3 DEFAULT_CABLE_POINT = {0.0f, 2.0f, 0.0f};

void cargo_construct(sCargo& cargo)
{
    form_send(cargo, form_Mobile, MSG_CONSTRUCT);
    cargo.flags |= OBJECT_MIRRORED;  // the host drives it
}

void read_cable_point(sCargo& cargo, sTokenFile& file)
{
    Vec3 point;
    if (cargo.cable_point_count >= MAX_CARGO_POINTS)
        report_at(file, fmt::format("A cargo has at most {} cable points", MAX_CARGO_POINTS));
    else if (read_or_report(file, "Cannot read cable point", point))
        cargo.cable_points[cargo.cable_point_count++] = point;
}

bool cargo_load(sCargo& cargo, sTokenFile& file)
{
    const bool whole = read_form_blocks(cargo, file, "Cargo", [&](TokenId id) {
        if (id == KR_CablePointOffset)
            read_cable_point(cargo, file);
        else if (id == KR_Mass)
            read_or_report(file, "Cannot read mass", cargo.mass);
        else
            app_error_box("CAUTION:<{}> is invalid at this class level ", stoken_id_to_name(id));
    });
    if (cargo.cable_point_count == 0)
        cargo.cable_points[cargo.cable_point_count++] = DEFAULT_CABLE_POINT;
    return whole;
}

bool cargo_save(sCargo& cargo, sTokenFile& file)
{
    return write_form_block(cargo, file, form_Cargo, [&] {
        bool written = write_item(file, KR_Mass, cargo.mass);
        for (u32 index = 0; written && index < cargo.cable_point_count; ++index)
            written = write_item(file, KR_CablePointOffset, cargo.cable_points[index]);
        return written;
    });
}

bool cargo_copy_from(sCargo& cargo, const sBase& base_source)
{
    const auto& source = static_cast<const sCargo&>(base_source);
    cargo.cable_points = source.cable_points;
    cargo.cable_point_count = source.cable_point_count;
    cargo.mass = source.mass;
    return form_send(cargo, form_Mobile, MSG_COPY_FROM, source);
}

Vec3 cable_point(const sCargo& cargo, u32 index)
{
    return cargo.cable_points[index] * cargo.matrix;
}

void hang_cables(sCargo& cargo, sHelis& heli)
{
    for (u32 index = 0; index < cargo.cable_point_count; ++index) {
        if (!heli.load.cables[index] && world_db)
            heli.load.cables[index] = cable_create(heli.position);
    }
}

// The first call claims it, and the second hooks it. Another helicopter is refused.
bool cargo_attach(sCargo& cargo, Handle heli)
{
    if (cargo.carrier && cargo.carrier != heli)
        return false;
    if (!cargo.carrier) {
        cargo.carrier = heli;
        return true;
    }
    cargo.hooked = true;
    if (sHelis* carrier = heli_object(heli))
        hang_cables(cargo, *carrier);
    return true;
}

void let_go(sCargo& cargo)
{
    cargo.carrier = 0;
    cargo.hooked = false;
    cargo.fall_speed = 0.0f;
}

void place(sCargo& cargo, const Vec3& position)
{
    cargo.position = cargo.matrix.position = position;
    world_place_shape(cargo, cargo.matrix);
    world_update_location(cargo);
}

bool is_carried(const sCargo& cargo)
{
    return cargo.hooked && heli_object(cargo.carrier)
           && handle_send(cargo.carrier, MSG_HELIS_61, cargo.handle) != LoadState::None;
}

// What the carrier adds to its heights while the load hangs clear, so that it does not drag it over the ground.
float lifted_height_bias(const sCargo& cargo)
{
    return CARRYING_CABLE_LENGTH - cargo.cable_points[0].y;
}

// It hangs below the hook, but never below the ground, where it stays carried until the helicopter lets it go.
bool cargo_carry(sCargo& cargo, float cable_length)
{
    if (!is_carried(cargo)) {
        let_go(cargo);
        return false;
    }
    sHelis* heli = heli_object(cargo.carrier);
    const Vec3 hook = heli->load.cable_end;
    const float hanging = hook.y - cable_length - cargo.cable_points[0].y;
    const float ground = ground_height_at(hook.x, hook.z);
    heli->load.lifted = hanging >= ground;
    heli->height_bias = heli->load.lifted ? lifted_height_bias(cargo) : 0.0f;
    place(cargo, {hook.x, std::max(hanging, ground), hook.z});
    for (u32 index = 0; index < cargo.cable_point_count; ++index) {
        const Vec3 point = cable_point(cargo, index);
        handle_send(heli->load.cables[index], MSG_CABLE_66, &point, hook, heli->load.reel_rate);
    }
    return true;
}

// Let go in the air, it falls.
void cargo_update(sCargo& cargo)
{
    if (cargo.hooked && !is_carried(cargo))
        let_go(cargo);
    const float ground = ground_height_at(cargo.position.x, cargo.position.z);
    if (cargo.hooked || cargo.position.y <= ground)
        return;
    cargo.fall_speed += GRAVITY * frame_clock.frame_time;
    place(cargo, {cargo.position.x, std::max(ground, cargo.position.y - cargo.fall_speed * frame_clock.frame_time),
                  cargo.position.z});
}

}  // namespace

bool cargo_register()
{
    return mobile_register()
           && form_define<sCargo>(form_Cargo, "Cargo", form_Mobile,
                                  {method<cargo_construct>(MSG_CONSTRUCT), method<cargo_load>(MSG_LOAD),
                                   method<cargo_save>(MSG_SAVE), method<cargo_copy_from>(MSG_COPY_FROM),
                                   method<cargo_update>(MSG_UPDATE), method<cargo_attach>(MSG_CARGO_60),
                                   method<cargo_carry>(MSG_CARGO_64), method<form_reply_true>(MSG_IS_CARGO)});
}
