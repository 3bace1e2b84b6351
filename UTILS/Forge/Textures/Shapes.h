// The statements that describe a shape.
#pragma once

#include "UTILS/Forge/Image/Typeface.h"
#include "UTILS/Forge/Textures/Canvas.h"

// In the recipe's units. Nothing when the statement is no shape.
std::optional<Outline> read_shape(const sStatement& statement, const sCanvas& canvas);

// The one that face= names.
Typeface& read_typeface(const sStatement& statement);
