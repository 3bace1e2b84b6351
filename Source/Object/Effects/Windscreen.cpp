#include "Source/Object/Effects/Windscreen.h"

#include <optional>

#include "SDK/Environment/Precipitation.h"
#include "SDK/Render/Display/Camera.h"
#include "Source/Audio/Weather.h"
#include "Source/Cockpit/Cabin.h"
#include "Source/Cockpit/Cockpit.h"
#include "Source/Cockpit/Instruments.h"
#include "Source/World/Ground.h"

namespace {

constexpr size_t WIPERS = 2;

// Where the blades lie on the screen, near end and far end.
struct sBladesSeen {
    std::array<Vec2, WIPERS> near, far;
};

std::optional<sBladesSeen> last_seen;

std::optional<sBladesSeen> blades_on_screen()
{
    const sCockpit* cockpit = cockpit_get();
    const sCamera* eye = cabin_camera();
    if (!cockpit || !eye || !handle_send(cockpit_object, MSG_SHAPE_VISIBLE))
        return std::nullopt;
    const std::optional<sWiperBlades> blades = cockpit_get_item_positions();
    if (!blades)
        return std::nullopt;
    const Mat34 frame = cabin_frame(*cockpit);
    sBladesSeen seen;
    for (size_t wiper = 0; wiper < WIPERS; ++wiper) {
        seen.near[wiper] = camera_project(*eye, blades->near[wiper] * frame);
        seen.far[wiper] = camera_project(*eye, blades->far[wiper] * frame);
    }
    return seen;
}

}  // namespace

void precipitation_update()
{
    sPrecipitation* falling = world_env ? world_env->precipitation_current : nullptr;
    weather_sound_update(falling && falling->kind == PrecipitationKind::Rain);
    const std::optional<sBladesSeen> seen = falling ? blades_on_screen() : std::nullopt;
    if (seen && last_seen) {
        for (size_t wiper = 0; wiper < WIPERS; ++wiper) {
            const Vec2 swept[] = {last_seen->near[wiper], last_seen->far[wiper], seen->far[wiper], seen->near[wiper]};
            precip_wipe(*falling, swept);
        }
    }
    last_seen = seen;
}

void precipitation_tidy()
{
    weather_sound_tidy();
    last_seen.reset();
}
