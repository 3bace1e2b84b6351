// A computer helicopter that starts by itself, with its own sound and rotors.
#include <fmt/core.h>

#include "SDK/Render/Shapes/Instance.h"
#include "Source/Audio/Voices.h"
#include "Source/Object/Heli/Heli.h"
#include "tests/Support/Game.h"
#include "tests/Support/Reports.h"

namespace {

using ComputerHeli = GameTest;

bool shows(const sHelis& heli, const sRotorPart& part)
{
    return heli.shape->part_mask >> part.bit & 1;
}

TEST_F(ComputerHeli, StartsByItselfWithItsOwnSoundAndRotors)
{
    const std::pair<std::string, std::string> TYPES[] = {
        {"MI17", "mi17.s"}, {"GUNSHIP", "gunship.s"}, {"VORLAK", "skarn.s"}};
    std::string objects;
    for (const auto& [type, shape] : TYPES) {
        objects += fmt::format("KR_Heli ( KR_Mobile ( KR_World ( KR_ObjName ( {0} ) KR_Shape ( {1} ) "
                               "KR_Common ( KR_Common_Category ( {0} ) ) ) ) ) ",
                               type, shape);
    }
    frame_time = 0.1;
    ASSERT_TRUE(start_flight(objects) && run_frames());

    for (const bool running : {false, true}) {
        for (const auto& named_type : TYPES) {
            SCOPED_TRACE(named_type.first);
            const sHelis& heli = *heli_object(world_find_object(named_type.first));
            EXPECT_EQ(heli.engines_running(), running);
            for (size_t rotor = 0; rotor < ROTOR_COUNT; ++rotor) {
                EXPECT_EQ(shows(heli, heli.type->still_rotors[rotor]), !running);
                EXPECT_EQ(shows(heli, heli.type->blurred_rotors[rotor]), running);
                const Mat34* disc = shape_node_matrix_ex(*heli.shape, heli.type->blurred_rotors[rotor].node);
                ASSERT_TRUE(disc);
                EXPECT_EQ(disc->rotation != MAT3_IDENTITY, running) << "it turns";
            }
            EXPECT_EQ(sound_voice_sample(heli.sound.exterior) != 0, running);
        }
        ASSERT_TRUE(running || run_seconds(19));
    }
    EXPECT_EQ(test_reports(), 0u);
}

}  // namespace
