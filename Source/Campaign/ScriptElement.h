// One token of a campaign mission's script, as the scripts' loader stores it (CampScript.h).
#pragma once

#include <string>
#include <vector>

#include "Platform/Types.h"

// The token kinds; their numbers are the scripts' own.
enum class TmlKind : u32 {
    LangInternal,
    Empty,
    Length,
    Error,
    LineEnd,
    SectionMarker,
    PreConds,
    OnAvail,
    WhileAvail,
    OnStart,
    OnCompletion,
    Kind11,
    OpenBrace,
    CloseBrace,
    Conditional,
    DoIf,
    If,
    Do,
    Delimiter,
    OpenParen,
    CloseParen,
    Literal,
    Numeric,
    Always,
    Never,
    TimeUnit,
    Disaster,
    Failure,
    Success,
    DecVictory,
    MissionName,
    Kind31,
    Time,
    MissStart,
    MissDur,
    MissAvail,
    LastResult,
    LastMission,
    CampScore,
    Symbol,
    GroupSym,
    UnitSym,
    CounterSym,
    Objective,
    SymEvaluator,
    Living,
    Wormfood,
    KilledTm,
    Captured,
    Damage,
    AltState,
    Visible,
    Operator,
    Greater,
    Equal,
    Less,
    NotEqual,
    And,
    Or,
    Plus,
    Minus,
    Times,
    Divide,
    Action,
    SetAltState,
    Cull,
    AddTo,
    SetCounter,
    SetVisible,
    SetCapture,
    Set,
    SubtractFrom,
    MissionAction,
    SetAvailTm,
    KillTm,
    SetChunk,
    SimSetting,
    Weather,
    Wind,
    Gusts,
    GustTimes,
};
constexpr u32 TML_KINDS = 81;

// The keyword groups.
enum class TmlClass : u32 {
    Internal = 0,
    Section = 5,
    Statement = 14,
    Delimiter = 18,
    Literal = 21,
    MissionValue = 31,
    Symbol = 39,
    Evaluator = 44,
    Operator = 52,
    Action = 63,
    MissionAction = 72,
    Setting = 76,
};

struct sScriptElement {
    TmlClass cls;
    TmlKind kind;
    i32 value;
    std::string symbol;  // of GROUP, UNIT, COUNTER and OBJECTIVE
};

using sScriptLine = std::vector<sScriptElement>;
