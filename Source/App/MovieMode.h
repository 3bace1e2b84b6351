// The movie mode: one movie of the movie folder over the whole screen, with its sound, until it ends or a key is
// pressed (docs/formats/movies.md).
#pragma once

#include "Source/Core/GameState.h"

struct sMovieProgress {
    bool playing;
    u32 frames_shown;   // of the movie that plays
    double sound_time;  // seconds of its sound played, and so of its pictures due
    bool paused;
};

sMovieProgress movie_progress();

bool movie_mode_enter(GameMode previous);
void movie_mode_frame();
bool movie_mode_exit(GameMode next);

// To the front end, or to the flight under -skipgui and when the content has no front end; only from the movie mode.
void movie_leave();
// The window's focus: the movie waits while the window has none.
void movie_set_active(bool active);
