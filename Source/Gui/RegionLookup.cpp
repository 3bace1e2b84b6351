// Regions by name, their flags, and their event records.
#include "SDK/GEN/Memman/Records.h"
#include "Shared/Token/Values.h"
#include "Source/Core/GameState.h"
#include "Source/Core/Reports.h"
#include "Source/Gui/GuiCallbacks.h"
#include "Source/Gui/GuiSounds.h"
#include "Source/Gui/Region.h"
#include "Source/World/WorldSymbols.h"

namespace {

struct sModeRegionNames {
    std::string_view combat, campaign, other;
};

constexpr sModeRegionNames MODE_REGIONS[MODE_REGION_COUNT] = {
    {"ompmissmap", "mpmissmap", "ompmissmap"},
    {"obrieftxt", "brieftxt", "obrieftxt"},
    {"odbmissionstatus", "cdbmissionstatus", "idbmissionstatus"},
    {"otfhelipoollb", "ctfhelipoollb", "otfhelipoollb"},
    {"otfpilotpoollb", "ctfpilotpoollb", "otfpilotpoollb"},
    {"otfflightlistlb", "ctfflightlistlb", "otfflightlistlb"},
    {"otfhelflghtlstlb", "ctfhelflghtlstlb", "otfhelflghtlstlb"},
    {"ogeneraltxt", "cgeneraltxt", "ogeneraltxt"},
    {"", "", ""},
    {"otfdelhelibut", "ctfdelhelibut", "otfdelhelibut"},
    {"otfaddhelibut", "ctfaddhelibut", "otfaddhelibut"},
    {"otfaddpilotbut", "ctfaddpilotbut", "otfaddpilotbut"},
    {"otfdelpilotbut", "ctfdelpilotbut", "otfdelpilotbut"},
    {"otfaddgunnerbut", "ctfaddgunnerbut", "otfaddgunnerbut"},
    {"otfdelgunnerbut", "ctfdelgunnerbut", "otfdelgunnerbut"},
    {"owlprevwl", "cwlprevwl", "owlprevwl"},
    {"owlnextwl", "cwlnextwl", "owlnextwl"},
    {"owlaccload", "cwlaccload", "owlaccload"},
    {"ompwptdata", "mpwptdata", "ompwptdata"},
    {"ompbrieftxt", "mpbrieftxt", "ompbrieftxt"},
    {"tcrewsellb", "kiacrewsellb", "tcrewsellb"},
    {"tnumselsofar", "kianumselsofar", "tnumselsofar"},
    {"tcrewface", "kiacrewface", "tcrewface"},
    {"tcrewcallsign", "kiacrewcallsign", "tcrewcallsign"},
    {"tcrewrank", "kiacrewrank", "tcrewrank"},
    {"tcrewname", "kiacrewname", "tcrewname"},
    {"tcrewflyskill", "kiacrewflyskill", "tcrewflyskill"},
    {"tcrewcomreac", "kiacrewcomreac", "tcrewcomreac"},
    {"tcrewacc", "kiacrewacc", "tcrewacc"},
    {"tcrewexp", "kiacrewexp", "tcrewexp"},
    {"otfhlpilotlb", "ctfhlpilotlb", "otfhlpilotlb"},
    {"otfhlwsolb", "ctfhlwsolb", "otfhlwsolb"},
    {"fmgflightmap", "fmgflightmap", "fmgflightmap"},
    {"fmgbrieftxt", "fmgbrieftxt", "fmgbrieftxt"},
};

}  // namespace

bool read_gui_object_name(sTokenFile& file, Handle object, GuiName& name)
{
    GuiName read{};
    if (!read_value(file, read))
        return false;
    if (world_symbol_find(read))
        app_error_box("Object name {} already exists", read.view());
    else if (world_symbol_add(read, object) == SymbolStatus::Done)
        name = read;
    return true;
}

sRegion* find_region(std::string_view name)
{
    return obj_as<sRegion>(find_region_handle(name), form_Region);
}

Handle find_region_handle(std::string_view name)
{
    return name.empty() ? 0 : world_find_object(name);
}

void set_region_flags(Handle handle, u32 mask, bool set, bool recurse)
{
    sRegion* region = obj_as<sRegion>(handle, form_Region);
    if (!region)
        return;
    region->flags = set ? region->flags | mask : region->flags & ~mask;
    if (recurse && region->children) {
        for (const Handle child : *region->children)
            set_region_flags(child, mask, set, true);
    }
}

void set_region_flags_by_name(std::string_view name, u32 mask, bool set, bool recurse)
{
    set_region_flags(find_region_handle(name), mask, set, recurse);
}

void set_region_mouse_event(sRegion& region, GuiEvent event, std::string_view object, std::string_view callback,
                            i32 argument, std::string_view sound)
{
    const size_t index = static_cast<size_t>(event);
    if (index >= REGION_EVENT_COUNT || (object.empty() && sound.empty()))
        return;
    mem_delete(region.events[index]);
    sRegionEvent* record = region.events[index] = mem_new<sRegionEvent>();
    if (!record)
        return;
    bool known = true;
    if (!object.empty()) {
        record->target = world_find_object(object);
        record->method = gui_callback_number(callback);
        record->argument = argument;
        known = record->target != 0;
    }
    if (!sound.empty()) {
        record->sound = std::max(gui_sound_find(sound), 0);
        known = known && gui_sound_find(sound) >= 0;
    }
    if (!known)
        app_error_box("Error in set_region_mouse_event for region {}", region.name.view());
}

std::string_view get_mode_region_name(i32 index)
{
    if (index < 0 || index >= MODE_REGION_COUNT)
        return {};
    const sModeRegionNames& names = MODE_REGIONS[index];
    if (game_state.campaign_active)
        return names.campaign;
    return game_state.combat_mission_active ? names.combat : names.other;
}

sRegion* find_mode_region(i32 index)
{
    return find_region(get_mode_region_name(index));
}

Handle find_mode_region_handle(i32 index)
{
    return find_region_handle(get_mode_region_name(index));
}
