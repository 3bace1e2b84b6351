// A helicopter's flares, chaff and jammers.
#include "Source/Object/Heli/Defences.h"

#include "Source/Network/Session.h"
#include "Source/Object/Heli/Vorlak/Components.h"
#include "Source/Object/Heli/Vorlak/Decoys.h"
#include "Source/Object/Weapons/Countermeasures.h"
#include "Source/Object/Weapons/Guided.h"
#include "Source/World/Random.h"

namespace {

// Of the right dispenser.
constexpr Vec3 FLARE_OFFSET = {0.2f, 1.0f, -7.0f}, FLARE_DIRECTION = {0.866f, 0.5f, 0.0f};
// By DamageLevel. A destroyed one leaves the work to the other.
constexpr float DISPENSER_RELIABILITY[] = {1.0f, 0.9f, 0.7f, 1.0f};

// By Seeker.
constexpr CountermeasureKind JAMMER_AGAINST[] = {CountermeasureKind::Dazzler, CountermeasureKind::InfraredJammer,
                                                 CountermeasureKind::RadarJammer};

bool is_jammer(const sCountermeasureEntry& entry)
{
    return entry.kind == CountermeasureKind::InfraredJammer || entry.kind == CountermeasureKind::RadarJammer;
}

Handle release_decoy(sHelis& heli, Seeker seeker)
{
    if (seeker == Seeker::Beam)
        return 0;
    return seeker == Seeker::Infrared ? heli_launch_flare(heli) : countermeasure_launch(heli.handle, true);
}

void player_release(Seeker against)
{
    sHelis* heli = player_heli_object();
    if (const Handle decoy = heli && heli->is_alive() ? release_decoy(*heli, against) : 0)
        player_add_countermeasure(decoy);
}

}  // namespace

Handle heli_launch_flare(sHelis& heli)
{
    const DamageLevel damage =
        heli_component_damage(heli, heli.next_flare_left ? Component::LeftEcm : Component::RightEcm);
    if (damage == DamageLevel::Severe)
        heli.next_flare_left = !heli.next_flare_left;
    if (heli.flare_count <= 0 || random_float(1.0f) >= DISPENSER_RELIABILITY[static_cast<size_t>(damage)])
        return 0;

    const auto on_side = [&](const Vec3& v) { return heli.next_flare_left ? Vec3{-v.x, v.y, v.z} : v; };
    const Handle flare =
        flare_create(heli.handle, !heli.is_remote_copy(), heli.matrix, on_side(FLARE_OFFSET), on_side(FLARE_DIRECTION));
    if (flare) {
        heli.next_flare_left = !heli.next_flare_left;
        --heli.flare_count;
    }
    return flare;
}

void player_fire_flare()
{
    player_release(Seeker::Infrared);
}

void player_fire_chaff()
{
    player_release(Seeker::Radar);
}

bool countermeasure_ai_release(const sCountermeasureEntry& entry, sHelis& heli, Handle threat, Seeker seeker)
{
    sGuided* missile = guided_object(threat);
    const auto fooled = [&] { return missile && missile->target == heli.handle && random_float(1.0f) < entry.chance; };
    if (entry.kind != CountermeasureKind::Flares && entry.kind != CountermeasureKind::Chaff) {
        if (entry.kind == JAMMER_AGAINST[static_cast<size_t>(seeker)] && fooled())
            guided_jam(*missile);
        return false;
    }
    // A copy's decoys come from the machine that flies it.
    const Handle decoy = heli.is_remote_copy() ? 0 : release_decoy(heli, seeker);
    if (decoy && fooled())
        missile->target = decoy;
    return decoy != 0;
}

bool on_incoming_missile(sHelis& heli, Handle missile, Seeker seeker)
{
    for (const sCountermeasureEntry& entry : heli.countermeasures.entries()) {
        if (heli.automatic_countermeasures && is_jammer(entry))
            countermeasure_ai_release(entry, heli, missile, seeker);
    }
    if (heli.is_player() || net_get_game_type() == NetGameType::HeadToHead)
        return false;
    for (sCountermeasureEntry& entry : heli.countermeasures.entries()) {
        if (is_jammer(entry) || entry.count == 0)
            continue;
        entry.count -= entry.count != UNLIMITED_COUNTERMEASURES;
        return countermeasure_ai_release(entry, heli, missile, seeker);
    }
    return false;
}
