#pragma once
// The automatic studies on the paint road of the chart windows, the steps
// of the studies' window part: the automatic analysis and the tops and
// bottoms before the bar loop, the channels and the trend lines after the
// volume histogram. Each runs while its item of the Estudos menu is ticked,
// over the window's study values (nothing when the paint has none).
namespace qv {

class Registro;

inline constexpr const char* kParteEstudosAuto = "estudos_automaticos";

// Registers the part; what the analysis makes of its pivots goes to the
// FigurasAnaliseAuto registered before it.
void LigaPassosEstudosAuto(Registro& r);

}  // namespace qv
