// The table of registered blend programs, as the render-state cache reads it.
#include "SDK/Render/Display/BlendPrograms.h"

#include <algorithm>
#include <vector>

#include "SDK/Render/Display/Display.h"

namespace {

constexpr sBlendProgram VERTEX_COLOURS;

std::vector<sBlendProgram> programs;

sBlendProgram trimmed(const sBlendProgram& given)
{
    sBlendProgram program = {given.level, given.source, given.destination};
    const u32 limit = std::min(given.stage_count, BLEND_PROGRAM_MAX_STAGES);
    for (u32& stage = program.stage_count; stage < limit && given.stages[stage].colour.op != StageOp::Disable; ++stage)
        program.stages[stage].colour = given.stages[stage].colour;
    for (u32 stage = 0; stage < program.stage_count && given.stages[stage].alpha.op != StageOp::Disable; ++stage)
        program.stages[stage].alpha = given.stages[stage].alpha;
    return program;
}

bool arguments_exist(const sStageFormula& formula)
{
    return ((formula.first | formula.second) & ~ARG_MODIFIERS) <= ARG_FACTOR;
}

bool works_on_colour_only(StageOp op)
{
    return op >= StageOp::ModulateAlphaAddColour && op <= StageOp::BumpMapLuminance;
}

bool stage_validate(const sStageProgram& stage)
{
    const sCapabilitySet ops = display_get_info().stage_ops;
    if (!ops.has(stage.colour.op))
        return fail(ERR_UNSUPPORTED_COLOUR_OP);
    if (!ops.has(stage.alpha.op) || works_on_colour_only(stage.alpha.op))
        return fail(ERR_UNSUPPORTED_ALPHA_OP);
    if (!arguments_exist(stage.colour))
        return fail(ERR_UNSUPPORTED_COLOUR_ARG);
    if (!arguments_exist(stage.alpha))
        return fail(ERR_UNSUPPORTED_ALPHA_ARG);
    return true;
}

}  // namespace

void rstate_build_blend_program(u32 number, const sBlendProgram* program)
{
    if (number == 0 || (!program && number >= programs.size()))
        return;
    if (number >= programs.size())
        programs.resize(size_t{number} + 1);
    programs[number] = program ? trimmed(*program) : VERTEX_COLOURS;
}

const sBlendProgram& blend_program(u32 number)
{
    return number < programs.size() ? programs[number] : VERTEX_COLOURS;
}

bool program_blends(const sBlendProgram& program)
{
    return program.source < BlendFactor::None && program.destination < BlendFactor::None;
}

bool program_validate(const sBlendProgram& program)
{
    if (program.stage_count > TEXTURE_STAGES)
        return fail(ERR_TOO_MANY_STAGES);
    return std::all_of(program.stages.begin(), program.stages.begin() + program.stage_count, stage_validate);
}
