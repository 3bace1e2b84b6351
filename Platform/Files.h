// The one way to the file system. A name is relative, with either slash and in any letter case. Reads look in the
// user's folder and then in the game's; writes go to the user's. A name that would leave them is refused.
// Safe to call from any thread once the folders are chosen.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Types.h"

enum class FileMode {
    Read,
    Update,   // an existing file, changed in place; one that only the game's folder has is copied first
    Replace,  // written beside the name, which it takes when close() succeeds; dropped if it is never closed, and
              // a draft that a killed process left there goes when its folder is next written
    Create,   // like Replace, but refused when the name exists
    Log,      // emptied and written in place, so that it can be read while it grows
};

struct sFileStatus {
    u64 size;
    i64 created, accessed, modified;  // seconds since 1970
    bool read_only;
};

class File {
public:
    virtual ~File() = default;

    // The bytes read, fewer only at the end of the file; nothing on an error.
    virtual std::optional<size_t> read(std::span<std::byte> bytes) = 0;
    // All or nothing: after a failed write, close() fails too.
    virtual bool write(std::span<const std::byte> bytes) = 0;
    virtual bool seek(u64 position) = 0;
    virtual std::optional<sFileStatus> status() const = 0;
    // Sets the size, the last two times and the write protection.
    virtual bool set_status(const sFileStatus& status) = 0;
    [[nodiscard]] virtual bool close() = 0;
};

// Writing makes the folders on the way.
std::unique_ptr<File> files_open(std::string_view name, FileMode mode);

std::optional<std::string> files_read_all(std::string_view name);
[[nodiscard]] bool files_write_all(std::string_view name, std::string_view bytes);

bool files_exist(std::string_view name);
bool files_are_same(std::string_view first, std::string_view second);

// These three act on the user's folder only. Renaming replaces a file of the new name.
bool files_rename(std::string_view from, std::string_view to);
bool files_delete(std::string_view name);
bool files_make_folder(std::string_view name);

// The folders in a folder of the user's, sorted by their bytes.
std::vector<std::string> files_list_folders(std::string_view folder);
// A folder of the user's and all it holds.
bool files_delete_folder(std::string_view name);
// Swaps two names of the user's folder at once, files or folders: neither is ever missing.
bool files_exchange(std::string_view first, std::string_view second);
// What has been renamed or made in a folder of the user's is on the disk.
bool files_sync_folder(std::string_view name);

// The files of a folder, the user's and the game's together, that end in `extension`; sorted without regard to case.
std::vector<std::string> files_list(std::string_view folder, std::string_view extension = {});
// The folders of a folder, the user's and the game's together, likewise.
std::vector<std::string> files_list_subfolders(std::string_view folder);

// The name with forward slashes and without "." and ".." steps; nothing when it would leave the folders.
std::optional<std::string> files_normalise(std::string_view name);

// Why the last of the calls above that open, change or remove a file, on this thread, failed, in the system's words
// ("Permission denied"); empty when it succeeded, or failed for a reason of its own (a name that would leave the
// folders, a file that is not there to read). A file's own write and close keep their reason until the next such call.
std::string files_last_failure();

// The executable's folder.
const std::string& files_game_folder();
// The game's folder, and the user's: $QUELM_USER_DIR, else $XDG_DATA_HOME/quelm.
void files_set_folders(std::string game, std::string user);

// For command-line tools: from now on a name is an ordinary path of the caller's.
void files_use_plain_paths();
