/*
 * Turns one simulation run into figures, and the figures into a single score for comparing
 * candidates. It also holds the sweep's arithmetic: ranges and least steps by contract class,
 * checks of the typed range, and the step from one pass to the next. The functions keep no state,
 * so a result depends on the arguments alone.
 */
#include "simulator/nucleo/autoteste_figuras_mlp.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/numeros.h"
#include "simulator/nucleo/textos_mlp.h"

namespace qv {

ComparaMLP ComparaDasOpcoesMLP(const std::array<bool, 6>& s) {
  // Index 2, SQN, is left out because it is the fallback; the list's order decides when several
  // options are set.
  for (int k : {0, 1, 3, 4, 5})
    if (s[static_cast<size_t>(k)]) return static_cast<ComparaMLP>(k);
  return ComparaMLP::SQN;
}

std::optional<FigurasTesteMLP> FigurasDoTesteMLP(const ResultadoRodadaMLP& r, const EstadoMLP& e) {
  const auto& anos = r.tabelas[kTabAno].linhas;
  if (anos.empty()) return std::nullopt;
  FigurasTesteMLP f;
  // A missing or non-numeric cell counts as 0, so a short row does not stop the scoring.
  const auto celula = [](const LinhaTabelaMLP& l, size_t c) {
    return c < l.celulas.size() ? LeNumero(l.celulas[c]).value_or(0) : 0.0;
  };
  f.tradesPrimeira = celula(anos.front(), 1);
  for (const LinhaTabelaMLP& l : anos)
    if (LeNumero(l.texto)) f.total += celula(l, 0);
  // Columns after "Ano": $1 #1 Média1 Desvio1 SQN1 $2 #2 Média2 Desvio2 SQN2.
  double pesos = 0, soma = 0;
  // Years weigh by their trades: 10 trades at 1 and 30 at 2 give (10 + 60) / 40 = 1.75.
  for (const LinhaTabelaMLP& l : r.sqn.linhas) {
    const double n = celula(l, 6);
    pesos += n;
    soma += n * celula(l, 9);
  }
  // No year with trades: no quality to speak of, not the last candidate's.
  f.sqn = pesos != 0 ? soma / pesos : 0;
  f.R2 = e.R2Evolucao;
  f.drawDown = e.MaiorDrawDown;
  f.percLucros = e.PctAcertoMLP;
  f.mesesNeg = e.MaxMesesNegSeq;
  return f;
}

double PontuacaoMLP(ComparaMLP modo, const FigurasTesteMLP& f) {
  const double t = f.total;
  switch (modo) {
    case ComparaMLP::R2SQN: return t * f.sqn + t * f.R2;
    case ComparaMLP::R2: return 10000 * f.R2 + t / 100000;
    // The total is nearly a tie-break: 0.01 of SQN is worth 1, a total of 50000 only 0.5.
    case ComparaMLP::SQN: return 100 * f.sqn + t / 100000;
    case ComparaMLP::Lucro: return t * f.percLucros + t;
    // Negated, so that the smaller drawdown scores higher.
    case ComparaMLP::DrawDown: return -f.drawDown;
    case ComparaMLP::MesNeg: return 100 - f.mesesNeg + 0.00001 * t;
  }
  return 0;
}

double PassoMinimoMLP(int d) { return d == 0 ? 5 : d == 1 ? 0.5 : 0.01; }

FaixaTesteMLP FaixaAutomaticaMLP(int d, int parametro, double gainMaisAjuste) {
  FaixaTesteMLP f;
  const bool ajuste = parametro == kTestaAjuste;
  const bool gain = parametro == kTestaGain || parametro == kTestaGainF;
  if (d == 0) {
    if (ajuste) f = {5, 0, 150};
    else f = gain ? FaixaTesteMLP{100, 55, 955} : FaixaTesteMLP{100, 105, 905};
  } else if (d == 1) {
    f = ajuste ? FaixaTesteMLP{0.5, 0, 5} : FaixaTesteMLP{0.5, 1.5, 15};
  } else {
    f = {1, 0, 10};
  }
  // PuladoTesteMLP skips adjusted gains above this sum when a gain is set, so a longer range would
  // add nothing.
  if (parametro == kTestaGainF) f.fim = gainMaisAjuste;
  return f;
}

FaixaTesteMLP FaixaDoQuadroMLP(int d, const std::string& legenda, const std::string& legendaAjuste) {
  if (d == 1) return {0.5, 1, 15};
  if (d == 2) return {1, 0, 10};
  if (d != 0) return {0, 0, 0};
  if (legenda == legendaAjuste) return {5, 0, 150};
  std::string minusculas = legenda;
  std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (minusculas.find("gain") != std::string::npos) return {100, 55, 955};
  return {100, 105, 905};
}

QuadroTesteMLP ValidaQuadroMLP(const std::string& De, const std::string& Ate, const std::string& Passo, int d) {
  const auto arruma = [d](const std::string& t) { return ArredondaMLP(LeNumero(t).value_or(0), d); };
  const double de = std::max(0.0, arruma(De)), ate = arruma(Ate), passo = arruma(Passo);
  QuadroTesteMLP q{TextoNumero(de), TextoNumero(ate), TextoNumero(passo), ""};
  // Written as a negation so that NaN is refused too.
  if (!(ate > 0)) q.erro = "O campo \"Até\" deve ter um número positivo.";
  else if (!(passo > 0)) q.erro = "O campo \"Passo\" deve ter um número positivo.";
  return q;
}

double PassoInterativoMLP(double passo, int d) {
  if (d != 0) return passo;
  // 12 gives 10 and 2 gives 5. A whole half of a multiple of 5 is again a multiple of 5, so the
  // halving in ProximoPassoMLP cannot go below the least step of 5.
  return std::max(5.0, ArredondaMLP(passo / 5, 0) * 5);
}

double ProximoPassoMLP(double passo, double passoMinimo) {
  const double metade = passo / 2;
  const double r2 = ArredondaMLP(metade, 2);
  // With a least step of 5, 100 goes to 50, 25 and then 5, since 12.5 is not whole.
  return ArredondaMLP(r2, 0) == r2 ? metade : passoMinimo;
}

std::string TipoTesteMLP(int p) {
  static const char* n[] = {"", "Gain", "Loss", "Ajuste", "GainF", "LossF"};
  return p >= 1 && p <= 5 ? n[p] : "";
}

std::string TituloTesteMLP(int p) {
  static const char* n[] = {"", "Gain", "Loss", "Ajuste", "Gain$", "Loss$"};
  return p >= 1 && p <= 5 ? n[p] : "";
}

std::string MelhorTesteMLP(int p) {
  static const char* n[] = {"", "Melhor Gain = ", "Melhor Loss = ", "Melhor Ajuste Negativo = ", "Melhor Gain$ = ",
                            "Melhor Loss$ = "};
  return p >= 1 && p <= 5 ? n[p] : "";
}

}  // namespace qv
