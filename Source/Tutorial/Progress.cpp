// "save\tutorial.dat": which lessons are done. A token file in text form: a version block, then one block a lesson.
#include "Platform/Files.h"
#include "Shared/Token/Blocks.h"
#include "Source/Core/Reports.h"
#include "Source/Tutorial/Tutor.h"

namespace {

constexpr char PROGRESS_FILE_TYPE = 111, PROGRESS_FILE_VERSION = 49;
constexpr u32 PROGRESS_VERSION = 1;

std::array<bool, TUTORIAL_LESSONS> tutorial_progress{};

bool read_progress(sTokenFile& file, std::array<bool, TUTORIAL_LESSONS>& done)
{
    u32 version = 0;
    if (!read_item(file, KR_Tutor_Version, version) || version != PROGRESS_VERSION)
        return false;
    for (u32 count = 0; count < TUTORIAL_LESSONS; ++count) {
        i32 lesson = -1;
        u32 flag = 0;
        if (!read_item(file, KR_Tutor_Mission, lesson, flag) || lesson < 0
            || lesson >= static_cast<i32>(TUTORIAL_LESSONS))
            return false;
        done[static_cast<size_t>(lesson)] = flag != 0;
    }
    return true;
}

bool write_progress(sTokenFile& file)
{
    if (!write_item(file, KR_Tutor_Version, PROGRESS_VERSION))
        return false;
    for (u32 lesson = 0; lesson < TUTORIAL_LESSONS; ++lesson) {
        if (!write_item(file, KR_Tutor_Mission, static_cast<i32>(lesson), static_cast<u32>(tutorial_progress[lesson])))
            return false;
    }
    return true;
}

}  // namespace

bool tutorial_is_complete(i32 lesson)
{
    return lesson >= 0 && lesson < static_cast<i32>(TUTORIAL_LESSONS) && tutorial_progress[static_cast<size_t>(lesson)];
}

void tutorial_progress_clear()
{
    tutorial_progress = {};
}

void tutorial_progress_record(u32 lesson)
{
    if (lesson < TUTORIAL_LESSONS)
        tutorial_progress[lesson] = true;
}

bool tutor_progress_io(std::string_view folder, std::string_view file_name, bool read)
{
    const std::string path = std::string(folder) + std::string(file_name);
    if (!read) {
        const bool written = write_token_file(path, SFT_WRITE_TEXT, PROGRESS_FILE_TYPE, PROGRESS_FILE_VERSION,
                                              [](sTokenFile& file) { return write_progress(file); });
        return written || report_failure("Unable to write the training record {}", path);
    }
    tutorial_progress = {};
    if (!files_exist(path))
        return false;
    const TokenFilePtr file = stoken_open(path, SFT_READ, PROGRESS_FILE_TYPE, PROGRESS_FILE_VERSION);
    std::array<bool, TUTORIAL_LESSONS> done{};
    if (!file || !read_progress(*file, done))
        return report_failure("The training record {} is damaged: no lesson counts as done", path);
    tutorial_progress = done;
    return true;
}
