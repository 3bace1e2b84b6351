// `Flare` and `Chaff`, and how they lead a missile astray. `send` is as in Launch.h.
#pragma once

#include "SDK/GEN/Maths/Matrix.h"
#include "SDK/GEN/Objects/ObjectTable.h"
#include "Source/Object/HeliRecords/Countermeasures.h"

inline Handle form_Flare = 0;
inline Handle form_Chaff = 0;
bool flare_register();
bool chaff_register();

// Both answer the new object, or 0; it sends its owner MSG_VORLAK_91 when it ends. The offset and the direction are in
// the frame of the matrix. The second releases chaff.
Handle flare_create(Handle owner, bool send, const Mat34& matrix, const Vec3& offset, const Vec3& direction);
Handle countermeasure_launch(Handle launcher, bool send);

// Whether one release of chaff or of flares decoys a missile.
bool simple_cm_check(CountermeasureKind kind);
