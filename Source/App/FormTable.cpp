#include "Source/App/FormTable.h"

#include <algorithm>

#include "Source/Object/Gunnery/Gunner.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "Source/View/Camera.h"
#include "Source/World/Cultural.h"
#include "Source/World/Mobile.h"

namespace {

struct sFormSlot {
    TokenId token;
    Handle& form;
    bool (*define)();
    void (*tidy)() = nullptr;  // for a form that holds more than its handle
};

// In the order of their tokens.
constexpr sFormSlot FORM_TABLE[] = {
    {KR_Base, form_Base, base_register},
    {KR_Common, form_Common_Types, common_register, classes_tidy},
    {KR_World, form_World, world_register},
    {KR_Mobile, form_Mobile, mobile_register},
    {KR_Flier, form_Flier, flier_register},
    {KR_Heli, form_Helis, heli_register, heli_unregister},
    {KR_Cultural, form_Cultural, cultural_register},
    {KR_A_Camera, form_Mobile_Camera, mobile_camera_register},
    {KR_Gunner, form_Gunner, gunner_register},
    {KR_Vorlak, form_Vorlak, vorlak_register},
    {KR_Easyheli, form_Easy_Flight_Model, easyheli_register},
};

constexpr bool comes_before(const sFormSlot& a, const sFormSlot& b)
{
    return a.token < b.token;
}

static_assert(std::is_sorted(std::begin(FORM_TABLE), std::end(FORM_TABLE), comes_before));

}  // namespace

bool register_all_forms()
{
    return std::all_of(std::begin(FORM_TABLE), std::end(FORM_TABLE),
                       [](const sFormSlot& slot) { return slot.define(); });
}

void tidy_all_forms()
{
    for (const sFormSlot& slot : FORM_TABLE) {
        if (slot.tidy)
            slot.tidy();
        form_undefine(slot.form);
    }
}

TokenId form_type_token(Handle form)
{
    for (const sFormSlot& slot : FORM_TABLE) {
        if (form && slot.form == form)
            return slot.token;
    }
    return {};
}

Handle form_of_token(TokenId id)
{
    for (const sFormSlot& slot : FORM_TABLE) {
        if (slot.token == id)
            return slot.form;
    }
    return 0;
}
