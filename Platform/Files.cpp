// The one way to the file system.
#include "Platform/Files.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Paths.h"
#include "Platform/Text.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t ANYONE_MAY_READ_AND_WRITE = 0666;  // less the user's mask
// A draft is named for the process that writes it: ".draft-<process>-<number>".
constexpr std::string_view DRAFT_PREFIX = ".draft-";

thread_local int last_failure = 0;

// Keeps the system's reason, for files_last_failure().
bool failed(int error = errno)
{
    last_failure = error;
    return false;
}

// Each call that may fail starts here, so that its failure never gives the reason of an earlier one.
void forget_failure()
{
    last_failure = 0;
}

bool make_folders(const fs::path& folder)
{
    std::error_code error;
    if (!folder.empty())
        fs::create_directories(folder, error);
    return !error || failed(error.value());
}

// A file with a destination is a draft: it takes that name when it is closed, and is removed otherwise.
class DiskFile final : public File {
public:
    DiskFile(int descriptor, fs::path path, fs::path destination)
        : descriptor_(descriptor), path_(std::move(path)), destination_(std::move(destination))
    {
    }

    ~DiskFile() override
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!destination_.empty())
            ::unlink(path_.c_str());
    }

    std::optional<size_t> read(std::span<std::byte> bytes) override
    {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = ::read(descriptor_, &bytes[done], bytes.size() - done);
            if (count == 0)
                break;
            if (count > 0)
                done += static_cast<size_t>(count);
            else if (errno != EINTR)
                return std::nullopt;
        }
        return done;
    }

    bool write(std::span<const std::byte> bytes) override
    {
        while (sound_ && !bytes.empty()) {
            const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count > 0)
                bytes = bytes.subspan(static_cast<size_t>(count));
            else if (!(sound_ = count < 0 && errno == EINTR))
                failed(count < 0 ? errno : ENOSPC);
        }
        return sound_;
    }

    bool seek(u64 position) override { return ::lseek(descriptor_, static_cast<off_t>(position), SEEK_SET) >= 0; }

    std::optional<sFileStatus> status() const override
    {
        struct stat found;
        if (::fstat(descriptor_, &found) != 0)
            return std::nullopt;
        return sFileStatus{static_cast<u64>(found.st_size), found.st_ctime, found.st_atime, found.st_mtime,
                           !(found.st_mode & S_IWUSR)};
    }

    bool set_status(const sFileStatus& wanted) override
    {
        struct stat found;
        const timespec times[] = {{wanted.accessed, 0}, {wanted.modified, 0}};
        const auto size = static_cast<off_t>(wanted.size);
        return ::fstat(descriptor_, &found) == 0 && (found.st_size == size || ::ftruncate(descriptor_, size) == 0)
               && ::fchmod(descriptor_, wanted.read_only ? found.st_mode & ~S_IWUSR : found.st_mode | S_IWUSR) == 0
               && ::futimens(descriptor_, times) == 0;
    }

    bool close() override
    {
        const bool synced = destination_.empty() || ::fsync(descriptor_) == 0;
        if (::close(std::exchange(descriptor_, -1)) != 0 || !synced)
            return failed();
        if (!sound_)
            return false;
        if (!destination_.empty() && ::rename(path_.c_str(), destination_.c_str()) != 0)
            return failed();
        destination_.clear();
        return true;
    }

private:
    int descriptor_;
    fs::path path_;
    fs::path destination_;
    bool sound_ = true;
};

std::unique_ptr<File> open_path(const fs::path& path, int flags, const fs::path& destination = {})
{
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, ANYONE_MAY_READ_AND_WRITE);
    if (descriptor < 0)
        failed();
    return descriptor >= 0 ? std::make_unique<DiskFile>(descriptor, path, destination) : nullptr;
}

std::optional<fs::path> find_file(std::string_view name)
{
    std::error_code ignored;
    for (const fs::path& path : paths_to_read(name)) {
        if (!fs::is_directory(path, ignored))
            return path;
    }
    return std::nullopt;
}

std::string draft_name(pid_t writer, u32 number)
{
    return fmt::format("{}{}-{}", DRAFT_PREFIX, writer, number);
}

// The process that wrote the draft is gone, killed in mid-write: nobody will finish it.
bool is_abandoned_draft(const std::string& name)
{
    if (!name.starts_with(DRAFT_PREFIX))
        return false;
    const std::string_view rest = std::string_view(name).substr(DRAFT_PREFIX.size());
    pid_t writer = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), writer);
    return error == std::errc() && end != rest.data() && *end == '-' && writer > 0 && ::kill(writer, 0) != 0
           && errno == ESRCH;
}

void remove_abandoned_drafts(const fs::path& folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (is_abandoned_draft(entry->path().filename()) && entry->is_regular_file(ignored))
            fs::remove(entry->path(), ignored);
    }
}

// A device or a pipe cannot be replaced, only written to.
std::unique_ptr<File> open_draft(const fs::path& destination)
{
    std::error_code ignored;
    const fs::file_status existing = fs::status(destination, ignored);
    if (fs::exists(existing) && !fs::is_regular_file(existing))
        return open_path(destination, O_WRONLY);

    remove_abandoned_drafts(destination.parent_path());
    static std::atomic<u32> drafts;
    const fs::path draft = destination.parent_path() / draft_name(::getpid(), drafts++);
    return open_path(draft, O_RDWR | O_CREAT | O_TRUNC, destination);
}

std::unique_ptr<File> open_for_update(const fs::path& found, const fs::path& path)
{
    std::error_code error;
    if (found != path && fs::copy_file(found, path, error))
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
    return error ? nullptr : open_path(path, O_RDWR);
}

}  // namespace

std::unique_ptr<File> files_open(std::string_view name, FileMode mode)
{
    forget_failure();
    const auto found = find_file(name);
    if (mode == FileMode::Read)
        return found ? open_path(*found, O_RDONLY) : nullptr;

    const auto path = path_to_write(name);
    const bool refused = (mode == FileMode::Update && !found) || (mode == FileMode::Create && found);
    if (!path || refused || !make_folders(path->parent_path()))
        return nullptr;
    switch (mode) {
    case FileMode::Update: return open_for_update(*found, *path);
    case FileMode::Log: return open_path(*path, O_RDWR | O_CREAT | O_TRUNC);
    default: return open_draft(*path);
    }
}

std::optional<std::string> files_read_all(std::string_view name)
{
    const auto file = files_open(name, FileMode::Read);
    const auto status = file ? file->status() : std::nullopt;
    if (!status)
        return std::nullopt;
    std::string bytes(status->size, '\0');
    if (file->read(std::as_writable_bytes(std::span(bytes))) != bytes.size())
        return std::nullopt;
    return bytes;
}

bool files_write_all(std::string_view name, std::string_view bytes)
{
    const auto file = files_open(name, FileMode::Replace);
    return file && file->write(std::as_bytes(std::span(bytes))) && file->close();
}

bool files_exist(std::string_view name)
{
    return !paths_to_read(name).empty();
}

bool files_are_same(std::string_view first, std::string_view second)
{
    const auto a = find_file(first), b = find_file(second);
    std::error_code ignored;
    return a && b && fs::equivalent(*a, *b, ignored);
}

bool files_rename(std::string_view from, std::string_view to)
{
    forget_failure();
    const auto old_path = path_to_write(from), new_path = path_to_write(to);
    if (!old_path || !new_path)
        return false;
    // A folder's name may end in a separator, whose parent is the folder itself: making that would leave an empty
    // folder under the new name if the rename never came.
    const fs::path target = new_path->has_filename() ? *new_path : new_path->parent_path();
    return make_folders(target.parent_path()) && (::rename(old_path->c_str(), target.c_str()) == 0 || failed());
}

bool files_delete(std::string_view name)
{
    forget_failure();
    const auto path = path_to_write(name);
    return path && (::unlink(path->c_str()) == 0 || failed());
}

bool files_make_folder(std::string_view name)
{
    forget_failure();
    const auto path = path_to_write(name);
    return path && make_folders(*path);
}

namespace {

// The files of a folder that end in `extension`, or its folders: the user's and the game's together, sorted without
// regard to case, hidden ones left out.
std::vector<std::string> listed(std::string_view folder, std::string_view extension, bool folders)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::path& path : paths_to_read(folder)) {
        for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error)) {
            const std::string name = entry->path().filename();
            const bool wanted = folders ? entry->is_directory(error)
                                        : entry->is_regular_file(error) && ends_with_nocase(name, extension);
            if (wanted && !name.starts_with('.'))
                names.push_back(name);
        }
    }
    std::stable_sort(names.begin(), names.end(), less_nocase);
    names.erase(std::unique(names.begin(), names.end(), equal_nocase), names.end());
    return names;
}

}  // namespace

std::vector<std::string> files_list(std::string_view folder, std::string_view extension)
{
    return listed(folder, extension, false);
}

std::vector<std::string> files_list_subfolders(std::string_view folder)
{
    return listed(folder, {}, true);
}

std::vector<std::string> files_list_folders(std::string_view folder)
{
    std::vector<std::string> names;
    std::error_code error;
    const auto path = path_to_write(folder);
    if (!path)
        return names;
    for (fs::directory_iterator entry(*path, error), end; entry != end; entry.increment(error)) {
        if (entry->is_directory(error))
            names.push_back(entry->path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool files_delete_folder(std::string_view name)
{
    forget_failure();
    const auto path = path_to_write(name);
    std::error_code error;
    if (!path || path->empty())
        return false;
    fs::remove_all(*path, error);
    return !error || failed(error.value());
}

bool files_exchange(std::string_view first, std::string_view second)
{
    forget_failure();
    const auto a = path_to_write(first), b = path_to_write(second);
    return a && b && (::renameat2(AT_FDCWD, a->c_str(), AT_FDCWD, b->c_str(), RENAME_EXCHANGE) == 0 || failed());
}

bool files_sync_folder(std::string_view name)
{
    forget_failure();
    const auto path = path_to_write(name);
    if (!path)
        return false;
    const int descriptor = ::open(path->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return failed();
    const bool synced = ::fsync(descriptor) == 0 || failed();
    return (::close(descriptor) == 0 || failed()) && synced;
}

std::string files_last_failure()
{
    return last_failure == 0 ? std::string() : std::string(std::strerror(last_failure));
}
