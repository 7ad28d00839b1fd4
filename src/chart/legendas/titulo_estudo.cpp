/*
 * Prepares an auxiliary pane for a study, then writes the study's values along the title band.
 * TituloEstudo has to run first: it wipes the pane, sets the scale that later drawing relies on
 * and, except for Didi titles, sets TitX. The caller hands that same TitX to each
 * EscreveValorEstudo call, which leaves it past the text just printed.
 */
#include "chart/legendas/titulo_estudo.h"

#include "platform/numeros.h"

#include <cmath>

namespace qv {

namespace {

constexpr double kYTitulo = 107;
constexpr Cor kCinzaClaro = 0xC0C0C0;
constexpr Cor kCinzaEscuro = 0x404040;

// A Didi parameter as a whole number (16 bits, halves to even); 0 when the
// text is not one.
int ParametroDidi(std::string_view texto) {
  const auto v = LeNumero(texto);
  // The negated test also turns a NaN into 0, and the bound keeps the cast in range: 2.5 gives 2,
  // 40000 gives 0.
  if (!v || !(std::fabs(*v) <= 32767)) return 0;
  return static_cast<int>(std::nearbyint(*v));
}

std::string SemTrecho(std::string s, std::string_view trecho) {
  // The search resumes at the cut, so trecho must not be empty or the loop would not end.
  for (size_t p = s.find(trecho); p != std::string::npos; p = s.find(trecho, p)) s.erase(p, trecho.size());
  return s;
}

}  // namespace

std::array<int, 6> BarrasGrade(int Dias) {
  std::array<int, 6> g{};
  // Dias = 9 gives 2, 3, 4, 6, 8, then 9; Dias = 3 starts with 0, which matches no bar in
  // TituloEstudo.
  for (int j = 1; j <= 5; ++j) g[j - 1] = static_cast<int>(std::nearbyint(static_cast<double>(j) * Dias / 6.0));
  g[5] = Dias;
  return g;
}

std::string TituloDidi(std::string_view titulo) {
  std::string t = SemTrecho(std::string(titulo), "Osc Didi (");
  t = SemTrecho(std::move(t), ")");
  t = SemTrecho(std::move(t), " ");
  int p[2] = {0, 0};
  for (int& v : p) {
    const size_t virgula = t.find(',');
    // The parameter stays 0 and the text is left for the last one: "Osc Didi (20)" gives "Osc Didi
    // (0, 0, 20)".
    if (virgula == std::string::npos) continue;
    v = ParametroDidi(std::string_view(t).substr(0, virgula));
    t.erase(0, virgula + 1);
  }
  const int c = ParametroDidi(t);
  return "Osc Didi (" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(c) + ")";
}

std::string TextoValorEstudo(int linha, double valor) {
  return "  L" + std::to_string(linha) + "= " + FormataNumero(valor, 2, true) + "  ";
}

void TituloEstudo(Canvas& painel, RotuloPainel& rotulo, std::string_view titulo, const MedidasPainel& medidas,
                  double& TitX) {
  const Cor tinta = medidas.zqBlack;
  rotulo.corTexto = tinta;
  rotulo.corFundo = tinta != 0 ? 0x000000 : 0xFFFFFF;
  rotulo.legenda = "  ";

  painel.Limpa();
  painel.DefineEscalaCantos(-1, 110, medidas.xMax + 100, -medidas.yMax);
  painel.DefinePontoAtual(-0.5, kYTitulo);
  painel.DefineNegrito(true);
  painel.DefineCorCaneta(tinta);

  // The title is shown in the name label only, whose box covers the start
  // of the title band; TitX lies just right of where it would end in bold.
  if (titulo.find("Osc Didi (") != std::string_view::npos) {
    rotulo.legenda += TituloDidi(titulo);
  } else {
    // Needs the scale, the start point and bold already set, as the width is measured with them.
    TitX = painel.PontoAtualX() + 1.05 * painel.LarguraTexto(titulo);
    rotulo.legenda += titulo;
  }

  painel.DefineNegrito(false);
  rotulo.largura = std::fabs(painel.EscalaX(painel.LarguraTexto(rotulo.legenda), Unidade::Usuario, Unidade::Twip));
  rotulo.altura = std::fabs(painel.EscalaY(painel.AlturaTexto(rotulo.legenda), Unidade::Usuario, Unidade::Twip));

  painel.DefineCorCaneta(tinta);
  painel.Linha(100, 0, 100, 100);
  painel.Linha(0, 0, 100, 0);

  const int dias = medidas.Dias;
  if (dias <= 0) return;
  const std::array<int, 6> grade = BarrasGrade(dias);
  const Cor cinza = tinta != 0 ? kCinzaEscuro : kCinzaClaro;
  // Walking the bars, not the grid, draws a repeated bar once. Lines fall mid-bar: with 10 bars,
  // bar 5 is at x = 45.
  for (int i = 1; i <= dias; ++i) {
    bool naGrade = false;
    for (int g : grade) naGrade = naGrade || g == i;
    if (!naGrade) continue;
    const double x = (i - 0.5) * 100 / dias;
    painel.DefineEstiloTraco(EstiloLinha::Solido);
    painel.Linha(x, 0, x, -1, tinta);
    painel.DefineEstiloTraco(EstiloLinha::Pontilhado);
    painel.DefineCorCaneta(cinza);
    painel.Linha(x, 0, x, 100);
    painel.DefineCorCaneta(tinta);
    painel.DefineEstiloTraco(EstiloLinha::InternoSolido);
  }
}

void EscreveValorEstudo(Canvas& painel, int linha, double valor, double& TitX) {
  painel.DefinePontoAtual(TitX, kYTitulo);
  painel.DefineNegrito(true);
  const std::string texto = TextoValorEstudo(linha, valor);
  painel.Imprime(texto);
  // Measured while bold is still on, to match the printed text.
  TitX += 1.02 * painel.LarguraTexto(texto);
  painel.DefineNegrito(false);
}

}  // namespace qv
