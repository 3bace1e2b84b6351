// Numbered things that every test run on this machine shares, such as blocks of ports: a holder claims one by a lock
// file of its own in the system's temporary folder (not $TMPDIR, so that every run and every user meets there), and
// holds it until it lets go or ends, however it ends. A holder that lets go takes its lock file away, so that a run
// leaves none behind; one that was killed leaves its file to the next holder of that number, who takes it away in turn.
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

// The file that the lock was taken on is still the one of that name: a holder that let go may have taken it away (and
// another made a new one) after this claimant opened it, and a lock on a file without a name keeps out nobody.
bool still_named(int file, const std::string& name)
{
    struct stat opened {
    }, named{};
    return fstat(file, &opened) == 0 && stat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

std::string lock_file_name(const std::string& kind, int number)
{
    return (std::filesystem::path(P_tmpdir) / ("quelm-" + kind + "-" + std::to_string(number) + ".lock")).string();
}

}  // namespace

MachineClaim::MachineClaim(const std::string& kind, int count, const std::function<bool(int)>& usable)
{
    for (int number = 0; number < count && lock_ < 0; ++number) {
        const std::string name = lock_file_name(kind, number);
        const int file = open_lock_file(name);
        if (file < 0)
            continue;
        const bool locked = flock(file, LOCK_EX | LOCK_NB) == 0;
        if (locked && !still_named(file, name)) {
            close(file);
            --number;  // its holder let go as it was opened: the number may be free under a new file
        } else if (locked && (!usable || usable(number))) {
            lock_ = file;
            number_ = number;
            name_ = name;
        } else {
            close(file);
        }
    }
}

// The name goes before the lock, so that nobody locks the file after it is gone. Another user's file in a sticky
// folder stays.
MachineClaim::~MachineClaim()
{
    if (lock_ < 0)
        return;
    unlink(name_.c_str());
    close(lock_);
}
