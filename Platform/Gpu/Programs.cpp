// Writes and compiles a shader program for each way of shading. A software renderer runs every instruction for every
// pixel, so a program holds nothing that its state does not need.
#include <string>

#include <fmt/core.h>

#include "Platform/Gpu/Backend.h"
#include "Platform/Messages.h"

namespace {

// Row 0 of a target is its top, so y needs no turning over until the picture is presented.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertex_diffuse;
layout(location = 2) in vec4 vertex_specular;
layout(location = 3) in vec2 vertex_uv0;
layout(location = 4) in vec2 vertex_uv1;
layout(location = 5) in vec2 vertex_uv2;
uniform vec2 pixel_size;
SHADE out vec4 diffuse;
SHADE out vec3 specular;
out float clarity;
out vec2 uv0, uv1, uv2;

void main()
{
    float w = position.w > 0.0 ? 1.0 / position.w : 1.0;
    vec3 place = vec3((position.xy + 0.5) * pixel_size, 2.0 * clamp(position.z, 0.0, 1.0)) - 1.0;
    gl_Position = vec4(place * w, w);
    diffuse = vertex_diffuse;
    specular = vertex_specular.rgb;
    clarity = vertex_specular.a;
    uv0 = vertex_uv0;
    uv1 = vertex_uv1;
    uv2 = vertex_uv2;
}
)";

constexpr const char* FRAGMENT_SHADER_HEAD = R"(
uniform sampler2D image0, image1, image2;
uniform vec4 factor, fog_colour;
SHADE in vec4 diffuse;
SHADE in vec3 specular;
in float clarity;
in vec2 uv0, uv1, uv2;
out vec4 current;

void main()
{
    vec4 texel = vec4(1.0), a, b, colour;
    current = diffuse;
)";

std::vector<sProgram> programs;

std::string argument(StageArg arg)
{
    constexpr const char* SOURCES[] = {"diffuse", "current", "texel", "factor"};
    const std::string value =
        SOURCES[(arg & ~ARG_MODIFIERS) % std::size(SOURCES)] + std::string(arg & ARG_ALPHA_REPLICATE ? ".aaaa" : "");
    return arg & ARG_COMPLEMENT ? "1.0 - " + value : value;
}

const char* expression(StageOp op)
{
    switch (op) {
    case StageOp::SelectFirst:
    case StageOp::Premodulate: return "a";
    case StageOp::SelectSecond: return "b";
    case StageOp::Modulate: return "a * b";
    case StageOp::Modulate2x: return "min(2.0 * a * b, 1.0)";
    case StageOp::Modulate4x: return "min(4.0 * a * b, 1.0)";
    case StageOp::Add: return "min(a + b, 1.0)";
    case StageOp::AddSigned: return "clamp(a + b - 0.5, 0.0, 1.0)";
    case StageOp::AddSigned2x: return "clamp(2.0 * (a + b) - 1.0, 0.0, 1.0)";
    case StageOp::Subtract: return "max(a - b, 0.0)";
    case StageOp::AddSmooth: return "a + b - a * b";
    case StageOp::BlendDiffuseAlpha: return "mix(b, a, diffuse.a)";
    case StageOp::BlendTextureAlpha: return "mix(b, a, texel.a)";
    case StageOp::BlendFactorAlpha: return "mix(b, a, factor.a)";
    case StageOp::BlendTextureAlphaPremultiplied: return "min(a + b * (1.0 - texel.a), 1.0)";
    case StageOp::BlendCurrentAlpha: return "mix(b, a, current.a)";
    case StageOp::ModulateAlphaAddColour: return "min(a + a.a * b, 1.0)";
    case StageOp::ModulateColourAddAlpha: return "min(a * b + a.a, 1.0)";
    case StageOp::ModulateInverseAlphaAddColour: return "min(a + (1.0 - a.a) * b, 1.0)";
    case StageOp::ModulateInverseColourAddAlpha: return "min((1.0 - a) * b + a.a, 1.0)";
    case StageOp::DotProduct: return "vec4(clamp(4.0 * dot(a.rgb - 0.5, b.rgb - 0.5), 0.0, 1.0))";
    default: return "current";
    }
}

std::string formula_code(const sStageFormula& formula, const char* channels)
{
    return fmt::format("a = {0}; b = {1}; colour.{3} = ({2}).{3};\n", argument(formula.first), argument(formula.second),
                       expression(formula.op), channels);
}

// A bump map holds its two slopes in red and green, with 128 for none, and moves the next stage's coordinates by them.
std::string sample_code(u32 stage, bool bumped, Cutout cutout)
{
    const char* bump = bumped ? " + (texel.rg * 255.0 - 128.0) / 127.0" : "";
    std::string code = fmt::format("texel = texture(image{0}, uv{0}{1});\n", stage, bump);
    if (cutout != Cutout::None)
        code += cutout == Cutout::BelowHalfAlpha ? "if (texel.a < 0.5) discard;\n" : "if (texel.a == 0.0) discard;\n";
    return code;
}

std::string stage_code(const sGpuShading& shading, u32 stage)
{
    const sStageProgram& program = shading.stages[stage];
    const sStageProgram before = stage > 0 ? shading.stages[stage - 1] : sStageProgram{};
    std::string code;
    if (shading.textured[stage]) {
        code += sample_code(stage, op_is_bump(before.colour.op), shading.cutouts[stage]);
        if (before.colour.op == StageOp::Premodulate)
            code += "current.rgb *= texel.rgb;\n";
        if (before.alpha.op == StageOp::Premodulate)
            code += "current.a *= texel.a;\n";
    }
    return code + formula_code(program.colour, "rgb") + formula_code(program.alpha, "a") + "current = colour;\n";
}

std::string fragment_shader(const sGpuShading& shading)
{
    std::string code = FRAGMENT_SHADER_HEAD;
    for (u32 stage = 0; stage < TEXTURE_STAGES; ++stage)
        code += stage_code(shading, stage);
    if (shading.least_alpha > 0)
        code += fmt::format("if (current.a < {}.5 / 255.0) discard;\n", shading.least_alpha - 1);
    if (shading.specular)
        code += "current.rgb = min(current.rgb + specular, 1.0);\n";
    if (shading.fog)
        code += "current.rgb = mix(fog_colour.rgb, current.rgb, clarity);\n";
    return code + "}\n";
}

void attach_shader(GLuint program, GLenum kind, bool flat, const char* body)
{
    const char* parts[] = {"#version 330 core\n", flat ? "#define SHADE flat\n" : "#define SHADE smooth\n", body};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void link(GLuint program)
{
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    char log[1024] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    message_log(fmt::format("Cannot build a shader program: {}", log));
}

sProgram build_program(const sGpuShading& shading)
{
    const GLuint name = glCreateProgram();
    attach_shader(name, GL_VERTEX_SHADER, shading.flat, VERTEX_SHADER);
    attach_shader(name, GL_FRAGMENT_SHADER, shading.flat, fragment_shader(shading).c_str());
    link(name);
    glUseProgram(name);
    for (u32 stage = 0; stage < TEXTURE_STAGES; ++stage)
        glUniform1i(glGetUniformLocation(name, fmt::format("image{}", stage).c_str()), static_cast<GLint>(stage));
    return {shading, name, glGetUniformLocation(name, "pixel_size"), glGetUniformLocation(name, "factor"),
            glGetUniformLocation(name, "fog_colour")};
}

}  // namespace

const sProgram& program_for(const sGpuShading& shading)
{
    const auto found = std::ranges::find(programs, shading, &sProgram::shading);
    return found != programs.end() ? *found : programs.emplace_back(build_program(shading));
}
