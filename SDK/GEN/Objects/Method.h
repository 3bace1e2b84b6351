// Methods: numbered operations with typed arguments. A method's declaration says what it takes and answers, and both
// its sends and its handlers are checked against that when they are compiled.
//
//     constexpr Method<bool(Handle carrier)> MSG_CARGO_60{60};
#pragma once

#include <array>
#include <tuple>
#include <utility>

#include "SDK/GEN/Base/Word.h"
#include "SDK/GEN/Objects/ObjectTable.h"

// A bare number, for methods chosen at run time.
using MethodId = u32;

constexpr MethodId METHOD_COUNT = 1024;
constexpr size_t MAX_METHOD_ARGUMENTS = 4;

// Arguments and the result are numbers, enums, pointers or references; the result may be void.
template <class Signature>
struct Method {
    MethodId id;

    constexpr operator MethodId() const { return id; }
};

// What a form keeps: a thunk that unpacks the words and calls the typed handler.
using MethodHandler = Word (*)(sObjectHeader& receiver, Word, Word, Word, Word);

// One line of a form's definition.
struct sMethodDef {
    MethodId id;
    u32 arity;  // the receiver counts
    MethodHandler handler;
};

namespace method_detail {

template <class Call>
Word answer_of(Call call)
{
    if constexpr (std::is_void_v<decltype(call())>)
        return call(), 0;
    else
        return to_word<decltype(call())>(call());
}

template <class Result, class Self, class... Parameters>
std::tuple<Self&, Parameters...> parameters_of(Result (*)(Self&, Parameters...));

template <auto HANDLER, class Result, class... Args>
Word thunk(sObjectHeader& receiver, Word a, Word b, Word c, Word d)
{
    if constexpr (std::is_invocable_v<decltype(HANDLER)>) {
        return answer_of([] { return static_cast<Result>(HANDLER()); });
    } else {
        using Parameters = decltype(parameters_of(HANDLER));
        constexpr size_t TAKEN = std::tuple_size_v<Parameters> - 1;
        static_assert(TAKEN <= sizeof...(Args), "the handler takes more than the method gives");

        [[maybe_unused]] const Word words[] = {a, b, c, d};
        return answer_of([&]() -> Result {
            return [&]<size_t... I>(std::index_sequence<I...>)->Result
            {
                static_assert((std::is_same_v<std::tuple_element_t<I + 1, Parameters>,
                                              std::tuple_element_t<I, std::tuple<Args...>>> && ...),
                              "the handler's parameters are not the method's");
                return HANDLER(static_cast<std::tuple_element_t<0, Parameters>>(receiver),
                               from_word<std::tuple_element_t<I + 1, Parameters>>(words[I])...);
            }
            (std::make_index_sequence<TAKEN>());
        });
    }
}

}  // namespace method_detail

// The handler takes its form's record and then the method's arguments. It may leave out the last of those, or all.
template <auto HANDLER, class Result, class... Args>
constexpr sMethodDef method(Method<Result(Args...)> which)
{
    static_assert(sizeof...(Args) <= MAX_METHOD_ARGUMENTS);
    return {which.id, 1 + sizeof...(Args), method_detail::thunk<HANDLER, Result, Args...>};
}

// Switches an inherited method off.
template <class Result, class... Args>
constexpr sMethodDef no_method(Method<Result(Args...)> which)
{
    return {which.id, 1 + sizeof...(Args), nullptr};
}

// The handler of a question to which a form always says yes.
inline bool form_reply_true()
{
    return true;
}
