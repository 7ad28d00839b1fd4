#pragma once
// What the program knows of each built-in oscillator and ready-made signal
// study: which of its four variables it has, the question that asks each,
// its default, whether a remembered value is honoured, the over-sold and
// over-bought levels of the pane and the study's extra value
// (PreparaParametrosEstudo). It asks nothing itself.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

struct ParametrosEstudo {
  std::array<int, 4> var{};
  std::array<std::string, 4> perguntas{"Digite o número da Variável 1.", "Digite o número da Variável 2.",
                                       "Digite o número da Variável 3.", "Digite o número da Variável 4."};
  int nivelSV = 0;
  int nivelSC = 0;
  std::string extra;
};

// The last-used values of a study, kept in "Pref-Estudos" under the study
// name followed by "-fVar1" .. "-fVar4", "-SV" and "-SC".
using LembradoEstudo = std::function<std::string(const std::string& chave)>;

// `corteADX`: "Pref" "mnuConfigDMI" is "1" (the DMI asks an ADX cut-off).
ParametrosEstudo PreparaParametrosEstudo(std::string_view nome, const LembradoEstudo& lembrado, bool corteADX);

// Studies whose levels are percentages of a 0 to 100 scale.
bool NiveisPercentuais(std::string_view nome);

}  // namespace qv
