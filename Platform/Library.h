// A shared library of our own, loaded by its full path with every symbol bound at once and kept to itself, so that
// two loads never share its statics and closing it really unloads it.
#pragma once

#include <string>
#include <string_view>

struct sLibrary;

// Null on failure, with the loader's own text in `error`.
sLibrary* library_open(std::string_view path, std::string& error);
// Null when it does not define the name.
void* library_symbol(sLibrary* library, const char* name);
// Takes null. False, with the loader's text, when it could not be closed.
bool library_close(sLibrary* library, std::string& error);
// Whether the file at the path is mapped into the process now.
bool library_is_loaded(std::string_view path);
