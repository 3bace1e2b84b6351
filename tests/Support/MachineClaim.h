// Numbered things that every test run on this machine shares, such as blocks of ports: a holder claims one by a lock
// file of its own in the system's temporary folder (not $TMPDIR, so that every run and every user meets there), and
// holds it until it lets go or ends, however it ends. Letting go takes the lock file away.
#pragma once

#include <functional>
#include <string>

class MachineClaim {
public:
    // The first of the numbers 0 to count - 1 whose lock file, "quelm-<kind>-<number>.lock", nobody else holds and
    // that `usable` takes, tried in turn without waiting; none when every one is held.
    MachineClaim(const std::string& kind, int count, const std::function<bool(int)>& usable = {});
    ~MachineClaim();
    MachineClaim(const MachineClaim&) = delete;
    MachineClaim& operator=(const MachineClaim&) = delete;

    bool held() const { return lock_ >= 0; }
    int number() const { return number_; }

private:
    int lock_ = -1, number_ = -1;
    std::string name_;
};
