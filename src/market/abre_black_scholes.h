#pragma once
// The option calculator as the Portfolio menu opens it: over chart window
// 1, with that window's clock, databases, boxes and fetches; brought
// forward when already open.
namespace qv {

void AbreCalculadoraDaJanela1();

}  // namespace qv
