// The movie mode: one movie of the movie folder over the whole screen, with its sound, until it ends or a key is
// pressed (docs/formats/movies.md).
#include "Source/App/MovieMode.h"

#include <array>
#include <optional>

#include "Platform/Audio/Audio.h"
#include "Platform/Video.h"
#include "Platform/Window.h"
#include "SDK/GEN/Shell/FrameClock.h"
#include "SDK/Render/Display/Frame.h"
#include "SDK/Render/Draw2d/Draw2d.h"
#include "Source/App/FrameStep.h"
#include "Source/App/Modes.h"
#include "Source/Audio/GameSound.h"
#include "Source/Core/Folders.h"
#include "Source/Core/Reports.h"
#include "Source/Screens/Movies.h"
#include "Source/View/GameDisplay.h"

namespace {

constexpr std::array<std::string_view, 9> MOVIE_NAMES = {"intro", "taj1_", "taj2_", "taj3_", "bel1_",
                                                         "bel2_", "bel3_", "cred",  "fcred"};
constexpr std::string_view MOVIE_EXTENSION = ".bik";
constexpr double SOUND_AHEAD = 0.5;  // seconds of sound written before they are played
constexpr size_t SOUND_CHUNK = 2048;
constexpr Colour BLACK = 0xFF000000;

struct sMovieState {
    std::unique_ptr<Video> video;
    std::string path;
    Ref<sSurface> picture;
    std::vector<u32> pixels;
    std::optional<AudioSource> sound;
    u64 samples_written;
    bool sound_ended;
    double silent_time;  // seconds of pictures due beyond the sound's end, or for a silent movie
    u32 frames_shown;
    bool paused;
} state;

std::string movie_path(Movie movie)
{
    const bool high = game_settings.video_resolution == VideoResolution::High;
    return game_folders.movies + std::string(MOVIE_NAMES[static_cast<size_t>(movie)]) + (high ? "640" : "320")
           + std::string(MOVIE_EXTENSION);
}

// Without the game's sound nothing plays the ring, so the pictures follow the frame clock instead.
void start_sound(const sVideoFormat& format)
{
    state.sound.reset();
    if (format.sample_rate == 0 || game_settings.no_sound)
        return;
    state.sound.emplace();
    state.sound->set_ring(static_cast<size_t>(format.sample_rate * SOUND_AHEAD * 2));
    state.sound->set_frequency(format.sample_rate);
    state.sound->play();
}

bool open_movie(Movie movie)
{
    state.path = movie_path(movie);
    state.video = video_open(state.path);
    if (!state.video)
        return false;
    const sVideoFormat& format = state.video->format();
    state.picture = display_create({.width = format.width,
                                    .height = format.height,
                                    .format = pixfmt_lookup(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000)});
    state.samples_written = 0;
    state.silent_time = 0;
    state.frames_shown = 0;
    start_sound(format);
    state.sound_ended = !state.sound;
    return state.picture != nullptr;
}

void close_movie()
{
    state.sound.reset();
    state.video.reset();
    state.picture = nullptr;
}

void clear_screen()
{
    sSurface& screen = *render_target();
    surface_fill(screen, surface_pack_colour(screen, BLACK));
    render_present();
}

// Answers what the report answered.
bool report_missing()
{
    close_movie();
    const bool go_on = app_error_box("Cannot create movie <{}>", state.path);
    movie_leave();
    return go_on;
}

void feed_sound()
{
    if (!state.sound || state.sound_ended)
        return;
    std::array<i16, SOUND_CHUNK> samples;
    while (state.sound->room() >= samples.size()) {
        const size_t read = state.video->read_sound(samples);
        state.sound->write(std::span(samples).first(read));
        state.samples_written += read;
        if (read < samples.size()) {
            state.sound_ended = true;
            return;
        }
    }
}

double sound_time()
{
    if (!state.sound)
        return 0;
    const u64 played = state.samples_written - state.sound->queued();
    return static_cast<double>(played) / state.video->format().sample_rate;
}

// The pictures follow the sound; once it has all been played, or where there is none, the frame clock.
double movie_time()
{
    if (state.sound_ended && (!state.sound || state.sound->queued() == 0))
        state.silent_time += frame_clock.frame_time;
    return sound_time() + state.silent_time;
}

void show_picture()
{
    sSurface& picture = *state.picture;
    if (std::optional<sSurfaceLock> lock = surface_lock(picture, 0, LockMode::Overwrite)) {
        for (i32 row = 0; row < lock->height; ++row)
            std::copy_n(state.pixels.data() + static_cast<size_t>(row) * lock->width, lock->width, lock->row<u32>(row));
        surface_unlock(picture, *lock);
    }
    render_begin_2d();
    draw2d_blit_rect(render_target()->bounds(), picture);
    render_end_2d();
    render_present();
}

// The credits lead into the introduction; every other movie back to the game.
void end_movie()
{
    if (state.video->damaged())
        app_error_box("Movie <{}> is damaged", state.path);
    close_movie();
    if (movie_selected != Movie::Credits) {
        movie_leave();
        return;
    }
    movie_selected = Movie::Intro;
    if (open_movie(movie_selected))
        clear_screen();
    else
        report_missing();
}

}  // namespace

sMovieProgress movie_progress()
{
    return {state.video != nullptr, state.frames_shown, state.video ? sound_time() : 0.0, state.paused};
}

bool movie_mode_enter(GameMode)
{
    display_set_movie_mode();
    window_show_cursor(false);
    state.paused = false;
    if (!open_movie(movie_selected))
        return report_missing();
    clear_screen();
    return true;
}

void movie_mode_frame()
{
    if (!game_frame_time_step())
        return;
    sound_frame_update();
    if (!state.video || state.paused)
        return;
    feed_sound();
    const double now = movie_time();
    bool due = false;
    while (state.frames_shown / state.video->format().frame_rate <= now) {
        if (!state.video->next_frame(state.pixels)) {
            end_movie();
            return;
        }
        ++state.frames_shown;
        due = true;
    }
    if (due)
        show_picture();
}

bool movie_mode_exit(GameMode)
{
    close_movie();
    window_show_cursor(true);
    return true;
}

void movie_leave()
{
    const bool to_menu = !game_settings.skip_gui && game_has_mode(GameMode::FrontEnd);
    if (game_get_mode() == GameMode::Movie)
        game_request_mode(to_menu ? GameMode::FrontEnd : GameMode::Flight);
}

void movie_set_active(bool active)
{
    audio_keep_time();  // what was due is played before the sound stops, and the time away passes without it
    state.paused = !active;
    if (state.sound && active)
        state.sound->play();
    else if (state.sound)
        state.sound->stop();
}
