#pragma once
// The names a custom study's formula reads, in the order of their slots:
// the price fields of the chart's symbol (A) and of the second symbol (B),
// the day's fields of each, the study's own four lines and its four
// variables.
#include <string_view>

namespace qv {

inline constexpr std::string_view kNomesA[] = {"Fe_A", "Ab_A", "Ma_A", "Mi_A", "Vo_A", "Ne_A", "RS_A"};
inline constexpr std::string_view kNomesB[] = {"Fe_B", "Ab_B", "Ma_B", "Mi_B", "Vo_B", "Ne_B", "RS_B"};
inline constexpr std::string_view kNomesDA[] = {"Fe_DA", "Ab_DA", "Ma_DA", "Mi_DA"};
inline constexpr std::string_view kNomesDB[] = {"Fe_DB", "Ab_DB", "Ma_DB", "Mi_DB"};
inline constexpr std::string_view kNomesLA[] = {"L1_A", "L2_A", "L3_A", "L4_A"};
inline constexpr std::string_view kNomesLB[] = {"L1_B", "L2_B", "L3_B", "L4_B"};
inline constexpr std::string_view kNomesVar[] = {"Var1", "Var2", "Var3", "Var4"};

}  // namespace qv
