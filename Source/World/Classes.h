// The tree of common types that "classes.dat" describes (a tank is an armoured vehicle, which is a ground unit), and
// `Common_Types`, the member in which every world object keeps its type and its side.
#pragma once

#include <string_view>

#include "SDK/GEN/Objects/ObjectTable.h"

// A row of the table, in the order of the file. An unknown name gives a number beyond the table, which is nothing.
using CommonType = u32;
constexpr CommonType BASE_TYPE = 0;

enum class Side : u32 { Neutral, Friendly, Enemy, All };  // the last is for queries

constexpr u32 SIGNIFICANCE_PRIMARY = 0x1;  // as a mission's target
constexpr u32 SIGNIFICANCE_SECONDARY = 0x2;

struct sCommon : sObjectHeader {
    CommonType type;
    Side side;
    u32 significance;
};

inline Handle form_Common_Types = 0;
// The first call also reads the class and threat tables.
bool common_register();

bool classes_read_file(std::string_view path);
void classes_tidy();

CommonType classes_count();
CommonType classes_find_type(std::string_view name);
// For a type beyond the table these answer nothing, the base type and 0.
std::string_view classes_get_type_name(CommonType type);
CommonType classes_get_parent(CommonType type);
i32 classes_get_score(CommonType type);

bool classes_type_is_a(CommonType type, CommonType ancestor);

constexpr Side side_opposite(Side side)
{
    return side == Side::Friendly ? Side::Enemy : side == Side::Enemy ? Side::Friendly : side;
}

// As files spell them.
Side side_from_name(std::string_view name);
std::string_view side_name(Side side);
