// Forms and their numbered methods: inherited calls, members, releases and handles.
#include <algorithm>

#include "SDK/GEN/Objects/FormDefinition.h"
#include "SDK/GEN/Objects/MethodNames.h"
#include "tests/Support/Heap.h"

namespace {

struct sEngine : sObjectHeader {
    int power;
};

struct sVehicle : sObjectHeader {
    float damage;
    sEngine engine;
};

struct sLorry : sVehicle {
    int wheels;
};

constexpr Method<float(int& hits, int sign, float amount, const char* cause)> MSG_HIT{109};
constexpr Method<int()> MSG_WHEELS{20};
constexpr Method<int()> MSG_ASK_OWN_WHEELS{21};
constexpr Method<bool()> MSG_IS_VEHICLE{22};

Handle form_Engine, form_Vehicle, form_Lorry;

void engine_construct(sEngine& engine)
{
    engine.power = 300;
}

float vehicle_hit(sVehicle& vehicle, int& hits, int sign, float amount, const char* cause)
{
    hits += cause == std::string_view("gun");
    return vehicle.damage += static_cast<float>(sign) * amount;
}

int vehicle_ask_own_wheels(sVehicle& vehicle)
{
    return obj_send(vehicle, MSG_WHEELS);
}

void lorry_construct(sLorry& lorry)
{
    lorry.wheels = lorry.engine.power / 50;
}

int lorry_wheels(const sLorry& lorry)
{
    return lorry.wheels;
}

bool define_forms()
{
    return form_define<sEngine>(form_Engine, "Engine", form_Object, {method<engine_construct>(MSG_CONSTRUCT)})
           && form_define<sVehicle>(form_Vehicle, "Vehicle", form_Object,
                                    {method<vehicle_hit>(MSG_HIT), method<vehicle_ask_own_wheels>(MSG_ASK_OWN_WHEELS),
                                     method<form_reply_true>(MSG_IS_VEHICLE)},
                                    {embedded(&sVehicle::engine, form_Engine)})
           && form_define<sLorry>(
               form_Lorry, "Lorry", form_Vehicle,
               {method<lorry_construct>(MSG_CONSTRUCT), method<lorry_wheels>(MSG_WHEELS), no_method(MSG_IS_VEHICLE)});
}

class Forms : public HeapTest {
protected:
    Forms() { EXPECT_TRUE(objects_init() && define_forms()); }
    ~Forms() override
    {
        for (Handle* form : {&form_Engine, &form_Vehicle, &form_Lorry})
            form_undefine(*form);
        objects_tidyup();
        EXPECT_EQ(bytes_in_use(), 0u);
    }
};

TEST_F(Forms, PointersNegativeNumbersAndFloatsPassThroughAnInheritedMethod)
{
    sLorry& lorry = *obj_create<sLorry>(form_Lorry);
    int hits = 0;
    EXPECT_EQ(handle_send(lorry.handle, MSG_HIT, hits, -2, 1.25f, "gun"), -2.5f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(method_arity_table[MSG_HIT], 5);
    EXPECT_EQ(handle_send2(lorry.handle, MSG_WHEELS, 0, 0), 6) << "members are constructed first";
    obj_delete(lorry.handle);
}

TEST_F(Forms, AnAncestorsHandlerRunsOnRequest)
{
    sLorry& lorry = *obj_create<sLorry>(form_Lorry);
    EXPECT_FALSE(obj_send(lorry, MSG_IS_VEHICLE));
    EXPECT_TRUE(form_send(lorry, form_Vehicle, MSG_IS_VEHICLE));
    EXPECT_EQ(form_send(lorry, form_Vehicle, MSG_ASK_OWN_WHEELS), 6);
    EXPECT_EQ(form_super_call(lorry, form_Vehicle, MSG_ASK_OWN_WHEELS), 0) << "it is a Vehicle for the while";
    EXPECT_EQ(form_super_call(lorry, form_Engine, MSG_ADDREF), 0u);
    EXPECT_EQ(obj_as<sVehicle>(lorry.handle, form_Vehicle), &lorry);
    EXPECT_EQ(obj_as<sEngine>(lorry.handle, form_Engine), nullptr);
    obj_delete(lorry.handle);
}

TEST_F(Forms, FormsWithMembersAreReleasedInAnyOrder)
{
    const size_t with_forms = bytes_in_use();
    std::array order = {0, 1, 2, 3};
    do {
        Handle lorry = handle_send(form_Lorry, MSG_CREATE_INSTANCE);
        Handle* const references[] = {&form_Engine, &form_Vehicle, &form_Lorry, &lorry};
        const Handle engine = form_Engine;
        for (const int which : order) {
            ASSERT_TRUE(obj_get(engine));
            handle_send(std::exchange(*references[which], 0), MSG_RELEASE);
        }
        ASSERT_EQ(obj_table_highest_handle(), form_Object);
        ASSERT_TRUE(define_forms());
        ASSERT_EQ(bytes_in_use(), with_forms);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Forms, WhatIsOutOfRangeAnswersZero)
{
    for (const Handle handle : {0u, 100u, 8192u, ~0u}) {
        EXPECT_EQ(handle_send(handle, MSG_ADDREF), 0u);
        obj_table_free_handle(handle);
    }
    EXPECT_EQ(handle_send1(form_Form, METHOD_COUNT, 0), 0);

    sForm& form = *obj_get<sForm>(form_Lorry);
    EXPECT_EQ(std::string(obj_send(form, MSG_FORM_NAME, std::string(40, 'x').c_str())), std::string(31, 'x'));
    EXPECT_EQ(form_set_method(form, "Honk", 1, nullptr), form_Lorry);
    EXPECT_EQ(method_number_of_name("HONK"), FIRST_NAMED_METHOD);
    while (form.next_free_slot < FORM_SLOT_COUNT)
        ASSERT_TRUE(form_set_method(form, MSG_HIT, 2, nullptr));
    EXPECT_FALSE(form_set_method(form, MSG_HIT, 2, nullptr));
    EXPECT_EQ(method_arity_table[MSG_HIT], 5);
}

TEST_F(Forms, FreedHandlesComeBackOldestFirst)
{
    const auto create = [] { return handle_send(form_Engine, MSG_CREATE_INSTANCE); };
    ASSERT_TRUE(obj_table_set_next_handle(8189));
    EXPECT_EQ(create(), 8189u);
    EXPECT_EQ(create(), 8190u);
    obj_delete(8190);
    obj_delete(8189);
    for (const Handle expected : {8191u, 8190u, 8189u, 0u})
        EXPECT_EQ(create(), expected);

    EXPECT_FALSE(obj_table_set_next_handle(8189));
    EXPECT_EQ(create(), 6u) << "the chain is rebuilt from the lowest free handle";
    for (const Handle handle : {6u, 8189u, 8190u, 8191u})
        obj_delete(handle);
}

}  // namespace
