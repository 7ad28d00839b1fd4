#pragma once
// The MACD histogram's own strategy, run bar by bar inside the MACD painter
// when the histogram is shown and a strategy is applied: it looks for
// divergences between the histogram's troughs (peaks) and the price's lows
// (highs). On the strategy's side with no position open it arms an entry at
// a divergent extreme and triggers it when the next bar breaks the armed
// bar's high (low); with a position open it exits at once at a divergent
// extreme on the other side. Plain computation: the signal routines, the
// position flags and the entry price are reached through AcoesDivergencia.
#include <span>
#include <vector>

namespace qv {

class AcoesDivergencia {
 public:
  virtual ~AcoesDivergencia() = default;
  virtual void Compra(int barra) = 0;
  virtual void Venda(int barra) = 0;
  virtual void Zera(int barra) = 0;
  // An entry or exit made by the strategy itself (drawn with a wide pen).
  virtual void CompraDestacada(int barra) = 0;
  virtual void VendaDestacada(int barra) = 0;
  virtual void RegistraEntrada(double preco) = 0;  // entry price of the pane's slot
  virtual bool Comprado() const = 0;
  virtual bool Vendido() const = 0;
  // The daily-stop flag: read and cleared.
  virtual bool Estopa() const = 0;
  virtual void LimpaEstopa() = 0;
};

// What the strategy reads of one bar i: the histogram of bars i, i - 1 and
// i - 2 (h[i]...), lows, highs and closes (series by bar number) and
// whether an entry may be made at bar i (a daily bar, or an intraday bar
// before 17 h).
struct SeriesDivergencia {
  std::span<const double> h, min, max, fech;
};

class DivergenciaMACD {
 public:
  // vendida: the strategy trades the short side (CV not 0); atenue: the
  // histogram attenuator, -10 to 10 (0 when switched off); barras: n.
  DivergenciaMACD(bool vendida, double atenue, int barras);

  // One bar (i >= 3; bars 1 and 2 lack the bars before them and are
  // skipped). podeEntrar: false for an intraday bar at 17 h or later.
  void Passo(int i, const SeriesDivergencia& s, bool podeEntrar, AcoesDivergencia& a);

  // The factors of the attenuator: f weighs the kept extreme in the entry
  // test, g divides the histogram's move in the alternative test.
  double F() const { return f_; }
  double G() const { return g_; }

 private:
  void Entrada(int i, const SeriesDivergencia& s, bool podeEntrar, AcoesDivergencia& a);
  void Saida(int i, const SeriesDivergencia& s, AcoesDivergencia& a);

  bool vendida_;
  bool usaAlternativa_;
  double f_, g_;
  int Z_ = 0, D_ = 0;
  double HT_ = 0, HP_ = 0, RL_ = 0, RH_ = 0, TL_ = 0, TS_ = 0;
  double p_ = 0, q_ = 0;
  std::vector<bool> armada_;
};

}  // namespace qv
