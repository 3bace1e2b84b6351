// What a fuzz target defines. It runs in a sandbox, with the shipped content and the engine's heap.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/Support/Sandbox.h"

// Starts what the target needs, once, and answers the sound inputs that the fuzzer starts from.
std::vector<std::string> fuzz_start();

// Tries one input. The engine's heap must not grow from one try of an input to the next: that is a leak.
void fuzz_one(std::string_view input);

// The bytes of a file of the game's or the user's folder, as a seed.
std::string seed_file(std::string_view name);
