#pragma once
// What the automatic test of stops reads of one simulation run, how it
// scores a candidate under each of the six comparisons, and the ranges it
// sweeps by contract class. Plain values; the sweep is in
// autoteste_varredura_mlp.h.
#include <array>
#include <optional>
#include <string>

#include "simulator/nucleo/modelo_mlp.h"
#include "simulator/nucleo/rodada_mlp.h"

namespace qv {

// The parameter a sweep searches, by the number its button gives.
enum ParametroTesteMLP : int { kTestaNada = 0, kTestaGain = 1, kTestaLoss = 2, kTestaAjuste = 3, kTestaGainF = 4, kTestaLossF = 5 };

// The comparisons, by the index of their option ("Compara R2+SQN" first).
enum class ComparaMLP : int { R2SQN = 0, R2 = 1, SQN = 2, Lucro = 3, DrawDown = 4, MesNeg = 5 };

// The option that decides: the first of R2+SQN, R2, >%Lucro, <DrawD. and
// <MêsNeg that is selected; SQN when none of them is.
ComparaMLP ComparaDasOpcoesMLP(const std::array<bool, 6>& selecionadas);

// The figures a candidate is scored by.
struct FigurasTesteMLP {
  double total = 0;     // "Pontos" over the year table's year rows (its "Total" row left out)
  double sqn = 0;       // yearly "SQN 2" weighted by "#2"; 0 when no year has trades
  double R2 = 0, drawDown = 0, percLucros = 0, mesesNeg = 0;
  double tradesPrimeira = 0;  // "#" of the year table's first row
};

// The figures of a run; none when the year table has no row (the candidate
// is then skipped).
std::optional<FigurasTesteMLP> FigurasDoTesteMLP(const ResultadoRodadaMLP& r, const EstadoMLP& e);

// The score, higher is better.
double PontuacaoMLP(ComparaMLP modo, const FigurasTesteMLP& f);

// The range of a sweep: start, end and step of its first pass.
struct FaixaTesteMLP {
  double passo = 0, inicio = 0, fim = 0;
};

// The least step by contract class (0 index, 1 dollar futures, 2 other).
double PassoMinimoMLP(int DecimaisAtivo);
// The built-in range of the full test's sweeps; `gainMaisAjuste` is the
// adjusted gain's end (the gain box plus the adjustment box).
FaixaTesteMLP FaixaAutomaticaMLP(int DecimaisAtivo, int parametro, double gainMaisAjuste);
// The range the test frame offers when it opens ("De:", "Até:", "Passo:"),
// by class and by the frame's caption.
FaixaTesteMLP FaixaDoQuadroMLP(int DecimaisAtivo, const std::string& legenda, const std::string& legendaAjuste);

// The three range boxes as "INICIAR" takes them: each made a number
// (anything else "0") rounded to the class's decimals, a negative start 0.
// `erro` holds the refusal's message when the end or the step is not
// positive.
struct QuadroTesteMLP {
  std::string De, Ate, Passo;
  std::string erro;
};
QuadroTesteMLP ValidaQuadroMLP(const std::string& De, const std::string& Ate, const std::string& Passo,
                               int DecimaisAtivo);

// The step an interactive sweep starts with: on index contracts the
// nearest multiple of 5, at least 5.
double PassoInterativoMLP(double passo, int DecimaisAtivo);

// The step of the pass after one at `passo`: its half when that is whole,
// else the least step.
double ProximoPassoMLP(double passo, double passoMinimo);

// Names by parameter: "Tipo" ("Gain", ...), the test table's first header
// ("Gain", "Loss", "Ajuste", "Gain$", "Loss$") and the result message's
// opening ("Melhor Gain = ", ...). Empty outside 1 to 5.
std::string TipoTesteMLP(int parametro);
std::string TituloTesteMLP(int parametro);
std::string MelhorTesteMLP(int parametro);

}  // namespace qv
