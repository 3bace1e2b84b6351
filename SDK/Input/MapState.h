// The records of the input map, shared by the files that make it up.
#pragma once

#include <list>
#include <map>
#include <vector>

#include "SDK/Input/InputMap.h"

// A function or a variable.
struct sInputHandler {
    InputHandler function;
    i32* variable;
    Word user;
    u32 flags;
};

struct sInputAction {
    const sSymbol* symbol;
    std::list<sInputHandler> handlers = {};  // newest first
    u32 value = 0;                           // the buttons that are down or, unless `digital`, the last position
    bool digital = false;
    bool disabled = false;
    std::optional<u16> journal_index = {};
};

struct sInputBinding {
    sInputAction* action;
    u32 modifiers;
};

struct sInputDeviceEntry {
    Ref<sDInputDevice> device;
    u32 number;
    std::map<InputCode, std::vector<sInputBinding>> slots = {};  // only of inputs that are bound
    InputHandler hook = nullptr;
    Word hook_user = 0;
};

struct sHeldEntry {
    const sInputHandler* handler;
    const sInputAction* action;

    bool operator==(const sHeldEntry&) const = default;
};

enum class JournalState { Idle, Recording, Playing };

struct sInputMap {
    Ref<sDInput> dinput;
    std::list<sInputAction> actions;       // newest first; none goes before the tidy-up
    std::list<sInputDeviceEntry> devices;  // newest first
    std::vector<sHeldEntry> held;
    std::vector<sHeldEntry> newly_held;  // these join the others when the frame's update ends
    std::vector<sHeldEntry> uncalled;    // those of `held` that joined as the last update ended
    std::vector<sHeldEntry> let_go;      // let go before their first call, which the frame's update still makes
    bool locked = false;                 // handlers are being called
    JournalState journal = JournalState::Idle;
};

extern sInputMap& input_map;

sInputDeviceEntry* iom_find_device(const sDeviceAddress& address);

sInputAction* action_find(std::string_view name);
sInputAction* action_find_or_create(std::string_view name);

// Starts and stops the calls of an action's WHILE_HELD handlers.
void action_hold(const sInputAction& action);
void action_let_go(const sInputAction& action);
void admit_newly_held();

// Gives the action a button's change or a position, and calls its handlers. Answers what they were told.
sInputEvent action_apply(sInputAction& action, InputKind kind, sInputEvent event, bool modified = false);
// As if every button of the action went up.
void action_release_all(sInputAction& action);

// The journal's part in an update.
void journal_begin_frame();
void journal_note_event(const sInputAction& action, InputKind kind, const sInputEvent& event);
void journal_end_frame();
