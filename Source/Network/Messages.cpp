// The messages of a network game.
#include "Source/Network/Messages.h"

void sNetGameSetup::fields(sNetWire& wire)
{
    wire.word(area);
    wire.text(world_file);
    wire.text(mission_file);
    wire.text(area_name);
    wire.text(terrain_file);
    wire.real(time_of_day);
    wire.real(weather);
    wire.word(detail_level);
    wire.number<i32>(settings.type);
    wire.real(settings.time_limit);
    wire.word(settings.kills_to_win);
    wire.word(settings.options);
}

void sNetPlayerStart::fields(sNetWire& wire)
{
    wire.word(player_id);
    wire.object(object);
    wire.text(start_name);
}

void sNetObjectState::fields(sNetWire& wire)
{
    wire.object(object);
    wire.position(position);
    wire.orientation(rotation);
    wire.compact(time);
}

void sNetEngines::fields(sNetWire& wire)
{
    wire.object(heli);
    wire.byte(command);
}

void sNetFireGuided::fields(sNetWire& wire)
{
    wire.object(shooter);
    wire.object(missile);
    wire.object(target);
    wire.position(position);
    wire.orientation(rotation);
    wire.byte(kind);
}

void sNetLaunchFlare::fields(sNetWire& wire)
{
    wire.object(heli);
    wire.object(flare);
}

void sNetLaunchCountermeasure::fields(sNetWire& wire)
{
    wire.object(launcher);
    wire.object(countermeasure);
}

void sNetGuidedTarget::fields(sNetWire& wire)
{
    wire.object(missile);
    wire.object(target);
}

void sNetDamage::fields(sNetWire& wire)
{
    wire.object(victim);
    wire.object(attacker);
    wire.halves(amount);
    wire.halves(penetration);
    wire.byte(sections);
}

void sNetDie::fields(sNetWire& wire)
{
    wire.object(object);
}

void sNetHeliDie::fields(sNetWire& wire)
{
    wire.object(heli);
    wire.byte(value);
}

void sNetObjectivePair::fields(sNetWire& wire)
{
    wire.object(first);
    wire.object(second);
}

void sNetWaypointReached::fields(sNetWire& wire)
{
    wire.object(group);
    wire.byte(waypoint);
}

void sNetKill::fields(sNetWire& wire)
{
    wire.object(victim);
    wire.object(killer);
    wire.word(killer_player_id);
}

void sNetRespawn::fields(sNetWire& wire)
{
    wire.object(heli);
    wire.position(position);
    wire.orientation(rotation);
}

void sNetCampaignProgress::fields(sNetWire& wire)
{
    wire.word(missions_flown);
    wire.word(total_score);
}

void sNetScreenText::fields(sNetWire& wire)
{
    wire.text(mission_name, NET_SCREEN_TEXT_SIZE);
}

void sNetH2hSettings::fields(sNetWire& wire)
{
    wire.text(mission, NET_SCREEN_TEXT_SIZE);
    wire.word(armour);
    wire.word(invulnerability);
    wire.word(kills_to_win);
    wire.real(time_limit);
}

void sNetDamageSection::fields(sNetWire& wire)
{
    wire.object(heli);
    wire.word(section);
    wire.word(value);
}

void sNetLandingGear::fields(sNetWire& wire)
{
    wire.object(heli);
    wire.byte(value);
}

void sNetDestroyOwn::fields(sNetWire& wire)
{
    wire.object(heli);
}

void sNetWaypointStep::fields(sNetWire& wire)
{
    wire.object(group);
    wire.word(forwards);
}
