#pragma once
// The live last-price marker as the chart windows paint it: the live links'
// window part, whose step draws the marker on the newest bar of a live
// chart (where a chart not following the market shows its plain box).
namespace qv {

class Registro;

inline constexpr const char* kParteUltimoPreco = "ultimo_preco";

void LigaPassoUltimoPreco(Registro& r);

}  // namespace qv
