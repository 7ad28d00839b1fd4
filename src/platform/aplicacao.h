#pragma once
// The program's name as the settings store, the window titles and the
// web service know it. Stored settings live under it: changing it loses them.
#include <string_view>

namespace qv {

inline constexpr std::string_view kAplicacao = "Quorvex";

}  // namespace qv
