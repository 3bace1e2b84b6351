// A model in the terms of the shape file: tables without repeats, and sub-objects that index into them.
#pragma once

#include <compare>

#include "UTILS/Forge/Models/Model.h"

// Entries in the order of their first use.
template <class T>
struct sPool {
    std::vector<T> items;
    std::map<T, u32> indices;

    u32 add(const T& item)
    {
        const auto [entry, is_new] = indices.try_emplace(item, static_cast<u32>(items.size()));
        if (is_new)
            items.push_back(item);
        return entry->second;
    }
};

template <size_t COUNT>
using Floats = std::array<float, COUNT>;

struct sFileVertex {
    u32 point, normal;
    Colour diffuse, glow;
    u32 uv;

    auto operator<=>(const sFileVertex&) const = default;
};

struct sFileMaterial {
    u32 mode;
    u32 diffuse, ambient, specular, emissive;

    auto operator<=>(const sFileMaterial&) const = default;
};

struct sFileConfig {
    bool clamp, chrome;

    auto operator<=>(const sFileConfig&) const = default;
};

struct sFileVertexState {
    u32 node, material, config;
    PrimitiveClass primitive;

    auto operator<=>(const sFileVertexState&) const = default;
};

struct sFilePrimState {
    u32 shader;
    std::optional<u32> texture;
    u32 depth_offset, vertex_state, alpha_test, config, depth_mode;

    auto operator<=>(const sFilePrimState&) const = default;
};

// One vertex set, and the one list that draws it.
struct sFileList {
    PrimitiveClass primitive;
    u32 vertex_state, prim_state;
    u32 first_vertex, vertex_count;
    std::vector<u32> indices, face_normals;
};

struct sFileSubObject {
    sBatchKey key;  // of its first batch
    sExtent extent;
    std::vector<sFileVertex> vertices;
    std::vector<sFileList> lists;
};

struct sFileTables {
    sPool<std::string> shaders, images;
    sPool<Floats<3>> points, normals;
    sPool<Floats<2>> uvs;
    sPool<Floats<4>> colours;
    sPool<sFileMaterial> materials;
    sPool<sFileConfig> configs;
    sPool<sFileVertexState> vertex_states;
    sPool<sFilePrimState> prim_states;
    std::vector<std::vector<sFileSubObject>> levels;
};

sFileTables tabulate_model(const sModel& model);
