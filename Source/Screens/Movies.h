// Which movie the movie mode plays when it is entered next: the front end's screens choose it (docs/formats/movies.md).
#pragma once

#include "Platform/Types.h"

// The movies by number; the files are named for them and for the video resolution.
enum class Movie : u32 { Intro, Taj1, Taj2, Taj3, Bel1, Bel2, Bel3, Credits, FinalCredits };

inline Movie movie_selected = Movie::Credits;

inline void movie_select(Movie movie)
{
    movie_selected = movie;
}

// One of the campaign's movies by its number (CAMP_MOVIE_*). A number beyond them chooses nothing.
void movie_select_campaign(u32 movie);
