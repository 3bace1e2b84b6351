// Streams that run a buffered file through a compression filter.
#pragma once

#include "SDK/GEN/Streams/BufferedStream.h"

// Writes when the file was created, and reads otherwise. The file's header picks the filter.
Ref<sStream> filtered_stream_create(Ref<BufferedStream> file, size_t buffer_size);
