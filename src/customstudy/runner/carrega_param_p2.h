#pragma once
// The chart window's values of the custom study being run or placed: the
// pane under way, the study variables and, per pane, the levels, the zero
// line and the step switch. `Generico` sets them from the stored study
// definition; `CarregaParamP2` loads them from a pane's study text.
#include <array>
#include <string>
#include <string_view>

namespace qv {

struct ParametrosEstudoJanela {
  std::string iSVC = "0";               // pane of the run: "0".."2" auxiliary, "3" the price pane
  std::array<double, 4> fVar{};         // Var1..Var4 of the study
  std::array<int, 3> SVPainel{};        // over-sold level of auxiliary panes 0..2, 0 = none
  std::array<int, 3> SCPainel{};        // over-bought level of auxiliary panes 0..2, 0 = none
  std::string LZEstudo;                 // zero-line value of the study read last, "" = none
  std::array<bool, 4> EscadaPainel{};   // lines drawn as steps, panes 0..3
};

// Loads the variables, the pane's levels (auxiliary panes only) and the
// zero line from a pane study text («: Meu Estudo{[14_3_0_0_30_70_50]}»),
// item by item after the first "{[": each item is the text before the next
// "_", a variable a regional number ("2,5"), a level a number rounded to a
// whole one; the zero line is what remains, every "]}" removed. An item
// that does not read leaves its own value at 0 and the others are still
// read, so «: X{[5_abc_0_0_20_80_]}» gives Var1 5, Var2 0, levels 20 and 80
// and no zero line. A missing "_" fails its item without using up the
// text. An absent text, or one without "{[", loads as no study.
void CarregaParamP2(std::string_view textoPainel, int painel, ParametrosEstudoJanela& p);

// The same from the settings store: section "P2(<painel>)", key
// "<janela>-1".
void CarregaParamP2(int painel, int numJanela, ParametrosEstudoJanela& p);

}  // namespace qv
