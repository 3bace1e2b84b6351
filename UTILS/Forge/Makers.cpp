#include "UTILS/Forge/Makers.h"

#include <map>

#include "UTILS/Forge/Sound/SoundMaker.h"
#include "UTILS/Forge/Tokens/TokenMaker.h"

Maker maker_for(std::string_view extension)
{
    static const std::map<std::string_view, Maker> makers = {
        {".sounds", make_sounds},
        {".tokens", make_token_files},
    };
    const auto found = makers.find(extension);
    return found == makers.end() ? nullptr : found->second;
}
