// Why a shape did not load. An index or a value that makes no sense gives ERR_FAILED.
#pragma once

#include "SDK/GEN/Base/Errors.h"

constexpr ErrorCode SHAPE_LOAD_STARTED = 0x20005000;
constexpr ErrorCode ERR_SHAPE_NO_FILE = 0x20006100;
constexpr ErrorCode ERR_SHAPE_BLOCK_ID = 0x20006102;
constexpr ErrorCode ERR_SHAPE_UINT = 0x20006103;
constexpr ErrorCode ERR_SHAPE_INT = 0x20006105;
constexpr ErrorCode ERR_SHAPE_DWORD = 0x20006106;
constexpr ErrorCode ERR_SHAPE_FLOAT = 0x20006107;
constexpr ErrorCode ERR_SHAPE_DISTANCE = 0x20006108;
constexpr ErrorCode ERR_SHAPE_KEYWORD = 0x2000610a;
constexpr ErrorCode ERR_SHAPE_STRING = 0x2000610b;
constexpr ErrorCode ERR_SHAPE_BLOCK_END = 0x2000610c;
constexpr ErrorCode ERR_SHAPE_WRONG_BLOCK = 0x2000610d;
constexpr ErrorCode ERR_SHAPE_TOO_MANY_NODES = 0x2000610e;
constexpr ErrorCode ERR_SHAPE_TOO_MANY_VERTICES = 0x20006110;
constexpr ErrorCode ERR_SHAPE_TOO_MANY_INDICES = 0x20006111;
