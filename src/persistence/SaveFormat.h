// SPDX-License-Identifier: MIT
// The fixed texts and object ids of the two save files. The class texts are the
// assembly-qualified names that .NET's BinaryFormatter writes for these types, so a
// .NET reader needs nothing but our three record classes (assembly "Shroomguard").
#pragma once

#include <cstdint>
#include <string_view>

namespace sg::save {

inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kLibraryId = 2;
inline constexpr std::int32_t kDictionaryId = 3;
inline constexpr std::int32_t kComparerId = 4;
inline constexpr std::int32_t kPairArrayId = 5;
inline constexpr std::int32_t kFirstPairId = -6;  // pair i (from 1) is -(4 + 2i), what it refers to 5 + 2i
inline constexpr std::int32_t kFirstLevelInfoId = 7;

inline constexpr std::string_view kLibraryName = "Shroomguard, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

#define SG_MSCORLIB "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
#define SG_INT32 "[System.Int32, " SG_MSCORLIB "]"
#define SG_STRING "[System.String, " SG_MSCORLIB "]"
#define SG_LEVEL_INFO "[LevelInfo, Shroomguard, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null]"
#define SG_LEVEL_PAIR "System.Collections.Generic.KeyValuePair`2[" SG_INT32 "," SG_LEVEL_INFO "]"
#define SG_COUNTER_PAIR "System.Collections.Generic.KeyValuePair`2[" SG_STRING "," SG_INT32 "]"

inline constexpr std::string_view kLevelDictionary = "System.Collections.Generic.Dictionary`2[" SG_INT32 "," SG_LEVEL_INFO "]";
inline constexpr std::string_view kLevelComparer = "System.Collections.Generic.GenericEqualityComparer`1[" SG_INT32 "]";
inline constexpr std::string_view kLevelPair = SG_LEVEL_PAIR;
inline constexpr std::string_view kLevelPairArray = SG_LEVEL_PAIR "[]";
inline constexpr std::string_view kCounterDictionary = "System.Collections.Generic.Dictionary`2[" SG_STRING "," SG_INT32 "]";
// What .NET (Mono) writes for the default comparer of a Dictionary<string, int>.
inline constexpr std::string_view kCounterComparer = "System.Collections.Generic.GenericEqualityComparer`1[" SG_STRING "]";
inline constexpr std::string_view kCounterPair = SG_COUNTER_PAIR;
inline constexpr std::string_view kCounterPairArray = SG_COUNTER_PAIR "[]";

#undef SG_MSCORLIB
#undef SG_INT32
#undef SG_STRING
#undef SG_LEVEL_INFO
#undef SG_LEVEL_PAIR
#undef SG_COUNTER_PAIR

}  // namespace sg::save
