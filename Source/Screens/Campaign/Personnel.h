// The personnel screen's parts that its files share: the member's text and the pictures that the screen draws itself.
#pragma once

#include <string>

#include "Source/Campaign/Crew.h"
#include "Source/Gui/Picture.h"

constexpr std::string_view PERSONNEL_TEXT = "blerktxt";

// The member's text: name, rank, award, sleep, condition, ratings, kills and the chosen comments.
std::string personnel_crew_text(sCrewRecord& crew);
// Sets it on the text area; a rebuild that is no fresh view keeps the line shown first.
void personnel_show_crew_text(sCrewRecord& crew, bool fresh);

// A picture of a region that the screen loads and draws itself, over the screen's own and under its regions.
struct sPersonnelPicture {
    std::string_view region;
    std::string path;  // from the game's folder; empty while none is shown
    sGuiPicture picture;
};

// Shows the file in the region's place; a file that cannot be read leaves the place empty.
void personnel_picture_show(sPersonnelPicture& picture, std::string_view path);
void personnel_picture_draw(sPersonnelPicture& picture);
void personnel_picture_free(sPersonnelPicture& picture);
