/*
 * Turns five pivots into head-and-shoulders geometry and draws it. FiguraHOCO maps the bars to
 * pane positions, refuses a set that fails its price, angle or time-order tests, then derives the
 * neckline and the target. TracaOCO calls it first and draws only from its result, so without a
 * figure the canvas is left untouched. Both convert prices through the same pane scale, so the
 * neckline angle is measured in the space it is drawn in.
 */
#include "studies/auto_oco.h"

#include <cmath>
#include <string>

namespace qv {

namespace {

constexpr Cor Rgb(int r, int g, int b) { return static_cast<Cor>(r | (g << 8) | (b << 16)); }

// Works on a copy whose Fator is recomputed from its own Maximo and Minimo, so the factor held in
// q.escala is not relied on.
EscalaPreco EscalaDoPainel(const QuadroFiguras& q) {
  EscalaPreco e = q.escala;
  e.Fator = FatorEscala(e.Maximo, e.Minimo);
  return e;
}

bool Aceita(std::string_view Seq, const std::array<double, 5>& P) {
  if (Seq == "10101") return P[2] > P[0] && P[2] > P[4] && P[1] < P[0] && P[3] < P[4] && P[0] > P[3];
  if (Seq == "01010") return P[2] < P[0] && P[2] < P[4] && P[1] > P[0] && P[3] > P[4] && P[0] < P[3];
  return false;
}

}  // namespace

std::optional<FiguraOCO> FiguraHOCO(const QuadroFiguras& q, std::string_view Seq,
                                    const std::array<PivoFigura, 5>& pivos) {
  FiguraOCO f;
  for (size_t k = 0; k < 5; ++k) f.P[k] = pivos[k].preco;
  if (!Aceita(Seq, f.P) || q.Dias <= 0) return std::nullopt;
  f.topo = Seq == "10101";
  const EscalaPreco e = EscalaDoPainel(q);
  const double w = 100.0 / q.Dias;
  const int n = q.n();
  for (size_t k = 0; k < 5; ++k) {
    const int b = pivos[k].barra;
    // A pivot not among the bars from the first visible one to the newest
    // stays at 0.
    f.X[k] = b >= q.Co && b <= n ? (b - q.Co) / (q.Dias * 0.01) - w / 2 : 0;
  }
  // Visible bars sit half a bar width off the multiples of w, so none of them gives exactly 0 and
  // the value can mark a pivot out of view.
  if (f.X[0] == 0) return std::nullopt;
  // Equal positions would divide by zero in the angle and in the slope below.
  if (f.X[3] == f.X[1]) return std::nullopt;
  const double dy = std::fabs(PrecoParaY(f.P[3], e) - PrecoParaY(f.P[1], e));
  const double graus = std::atan(dy / std::fabs(f.X[3] - f.X[1])) / 0.0174532925;
  f.anguloPescoco = ArredondaCasas(graus, 2);
  // Written as a negated test so that a NaN angle is refused too.
  if (!(f.anguloPescoco <= 40)) return std::nullopt;
  for (size_t k = 1; k < 5; ++k)
    if (!(f.X[k - 1] <= f.X[k])) return std::nullopt;
  // For example X = 10, 20, 30, 40, 50 and P = 14, 10, 18, 12, 15 give s = 0.1, N1 = 9, N5 = 13
  // and Xp = 90 with NXp = 17; the target falls at (60, 7) and the line after it ends at (100,
  // 11).
  f.s = (f.P[3] - f.P[1]) / (f.X[3] - f.X[1]);
  auto N = [&](double x) { return f.P[1] + f.s * (x - f.X[1]); };
  f.N1 = N(f.X[0]);
  f.N5 = N(f.X[4]);
  f.Xp = f.X[4] + (f.X[4] - f.X[0]);
  f.NXp = N(f.Xp);
  f.XAlvo = f.X[4] + (f.X[3] - f.X[2]);
  f.PAlvo = f.N5 + (f.P[3] - f.P[2]);
  f.XFim = f.XAlvo + (f.X[4] - f.X[0]);
  f.PFim = f.PAlvo + (f.N5 - f.N1);
  return f;
}

std::optional<FiguraOCO> TracaOCO(Canvas& P, const QuadroFiguras& q, std::string_view Seq,
                                  const std::array<PivoFigura, 5>& pivos, int Prazo) {
  const std::optional<FiguraOCO> fig = FiguraHOCO(q, Seq, pivos);
  if (!fig) return fig;
  const FiguraOCO& f = *fig;
  const EscalaPreco e = EscalaDoPainel(q);
  auto y = [&](double p) { return PrecoParaY(p, e); };
  const bool escuro = q.zqBlack != 0;
  const Cor cor = f.topo ? (escuro ? Rgb(255, 192, 192) : Rgb(255, 0, 0)) : (escuro ? Rgb(192, 255, 192) : Rgb(0, 192, 0));
  P.DefineCorCaneta(cor);
  P.DefineLarguraTraco(2);
  // Labels of a top stand above its peaks; those of the inverted figure
  // hang below its troughs.
  auto rotulo = [&](const std::string& texto) {
    if (f.topo) P.DefinePontoAtualY(P.PontoAtualY() - P.AlturaTexto("O"));
    P.Imprime(texto);
  };
  const auto& X = f.X;
  const auto& Pr = f.P;
  // Labels print at the current point, so each rotulo call comes right after the line that ends at
  // its own pivot; reordering these lines would move the labels.
  P.Linha(X[0], y(Pr[1]), X[0], y(Pr[0]));
  rotulo("O");
  P.Linha(X[0], y(Pr[0]), X[1], y(Pr[1]));
  P.Linha(X[1], y(Pr[1]), X[2], y(Pr[2]));
  rotulo("C (" + std::to_string(Prazo) + ")");
  P.Linha(X[2], y(Pr[2]), X[3], y(Pr[3]));
  P.Linha(X[3], y(Pr[3]), X[4], y(Pr[4]));
  rotulo("O");
  P.Linha(X[4], y(Pr[4]), X[4], y(Pr[3]));

  P.DefineCorCaneta(Rgb(255, 0, 0));
  P.DefineLarguraTraco(1);
  P.DefineEstiloTraco(EstiloLinha::TracoPontoPonto);
  P.Linha(X[0], y(f.N1), f.Xp, y(f.NXp));
  P.Linha(X[4], y(f.N5), f.XAlvo, y(f.PAlvo));
  P.DefineCorCaneta(escuro ? Rgb(0, 255, 255) : Rgb(0, 0, 255));
  P.Linha(f.XAlvo, y(f.PAlvo), f.XFim, y(f.PFim));
  P.DefineEstiloTraco(EstiloLinha::Solido);
  P.DefineCorCaneta(q.zqBlack);
  return fig;
}

}  // namespace qv
