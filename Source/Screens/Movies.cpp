// Which movie the movie mode plays when it is entered next: the front end's screens choose it (docs/formats/movies.md).
#include "Source/Screens/Movies.h"

#include "Source/Campaign/Campaign.h"

void movie_select_campaign(u32 movie)
{
    static_assert(static_cast<u32>(Movie::Taj1) == CAMP_MOVIE_TAJ_OPENING
                  && static_cast<u32>(Movie::Taj3) == CAMP_MOVIE_TAJ_LOST);
    static_assert(static_cast<u32>(Movie::Bel1) == CAMP_MOVIE_BEL_OPENING
                  && static_cast<u32>(Movie::Bel3) == CAMP_MOVIE_BEL_LOST);
    if (movie <= static_cast<u32>(Movie::Bel3))
        movie_select(static_cast<Movie>(movie));
}
