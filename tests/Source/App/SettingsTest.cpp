// The command line, the options file and the game-data file.
#include <gmock/gmock.h>

#include "SDK/GEN/Streams/Stream.h"
#include "Source/App/GameOptions.h"
#include "Source/Core/GameData.h"
#include "Source/Core/Options.h"
#include "Source/Core/Settings.h"
#include "Source/Core/TextLines.h"
#include "Source/View/GameDisplay.h"
#include "tests/Support/World.h"

namespace {

class SettingsTest : public WorldTest {
protected:
    ~SettingsTest() override { gamedata_tidyup(); }  // a table left loaded would refuse the game's own at its start
};

void give_options(const std::string& options)
{
    cmdline_set("Quelm " + options);
    game_cmdline();
}

void write_options(const std::string& values)
{
    write_user_file("gui/eng/options.dat", stoken_wrap_text("KR_DataFile ( " + values + " )", 's', '1'));
}

bool parse_game_data(const std::string& text)
{
    gamedata_tidyup();
    write_user_file("test.gd", text);
    return gamedata_parse_file("test.gd", 0);
}

}  // namespace

TEST_F(SettingsTest, OptionsMatchByTheirStartInAnyCase)
{
    give_options("/APPSTOPx -foo -area:Siberia -area:xyz -fov:90 -tod:12 -worldlog -world:test -env:night -tex_fiddle "
                 "-dropmips2 -nethost -dm:600.5,10,0,1 -pjrecord:shot,4,9 +noterrain -mission -nearclip:nan");
    const sGameSettings& settings = game_settings;
    EXPECT_TRUE(settings.stop_on_errors && settings.world_log && !settings.no_terrain);
    EXPECT_EQ(settings.area, Area::Sib);
    EXPECT_NEAR(settings.field_of_view, HALF_PI, 1e-5f);
    EXPECT_EQ(settings.time_of_day, 43200.0f);
    EXPECT_EQ(settings.world_file + settings.environment_file + settings.mission_file, "test.datnight.w");
    EXPECT_EQ(settings.gui_bitmap_blend, 0.5f);
    EXPECT_EQ(settings.dropped_mips, 2);
    EXPECT_EQ(settings.net_role, NetRole::Host);
    EXPECT_TRUE(settings.host_options->time_limit == 600.5f && settings.host_options->invulnerability);
    EXPECT_EQ(settings.grab.last_frame, 9u);
    EXPECT_EQ(settings.near_clip, 1.0f);

    give_options("-dropmips:3");
    EXPECT_EQ(settings.dropped_mips, 3);
}

TEST_F(SettingsTest, TheOptionsFileKeepsAllButTheHiddenSwitches)
{
    game_options.resolution_index = 5;
    game_options.terrain_geometry = 6;
    game_options.rotor_volume = 0.25f;
    game_options.russian_voices = game_options.hidden_switch[HIDDEN_NO_DAMAGE] = true;
    write_options_file();
    game_options.resolution_index = game_options.terrain_geometry = 0;
    game_options.rotor_volume = 1.0f;
    game_options.russian_voices = false;

    read_options_file();
    display_choose_resolution();
    EXPECT_EQ(screen_scale_x, 1.6f);
    EXPECT_EQ(game_options.terrain_error_tolerance, 1.0f);
    EXPECT_EQ(game_options.rotor_volume, 0.25f);
    EXPECT_TRUE(game_options.russian_voices && game_options.flight_stall
                && !game_options.hidden_switch[HIDDEN_NO_DAMAGE]);
}

TEST_F(SettingsTest, OptionsOutOfRangeAreLimitedAndMissingOnesKept)
{
    write_options("9 -3 1 99999 70 -1 2");
    read_options_file();
    display_choose_resolution();
    EXPECT_EQ(game_options.resolution_index, 0);
    EXPECT_EQ(game_options.terrain_texture_drop, 0);
    EXPECT_EQ(game_options.world_detail, 4096u);
    EXPECT_EQ(game_options.draw_distance, 5000.0f);
    EXPECT_EQ(game_options.terrain_error_tolerance, 1.0f);
    EXPECT_EQ(options_get_shape_lod_drop(), 4);
    EXPECT_EQ(game_options.effects_level, 2);
    EXPECT_EQ(game_options.rotor_volume, 0.75f);
}

TEST_F(SettingsTest, GameDataHoldsNumbersAndTextsBySection)
{
    ASSERT_TRUE(parse_game_data("Top=-5\r\n  # note\n\n[Big Heli]\nSpeed = 120 fast.\nRange=-.5\nName={two\nwords} x\n"
                                "LongName10= to the end"));
    EXPECT_EQ(*gamedata_lookup("", "Top"), sGameDataValue(-5));
    EXPECT_EQ(*gamedata_lookup("Big Heli", "Speed"), sGameDataValue(120));
    EXPECT_EQ(gamedata_number("Big Heli", "Range", 0), -0.5f);
    EXPECT_EQ(gamedata_text("Big Heli", "Name", ""), "twowords");
    EXPECT_EQ(gamedata_text("Big Helicopter", "LongName10x", ""), "to the end");
    EXPECT_EQ(gamedata_number("Big Heli", "Name", 7), 7.0f);
    EXPECT_FALSE(gamedata_parse_file("test.gd", 0));
}

TEST_F(SettingsTest, AMistakeInGameDataNamesItsLineAndLeavesNoTable)
{
    const std::pair<std::string, std::string> CASES[] = {
        {"[Helicopters]", "Token"}, {"ElevenChars=1", "reading ID\n"}, {"Speed 5", "reading ID\n"},
        {"Speed=-x", "ID data\n"},  {"Name={open", "ID data\n"},       {"A=2", "duplicate"},
    };
    for (const auto& [line, message] : CASES) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(parse_game_data("A=1\n" + line));
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::AllOf(testing::HasSubstr("test.gd: Line 2: "), testing::HasSubstr(message)));
        EXPECT_EQ(gamedata_lookup("", "A"), nullptr);
    }
}

TEST_F(SettingsTest, LinesEndAtLineFeedsAndAtTheBuffersEnd)
{
    write_user_file("lines", "ab\r\n\ncdefg");
    const Ref<sStream> stream = stream_open("lines", STREAM_READ);
    char line[4];
    for (const std::string expected : {"ab", "", "cde", "fg"}) {
        EXPECT_EQ(stream_read_line(*stream, line), std::ssize(expected));
        EXPECT_EQ(line, expected);
    }
    EXPECT_EQ(stream_read_line(*stream, line), LINE_END_OF_STREAM);
}
