// The keywords of a waypoint's values in files, in the order of the values. Private to this folder.
#pragma once

#include <array>

#include "Shared/Token/Keywords.h"

constexpr std::array<TokenId, 4> HEIGHT_KEYWORDS = {KR_NOE, KR_Low, KR_Medium, KR_High};
constexpr std::array<TokenId, 2> ACTION_KEYWORDS = {KR_AOC_Bypass, KR_AOC_Engage};
constexpr std::array<TokenId, 3> RESPONSE_KEYWORDS = {KR_Continue, KR_RallyPt, KR_Home};
