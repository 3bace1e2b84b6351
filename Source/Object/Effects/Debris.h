// What flies off: the shards of "shatter.dat" (docs/formats/effects.md), which take no handles and are fewer at low
// effects levels, and `Debris`, one large burning piece.
#pragma once

#include <string_view>

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Objects/ObjectTable.h"

struct sShatterSet;
struct sWorld;

// By its name, or for "default" by the object's radius. Null for "none", and when there is no such set.
const sShatterSet* shatter_find_set(std::string_view name, float radius);
// Throws the pieces out of the object's shape. Takes null.
void shatter_spawn(const sWorld& object, const sShatterSet* set);
// The same from a point of the object, in its frame, within `size` metres. The game ships "glass" and "rotor".
void shatter_object(const sWorld& object, const Vec3& offset, float size, std::string_view set_name);

// It tumbles to the ground, lies there for a while and deletes itself. 0 on failure.
Handle debris_create(const Mat34& matrix, const Vec3& velocity, const char* shape_name = "debris.s");

inline Handle form_Debris = 0;
bool debris_register();
inline Handle form_Debris_Source = 0;  // it only keeps its place among the forms
bool debris_source_register();

bool shatter_sets_read();
void shatter_sets_free();

void shards_update();
void shards_draw();
void shards_tidy();
