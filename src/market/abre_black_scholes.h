#pragma once
// The option calculator as the Portfolio menu opens it: over chart window
// 1, with that window's clock, databases, boxes and fetches; brought
// forward when already open.
namespace qv {

class GraficosDoProcesso;

void AbreCalculadoraDaJanela1(const GraficosDoProcesso& graficos);

}  // namespace qv
