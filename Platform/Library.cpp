#include "Platform/Library.h"

#include <dlfcn.h>

namespace {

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
    if (dlclose(library) == 0)
        return true;
    error = last_error();
    return false;
}

bool library_is_loaded(std::string_view path)
{
    void* module = dlopen(std::string(path).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (module)
        dlclose(module);
    return module != nullptr;
}
