// Numbers for methods that are given by name.
#include "SDK/GEN/Objects/MethodNames.h"

#include <vector>

#include "SDK/GEN/Base/Module.h"
#include "SDK/GEN/Objects/Symbols.h"

namespace {

std::vector<sSymbol*> numbered;

// The symbols may outlive this module, and must not bring their numbers into its next start.
void forget_numbers()
{
    for (sSymbol* symbol : numbered)
        symbol->method_number = 0;
    numbered.clear();
}

constexpr sModuleStep STEPS[] = {{symbols_init, symbols_tidyup}, {nullptr, forget_numbers}};
constinit CountedModule module(STEPS);

}  // namespace

bool method_names_init()
{
    return module.init();
}

void method_names_tidyup()
{
    module.tidyup();
}

MethodId method_number_of_name(std::string_view name)
{
    if (!module.started())
        return 0;
    sSymbol& symbol = *getsym(name);
    const auto next = static_cast<MethodId>(FIRST_NAMED_METHOD + numbered.size());
    if (symbol.method_number == 0 && next < METHOD_COUNT) {
        symbol.method_number = next;
        numbered.push_back(&symbol);
    }
    return symbol.method_number;
}
