// Lets any recipe ask about the ground of an area (docs/makers/terrain.md).
#include "UTILS/Forge/Terrain/GroundFunctions.h"

#include <memory>

#include "UTILS/Forge/Terrain/Survey.h"

namespace {

struct sArea {
    sAreaPlan plan;
    sRelief relief = relief_make(plan);
    Map<sLand> survey = survey_land(plan, relief);
};

class Atlas {
public:
    explicit Atlas(sJob& job) : job_(job) {}

    const sArea& area(const sValue& name)
    {
        const std::string recipe = "terrain/" + name.as<std::string>() + "/area.terrain";
        if (recipe == job_.source)
            name.refuse("another area than this one");
        if (!areas_.contains(recipe))
            areas_.emplace(recipe, sArea{area_plan_read(job_read_recipe(job_, recipe))});
        return areas_.at(recipe);
    }

private:
    sJob& job_;
    std::map<std::string, sArea> areas_;
};

}  // namespace

RecipeFunctions ground_functions(sJob& job)
{
    const auto atlas = std::make_shared<Atlas>(job);
    const auto of_point = [atlas](auto answer) {
        return sRecipeFunction{3, [=](const std::vector<sValue>& given) -> double {
                                   return answer(atlas->area(given[0]), {given[1].as<float>(), given[2].as<float>()});
                               }};
    };
    return {
        {"ground_height", of_point([](const sArea& a, Vec2 p) { return relief_height(a.relief, p); })},
        {"ground_wet", of_point([](const sArea& a, Vec2 p) { return relief_height(a.relief, p) < a.plan.water; })},
        {"ground_slope", of_point([](const sArea& a, Vec2 p) { return a.survey.sample(p).slope; })},
        {"ground_forest", of_point([](const sArea& a, Vec2 p) { return a.survey.sample(p).forest > DENSE_FOREST; })},
    };
}
