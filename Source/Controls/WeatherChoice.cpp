// The weather that the developers' keys choose for the flight in progress.
#include "Source/Controls/WeatherChoice.h"

#include <array>
#include <memory>

#include "SDK/Environment/Precipitation.h"
#include "SDK/Environment/WorldEnv.h"
#include "Source/World/Ground.h"

namespace {

struct sWeatherKind {
    PrecipitationKind falls;
    std::string_view environment;  // of every area, where this falls
};

constexpr std::array<sWeatherKind, 3> WEATHERS = {{
    {PrecipitationKind::None, ""},
    {PrecipitationKind::Snow, "env_snow.w"},
    {PrecipitationKind::Rain, "env_rain.w"},
}};

void borrow_precipitation(const sWeatherKind& weather)
{
    const std::unique_ptr<sWorldEnv, void (*)(sWorldEnv*)> donor(world_env_load(weather.environment), world_env_free);
    if (!donor)
        return;
    for (HeapPtr<sPrecipitation>& precipitation : donor->precipitations) {
        if (precipitation->kind == weather.falls)
            world_env->precipitations.push_back(std::move(precipitation));
    }
}

}  // namespace

void set_weather_selection(Weather weather)
{
    const sWeatherKind& kind = WEATHERS.at(static_cast<size_t>(weather));
    if (!world_env || list_select_kind(*world_env, kind.falls))
        return;
    borrow_precipitation(kind);
    list_select_kind(*world_env, kind.falls);
}
