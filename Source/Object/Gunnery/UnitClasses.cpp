// The broad classes of unit that gunners, the radio and the score tell apart.
#include "Source/Object/Gunnery/UnitClasses.h"

#include <vector>

namespace {

// By UnitClass.
constexpr std::string_view CLASS_NAMES[] = {"FIXED_WING", "HELICOPTER", "AFC",  "APC",   "TANK",    "ARTILLERY",
                                            "AAA",        "SAM",        "SOFT", "RADAR", "INFANTRY"};

CommonType ground_unit_type;
std::vector<UnitClass> class_by_type;

}  // namespace

void find_unit_classes()
{
    ground_unit_type = classes_find_type("GROUND_UNIT");
    class_by_type.assign(classes_count(), UnitClass::None);
    for (size_t kind = 0; kind < std::size(CLASS_NAMES); ++kind) {
        const CommonType ancestor = classes_find_type(CLASS_NAMES[kind]);
        for (CommonType type = 0; type < class_by_type.size(); ++type) {
            if (classes_type_is_a(type, ancestor))
                class_by_type[type] = static_cast<UnitClass>(kind);
        }
    }
}

UnitClass unit_class_of(CommonType type)
{
    return type < class_by_type.size() ? class_by_type[type] : UnitClass::None;
}
