// The input devices as the input map reads them: once a frame, into a queue of events, and not at all while the
// application is inactive.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "Platform/Input.h"
#include "SDK/GEN/Memman/RefCounted.h"

constexpr ErrorCode IOM_ERR_NO_DEVICE = 0x20001001;

bool input_init();
// The starts that remain; -1 when there was none.
int input_tidyup();

struct sDInputDevice;

// There is one, which owns the list of open devices.
struct sDInput : sRefCounted {
    ~sDInput() override;

    // Of one type, or of all. Clears `changed`.
    std::vector<sDeviceCaps> enumerate_devices(DeviceType type);
    // Everyone who opens the same identity shares one device.
    Ref<sDInputDevice> create_device(const sDeviceIdentity& identity);
    // Sets `changed` when an open device has been unplugged, or plugged in again.
    void check_devices();
    void set_suspended(bool suspend);

    std::vector<sDInputDevice*> devices;
    bool changed = false;
    bool suspended = false;
    u32 last_time_stamp = 0, last_sequence = 0;  // events that no device sent take these
};

Ref<sDInput> dinput_create();

struct sDInputDevice : sRefCounted {
    sDInputDevice(sDInput& owner, std::unique_ptr<Controller> controller);
    ~sDInputDevice() override;

    const sDeviceCaps& caps() const { return controller_->caps(); }
    bool has_input(InputCode code) const;

    // Replaces the queue with what has happened since the last read.
    void read();
    std::optional<sDeviceEvent> peek_event() const;
    std::optional<sDeviceEvent> next_event();

    // The next read passes over what has happened, and gives an event for each button and hat that now differs.
    void resynchronise() { resynchronise_ = true; }

    // As of the last read. For any button, not only keys.
    friend bool kbd_key_down(const sDInputDevice& device, InputCode code) { return device.known_value(code) == 1; }
    // Puts every input at rest, so that those still held are pressed anew by the next read.
    friend void input_device_reset(sDInputDevice& device);

private:
    friend sDInput;

    i32 known_value(InputCode code) const;
    void queue_change(const sDeviceEvent& event);
    void queue_own_event(InputCode code, i32 value);
    void queue_differences();
    void queue_stick_moves();

    Ref<sDInput> owner_;
    std::unique_ptr<Controller> controller_;
    std::vector<sDeviceEvent> changes_;
    std::deque<sDeviceEvent> queue_;
    std::map<InputCode, i32> known_;  // of buttons and hats
    bool attached_ = true;
    bool resynchronise_ = false;
    bool keep_queue_ = false;
};
