#include "Source/Core/Reports.h"

#include "Platform/Files.h"
#include "Platform/Messages.h"
#include "SDK/GEN/Base/Bytes.h"
#include "SDK/GEN/Base/Fatal.h"

namespace {

constexpr size_t MAX_REPORT_LENGTH = 1023;

std::unique_ptr<File> log_file;
u32 report_count;

}  // namespace

bool app_error_text(std::string_view text)
{
    text = text.substr(0, MAX_REPORT_LENGTH);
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
