// Gathers draws, fills and copies into as few lists of points, lines or triangles as their states allow, and holds
// them back until something needs the pictures. Opaque draws that test and write depth come out the same in any order,
// short of two surfaces at exactly the same depth; each joins the earlier list of its state, back to the last draw that
// depends on what came before it. Every other draw keeps its place.
//
// A frame that is the last one again is not sent at all: while nothing moves, a menu costs the renderer nothing. Only a
// frame that alone decides its pictures may be taken for its predecessor: it fills each target all over before drawing
// on it, reads no picture that it draws on later, tests no depth, and writes, makes or destroys no image.
#include <cmath>

#include "Platform/Gpu/Backend.h"

namespace {

constexpr size_t FULL_BATCH_BYTES = 1 << 20;
constexpr size_t FULL_QUEUE_BYTES = 16 << 20;  // of vertices held back, before they are sent anyway
constexpr float PIXEL_CORNER = -0.5f;
constexpr u32 NO_SPECULAR = 0xFF000000;
constexpr u32 WRAP_U_BIT = 0x8, WRAP_V_BIT = 0x10;  // of a TextureAddress

// The last fill, which the next may extend: lines and letters arrive a pixel at a time.
struct sFill {
    sGpuImage* target = nullptr;
    sRect area{};
    u32 colour = 0;
};

// The batches in order, with their storage kept from one flush to the next.
struct sQueue {
    std::vector<sBatch> batches;
    size_t used = 0;
    size_t free_from = 0;  // the first batch that a draw in any order may join
    size_t bytes = 0;
} queue;

sBatch* batch = nullptr;  // the one being filled
sFill open_fill;

// What the frame held back since the last picture did to the images.
struct sFrameUse {
    bool whole = true;                     // nothing of it has been sent, and no image was written, made or destroyed
    bool repeatable = true;                // its pictures depend on nothing from before
    std::vector<const sGpuImage*> filled;  // all over, before anything else was drawn on them
    std::vector<const sGpuImage*> read;
} frame_use;

// The frame that was sent last, while it may yet be repeated.
struct sLastFrame {
    std::vector<sBatch> batches;
    size_t used = 0;
    bool comparable = false;
} last_frame;

constexpr u32 corners_of(Primitive primitive)
{
    return primitive == Primitive::Points ? 1 : primitive < Primitive::Triangles ? 2 : 3;
}

using Corners = std::array<u32, 3>;

// Visits the element numbers of each primitive. The first is the one that flat shading takes its colours from.
template <class Visit>
void for_each_primitive(Primitive primitive, u32 elements, Visit visit)
{
    const u32 corners = corners_of(primitive);
    const u32 step = primitive == Primitive::Lines || primitive == Primitive::Triangles ? corners : 1;
    for (u32 i = 0; i + corners <= elements; i += step) {
        if (primitive == Primitive::TriangleFan)
            visit(Corners{i + 1, i + 2, 0});
        else if (primitive == Primitive::TriangleStrip && i % 2)
            visit(Corners{i, i + 2, i + 1});
        else
            visit(Corners{i, i + 1, i + 2});
    }
}

// The same with the numbers of the vertices, and only for primitives that have them all.
template <class Visit>
void for_each_sound_primitive(Primitive primitive, u32 vertex_count, std::span<const u16> indices, Visit visit)
{
    if (indices.empty())
        return for_each_primitive(primitive, vertex_count, visit);
    for_each_primitive(primitive, static_cast<u32>(indices.size()), [&](Corners corners) {
        for (u32 i = 0; i < corners_of(primitive); ++i) {
            corners[i] = indices[corners[i]];
            if (corners[i] >= vertex_count)
                return;
        }
        visit(corners);
    });
}

std::span<sBatch> held_batches()
{
    return std::span(queue.batches).first(queue.used);
}

void empty_queue()
{
    for (sBatch& held : queue.batches) {
        held.vertices.clear();
        held.indices.clear();
    }
    queue.used = queue.free_from = queue.bytes = 0;
    batch = nullptr;
}

void submit()
{
    if (queue.used)
        frame_use.whole = false;
    batches_submit(held_batches());
    empty_queue();
}

bool listed(const std::vector<const sGpuImage*>& images, const sGpuImage* image)
{
    return std::ranges::find(images, image) != images.end();
}

void note_use(const sGpuState& state)
{
    if ((state.depth_buffer && state.depth_mode != DepthMode::Off) || !listed(frame_use.filled, state.target))
        frame_use.repeatable = false;
    for (const sGpuTexture& texture : state.textures) {
        if (texture.image && !listed(frame_use.read, texture.image))
            frame_use.read.push_back(texture.image);
    }
}

// A fill over the whole of an image, before anything else of the frame drew on it or read it.
void note_fill(const sFill& fill)
{
    const sGpuImage& target = *fill.target;
    if (listed(frame_use.filled, &target)
        || rect_intersect(fill.area, {0, 0, target.width, target.height}) != sRect{0, 0, target.width, target.height})
        return;
    if (listed(frame_use.read, &target))
        frame_use.repeatable = false;
    frame_use.filled.push_back(&target);
}

bool same_batch(const sBatch& one, const sBatch& other)
{
    return one.corners == other.corners && one.stride == other.stride && one.state == other.state
           && one.vertices == other.vertices && one.indices == other.indices;
}

bool repeats_last_frame()
{
    return frame_use.whole && frame_use.repeatable && last_frame.comparable && last_frame.used == queue.used
           && std::ranges::equal(held_batches(), std::span(last_frame.batches).first(last_frame.used), same_batch);
}

bool in_any_order(const sGpuState& state)
{
    return state.depth_buffer && state.depth_mode == DepthMode::TestAndWrite && state.source_blend == BlendFactor::One
           && state.destination_blend == BlendFactor::Zero;
}

bool takes(const sBatch& held, const sGpuState& state, u32 corners, u32 stride)
{
    return held.corners == corners && held.stride == stride && held.vertices.size() < FULL_BATCH_BYTES
           && held.state == state;
}

sBatch& open_batch(const sGpuState& state, u32 corners, u32 stride)
{
    if (queue.used == queue.batches.size())
        queue.batches.emplace_back();
    sBatch& opened = queue.batches[queue.used++];
    opened.state = state;
    opened.corners = corners;
    opened.stride = stride;
    return opened;
}

// A draw in any order goes to the first batch since the last fixed draw that takes it. A fixed draw may only extend the
// last batch, and no draw after it may go before it. A new target is fixed too: what it is drawn from is not known.
void select_batch(const sGpuState& state, u32 corners, u32 stride)
{
    if (queue.bytes >= FULL_QUEUE_BYTES)
        submit();
    note_use(state);
    const bool free = in_any_order(state);
    const sBatch* last = queue.used ? &queue.batches[queue.used - 1] : nullptr;
    if (!free || (last && last->state.target != state.target))
        queue.free_from = queue.used;
    const size_t from = free ? queue.free_from : queue.used ? queue.used - 1 : 0;
    for (size_t i = from; i < queue.used; ++i) {
        if (takes(queue.batches[i], state, corners, stride)) {
            batch = &queue.batches[i];
            return;
        }
    }
    batch = &open_batch(state, corners, stride);
    if (!free)
        queue.free_from = queue.used;
}

// Answers the number in the batch of the first.
u32 append_vertices(const sGpuVertices& vertices, u32 first, u32 count)
{
    const auto number = static_cast<u32>(batch->vertices.size() / batch->stride);
    const std::byte* start = vertices.data + size_t{first} * vertices.stride;
    batch->vertices.insert(batch->vertices.end(), start, start + size_t{count} * vertices.stride);
    queue.bytes += size_t{count} * vertices.stride;
    return number;
}

template <class Field = sGpuVertex>
Field& batch_vertex(u32 number, size_t offset = 0)
{
    return *reinterpret_cast<Field*>(&batch->vertices[size_t{number} * batch->stride + offset]);
}

// OpenGL stops short of a line's last pixel.
void include_last_pixel(const sGpuVertex& start, sGpuVertex& end)
{
    const float dx = end.x - start.x, dy = end.y - start.y;
    const float steps = std::max(std::abs(dx), std::abs(dy));
    end.x += steps > 0.0f ? dx / steps : 1.0f;
    end.y += steps > 0.0f ? dy / steps : 0.0f;
}

void wrap_coordinate(u32 first_vertex, size_t offset)
{
    const float start = batch_vertex<float>(first_vertex, offset);
    for (u32 corner = 1; corner < batch->corners; ++corner) {
        float& value = batch_vertex<float>(first_vertex + corner, offset);
        value -= std::nearbyint(value - start);
    }
}

void take_short_way_round(u32 first_vertex)
{
    for (const sGpuTexture& texture : batch->state.textures) {
        const size_t offset = uv_offset(texture, batch->stride);
        if (static_cast<u32>(texture.address) & WRAP_U_BIT)
            wrap_coordinate(first_vertex, offset);
        if (static_cast<u32>(texture.address) & WRAP_V_BIT)
            wrap_coordinate(first_vertex, offset + sizeof(float));
    }
}

bool wraps(const sGpuState& state)
{
    return std::ranges::any_of(state.textures, [](const sGpuTexture& texture) {
        return static_cast<u32>(texture.address) & (WRAP_U_BIT | WRAP_V_BIT);
    });
}

// Each primitive gets vertices of its own, which may then be adjusted.
void append_apart(Primitive primitive, const sGpuVertices& vertices, std::span<const u16> indices)
{
    for_each_sound_primitive(primitive, vertices.count, indices, [&](const Corners& corners) {
        for (u32 i = 0; i < batch->corners; ++i)
            batch->indices.push_back(append_vertices(vertices, corners[i], 1));
        const u32 first = batch->indices[batch->indices.size() - batch->corners];
        if (batch->corners == corners_of(Primitive::Lines))
            include_last_pixel(batch_vertex(first), batch_vertex(first + 1));
        take_short_way_round(first);
    });
}

struct sVertexRange {
    u32 first, count;
};

sVertexRange used_range(u32 vertex_count, std::span<const u16> indices)
{
    if (indices.empty())
        return {0, vertex_count};
    const auto [lowest, highest] = std::ranges::minmax(indices);
    const u32 end = std::min<u32>(highest + 1, vertex_count);
    return lowest < end ? sVertexRange{lowest, end - lowest} : sVertexRange{};
}

void append_shared(Primitive primitive, const sGpuVertices& vertices, std::span<const u16> indices, sVertexRange range)
{
    const u32 shift = append_vertices(vertices, range.first, range.count) - range.first;
    for_each_sound_primitive(primitive, vertices.count, indices, [&](const Corners& corners) {
        for (u32 i = 0; i < corners_of(primitive); ++i)
            batch->indices.push_back(corners[i] + shift);
    });
}

// Only the vertices that the primitives use, each once: a mesh whose hidden faces were left out uses few of its own.
void append_gathered(Primitive primitive, const sGpuVertices& vertices, std::span<const u16> indices,
                     sVertexRange range)
{
    constexpr u32 NOT_TAKEN = ~0u;
    static std::vector<u32> taken_as;  // by vertex from the range's first
    taken_as.assign(range.count, NOT_TAKEN);
    for_each_sound_primitive(primitive, vertices.count, indices, [&](const Corners& corners) {
        for (u32 i = 0; i < corners_of(primitive); ++i) {
            u32& number = taken_as[corners[i] - range.first];
            if (number == NOT_TAKEN)
                number = append_vertices(vertices, corners[i], 1);
            batch->indices.push_back(number);
        }
    });
}

void append(const sGpuState& state, Primitive primitive, const sGpuVertices& vertices, std::span<const u16> indices)
{
    select_batch(state, corners_of(primitive), vertices.stride);
    const sVertexRange range = used_range(vertices.count, indices);
    if (batch->corners == corners_of(Primitive::Lines) || wraps(state))
        append_apart(primitive, vertices, indices);
    else if (!indices.empty() && range.count > indices.size())
        append_gathered(primitive, vertices, indices, range);
    else
        append_shared(primitive, vertices, indices, range);
}

struct sUvBox {
    float left, top, right, bottom;
};

void append_quad(const sGpuState& state, const sRect& area, u32 colour, const sUvBox& uv)
{
    const float left = static_cast<float>(area.x) + PIXEL_CORNER, right = left + static_cast<float>(area.width);
    const float top = static_cast<float>(area.y) + PIXEL_CORNER, bottom = top + static_cast<float>(area.height);
    const sGpuVertex quad[] = {{left, top, 0.0f, 1.0f, colour, NO_SPECULAR, uv.left, uv.top},
                               {right, top, 0.0f, 1.0f, colour, NO_SPECULAR, uv.right, uv.top},
                               {right, bottom, 0.0f, 1.0f, colour, NO_SPECULAR, uv.right, uv.bottom},
                               {left, bottom, 0.0f, 1.0f, colour, NO_SPECULAR, uv.left, uv.bottom}};
    append(state, Primitive::TriangleFan, {reinterpret_cast<const std::byte*>(quad), std::size(quad), sizeof quad[0]},
           {});
}

sGpuState plain_state(sGpuImage& target)
{
    return {.target = &target, .scissor = {0, 0, target.width, target.height}};
}

void close_fill()
{
    if (open_fill.target)
        note_fill(open_fill);
    if (open_fill.target)
        append_quad(plain_state(*open_fill.target), open_fill.area, open_fill.colour, {});
    open_fill.target = nullptr;
}

bool extend(sRect& area, const sRect& next)
{
    if (next.y == area.y && next.height == area.height && next.x == area.x + area.width)
        area.width += next.width;
    else if (next.x == area.x && next.width == area.width && next.y == area.y + area.height)
        area.height += next.height;
    else
        return false;
    return true;
}

sUvBox uv_box(const sGpuCopySource& source)
{
    const auto width = static_cast<float>(level_size(source.image->width, source.level));
    const auto height = static_cast<float>(level_size(source.image->height, source.level));
    const sRect& area = source.area;
    return {static_cast<float>(area.x) / width, static_cast<float>(area.y) / height,
            static_cast<float>(area.x + area.width) / width, static_cast<float>(area.y + area.height) / height};
}

}  // namespace

void batch_flush()
{
    close_fill();
    submit();
}

void batch_images_changed()
{
    frame_use.whole = false;
}

// The frame is kept for the next to be compared with only when that could show it again.
bool batch_end_frame()
{
    close_fill();
    const bool repeats = repeats_last_frame();
    const bool comparable = frame_use.whole && frame_use.repeatable && queue.used;
    if (!repeats) {
        batches_submit(held_batches());
        if (comparable) {
            std::swap(queue.batches, last_frame.batches);
            last_frame.used = queue.used;
        }
    }
    last_frame.comparable = comparable;
    empty_queue();
    frame_use = {};
    return repeats;
}

void gpu_draw(const sGpuState& state, Primitive primitive, const sGpuVertices& vertices, std::span<const u16> indices)
{
    close_fill();
    append(state, primitive, vertices, indices);
}

void gpu_fill(sGpuImage& target, const sRect& area, u32 colour)
{
    if (open_fill.target == &target && open_fill.colour == colour && extend(open_fill.area, area))
        return;
    close_fill();
    open_fill = {&target, area, colour};
}

void gpu_copy(sGpuImage& target, const sRect& area, const sGpuCopySource& source)
{
    close_fill();
    sGpuState state = plain_state(target);
    state.shading.stages[0] = {{StageOp::SelectFirst}, {StageOp::SelectFirst}};
    state.shading.textured[0] = true;
    state.shading.cutouts[0] = source.cutout;
    state.textures[0] = {.image = source.image, .finest_level = source.level};
    append_quad(state, area, 0, uv_box(source));
}
