// `Mobile`, the form of whatever moves by itself.
#include "Source/World/Mobile.h"

#include "SDK/GEN/Shell/FrameClock.h"
#include "Source/World/Loading.h"

namespace {

constexpr float LOWEST_HEIGHT = 0.01f;

bool mobile_load(sMobile& mobile, sTokenFile& file)
{
    return read_game_blocks(file, [&](TokenId id) {
        if (is_form_token(id) && !load_form_part(mobile, file, id))
            app_error_box("Mobile subclass error file <{}>", file.path());
        else if (id == KR_Shape)
            world_log("Read Shape Name {} in A_mobile = it has no meaning here", mobile.shape_name.view());
    });
}

bool mobile_save(sMobile& mobile, sTokenFile& file)
{
    return write_form_block(mobile, file, form_Mobile, [] { return true; });
}

bool mobile_copy_from(sMobile& mobile, const sBase& source)
{
    mobile.velocity = static_cast<const sMobile&>(source).velocity;
    mobile.angular_velocity = static_cast<const sMobile&>(source).angular_velocity;
    return form_send(mobile, form_World, MSG_COPY_FROM, source);
}

// Moves the position and the shape, but neither the matrix nor the cell of the location grid.
void mobile_update(sMobile& mobile)
{
    const float seconds = frame_clock.frame_time;
    mobile.position += mobile.velocity * seconds;
    mobile.position.y = std::max(mobile.position.y, LOWEST_HEIGHT);
    mobile.angles.pitch += mobile.angular_velocity.pitch * seconds;
    mobile.angles.yaw += mobile.angular_velocity.yaw * seconds;
    mobile.angles.roll += mobile.angular_velocity.roll * seconds;
    if (mobile.shape)
        world_place_shape(mobile, {angles_to_rotation(mobile.angles), mobile.position});
}

bool mobile_get_speed(const sMobile& mobile, float& speed)
{
    speed = fast_sqrt(mobile.velocity.x * mobile.velocity.x + mobile.velocity.z * mobile.velocity.z);
    return true;
}

}  // namespace

bool mobile_register()
{
    return world_register()
           && form_define<sMobile>(form_Mobile, "Mobile", form_World,
                                   {method<mobile_load>(MSG_LOAD), method<mobile_save>(MSG_SAVE),
                                    method<mobile_copy_from>(MSG_COPY_FROM), method<mobile_update>(MSG_UPDATE),
                                    method<mobile_get_speed>(Get_Speed), method<form_reply_true>(MSG_IS_MOBILE)});
}

Vec3 object_velocity(const sWorld& object)
{
    return form_is_a(object.created_as, form_Mobile) ? static_cast<const sMobile&>(object).velocity : Vec3{};
}
