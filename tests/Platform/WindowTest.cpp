// The one window and its OpenGL context.
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "Platform/Events.h"
#include "Platform/SdlWindow.h"
#include "Platform/Window.h"

namespace {

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window_open("test", {0, 0, 1000, 480}, false));
        while (window_poll_event()) {
        }
    }

    static std::vector<sWindowEvent> translate(SDL_Event event)
    {
        SDL_PushEvent(&event);
        std::vector<sWindowEvent> events;
        while (const auto next = window_poll_event())
            events.push_back(*next);
        return events;
    }
};

}  // namespace

TEST(Window, FitsThePictureWithItsAspectKept)
{
    EXPECT_EQ(fit_picture({640, 480}, {1920, 1080}), (sArea{240, 0, 1440, 1080}));
    EXPECT_EQ(fit_picture({640, 480}, {320, 1000}), (sArea{0, 380, 320, 240}));
}

TEST_F(WindowTest, KeepsItsContextWhenClosedAndOpenedAgain)
{
    ASSERT_TRUE(window_use_gl());
    const SDL_GLContext context = SDL_GL_GetCurrentContext();
    window_close();
    ASSERT_TRUE(window_open("again", {0, 0, 320, 240}, false) && window_use_gl());
    EXPECT_EQ(SDL_GL_GetCurrentContext(), context);
}

// A flight at a larger resolution than the menus must not push the window off its screen.
TEST_F(WindowTest, ChangesSizeAboutItsCentreAndStaysOnItsScreen)
{
    SDL_Rect screen, place;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &screen), 0);
    const auto placed = [&] {
        SDL_GetWindowPosition(sdl_window(), &place.x, &place.y);
        SDL_GetWindowSize(sdl_window(), &place.w, &place.h);
        return std::tuple(place.x - screen.x, place.y - screen.y, place.w, place.h);
    };
    ASSERT_GE(screen.w, 1000);
    ASSERT_GE(screen.h, 700);
    window_set_size({200, 150});  // from 1000 by 480 at the top left
    EXPECT_EQ(placed(), std::tuple(400, 165, 200, 150));
    window_set_size({900, 700});  // would reach above the screen
    EXPECT_EQ(placed(), std::tuple(50, 0, 900, 700));
    window_set_size({screen.w * 2, screen.h});  // larger than the screen: as wide as it, with its shape kept
    EXPECT_EQ(placed(), std::tuple(0, 350 - screen.h / 4, screen.w, screen.h / 2));
}

TEST_F(WindowTest, GivesThePointerInPixelsOfThePicture)
{
    window_set_picture_size({320, 240});  // shown at twice its size, from x = 180
    const auto inside = translate({.motion = {.type = SDL_MOUSEMOTION, .x = 819, .y = 100, .xrel = -7}});
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(std::tie(inside[0].x, inside[0].y, inside[0].dx), std::tuple(319, 50, -7));

    translate({.motion = {.type = SDL_MOUSEMOTION, .x = 179}});
    EXPECT_EQ(window_pointer_position().x, -1);
}

TEST_F(WindowTest, TypesControlKeysAndLatin1)
{
    const auto enter = translate(
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER}}});
    ASSERT_EQ(enter.size(), 2u);
    EXPECT_EQ(enter[0].key, Key::PadEnter);
    EXPECT_EQ(std::tie(enter[1].kind, enter[1].character), std::tuple(EventKind::Character, CHAR_ENTER));

    std::string typed;
    for (const sWindowEvent& event : translate({.text = {SDL_TEXTINPUT, 0, 0, "a\u00E9\u20AC\u00AC"}}))
        typed += static_cast<char>(event.character);
    EXPECT_EQ(typed, "a\xE9\xAC");
}

TEST(Keys, HaveTheScanCodesOfInputMaps)
{
    constexpr std::pair<SDL_Scancode, int> LAST_OF_EACH_RUN[] = {
        {SDL_SCANCODE_BACKSPACE, 0x0E},  {SDL_SCANCODE_RETURN, 0x1C},    {SDL_SCANCODE_GRAVE, 0x29},
        {SDL_SCANCODE_BACKSLASH, 0x2B},  {SDL_SCANCODE_RSHIFT, 0x36},    {SDL_SCANCODE_CAPSLOCK, 0x3A},
        {SDL_SCANCODE_SCROLLLOCK, 0x46}, {SDL_SCANCODE_KP_PERIOD, 0x53}, {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
        {SDL_SCANCODE_RALT, 0xB8},       {SDL_SCANCODE_DELETE, 0xD3},    {SDL_SCANCODE_APPLICATION, 0xDD}};
    for (const auto& [scancode, code] : LAST_OF_EACH_RUN)
        EXPECT_EQ(static_cast<int>(key_from_scancode(scancode)), code);
}
