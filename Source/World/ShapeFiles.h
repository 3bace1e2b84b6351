// Shapes as the game loads them: without the levels of detail that the player has switched off.
#pragma once

#include <string_view>

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Memman/RefCounted.h"

struct sShape;
struct sShapeInstance;

// 0, for full detail, to 4. It holds for the shapes loaded from then on.
inline u32 shape_detail_dropped = 0;

Ref<sShape> shape_file_load(std::string_view name);
Ref<sShapeInstance> shape_load_named(std::string_view name, const Mat34& matrix);
