// Engine objects that several users share (streams, surfaces, textures, cameras, lights, shapes): they live in the
// engine's heap and go with their last reference.
#include "SDK/GEN/Memman/RefCounted.h"

u32 vtbl_release(sRefCounted* object)
{
    if (!object)
        return 0;
    if (object->ref_count > 1)
        return --object->ref_count;
    delete object;
    return 0;
}
