// The rules of the Create New Objects dialog: the answers it remembers, how they are kept in the "Query" section of
// "Editor.ini", and how OK checks what the user gave.
#include "editor/Rules/CreateObjects.h"

#include <algorithm>

#include "editor/Rules/Text.h"

namespace {

constexpr size_t REFERENCE_MAX = 63;

bool positive(const std::optional<float>& value)
{
    return value && *value > 0.0f;
}

// The kind of objects, the reference object and how many: each is remembered as soon as it is found good.
CreateRefusal accept_objects(const sCreateForm& form, u32 editable, std::span<const std::string> references,
                             sCreateAnswers& remembered)
{
    if (editable & CREATE_TYPE) {
        if (!form.type || *form.type >= CREATE_TYPE_NAMES.size())
            return "Invalid type of objects!";
        remembered.type = *form.type;
    }
    if (editable & CREATE_REFERENCE) {
        const std::string reference = form.reference.substr(0, REFERENCE_MAX);
        if (reference.empty() || std::find(references.begin(), references.end(), reference) == references.end())
            return "Invalid reference object selection!";
        remembered.reference = reference;
    }
    if (editable & CREATE_NUMBER) {
        const std::optional<u32> number = text_scan_count(form.number);
        if (!number || *number < 1 || *number > CREATE_MOST_OBJECTS)
            return CREATE_COUNT_REFUSAL;
        remembered.number = *number;
    }
    return {};
}

// The distances between the objects and from the camera, which must be more than nothing.
CreateRefusal accept_distances(const sCreateForm& form, u32 editable, sCreateAnswers& remembered)
{
    if (editable & CREATE_SPACING) {
        const std::optional<float> spacing = text_scan_strict(form.spacing);
        if (!positive(spacing))
            return "Invalid distance between objects!";
        remembered.spacing = *spacing;
    }
    if (editable & CREATE_CAMERA_DISTANCE) {
        const std::optional<float> distance = text_scan_strict(form.camera_distance);
        if (!positive(distance))
            return "Invalid distance from camera!";
        remembered.camera_distance = *distance;
    }
    return {};
}

// The axes and whether they follow the camera, which take any answer: an axis that is neither X nor Y is Z.
void remember_alignment(const sCreateForm& form, u32 editable, sCreateAnswers& remembered)
{
    if (editable & CREATE_ALIGN_AXIS)
        remembered.align_axis = form.align_axis == 1 || form.align_axis == 2 ? form.align_axis : 3;
    if (editable & CREATE_ALIGN_CAMERA)
        remembered.align_camera_relative = form.align_camera_relative;
    if (editable & CREATE_ORIENT_AXIS)
        remembered.orient_axis = form.orient_axis == 1 || form.orient_axis == 2 ? form.orient_axis : 3;
    if (editable & CREATE_ORIENT_CAMERA)
        remembered.orient_camera_relative = form.orient_camera_relative;
}

}  // namespace

CreateRefusal create_accept(const sCreateForm& form, u32 editable, std::span<const std::string> references,
                            sCreateAnswers& remembered)
{
    if (const CreateRefusal refusal = accept_objects(form, editable, references, remembered); !refusal.empty())
        return refusal;
    if (const CreateRefusal refusal = accept_distances(form, editable, remembered); !refusal.empty())
        return refusal;
    remember_alignment(form, editable, remembered);
    return {};
}

bool create_spacing_enabled(std::string_view number)
{
    const std::optional<u32> count = text_scan_count(number);
    return count && *count >= 2 && *count <= CREATE_MOST_OBJECTS;
}

bool create_request_allowed(u32 supplied, u32 number)
{
    return !(supplied & CREATE_NUMBER) || number <= CREATE_MOST_OBJECTS;
}

std::string create_request_refusal(u32 number)
{
    return "Invalid selection for number of objects!\n\n" + std::to_string(number)
           + " points of the ground are selected, and objects are created on " + std::to_string(CREATE_MOST_OBJECTS)
           + " at most.";
}

void create_answers_read(sCreateAnswers& answers,
                         const std::function<std::optional<std::string>(std::string_view)>& read)
{
    const auto count = [&](std::string_view key, u32& field) {
        if (const auto text = read(key))
            if (const auto value = text_scan_count(*text))
                field = *value;
    };
    const auto flag = [&](std::string_view key, bool& field) {
        u32 value = field;
        count(key, value);
        field = value != 0;
    };
    const auto distance = [&](std::string_view key, float& field) {
        if (const auto text = read(key))
            if (const auto value = text_scan_lenient(*text))
                field = *value;
    };
    count("Type", answers.type);
    if (const auto text = read("RefObj"))
        answers.reference = text->substr(0, REFERENCE_MAX);
    count("Number", answers.number);
    distance("ObjDist", answers.spacing);
    distance("CamDist", answers.camera_distance);
    count("AAlign", answers.align_axis);
    flag("AACamRel", answers.align_camera_relative);
    count("Orient", answers.orient_axis);
    flag("OCamrel", answers.orient_camera_relative);  // spelled so in the file
}

std::array<sIniKeyValue, 9> create_answers_written(const sCreateAnswers& answers)
{
    const auto whole = [](u32 value) { return std::to_string(value); };
    return {{{"Type", whole(answers.type)},
             {"RefObj", answers.reference},
             {"Number", whole(answers.number)},
             {"ObjDist", text_format_number(answers.spacing, 6)},
             {"CamDist", text_format_number(answers.camera_distance, 6)},
             {"AAlign", whole(answers.align_axis)},
             {"AACamRel", whole(answers.align_camera_relative)},
             {"Orient", whole(answers.orient_axis)},
             {"OCamrel", whole(answers.orient_camera_relative)}}};
}
