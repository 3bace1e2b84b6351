// What a component's damage does to the Vorlak.
#pragma once

#include "Source/Object/Heli/Vorlak/Components.h"

// After every change of that damage, so each rule bears being applied again.
void vorlak_apply_rule(sVorlak& heli, Component component, Handle attacker);
