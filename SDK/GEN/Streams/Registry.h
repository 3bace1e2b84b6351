// The resource registry: a second load of one file with the same options finds the object of the first. It holds no
// reference, so an object unregisters itself when it goes. Paths match in any letter case and with either slash.
#pragma once

#include <string_view>
#include <typeinfo>

#include "Platform/Types.h"

struct sResourceName {
    std::string_view directory;  // may be empty
    std::string_view name;
    u32 key1 = 0, key2 = 0;  // the load options
};

bool res_init();
void res_tidyup();

bool res_register(const sResourceName& name, const std::type_info& type, void* object);
void* res_find(const sResourceName& name, const std::type_info& type);

// False when the object is not registered.
bool res_unregister(const void* object);

// res_register({folder, name, flags}, texture). Fails on a path that leaves the game's folders.
template <class T>
bool res_register(const sResourceName& name, T* object)
{
    return res_register(name, typeid(T), object);
}

// res_find<sTexture>({folder, name, flags}). Only an object registered as a T is found; no reference is added.
template <class T>
T* res_find(const sResourceName& name)
{
    return static_cast<T*>(res_find(name, typeid(T)));
}
