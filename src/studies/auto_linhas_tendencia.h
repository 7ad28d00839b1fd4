#pragma once
// Automatic trend lines: swing bottoms and tops over the whole loaded
// series, least-squares lines through runs of consecutive bottoms (support)
// and tops (resistance) kept when they fit well enough, slope the right way
// and are respected by every close between their first and last touch; each
// kept line runs right until the first close on the wrong side (the
// breakout), and the breakouts become one buy, sell or flat per bar for the
// strategy.
//
// Nothing is decided from bars after the bar it is dated at: a pivot is
// known from its confirmation bar, a breakout is dated no earlier than the
// confirmation of the line's newest touch, and a growing line that breaks
// before its next touch is known ends there.
#include "chart/carga/serie_barras.h"

#include <string>
#include <vector>

namespace qv {

struct ContextoPintura;
struct DadosLegendasEstudos;

// The period word LTend1 read: look-back period, pivot rule and line mode.
struct RegraLinhas {
  bool ligada = true;        // false: the study switches itself off
  int LTend1 = 0;            // as the window keeps it (below 10: plus 10)
  int periodo = 0;           // look-back of the pivot search
  bool tresBarras = false;   // three-bar rule (LTend1 of 20 or more), else the period rule
  bool crescente = false;    // growing lines (LTend1 of 10 or less), else immediate
};
RegraLinhas LeRegraLinhas(int LTend1);

struct PivoLinha {
  int barra = 0;
  double preco = 0;
  int confirmacao = 0;  // the bar that confirms it
  bool operator==(const PivoLinha&) const = default;
};
struct PivosLinhas {
  std::vector<PivoLinha> fundos, topos;  // ascending
};
// Every loaded bar whose look-back lies within bars 1 to n.
PivosLinhas BuscaPivosLinhas(const SerieBarras& s, const RegraLinhas& r);

struct LinhaTendencia {
  bool suporte = true;
  PivoLinha primeiro, ultimo;  // first and newest touch
  double a = 0, b = 0;         // price = a + b x bar
  int fim = 0;                 // breakout bar, or n when unbroken
  bool rompida = false;
  int barraSinal = 0;          // the bar the breakout is dated at (known from)
  double Valor(double barra) const { return a + b * barra; }
};
// The lines of one list (support: the bottoms; resistance: the tops).
std::vector<LinhaTendencia> BuscaLinhas(const SerieBarras& s, const std::vector<PivoLinha>& lista, bool suporte,
                                        const RegraLinhas& r, double LTend2, int LTend3);

// The breakout list as the registration reads it: "000150-vend" and
// "000150-comp" entries, sorted (bar order; "-comp" before "-vend").
std::vector<std::string> ListaRompimentos(const std::vector<LinhaTendencia>& linhas);

// One registration per bar 1..n from the sorted breakout list: a breakout
// bar registers its side (a buy wins over a sell on one bar); any other bar,
// before or after the last breakout alike, keeps the strategy's side while
// the position is on it (buy while bought with CV 0, sell while sold with
// CV 1) and is flat otherwise, so a bar's registration never depends on
// whether a later breakout exists. `registra` gets the bar and the side and
// updates the position flags.
enum class LadoLinha : char { Compra = 'C', Venda = 'V', Zera = 'Z' };
template <typename Registra>
void PassoRegistroLinhas(int n, const std::vector<std::string>& rompimentos, int CV, bool& comprado, bool& vendido,
                         Registra registra);

// The study on a paint (TracaLinhasTendencia).
void TracaLinhasTendencia(ContextoPintura& c, DadosLegendasEstudos& d);

// ---------------------------------------------------------------------------

template <typename Registra>
void PassoRegistroLinhas(int n, const std::vector<std::string>& rompimentos, int CV, bool& comprado, bool& vendido,
                         Registra registra) {
  size_t k = 0;
  auto barraDe = [&](size_t e) { return std::stoi(rompimentos[e].substr(0, 6)); };
  for (int b = 1; b <= n; ++b) {
    // A second entry on a bar already registered is passed over.
    while (k < rompimentos.size() && barraDe(k) < b) ++k;
    LadoLinha lado;
    if (k < rompimentos.size() && barraDe(k) == b) {
      lado = rompimentos[k].ends_with("-comp") ? LadoLinha::Compra : LadoLinha::Venda;
      ++k;
    } else if (comprado && CV == 0) {
      lado = LadoLinha::Compra;
    } else if (vendido && CV == 1) {
      lado = LadoLinha::Venda;
    } else {
      lado = LadoLinha::Zera;
    }
    registra(b, lado);
  }
}

}  // namespace qv
