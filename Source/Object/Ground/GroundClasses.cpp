// What each kind of ground unit can do, from "weaponry.dat" (docs/formats/ground-forces.md).
#include "Source/Object/Ground/GroundClasses.h"

#include <vector>

#include "Source/Core/Folders.h"
#include "Source/World/Loading.h"

namespace {

constexpr u32 MOST_ROUNDS = 10000;

std::vector<sGroundClass> classes;

bool read_weapon_name(sTokenFile& file, sGroundClass& row)
{
    FixedText<32> name{};
    if (!read_or_report(file, "Cannot read weapon name", name))
        return false;
    row.weapon = find_weapon_type(name);
    if (row.weapon >= weapon_type_count())
        row.weapon = NO_WEAPON;
    return true;
}

void read_class_item(sTokenFile& file, sGroundClass& row, TokenId id)
{
    FixedText<9> sensor{};
    switch (id) {
    case KR_Speed: read_or_report(file, "Cannot read speed", row.speed); break;
    case KR_Turn_Rate: read_or_report(file, "Cannot read turn rate", row.turn_rate); break;
    case KR_Sensor:
        if (read_or_report(file, "Cannot read sensor name", sensor))
            row.sensor = sensor_match_name(sensor);
        break;
    case KR_Weapon_Type: read_weapon_name(file, row); break;
    case KR_Num_Carried: read_or_report(file, "Cannot read rounds", row.rounds); break;
    case KR_Wait_For_Period: read_or_report(file, "Cannot read reload time", row.reload_time); break;
    default: report_at(file, fmt::format("<{}> is no item of a ground class", stoken_id_to_name(id))); break;
    }
}

bool is_sound(const sGroundClass& row)
{
    return row.speed >= 0.0f && row.turn_rate > 0.0f && row.reload_time >= 0.0f && row.rounds <= MOST_ROUNDS;
}

void read_class(sTokenFile& file)
{
    FixedText<32> name{};
    if (!read_or_report(file, "Cannot read ground class name", name))
        return;
    const CommonType type = classes_find_type(name);
    sGroundClass row = {.type = type, .speed = 0.0f, .turn_rate = 1.0f, .sensor = NO_SENSOR, .weapon = NO_WEAPON};
    read_game_blocks(file, [&](TokenId id) { read_class_item(file, row, id); });
    if (type >= classes_count())
        report_at(file, fmt::format("Unmatched common_type <{}>", name.view()));
    else if (!is_sound(row))
        report_at(file, fmt::format("Ground class <{}> needs a speed, a turn rate and a reload time of 0 or more",
                                    name.view()));
    else
        classes.push_back(row);
}

}  // namespace

bool weaponry_read()
{
    classes.clear();
    return read_game_file(data_path("weaponry.dat"), [](sTokenFile& file, TokenId id) {
        if (id == KR_Common_Category)
            read_class(file);
    });
}

void weaponry_free()
{
    classes = {};
}

const sGroundClass* ground_class_of(CommonType type)
{
    for (CommonType step = 0; step <= classes_count(); ++step, type = classes_get_parent(type)) {
        for (const sGroundClass& row : classes) {
            if (row.type == type)
                return &row;
        }
        if (type == BASE_TYPE)
            break;
    }
    return nullptr;
}
