// The rules of the Create New Objects dialog: the answers it remembers, how they are kept in the "Query" section of
// "Editor.ini", and how OK checks what the user gave.
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "editor/Rules/CreateObjects.h"

namespace {

constexpr u32 ALL = 511;
const std::vector<std::string> REFERENCES = {"Tank", "Truck"};

sCreateForm good_form()
{
    sCreateForm form;
    form.type = 7;
    form.reference = "Truck";
    form.number = "3";
    form.spacing = "25.000";
    form.camera_distance = "100.000";
    form.align_axis = 2;
    form.align_camera_relative = false;
    return form;
}

TEST(CreateObjects, OkRefusesEachBadFieldWithItsReason)
{
    const struct {
        void (*spoil)(sCreateForm&);
        std::string_view reason;
    } cases[] = {
        {[](sCreateForm& f) { f.type.reset(); }, "Invalid type of objects!"},
        {[](sCreateForm& f) { f.type = 9; }, "Invalid type of objects!"},
        {[](sCreateForm& f) { f.reference = "Tan"; }, "Invalid reference object selection!"},
        {[](sCreateForm& f) { f.reference = ""; }, "Invalid reference object selection!"},
        {[](sCreateForm& f) { f.number = "11"; }, CREATE_COUNT_REFUSAL},
        {[](sCreateForm& f) { f.number = "0"; }, CREATE_COUNT_REFUSAL},
        {[](sCreateForm& f) { f.spacing = "0"; }, "Invalid distance between objects!"},
        {[](sCreateForm& f) { f.spacing = "-5"; }, "Invalid distance between objects!"},
        {[](sCreateForm& f) { f.spacing = "5m"; }, "Invalid distance between objects!"},
        {[](sCreateForm& f) { f.camera_distance = "0.0"; }, "Invalid distance from camera!"},
        {[](sCreateForm& f) { f.camera_distance = "ten"; }, "Invalid distance from camera!"},
    };
    for (const auto& c : cases) {
        sCreateForm form = good_form();
        c.spoil(form);
        sCreateAnswers remembered;
        EXPECT_EQ(create_accept(form, ALL, REFERENCES, remembered), c.reason) << c.reason;
    }
}

// Both refusals of a number keep the message's own words and say what the limit is.
TEST(CreateObjects, ARefusedNumberNamesTheLimit)
{
    const std::string limit = std::to_string(CREATE_MOST_OBJECTS);
    EXPECT_TRUE(CREATE_COUNT_REFUSAL.starts_with("Invalid selection for number of objects!"));
    EXPECT_NE(CREATE_COUNT_REFUSAL.find("1 to " + limit + "."), std::string_view::npos);
    EXPECT_FALSE(create_request_allowed(CREATE_NUMBER, CREATE_MOST_OBJECTS + 1));
    EXPECT_TRUE(create_request_allowed(CREATE_NUMBER, CREATE_MOST_OBJECTS));
    EXPECT_EQ(create_request_refusal(14), "Invalid selection for number of objects!\n\n14 points of the ground are "
                                          "selected, and objects are created on "
                                              + limit + " at most.");
}

TEST(CreateObjects, OkRemembersTheEditableFieldsOnly)
{
    sCreateAnswers remembered;
    EXPECT_TRUE(create_accept(good_form(), ALL, REFERENCES, remembered).empty());
    EXPECT_EQ(remembered.type, 7u);
    EXPECT_EQ(remembered.reference, "Truck");
    EXPECT_EQ(remembered.number, 3u);
    EXPECT_EQ(remembered.spacing, 25.0f);
    EXPECT_EQ(remembered.align_axis, 2u);
    EXPECT_FALSE(remembered.align_camera_relative);

    sCreateAnswers partly;
    sCreateForm form = good_form();
    form.spacing = "bad";  // not editable, so not read
    EXPECT_TRUE(create_accept(form, CREATE_NUMBER, REFERENCES, partly).empty());
    EXPECT_EQ(partly.number, 3u);
    EXPECT_EQ(partly.type, 0u);
    EXPECT_EQ(partly.spacing, 50.0f);

    sCreateAnswers refused;  // a refused field keeps those checked before it
    form = good_form();
    form.number = "12";
    EXPECT_FALSE(create_accept(form, ALL, REFERENCES, refused).empty());
    EXPECT_EQ(refused.type, 7u);
    EXPECT_EQ(refused.number, 1u);
}

TEST(CreateObjects, SpacingNeedsTwoObjectsAndARequestTenAtMost)
{
    EXPECT_FALSE(create_spacing_enabled("1"));
    EXPECT_TRUE(create_spacing_enabled("2"));
    EXPECT_TRUE(create_spacing_enabled("10"));
    EXPECT_FALSE(create_spacing_enabled("11"));
    EXPECT_FALSE(create_spacing_enabled(""));
    EXPECT_FALSE(create_request_allowed(CREATE_NUMBER, 11));
    EXPECT_TRUE(create_request_allowed(0, 11));
    EXPECT_TRUE(create_request_allowed(CREATE_NUMBER, 10));
}

TEST(CreateObjects, TheQueryKeysRoundTripAndMissingOnesKeepTheDefaults)
{
    std::map<std::string, std::string, std::less<>> file;
    const auto read = [&](std::string_view key) -> std::optional<std::string> {
        const auto found = file.find(key);
        return found == file.end() || found->second.empty() ? std::nullopt : std::optional(found->second);
    };
    sCreateAnswers defaults;
    create_answers_read(defaults, read);
    EXPECT_EQ(defaults.type, 0u);
    EXPECT_EQ(defaults.number, 1u);
    EXPECT_EQ(defaults.spacing, 50.0f);
    EXPECT_EQ(defaults.camera_distance, 100.0f);
    EXPECT_EQ(defaults.align_axis, 3u);
    EXPECT_TRUE(defaults.orient_camera_relative);

    sCreateAnswers answers{6, "Heli_A", 4, 12.5f, 300.0f, 1, false, 2, false};
    for (const sIniKeyValue& pair : create_answers_written(answers))
        file[std::string(pair.key)] = pair.value;
    EXPECT_TRUE(file.contains("OCamrel"));
    EXPECT_EQ(file["ObjDist"], "12.500000");
    sCreateAnswers back;
    create_answers_read(back, read);
    EXPECT_EQ(back.type, 6u);
    EXPECT_EQ(back.reference, "Heli_A");
    EXPECT_EQ(back.number, 4u);
    EXPECT_EQ(back.spacing, 12.5f);
    EXPECT_EQ(back.camera_distance, 300.0f);
    EXPECT_EQ(back.align_axis, 1u);
    EXPECT_FALSE(back.align_camera_relative);
    EXPECT_EQ(back.orient_axis, 2u);
    EXPECT_FALSE(back.orient_camera_relative);
}

// The answers that the shipped settings start the dialog with are its own defaults.
TEST(CreateObjects, TheShippedQuerySectionHoldsTheDialogsDefaults)
{
    std::ifstream file(QUELM_CONTENT_DIR "/data/eng/Editor/Editor.ini");
    ASSERT_TRUE(file);
    std::map<std::string, std::string, std::less<>> query;
    bool inside = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('['))
            inside = line.starts_with("[Query]");
        else if (const size_t equals = line.find('='); inside && equals != std::string::npos)
            query[line.substr(0, equals)] = line.substr(equals + 1);
    }
    const auto written = create_answers_written(sCreateAnswers{});
    for (const sIniKeyValue& pair : written) {
        ASSERT_TRUE(query.contains(pair.key)) << pair.key;
        EXPECT_EQ(query.find(pair.key)->second, pair.value) << pair.key;
    }
}

}  // namespace
