#pragma once

// The member names of a game enumeration, for lookups by name (ZorvUtil::IsContainEnum).
// Specialise it next to the enumeration:
//   template <> struct EnumNames<GimmickType> {
//     static constexpr std::array<std::string_view, 11> Values = {"Collect", "Swim", ...};
//   };
template <class T>
struct EnumNames;
