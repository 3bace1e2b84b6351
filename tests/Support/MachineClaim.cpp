// Numbered things that every test run on this machine shares, such as blocks of ports: a holder claims one by a lock
// file of its own in the system's temporary folder (not $TMPDIR, so that every run and every user meets there), and
// holds it until it lets go or ends, however it ends.
#include "tests/Support/MachineClaim.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Any user may open it: one that another user made, and that is not writable, is opened to read, which a lock needs
// no more than. An existing file is opened without O_CREAT, which a sticky folder refuses for another user's file.
int open_lock_file(const std::string& name)
{
    for (;;) {
        int file = open(name.c_str(), O_RDWR | O_CLOEXEC);
        if (file < 0 && errno == EACCES)
            file = open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (file >= 0 || errno != ENOENT)
            return file;
        file = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0) {
            fchmod(file, 0666);  // past the umask
            return file;
        }
        if (errno != EEXIST)
            return -1;
    }
}

}  // namespace

MachineClaim::MachineClaim(const std::string& kind, int count, const std::function<bool(int)>& usable)
{
    for (int number = 0; number < count && lock_ < 0; ++number) {
        const std::string name = "quelm-" + kind + "-" + std::to_string(number) + ".lock";
        const int file = open_lock_file((std::filesystem::path(P_tmpdir) / name).string());
        if (file < 0)
            continue;
        if (flock(file, LOCK_EX | LOCK_NB) == 0 && (!usable || usable(number))) {
            lock_ = file;
            number_ = number;
        } else {
            close(file);
        }
    }
}

MachineClaim::~MachineClaim()
{
    if (lock_ >= 0)
        close(lock_);
}
