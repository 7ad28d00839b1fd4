#pragma once
// One run of a custom study in one pane, as the stages of the runner hand it
// to each other: the study's per-bar lines and arrow values, the look of its
// four lines, its rule clauses and the pane's levels. Plain values, so that
// the special studies, the rules, the reuse of results and the pane
// painters can be computed and tested without a window.
#include "platform/canvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// A study line's element holds nothing, a number, or a text that reads as no
// number: the rules read both non-numbers as 0, the auxiliary pane draws an
// empty element at 0 but skips a text, the price pane draws neither.
enum class EstadoValor : uint8_t { Vazio, Numero, Texto };

// One per-bar series, bar b at position b (positions 0 to 10000). An
// element that holds no number has 0 in `v`: read straight from `v`, the
// series gives what Valor gives.
struct SerieEstudo {
  std::vector<double> v;
  std::vector<EstadoValor> e;

  int Tamanho() const { return static_cast<int>(v.size()); }
  bool Numero(int b) const { return b >= 0 && b < Tamanho() && e[b] == EstadoValor::Numero; }
  // The value as the rules and the extremes read it: 0 for anything that is not a number.
  double Valor(int b) const { return Numero(b) ? v[b] : 0.0; }
  void Redimensiona(int n) {
    v.assign(n, 0.0);
    e.assign(n, EstadoValor::Vazio);
  }
  void Define(int b, double x) {
    if (b < 0 || b >= Tamanho()) return;
    v[b] = x;
    e[b] = EstadoValor::Numero;
  }
};

// Colour, style and thickness of one study line; a line without a colour is
// not configured: it is neither drawn nor the crossing mode's reference line.
struct AparenciaLinha {
  std::optional<Cor> cor;
  int estilo = 0;      // 0 solid .. 4 dash-dot-dot
  int espessura = 1;   // 1 to 4
};

// One rule clause: "Quando <linha> for <operador> do que <operando>", the
// operand being another line, a level or the clause's number.
struct ClausulaRegra {
  std::string cboLinhas;
  std::string cboOperador;
  std::string cboLinhasSCV;
  int16_t txtNum = 0;
  bool presente = false;
  // The number box's text as the study file keeps it (usually empty): the
  // file is written back with the same text it was read with.
  std::string textoNum;
};

// The buy, sell and indefinite rules: two clauses each (C1 C2 V1 V2 I1 I2)
// and the joins of their second clauses, "And" or "Or".
struct RegrasEstudo {
  std::array<ClausulaRegra, 6> clausulas;  // C1, C2, V1, V2, I1, I2
  std::string C12, V12, I12;

  const ClausulaRegra& C1() const { return clausulas[0]; }
  const ClausulaRegra& C2() const { return clausulas[1]; }
  const ClausulaRegra& V1() const { return clausulas[2]; }
  const ClausulaRegra& V2() const { return clausulas[3]; }
  const ClausulaRegra& I1() const { return clausulas[4]; }
  const ClausulaRegra& I2() const { return clausulas[5]; }
};

// Everything one run of one study in one pane carries from stage to stage.
struct ExecucaoEstudoPers {
  std::string Estudo;     // the study name (the menu caption without ": ")
  int Index = 0;          // 0..2 auxiliary panes P2(0..2), 3 the price pane
  double CatWidth = 0;    // one bar in the panes' 0..100 horizontal scale
  std::array<double, 4> fVar{};

  std::array<SerieEstudo, 4> L;  // the study's lines L1..L4
  // From which bar each line has every bar its calls read: before it the
  // rules take no signal from the line (customstudy/barras_das_linhas.h);
  // 1 or less: it waits for none.
  std::array<int, 4> PrimeiraBarra{1, 1, 1, 1};
  SerieEstudo Flecha;            // the arrow series (prices for the signals)
  std::array<AparenciaLinha, 4> aparencia;

  RegrasEstudo regras;
  int SVPainel = 0;       // over-sold level of the pane (auxiliary panes)
  int SCPainel = 0;       // over-bought level of the pane
  std::string LZEstudo;   // zero-line value, "" when the study has none
  bool Escada = false;    // lines drawn as steps

  bool Strat = false;     // a strategy is applied or tested on the chart
  int Co = 0, Cf = 0, n = 0;  // first and last visible bar, bars loaded
};

// What the runner keeps of one chart window between runs, pane by pane
// (panes 0 to 2 auxiliary, 3 the price pane). Kept per window, never per
// process: chart windows of one process run their studies apart.
struct EstadoEstudosPers {
  // Set when a full evaluation of the pane starts, cleared when a run of the
  // pane reaches its common tail.
  std::array<bool, 4> FlagEstPers{};
  // Waiting displays since the pane's last full evaluation started.
  std::array<int, 4> ContaRecarga{};
  // Highest and lowest line values of the auxiliary panes' last run.
  std::array<double, 3> MaxPainel{}, MinPainel{};
  // Where the next read-out of a pane is printed.
  double TitX = 0;
};

}  // namespace qv
