#pragma once
// The strategy signals of a triangle figure: a bar whose weighted price
// breaks out of the figure before the apex opens a position (upwards for a
// strategy that trades long, downwards for one that trades short); the
// position closes at the projected target, at the line on the other side
// of the figure, or when the figure's time runs out. One registration at
// most per bar, for the fourth strategy slot.
//
// Every decision at bar i reads bars i and i - 1 only, so the signals dated
// up to a bar are the same whether the series ends there or goes on, and an
// exit always stays at its own bar whatever the earlier repaints did.
#include "chart/carga/serie_barras.h"
#include "studies/auto_triangulos.h"

#include <string>
#include <vector>

namespace qv {

// The registrations of the pass. The position flags are the pass's own,
// false at its start; the registration keeps them.
class RegistroSinaisTriangulo {
 public:
  virtual ~RegistroSinaisTriangulo() = default;
  virtual void Compra(int barra, bool& comprado, bool& vendido, double preco) = 0;
  virtual void Venda(int barra, bool& comprado, bool& vendido, double preco) = 0;
  virtual void Zera(int barra, bool& comprado, bool& vendido) = 0;
};

// What the pass asks of the chart's strategy about a bar.
class EstrategiaSinaisTriangulo {
 public:
  virtual ~EstrategiaSinaisTriangulo() = default;
  // The bar has reached the session's closing time.
  virtual bool HorarioFechamento(int barra) const = 0;
  // The side of the signal sent out for execution at the bar: "C", "V" or
  // empty when nothing was sent.
  virtual std::string SinalEnviado(int barra) const = 0;
};

struct QuadroSinaisTriangulo {
  const SerieBarras* serie = nullptr;
  int CV = 0;                 // 0 trades long, 1 short; anything else is flat
  bool booDayTrade = false;   // positions close at the session's closing time
  // None: no bar reaches the closing time and no signal was sent.
  const EstrategiaSinaisTriangulo* estrategia = nullptr;
};

// An exit of a position: the bar, and whether it closed a long position
// (recorded under TriSaidaBaixa) or a short one (TriSaidaAlta).
struct SaidaTriangulo {
  int barra = 0;
  bool deComprado = true;
};

// SinaisTriangulo: the pass over the figure's bars, from on or just after
// its first high pivot to as far beyond the apex as that pivot lay before
// it, but never before `BarraAtual` (where the figure was confirmed).
// Gives the exits it registered.
std::vector<SaidaTriangulo> SinaisTriangulo(const FiguraTriangulo& f, int BarraAtual, const QuadroSinaisTriangulo& q,
                                            RegistroSinaisTriangulo& r);

}  // namespace qv
