// The campaign missions' scripts: a small line language of sections, IF/DO/DOIF statements, integer expressions and
// actions on counters, groups, units and the mission itself (docs/formats/campaign.md).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Campaign/Campaign.h"

constexpr size_t TML_MOST_TOKENS = 98;  // a line
constexpr size_t TML_WORD_LENGTH = 63;

// Check errors.
constexpr i32 TML_NO_SCRIPT = 2360, TML_INVALID_LINE = 2369, TML_IF_WITHOUT_DO = 2377, TML_TEXT_ON_HEADING = 2395,
              TML_TOO_MANY_CLOSES = 2406, TML_TEXT_ON_BRACE = 2411, TML_BAD_STATEMENT = 2421,
              TML_NOT_A_STATEMENT = 2425, TML_ENDS_WITH_IF = 2431;

std::string_view tml_token_name(const sScriptElement& element);

// The lines of a script's text; false for a line that holds an unknown token, which is fatal. Its message, "Error in
// <file> at line <n>", goes to `fault`, or is reported when there is none.
bool tml_parse(std::string_view text, std::string_view file_name, std::vector<sScriptLine>& lines,
               std::string* fault = nullptr);
// 0 or one of the errors above.
i32 tml_check_sections(const sCampMission& mission);
// Loads the mission's script on first use; a script that fails its check is reported and never runs.
void mission_script_load(sCampMission& mission, CampSection section);
// Runs a section of lines already loaded.
void tml_run_section(sCampMission& mission, CampSection section);

// One term and the operators after it; its value is pushed. The elements used.
size_t evaluate_numeric(std::span<const sScriptElement> elements);
size_t tml_do_action(std::span<const sScriptElement> elements);
size_t tml_do_mission_action(std::span<const sScriptElement> elements);

// The value stack, shared by all scripts; cleared after each statement.
void tml_push(i32 value);
i32 tml_pop();
size_t tml_stack_depth();
void tml_reset_stacks();

// What the scripts set as captured: names of groups and units.
inline std::vector<std::string> camp_captured;
