// The makers, each of which turns one kind of recipe into the game's files.
#include "UTILS/Forge/Makers.h"

#include <map>

#include "UTILS/Forge/Fonts/FontMaker.h"
#include "UTILS/Forge/Journal/JournalMaker.h"
#include "UTILS/Forge/Models/ModelMaker.h"
#include "UTILS/Forge/Movies/MovieMaker.h"
#include "UTILS/Forge/Screens/ScreenMaker.h"
#include "UTILS/Forge/Sound/SoundMaker.h"
#include "UTILS/Forge/Terrain/TerrainMaker.h"
#include "UTILS/Forge/Textures/TextureMaker.h"
#include "UTILS/Forge/Tokens/TokenMaker.h"

Maker maker_for(std::string_view extension)
{
    static const std::map<std::string_view, Maker> makers = {
        {".font", make_fonts},      {".journal", make_journals}, {".model", make_models},
        {".movie", make_movies},    {".screens", make_screens},  {".sounds", make_sounds},
        {".terrain", make_terrain}, {".texture", make_textures}, {".tokens", make_token_files},
    };
    const auto found = makers.find(extension);
    return found == makers.end() ? nullptr : found->second;
}
