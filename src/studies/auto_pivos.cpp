/*
 * Finds swing lows and highs by two rules, one over single bars and one over blocks of bars, and
 * passes them through a sliding window to a caller's evaluator. PassoFibonacci walks the bars once
 * with the bar rule; VarreFiguras walks them in phases with the block rule. Lows and highs share
 * one template per rule and differ only in the slot reader and the comparison. Within a step the
 * low is appended before the high, and that order shapes the sequence text the evaluator sees.
 */
#include "studies/auto_pivos.h"

#include <algorithm>

namespace qv {

std::optional<double> MinNoSlot(const SerieBarras& s, int k) {
  if (k < 0) return std::nullopt;
  return s.Min(k);  // slot 0 and slots after n read the empty bar
}

std::optional<double> MaxNoSlot(const SerieBarras& s, int k) {
  if (k < 0) return std::nullopt;
  return s.Max(k);
}

namespace {

// The run of r + 1 bars up to j never moves against the pivot, and j is at
// least as extreme as its two right neighbours. `le` reads a slot; `naoPior`
// tells whether b is not past a in the pivot's direction.
template <typename Le, typename NaoPior>
bool PivoBarra(int j, int r, Le le, NaoPior naoPior) {
  if (r < 0) r = 0;
  // Compares r neighbouring pairs: with j = 10 and r = 3 they are 7-8, 8-9 and 9-10. With r = 0 no
  // pair is compared and only the two right neighbours decide.
  for (int k = j - r; k < j; ++k) {
    const auto a = le(k), b = le(k + 1);
    if (!a || !b || !naoPior(*a, *b)) return false;
  }
  const auto pj = le(j), p1 = le(j + 1), p2 = le(j + 2);
  if (!pj || !p1 || !p2) return false;
  return naoPior(*p1, *pj) && naoPior(*p2, *pj);
}

}  // namespace

bool PivoBaixoBarra(const SerieBarras& s, int j, int r) {
  // Lows: a >= b going towards the pivot; the neighbours are not lower.
  return PivoBarra(j, r, [&](int k) { return MinNoSlot(s, k); }, [](double a, double b) { return a >= b; });
}

bool PivoAltoBarra(const SerieBarras& s, int j, int r) {
  return PivoBarra(j, r, [&](int k) { return MaxNoSlot(s, k); }, [](double a, double b) { return a <= b; });
}

void JanelaPivos::Acrescenta(const PivoAnalise& p) {
  if (largura_ <= 0) return;
  // The oldest pivot leaves before the new one enters, and seq_ is cut from the front to match: at
  // width 4, "0101" followed by a high becomes "1011".
  if (static_cast<int>(membros_.size()) == largura_) membros_.pop_front();
  membros_.push_back(p);
  seq_.push_back(p.tipo);
  if (static_cast<int>(seq_.size()) > largura_) seq_.erase(0, seq_.size() - static_cast<size_t>(largura_));
}

void JanelaPivos::Limpa() {
  membros_.clear();
  seq_.clear();
}

int JanelaPivos::Confirmacao() const {
  int c = 0;
  for (const PivoAnalise& p : membros_) c = std::max(c, p.confirmacao);
  return c;
}

bool PassoFibonacci(const SerieBarras& s, int Co, int Cf, int r, int largura, const AvaliaJanelaPivos& avalia) {
  JanelaPivos janela(largura);
  bool aceito = false;
  auto acrescenta = [&](char tipo, int j, double preco, int i) {
    janela.Acrescenta({tipo, j, preco, s.Data(j), i});
    // An acceptance is remembered but does not end the pass, so the evaluator still gets the later
    // windows.
    if (janela.Cheia() && avalia && avalia(janela, i)) aceito = true;
  };
  for (int i = Co + 1; i <= Cf; ++i) {
    // The rule reads up to j + 2, so bar i is the first at which a pivot at j can be known, and it
    // becomes the confirmation.
    const int j = i - 2;
    if (PivoBaixoBarra(s, j, r)) acrescenta(kPivoFundo, j, s.Min(j), i);
    if (PivoAltoBarra(s, j, r)) acrescenta(kPivoTopo, j, s.Max(j), i);
  }
  return aceito;
}

namespace {

template <typename Le, typename Substitui>
ExtremoBloco ExtremoDoBloco(int prazo, int barra, int m, Le le, Substitui substitui) {
  ExtremoBloco e;
  // With prazo 4 and barra 100, block 0 covers bars 100 to 104 and block 2 covers 90 to 94.
  const int inicio = barra - m * (prazo + 1);
  for (int k = inicio; k <= inicio + prazo; ++k) {
    if (k < 0) continue;
    const double v = le(k);
    // A value of 0 doubles as "nothing taken yet", so the bar after a 0 is taken whatever it
    // reads: lows 10, 0, 12 give 12, not 10.
    if (e.valor == 0 || substitui(e.valor, v)) {
      e.valor = v;
      e.barra = k;
    }
  }
  return e;
}

}  // namespace

ExtremoBloco MinBloco(const SerieBarras& s, int prazo, int barra, int m) {
  return ExtremoDoBloco(prazo, barra, m, [&](int k) { return s.Min(k); },
                        [](double atual, double v) { return atual > v; });
}

ExtremoBloco MaxBloco(const SerieBarras& s, int prazo, int barra, int m) {
  return ExtremoDoBloco(prazo, barra, m, [&](int k) { return s.Max(k); },
                        [](double atual, double v) { return atual < v; });
}

namespace {

// Block 0 must lie inside the loaded bars: a block cut at the series' end
// would give a pivot that later bars take back.
bool Bloco0Carregado(const SerieBarras& s, int prazo, int i) { return i >= 0 && i + prazo <= s.n(); }

// The confirmation is the last bar of block 0, not the bar of the extreme; an extreme with no bar
// gets an empty date.
PivoAnalise PivoDoBloco(const SerieBarras& s, char tipo, const ExtremoBloco& e, int prazo, int i) {
  return {tipo, e.barra, e.valor, e.barra > 0 ? s.Data(e.barra) : std::string(), i + prazo};
}

}  // namespace

std::optional<PivoAnalise> PivoBlocoBaixo(const SerieBarras& s, int prazo, int i) {
  if (!Bloco0Carregado(s, prazo, i)) return std::nullopt;
  ExtremoBloco e[5];
  for (int m = 0; m < 5; ++m) e[m] = MinBloco(s, prazo, i, m);
  const double b[5] = {e[0].valor, e[1].valor, e[2].valor, e[3].valor, e[4].valor};
  // Block 4 is the oldest. Minima of 12, 11, 9, 10, 9 from oldest to newest pass, since ties are
  // allowed; with prazo 4 and i = 100 the pivot lies in bars 90 to 94 and is known from bar 104.
  if (b[4] >= b[3] && b[3] >= b[2] && b[1] >= b[2] && b[0] >= b[2]) return PivoDoBloco(s, kPivoFundo, e[2], prazo, i);
  return std::nullopt;
}

std::optional<PivoAnalise> PivoBlocoAlto(const SerieBarras& s, int prazo, int i) {
  if (!Bloco0Carregado(s, prazo, i)) return std::nullopt;
  ExtremoBloco e[5];
  for (int m = 0; m < 5; ++m) e[m] = MaxBloco(s, prazo, i, m);
  const double b[5] = {e[0].valor, e[1].valor, e[2].valor, e[3].valor, e[4].valor};
  if (b[4] <= b[3] && b[3] <= b[2] && b[1] <= b[2] && b[0] <= b[2]) return PivoDoBloco(s, kPivoTopo, e[2], prazo, i);
  return std::nullopt;
}

void VarreFiguras(const SerieBarras& s, int Co, int Cf, int prazo, int largura, const EvaluaFigura& avalia) {
  if (prazo < 0) return;
  JanelaPivos janela(largura);
  auto acrescenta = [&](const std::optional<PivoAnalise>& p, int i) {
    if (!p) return;
    janela.Acrescenta(*p);
    if (janela.Cheia() && avalia) avalia(janela, i);
  };
  const int passo = prazo + 1;
  for (int fase = 0; fase <= prazo; ++fase) {
    janela.Limpa();
    // Stepping by a whole block makes block 1 of one step block 2 of the next, so pivot blocks
    // within a phase never overlap. With prazo 2 and Co 10 the phases visit 10, 13, 16, then 11,
    // 14, 17, then 12, 15, 18.
    for (int i = Co + fase; i <= Cf; i += passo) {
      // Both pivots of a step come from the same block, so the high may lie on an earlier bar than
      // the low appended before it.
      acrescenta(PivoBlocoBaixo(s, prazo, i), i);
      acrescenta(PivoBlocoAlto(s, prazo, i), i);
    }
  }
}

}  // namespace qv
