// A shared library of our own, loaded by its full path with every symbol bound at once and kept to itself, so that two
// loads never share its statics and closing it really unloads it.
#include "Platform/Library.h"

#include <dlfcn.h>

namespace {

// The sanitizer builds answer every other dlclose with nothing done (Platform/Window.cpp), so that a graphics driver's
// memory stays where the leak checker can see it; the plug-in is closed for real, so that its leaks are seen as well
// and its unloading is the same as in the game.
int close_module(void* module)
{
#ifdef __SANITIZE_ADDRESS__
    using Close = int (*)(void*);
    static const auto real_close = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "dlclose"));
    return real_close(module);
#else
    return dlclose(module);
#endif
}

std::string last_error()
{
    const char* text = dlerror();
    return text ? text : "unknown error";
}

}  // namespace

sLibrary* library_open(std::string_view path, std::string& error)
{
    dlerror();
    void* module = dlopen(std::string(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        error = last_error();
    return static_cast<sLibrary*>(module);
}

void* library_symbol(sLibrary* library, const char* name)
{
    return library ? dlsym(library, name) : nullptr;
}

bool library_close(sLibrary* library, std::string& error)
{
    if (!library)
        return true;
    dlerror();
    if (close_module(library) == 0)
        return true;
    error = last_error();
    return false;
}

bool library_is_loaded(std::string_view path)
{
    void* module = dlopen(std::string(path).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (module)
        close_module(module);
    return module != nullptr;
}
