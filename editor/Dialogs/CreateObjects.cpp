// "Create New Objects": what to place, how many, and how they stand.
#include "editor/Dialogs/CreateObjects.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <imgui.h>

#include "editor/Dialogs/MessageBox.h"
#include "editor/Gui/Dialog.h"
#include "editor/Gui/Widgets.h"
#include "editor/Rules/CreateObjects.h"
#include "editor/Rules/Text.h"
#include "editor/Shell/Editor.h"

namespace {

sCreateAnswers remembered;

struct sCreateObjects : sDialog {
    explicit sCreateObjects(sEditorCreateDialog& given_request)
        : sDialog("Create New Objects"), request(given_request), supplied(request.flags), editable(request.field_mask)
    {
        start();
    }

    bool shows(u32 field) const { return ((supplied | editable) & field) != 0; }
    bool edits(u32 field) const { return (editable & field) != 0; }
    template <typename T>
    T start_value(u32 field, T given, T remembered_value) const
    {
        return (supplied & field) ? given : remembered_value;
    }

    void start()
    {
        if (shows(CREATE_TYPE)) {
            const u32 type = start_value<u32>(CREATE_TYPE, static_cast<u32>(request.object_type), remembered.type);
            if (type < CREATE_TYPE_NAMES.size())
                type_item = type;
        }
        if (shows(CREATE_REFERENCE)) {
            if (supplied & CREATE_REFERENCE)
                remembered.reference = std::string(request.reference_name, strnlen(request.reference_name, 63));
            fill_references();
        }
        if (shows(CREATE_NUMBER))
            number = std::to_string(start_value(CREATE_NUMBER, request.count, remembered.number));
        if (shows(CREATE_SPACING))
            spacing = text_format_number(start_value(CREATE_SPACING, request.spacing, remembered.spacing), 3);
        spacing_enabled =
            edits(CREATE_SPACING)
            && (!edits(CREATE_NUMBER) || start_value(CREATE_NUMBER, request.count, remembered.number) > 1);
        if (shows(CREATE_CAMERA_DISTANCE))
            camera = text_format_number(
                start_value(CREATE_CAMERA_DISTANCE, request.camera_distance, remembered.camera_distance), 3);
        if (shows(CREATE_ALIGN_AXIS))
            align_axis =
                start_value<u32>(CREATE_ALIGN_AXIS, static_cast<u32>(request.layout_axis), remembered.align_axis);
        if (shows(CREATE_ALIGN_CAMERA))
            align_camera = start_value<bool>(CREATE_ALIGN_CAMERA, request.layout_camera_relative != 0,
                                             remembered.align_camera_relative);
        if (shows(CREATE_ORIENT_AXIS))
            orient_axis = start_value<u32>(CREATE_ORIENT_AXIS, static_cast<u32>(request.orientation_axis),
                                           remembered.orient_axis);
        if (edits(CREATE_ORIENT_CAMERA))
            orient_camera = start_value<bool>(CREATE_ORIENT_CAMERA, request.orientation_camera_relative != 0,
                                              remembered.orient_camera_relative);
    }

    // The reference objects of the chosen type, from the world file; the remembered one selected, or the first.
    void fill_references()
    {
        references.clear();
        reference.reset();
        const auto scan = editor_callbacks().scan_world_file;
        if (!type_item) {
            dlg_message_box("Invalid type of objects!", EditorMessageKind::Error);
            return;
        }
        EditorObjectList list;
        const bool built = scan && scan(static_cast<u32>(*type_item), &list, 1);
        for (const sObjRefInfo& entry : list)
            references.emplace_back(entry.name.view());
        const bool freed = built && scan(static_cast<u32>(*type_item), &list, 0);
        if (!built || !freed || references.empty()) {
            references.clear();
            dlg_message_box("No reference object available!", EditorMessageKind::Error);
            return;
        }
        const auto found = std::find(references.begin(), references.end(), remembered.reference);
        reference = found != references.end() ? static_cast<size_t>(found - references.begin()) : 0;
    }

    void axis_group(const char* heading, u32& axis, bool& camera_relative, u32 axis_field, u32 camera_field,
                    const char* x, const char* y, const char* z)
    {
        gui_text(gui_label_text(heading));
        ImGui::PushID(heading);
        const char* labels[] = {x, y, z};
        for (u32 i = 1; i <= 3; ++i) {
            ImGui::SameLine();
            if (gui_radio(labels[i - 1], axis == i, edits(axis_field)))
                axis = i;
        }
        ImGui::SameLine();
        gui_check("Camera Relative", camera_relative, edits(camera_field));
        ImGui::PopID();
    }

    void draw() override
    {
        gui_label_width(250.0f);
        const bool type_changed = gui_combo("&Create object(s) of Type:", items, type_item, edits(CREATE_TYPE), 280.0f);
        ImGui::SetItemDefaultFocus();  // the type is what the user chooses first
        if (type_changed && edits(CREATE_TYPE) && shows(CREATE_REFERENCE))
            later([this] { fill_references(); });
        gui_combo("&Reference Object:", references, reference, edits(CREATE_REFERENCE), 280.0f);
        if (gui_edit("&Number of objects:", number, edits(CREATE_NUMBER), 15, 80.0f) && edits(CREATE_SPACING))
            spacing_enabled = create_spacing_enabled(number);
        gui_edit("&Distance between objects (Metres):", spacing, spacing_enabled, 31, 80.0f);
        gui_edit("D&istance from camera (Metres):", camera, edits(CREATE_CAMERA_DISTANCE), 31, 80.0f);
        ImGui::Separator();
        axis_group("&Axis Align", align_axis, align_camera, CREATE_ALIGN_AXIS, CREATE_ALIGN_CAMERA, "X", "Y", "Z");
        axis_group("&Orientation", orient_axis, orient_camera, CREATE_ORIENT_AXIS, CREATE_ORIENT_CAMERA, "X##o", "Y##o",
                   "Z##o");
    }

    bool accept() override
    {
        sCreateForm form;
        form.type = type_item ? std::optional<u32>(static_cast<u32>(*type_item)) : std::nullopt;
        form.reference = reference ? references[*reference] : std::string();
        form.number = number;
        form.spacing = spacing;
        form.camera_distance = camera;
        form.align_axis = align_axis;
        form.orient_axis = orient_axis;
        form.align_camera_relative = align_camera;
        form.orient_camera_relative = orient_camera;
        if (const CreateRefusal refusal = create_accept(form, editable, references, remembered); !refusal.empty()) {
            dlg_message_box(refusal, EditorMessageKind::Error);
            return false;
        }
        write_back();
        return true;
    }

    void write_back()
    {
        if (edits(CREATE_TYPE))
            request.object_type = static_cast<i32>(remembered.type);
        if (edits(CREATE_REFERENCE)) {
            std::memset(request.reference_name, 0, sizeof request.reference_name);
            remembered.reference.copy(request.reference_name, sizeof request.reference_name - 1);
        }
        if (edits(CREATE_NUMBER))
            request.count = remembered.number;
        if (edits(CREATE_SPACING))
            request.spacing = remembered.spacing;
        if (edits(CREATE_CAMERA_DISTANCE))
            request.camera_distance = remembered.camera_distance;
        if (edits(CREATE_ALIGN_AXIS))
            request.layout_axis = static_cast<i32>(remembered.align_axis);
        if (edits(CREATE_ALIGN_CAMERA))
            request.layout_camera_relative = remembered.align_camera_relative;
        if (edits(CREATE_ORIENT_AXIS))
            request.orientation_axis = static_cast<i32>(remembered.orient_axis);
        if (edits(CREATE_ORIENT_CAMERA))
            request.orientation_camera_relative = remembered.orient_camera_relative;
    }

    sEditorCreateDialog& request;
    u32 supplied, editable;
    std::vector<std::string> items = gui_items(CREATE_TYPE_NAMES);
    std::optional<size_t> type_item;
    std::vector<std::string> references;
    std::optional<size_t> reference;
    std::string number, spacing, camera;
    u32 align_axis = 0, orient_axis = 0;  // no choice shown for an axis neither supplied nor editable
    bool align_camera = false, orient_camera = false;
    bool spacing_enabled = false;
};

}  // namespace

bool dlg_create_objects_start()
{
    if (module_started(EditorModule::CreateObjects))
        return false;
    remembered = {};
    create_answers_read(remembered,
                        [](std::string_view key) { return editor_setting("Query", std::string(key).c_str()); });
    module_set_started(EditorModule::CreateObjects, true);
    return true;
}

bool dlg_create_objects_stop()
{
    if (!module_started(EditorModule::CreateObjects))
        return false;
    for (const sIniKeyValue& entry : create_answers_written(remembered))
        editor_set_setting("Query", std::string(entry.key).c_str(), entry.value);
    module_set_started(EditorModule::CreateObjects, false);
    return true;
}

int dlg_create_objects(sEditorCreateDialog& request)
{
    if (!module_started(EditorModule::CreateObjects))
        return 0;
    if (!create_request_allowed(request.flags, request.count)) {
        dlg_message_box(create_request_refusal(request.count), EditorMessageKind::Error);
        return 0;
    }
    sEditorCreateDialog working = request;
    sCreateObjects dialog(working);
    if (dialog_run(dialog) != 1)
        return 0;
    request = working;
    return 1;
}
