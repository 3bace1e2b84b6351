// Makes textures and pictures from ".texture" recipes (docs/makers/textures.md).
#pragma once

#include "UTILS/Forge/Image/AceWriter.h"
#include "UTILS/Forge/Job.h"

void make_textures(sJob& job, const Statements& recipe);

// For other makers: one `texture` or `picture` statement written to its file, or only drawn.
void make_texture(const sJob& job, const sStatement& statement);
Image draw_texture(const sStatement& statement);

// Writes an image file. With FORGE_PREVIEW set to a folder, a PNG to look at goes there too.
void job_write_image(const sJob& job, std::string_view name, const Image& image, sAceOptions options = {});
