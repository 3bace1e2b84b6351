// Running another of the project's programs, which stand beside the running one, as the tools do.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Runs it with these arguments, its output silenced, and waits; true when it exits with 0. No shell sees them.
bool program_run_beside(std::string_view program, std::span<const std::string> arguments);

// This process's number, which no other running process has.
long program_id();

// The name of this machine on its network, or empty.
std::string program_host_name();
