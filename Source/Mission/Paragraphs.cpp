// Paragraph files (".pap"): texts between pairs of '~', of which a mask picks those that a campaign's news tells.
#include "Source/Mission/Paragraphs.h"

#include "Platform/Files.h"
#include "Source/Core/Reports.h"

namespace {

constexpr size_t MASK_BITS = 32;

}  // namespace

std::vector<std::string> pap_split(std::string_view text)
{
    std::vector<std::string> paragraphs;
    for (size_t open = text.find(PARAGRAPH_MARK); open != std::string_view::npos;) {
        const size_t close = text.find(PARAGRAPH_MARK, open + 1);
        if (close == std::string_view::npos)
            break;
        paragraphs.emplace_back(text.substr(open + 1, close - open - 1));
        open = text.find(PARAGRAPH_MARK, close + 1);
    }
    return paragraphs;
}

std::optional<std::string> pap_build_text(std::string_view dir, std::string_view name, u32 mask)
{
    const std::string path = std::string(dir) + std::string(name) + ".pap";
    const std::optional<std::string> file = files_read_all(path);
    if (!file) {
        app_error_box("Failed to open file {}", path);
        return std::nullopt;
    }
    const std::vector<std::string> paragraphs = pap_split(std::string_view(*file).substr(0, PARAGRAPH_FILE_MOST));
    std::string text;
    for (size_t index = 0; index < paragraphs.size() && index < MASK_BITS; ++index) {
        if (mask >> index & 1)
            text += paragraphs[index];
    }
    return text;
}
