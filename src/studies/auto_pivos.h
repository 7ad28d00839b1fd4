#pragma once
// Swing highs and lows of the automatic analysis, as plain computation over
// the loaded bars: the bar-pivot rule that feeds the automatic Fibonacci,
// the block-pivot rule that feeds the figure scans (head-and-shoulders,
// triangles), the sliding window of the last pivots with its sequence text
// ("0" a low, "1" a high, oldest first) and the scans that walk the visible
// bars and hand every full window to an evaluator.
//
// Reading the series: slot 0 and the slots after the last loaded bar read as
// price 0; a slot below 0 cannot be read, and a rule that needs one does not
// hold.
//
// Every pivot carries the bar from which it is known (`confirmacao`): the
// last bar its rule read. A figure or signal built on a window of pivots is
// dated no earlier than the newest confirmation in it, so nothing is decided
// from bars after the bar it is dated at.
#include "chart/carga/serie_barras.h"

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv {

inline constexpr char kPivoFundo = '0';  // swing low
inline constexpr char kPivoTopo = '1';   // swing high

struct PivoAnalise {
  char tipo = kPivoFundo;
  int barra = 0;        // bar of the extreme
  double preco = 0;     // its low (kPivoFundo) or high (kPivoTopo)
  std::string data;     // the bar's date text (Data of the series)
  int confirmacao = 0;  // the last bar the rule read: the pivot is known from this bar on
  bool operator==(const PivoAnalise&) const = default;
};

// Low and high of slot k under the reading rules above.
std::optional<double> MinNoSlot(const SerieBarras& s, int k);
std::optional<double> MaxNoSlot(const SerieBarras& s, int k);

// Bar-pivot rule with run r, candidate bar j: a low pivot when the lows did
// not rise over bars j - r .. j and Min(j) is at most Min(j+1) and Min(j+2);
// a high pivot likewise with the highs. Equal prices keep the run.
bool PivoBaixoBarra(const SerieBarras& s, int j, int r);
bool PivoAltoBarra(const SerieBarras& s, int j, int r);

// The last `largura` pivots, oldest first, and their sequence text.
class JanelaPivos {
 public:
  explicit JanelaPivos(int largura) : largura_(largura) {}
  void Acrescenta(const PivoAnalise& p);
  void Limpa();
  int Largura() const { return largura_; }
  bool Cheia() const { return static_cast<int>(membros_.size()) == largura_; }
  const std::string& Seq() const { return seq_; }
  const std::deque<PivoAnalise>& Membros() const { return membros_; }
  // The window's pivots as a contiguous copy, oldest first.
  std::vector<PivoAnalise> Copia() const { return {membros_.begin(), membros_.end()}; }
  // The newest confirmation bar of the window (0 when empty).
  int Confirmacao() const;

 private:
  int largura_;
  std::deque<PivoAnalise> membros_;
  std::string seq_;
};

// One Fibonacci pass: for each bar i from Co + 1 to Cf, a low pivot at
// i - 2 (appended as "0") and then a high pivot at i - 2 ("1"), with run r,
// into a window of `largura` pivots (4, or 3 in the easy mode); after each
// append that leaves the window full the evaluator gets the window and i.
// True when any evaluation answered true (a Fibonacci was accepted).
using AvaliaJanelaPivos = std::function<bool(const JanelaPivos& janela, int barra)>;
bool PassoFibonacci(const SerieBarras& s, int Co, int Cf, int r, int largura, const AvaliaJanelaPivos& avalia);

// Block m of bar `barra` for term `prazo` (k): the k + 1 bars from
// barra - m (k + 1) to barra - m (k + 1) + k. The extreme and the bar where
// it was taken last (0: none). A bar reading 0 empties the running minimum;
// of equal extremes the first keeps its bar; slots below 0 are skipped.
struct ExtremoBloco {
  double valor = 0;
  int barra = 0;
};
ExtremoBloco MinBloco(const SerieBarras& s, int prazo, int barra, int m);
ExtremoBloco MaxBloco(const SerieBarras& s, int prazo, int barra, int m);

// Block-pivot rule at bar i for term k: the bar-pivot rule over the block
// extremes with a run of two blocks, block 2 the pivot block. Block 0 reads
// bars i to i + k: the pivot is found only when those bars are loaded, and
// it is known from bar i + k on.
std::optional<PivoAnalise> PivoBlocoBaixo(const SerieBarras& s, int prazo, int i);
std::optional<PivoAnalise> PivoBlocoAlto(const SerieBarras& s, int prazo, int i);

// A figure scan of term k: phases s = 0..k, bars i = Co + s, Co + s + (k+1),
// ... up to Cf; a low block pivot and then a high one are appended into a
// window of `largura` pivots; after each append that leaves it full the
// evaluator gets the window and i. Each phase starts with an empty window:
// pivots carried over from the previous phase lie later in time, and a
// window that joins them to the new phase's first ones is out of time order
// (no figure takes it) and would depend on where the series ends.
using EvaluaFigura = std::function<void(const JanelaPivos& janela, int barra)>;
void VarreFiguras(const SerieBarras& s, int Co, int Cf, int prazo, int largura, const EvaluaFigura& avalia);

}  // namespace qv
