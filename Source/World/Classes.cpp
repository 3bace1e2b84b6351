// The tree of common types that "classes.dat" describes (a tank is an armoured vehicle, which is a ground unit), and
// `Common_Types`, the member in which every world object keeps its type and its side.
#include "Source/World/Classes.h"

#include "Source/World/Loading.h"
#include "Source/World/Threats.h"

namespace {

constexpr size_t EXPECTED_MOST_TYPES = 300;

struct sCommonType {
    CommonType parent;
    i32 score;
    FixedText<32> name;
};

std::vector<sCommonType> types;

// The categories are not nested in the file: a block begins each, and another ends it.
class ClassReader {
public:
    explicit ClassReader(sTokenFile& file) : file_(file) {}

    bool read(TokenId id)
    {
        if (id == KR_Number_of_common_types && types.empty())
            read_count();
        else if (id == KR_Begin_Category && types.empty())
            return false;
        else if (id == KR_Begin_Category)
            open_.push_back(read_type("Begin_Category"));
        else if (id == KR_Common_Category && !open_.empty())
            read_type("Common_Category");
        else if (id == KR_End_Category && !open_.empty())
            open_.pop_back();
        else if (id != TK_UNKNOWN)
            app_error_box("Unexpected token in file {}", file_.where());
        return true;
    }

private:
    void read_count()
    {
        u32 count = 0;
        read_or_report(file_, "Cannot the read the number of common types", count);
        declared_ = size_t{count} + 1;
        if (declared_ > EXPECTED_MOST_TYPES)
            app_error_box("ERROR : the number of common types > {}", EXPECTED_MOST_TYPES);
        types.emplace_back().name = "BASE_TYPE";
    }

    CommonType read_type(std::string_view what)
    {
        sCommonType type = {.parent = open_.empty() ? BASE_TYPE : open_.back()};
        if (!read_value(file_, type.name))
            app_error_box("Couldn't read name after {} in file {}", what, file_.where());
        else if (!read_value(file_, type.score))
            app_error_box("Couldn't read score for {} {} in file {}", what, type.name.view(), file_.where());

        if (types.size() == declared_) {
            app_error_box("More common categories thane Number_of_common_types in {}", file_.path());
            return type.parent;
        }
        types.push_back(type);
        return classes_count() - 1;
    }

    sTokenFile& file_;
    size_t declared_ = 0;
    std::vector<CommonType> open_;
};

}  // namespace

bool classes_read_file(std::string_view path)
{
    types.clear();
    if (const TokenFilePtr file = stoken_open(path)) {
        ClassReader reader(*file);
        if (read_game_blocks(*file, [&](TokenId id) { return reader.read(id); }))
            return true;
    }
    return report_failure("Couldn't read common data file {}", path);
}

void classes_tidy()
{
    types = {};
    threat_free();
}

CommonType classes_count()
{
    return static_cast<CommonType>(types.size());
}

CommonType classes_find_type(std::string_view name)
{
    for (CommonType type = 0; type < classes_count(); ++type) {
        if (types[type].name.view() == name)
            return type;
    }
    return classes_count() + 1;
}

std::string_view classes_get_type_name(CommonType type)
{
    return type < classes_count() ? types[type].name.view() : "";
}

CommonType classes_get_parent(CommonType type)
{
    return type < classes_count() ? types[type].parent : BASE_TYPE;
}

i32 classes_get_score(CommonType type)
{
    return type < classes_count() ? types[type].score : 0;
}

bool classes_type_is_a(CommonType type, CommonType ancestor)
{
    if (type >= classes_count())
        return false;
    while (type != ancestor && type != BASE_TYPE)
        type = types[type].parent;
    return type == ancestor;
}

Side side_from_name(std::string_view name)
{
    return name == "ENEMY" ? Side::Enemy : name == "FRIENDLY" ? Side::Friendly : Side::Neutral;
}

std::string_view side_name(Side side)
{
    return side == Side::Enemy ? "ENEMY" : side == Side::Friendly ? "FRIENDLY" : "NEUTRAL";
}
