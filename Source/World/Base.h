// `Base`, the root of the game's and the GUI's forms: an object that files can hold and databases can list.
#pragma once

#include "SDK/GEN/Objects/FormDefinition.h"
#include "Source/World/ObjectList.h"

struct sTokenFile;

constexpr u32 OBJECT_ALREADY_SAVED = 0x1;  // by its owner; cleared before each save
constexpr u32 OBJECT_NEVER_SAVED = 0x2;
constexpr u32 OBJECT_NO_NET_UPDATE = 0x4;
constexpr u32 OBJECT_MIRRORED = 0x8;      // to the other machines of a network game
constexpr u32 OBJECT_REMOTE_COPY = 0x10;  // another machine drives it
constexpr u32 OBJECT_OF_MISSION = 0x20;   // it belongs in the mission file, not in the world file
constexpr u32 OBJECT_STATIC = 0x40;       // no frame pass visits it; must not change while it is in a database

struct sBase : sObjectHeader {
    u32 flags;

    bool is_saved() const { return !(flags & (OBJECT_ALREADY_SAVED | OBJECT_NEVER_SAVED)); }
    bool is_remote_copy() const { return flags & OBJECT_REMOTE_COPY; }
    bool is_mirrored_from_here() const { return (flags & (OBJECT_MIRRORED | OBJECT_REMOTE_COPY)) == OBJECT_MIRRORED; }
};

struct sObjectDb {
    ObjectList statics;
    ObjectList actives;
};

// Which file is being loaded, edited or saved. New objects belong to that one.
enum class SaveKind { World, Mission };
inline SaveKind save_kind = SaveKind::World;

// Inside the block of the handler's own form: see Loading.h.
constexpr Method<bool(sTokenFile& file)> MSG_LOAD{13};
// Writes the block of the handler's own form, with its parent's inside.
constexpr Method<bool(sTokenFile& file)> MSG_SAVE{14};
// The source is of the handler's form at least. Each form copies its own part, after its parent has.
constexpr Method<bool(const sBase& source)> MSG_COPY_FROM{15};
// Once a frame.
constexpr Method<void()> MSG_UPDATE{16};
constexpr Method<bool(sObjectDb& db)> MSG_DB_ADD{18};
constexpr Method<void(sObjectDb& db)> MSG_DB_REMOVE{19};
// After a whole file has loaded: turns the names that were read into handles.
constexpr Method<void()> MSG_RESOLVE_REFS{70};
constexpr Method<bool()> MSG_IS_BASE{128};

inline Handle form_Base = 0;
bool base_register();
