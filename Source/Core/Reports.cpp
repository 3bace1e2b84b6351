// How the game reports a problem and goes on, and how it traces what it does.
#include "Source/Core/Reports.h"

#include "Platform/Files.h"
#include "Platform/Messages.h"
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Base/Fatal.h"
#include "Shared/Token/TokenFile.h"

namespace {

constexpr size_t MAX_REPORT_LENGTH = 1023;

std::unique_ptr<File> log_file;
u32 report_count;

// The file being read, with its place, and the one that a loader could not use: the report names each that it does
// not name already.
std::string naming_the_file(std::string_view text)
{
    const sTokenFile* reader = stoken_innermost_reader();
    if (!reader || reader->path().empty() || text_names_file(text, reader->path()))
        return text_naming_failed_file(text);
    return text_naming_failed_file(fmt::format("{} ({})", text, reader->where()));
}

}  // namespace

bool app_error_text(std::string_view whole_text)
{
    const std::string named = naming_the_file(whole_text);
    const std::string_view text = std::string_view(named).substr(0, MAX_REPORT_LENGTH);
    ++report_count;
    world_log_text(text);
    if (!game_settings.stop_on_errors) {
        message_log(text);
        return false;
    }
    if (!message_ask("Error: Continue?", text))
        app_exit();
    return true;
}

// Nothing is buffered, so that the trace is whole even when the game dies.
void world_log_text(std::string_view text)
{
    if (log_file)
        log_file->write(bytes_of(std::string(text) + '\n'));
}

void world_log_open()
{
    game_settings.world_log = true;
    log_file = files_open("world.log", FileMode::Log);
}

void world_log_close()
{
    log_file.reset();
}

u32 app_error_count()
{
    return report_count;
}
