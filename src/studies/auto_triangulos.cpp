#include "studies/auto_triangulos.h"

#include "common/conversoes.h"
#include "platform/numeros.h"

#include <cmath>

namespace qv {

namespace {

constexpr Cor Rgb(int r, int g, int b) { return static_cast<Cor>(r | (g << 8) | (b << 16)); }

bool Aceita(std::string_view Seq, const std::array<double, 4>& P) {
  const double P1 = P[0], P2 = P[1], P3 = P[2], P4 = P[3];
  if (Seq == "1010") return P1 > P3 && P3 > P4 && P4 > P2 && P1 > P2 && P1 > P4 && P3 > P2;
  if (Seq == "0101") return P1 < P3 && P3 < P4 && P4 < P2 && P1 < P2 && P1 < P4 && P3 < P2;
  return false;
}

}  // namespace

FaixaTriangulo FaixaDoTriangulo(const QuadroFiguras& q, bool historiaToda) {
  if (historiaToda) return {2, static_cast<double>(q.n() - 2), 99999, 0};
  return {q.Co, static_cast<double>(q.Dias), q.escala.Maximo, q.escala.Minimo};
}

std::optional<FiguraTriangulo> FiguraDoTriangulo(const QuadroFiguras& q, const FaixaTriangulo& faixa,
                                                 std::string_view Seq, const std::array<PivoFigura, 4>& pivos) {
  FiguraTriangulo f;
  for (size_t k = 0; k < 4; ++k) f.P[k] = pivos[k].preco;
  if (!Aceita(Seq, f.P) || !(faixa.D > 0)) return std::nullopt;
  // A window that joins the end of one scan phase to the start of the next
  // is not in time order: no figure.
  for (size_t k = 1; k < 4; ++k)
    if (!(pivos[k - 1].barra < pivos[k].barra)) return std::nullopt;
  f.tipo = std::string(Seq);
  f.C0 = faixa.C0;
  f.D = faixa.D;
  f.w = 100.0 / f.D;
  const int n = q.n();
  for (size_t k = 0; k < 4; ++k) {
    const int b = pivos[k].barra >= f.C0 && pivos[k].barra <= n ? pivos[k].barra : f.C0 - 1;
    f.x[k] = b >= f.C0 ? (b - f.C0) / (f.D * 0.01) - f.w / 2 : 0;
  }
  const double P1 = f.P[0], P2 = f.P[1], P3 = f.P[2], P4 = f.P[3];
  const double x1 = f.x[0], x2 = f.x[1], x3 = f.x[2], x4 = f.x[3];
  if (x3 == x1 || x4 == x2) return std::nullopt;
  const bool altas = f.tipo == "1010";
  double LA = 0, LB = 0, xa = 0, xb = 0;
  // Each line followed from its own last pivot, one bar at a time, until
  // the lows' line passes above the highs' (or a line goes below 0).
  for (int k = 0; LA >= 0 && LB >= 0 && (altas ? LB <= LA : LB >= LA);) {
    ++k;
    if (k > 500) return std::nullopt;
    xa = x3 + k * f.w;
    xb = x4 + k * f.w;
    LA = (P3 - P1) / (x3 - x1) * (xa - x1) + P1;
    LB = (P4 - P2) / (x4 - x2) * (xb - x2) + P2;
  }
  // Pivot 4 at most 11 bar widths after pivot 3 (exactly 11 passes).
  if (std::fabs(xa - xb) > 11 * f.w * (1 + 1e-9)) return std::nullopt;
  f.xa = xa;
  f.xb = xb;
  // Halves to even once the noise of the pane arithmetic is taken off, so
  // the apex bar does not depend on the width of the view.
  f.barraApice = static_cast<int>(std::nearbyint(std::round(((xa + xb) / (2 * f.w) + f.C0) * 1e6) / 1e6));
  f.xA = (xa + xb) / 2;
  f.PA = (LA + LB) / 2;
  f.K = f.PA - (f.PA - P1) / (f.xA - x1) * (f.xA - x2);
  f.H = f.K - P2;
  return f;
}

std::string MarcaDoApice(const QuadroFiguras& q, const FiguraTriangulo& f) {
  if (!q.serie || f.barraApice < 1 || f.barraApice > q.n()) return "";
  return DataHoraParaAMDHM(q.serie->Data(f.barraApice));
}

std::array<NivelTriangulo, 2> DesenhaTriangulo(Canvas& P, const QuadroFiguras& q, const FaixaTriangulo& faixa,
                                               const FiguraTriangulo& f, int Prazo, bool TriBB, bool TriBB_Lodo) {
  const double F = FatorEscala(faixa.MaxL, faixa.MinL);
  auto y = [&](double p) { return PrecoParaYEm(faixa.MinL, F, p, q.escala); };
  const bool escuro = q.zqBlack != 0;
  const Cor verde = escuro ? Rgb(119, 255, 153) : Rgb(0, 192, 0);
  const Cor vermelho = Rgb(255, 0, 0), magenta = Rgb(255, 0, 255);
  const Cor ciano = escuro ? Rgb(0, 255, 255) : Rgb(0, 192, 192);
  const Cor fundo = escuro ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
  const double P1 = f.P[0], P2 = f.P[1], x1 = f.x[0], x2 = f.x[1];
  const double xA = f.xA, PA = f.PA, H = f.H, w = f.w;
  const double m1 = 2 * xA - x2, m2 = 2 * xA - x1;

  P.DefineLarguraTraco(2);
  P.DefineCorCaneta(P1 > PA ? verde : vermelho);
  P.Linha(x1, y(P1), xA, y(PA));
  P.DefineCorCaneta(P2 > PA ? verde : vermelho);
  P.Linha(x2, y(P2), xA, y(PA));

  P.DefineLarguraTraco(1);
  P.DefineEstiloTraco(EstiloLinha::Pontilhado);
  // Each line projected beyond the apex to the mirror of the other pivot,
  // with the target level it reaches there.
  auto projecao = [&](double xp, double Pp, double m, double nivel) {
    const double e = y(Pp) - (x1 + x2 - 2 * xA) * (y(Pp) - y(PA)) / (xp - xA);
    P.DefineCorCaneta(PA > Pp ? vermelho : verde);
    P.Linha(m, y(nivel), m, e);
    P.Linha(xA, y(PA), m, e);
    if (TriBB) {
      P.Linha(xA, y(PA), m, y(nivel));
      if (TriBB_Lodo)
        for (int j = 1; j <= 10; ++j) P.Linha(xA, y(PA), m, y(nivel) + (e - y(nivel)) * j / 10);
    }
  };
  projecao(x1, P1, m1, PA - H);
  projecao(x2, P2, m2, PA + H);

  P.DefineEstiloTraco(EstiloLinha::TracoPontoPonto);
  P.DefineCorCaneta(q.zqBlack);
  P.Linha(x2 - w / 2, y(P2), x2 - w / 2, y(f.K));
  P.Linha(xA, y(PA), xA, y(PA + H));
  P.Linha(xA, y(PA), xA, y(PA - H));

  std::array<NivelTriangulo, 2> niveis;
  const std::string rotulo = "TRI (" + std::to_string(Prazo) + ")";
  auto etiqueta = [&](double v, bool maisAlto) {
    P.DefinePontoAtualY(y(v));
    // The higher level's label stands on its line, the lower one's hangs
    // below it.
    if (maisAlto) P.DefinePontoAtualY(P.PontoAtualY() - P.AlturaTexto("M"));
    const double yTexto = P.PontoAtualY();
    P.DefinePontoAtualX(x2);
    P.DefineCorCaneta(fundo);
    P.Imprime("TRI (¦¦¦¦");
    P.DefineCorCaneta(magenta);
    P.DefinePontoAtual(x2, yTexto);
    const std::string texto = FormataNumero(ArredondaTick(v, q.simbolo), 2, true);
    P.Imprime(rotulo + " = " + texto);
    return NivelTriangulo{texto, rotulo};
  };

  P.DefineCorCaneta(magenta);
  P.Linha(m1, y(PA + H), x2, y(PA + H));
  if (x1 < x2) {
    P.DefineCorCaneta(ciano);
    P.Linha(m2, y(PA + H), m1, y(PA + H));
    P.DefineCorCaneta(magenta);
  }
  niveis[0] = etiqueta(PA + H, PA + H > PA - H);
  P.DefineCorCaneta(magenta);
  P.Linha(m1, y(PA - H), x2, y(PA - H));
  niveis[1] = etiqueta(PA - H, PA + H < PA - H);

  P.DefineEstiloTraco(EstiloLinha::Solido);
  P.DefineCorCaneta(q.zqBlack);
  return niveis;
}

}  // namespace qv
