// Rain and snow on the windscreen, which the wipers sweep away, and the sound of the rain.
#include "Source/Object/Effects/Windscreen.h"

#include <optional>

#include "SDK/Environment/Precipitation.h"
#include "Source/Audio/Weather.h"
#include "Source/World/Ground.h"

namespace {

std::optional<sBladesSeen> last_seen;

}  // namespace

void precipitation_update()
{
    sPrecipitation* falling = world_env ? world_env->precipitation_current : nullptr;
    weather_sound_update(list_selection_kind(world_env) == PrecipitationKind::Rain);
    const std::optional<sBladesSeen> seen = falling && windscreen_blades_seen ? windscreen_blades_seen() : std::nullopt;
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
