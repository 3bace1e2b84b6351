// The radio channels: which groups the player's orders reach, and which the camera shows.
#include "Source/Core/GameState.h"
#include "Source/Mission/Group.h"
#include "Source/Mission/PlayerOrders.h"
#include "Source/View/Camera.h"

namespace {

sGroupAI* channel_group(u32 channel)
{
    const sRadioChannels& channels = group_globals.channels;
    return channel < channels.count ? group_object(channels.groups[channel]) : nullptr;
}

// What the main camera follows, or 0.
Handle followed_object()
{
    const sMobileCamera* camera = main_camera_object();
    return camera && camera->view_mode == ViewMode::Object ? camera->orbit_target : 0;
}

std::optional<u32> slot_of(const sGroupAI& group, Handle heli)
{
    for (u32 slot = 0; slot < group.member_count; ++slot) {
        if (heli && group.members[slot].heli == heli)
            return slot;
    }
    return std::nullopt;
}

// While the player leads, the first member is the one that he has handed the head of the formation to.
u32 first_to_show(const sGroupAI& group)
{
    const bool player_leads = group.handle == group_globals.player_group && group_globals.player_leads_group;
    return player_leads && group.member_count > 1 ? 1 : 0;
}

}  // namespace

void radio_select_channel(u32 channel)
{
    sRadioChannels& channels = group_globals.channels;
    if (channel >= RADIO_CHANNELS)
        channels.selected = ALL_CHANNELS;
    else if (channel < channels.count)
        channels.selected = channel;
}

void radio_view_group(u32 channel)
{
    const sGroupAI* group = channel_group(channel);
    if (!group || group->member_count == 0)
        return;
    const std::optional<u32> shown = slot_of(*group, followed_object());
    const u32 slot = shown ? (*shown + 1) % group->member_count : first_to_show(*group);
    handle_send(main_camera, Set_Mode, ViewMode::Object, group->members[slot].heli);
}

bool radio_find_viewed_member(Handle& group_handle, Handle& heli)
{
    const Handle followed = followed_object();
    for (u32 channel = 0; followed && channel < group_globals.channels.count; ++channel) {
        const sGroupAI* group = channel_group(channel);
        if (group && slot_of(*group, followed)) {
            group_handle = group->handle;
            heli = followed;
            return true;
        }
    }
    return false;
}
