#pragma once
// The state one simulation run carries from trade to trade and into its
// closing stages (the tables, the forecast, the equity figures). Private to
// the run's files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "simulator/nucleo/preparo_mlp.h"
#include "simulator/nucleo/rodada_mlp.h"

namespace qv {

// Result sum, weight count and winners of one keyed table, indexed by key;
// grown to the largest key met (within the table's range), so a run clears
// only what it used. The three figures of a key lie side by side: a trade
// adds to all three.
struct AcumuladorMLP {
  struct Figuras {
    double S = 0, C = 0, W = 0;
  };
  size_t limite = 0;  // the highest valid index
  // The lowest key the table shows: keys below it are never read, so they
  // take no room (series letters start at 65: their keys at 6500).
  size_t inicio = 0;
  std::vector<Figuras> f;  // key inicio + i at [i]
  // A run adds each trade to some twenty tables: the usual case, a key
  // already in room, stays a few instructions.
  void Soma(long long k, double peso, double net) {
    const size_t i = static_cast<size_t>(k) - inicio;  // a key below inicio wraps past the room
    if (k >= static_cast<long long>(inicio) && i < f.size()) {
      Figuras& x = f[i];
      x.C += peso;
      x.S += net;
      if (peso == 1 && net >= 0) x.W += 1;
    } else {
      SomaForaDaSala(k, peso, net);
    }
  }
  // A key beyond the room taken so far: the room grows, unless the key lies
  // outside the table's range.
  void SomaForaDaSala(long long k, double peso, double net);
  const Figuras* De(long long k) const {
    if (k < static_cast<long long>(inicio)) return nullptr;
    const auto i = static_cast<size_t>(k) - inicio;
    return i < f.size() ? &f[i] : nullptr;
  }
  double Cont(long long k) const { return De(k) ? De(k)->C : 0; }
  double Res(long long k) const { return De(k) ? De(k)->S : 0; }
  double Gan(long long k) const { return De(k) ? De(k)->W : 0; }
};

// Whether a table's ticked rows hold a number key's text, worked out once
// per key and run: the trades of a run meet the same few keys again and
// again.
struct MarcasMLP {
  std::vector<int8_t> sabido;  // per key: -1 not yet looked up, 0 no, 1 yes
  bool Marcada(const std::string& tag, long long k, int largura, size_t limite);
};

// A group closed by a change of its key (series, year, year-month).
struct GrupoMLP {
  std::string texto;
  double qtd = 0, soma = 0, quad = 0;
};

struct RodadaMLP {
  EstadoMLP& estado;
  OpcoesMLP& op;
  ResultadoRodadaMLP& res;
  const PreparoMLP& prep;
  std::array<AcumuladorMLP, kNumTabelasMLP> acum;
  std::array<MarcasMLP, kNumTabelasMLP> marcas;
  GrupoMLP serie, ano, anoMes;
  double mesesNegSeguidos = 0;
  int PulaAntes = 0, PulaDepois = 0;
  double gAnterior = 0;  // the previous gross result, for PulaDepois
  bool primeiroDepois = true;
  int anterior = -1;  // the trade the trade numbers were last advanced by
  long long NOperSerie = 0, NOperMes = 0, NOperDia = 0;
  // Outcome counters by trade number: wins, ties, losses; [0] all.
  std::array<std::array<double, 1000>, 3> contSerie{}, contMes{};
  long long maxSerie = 0, maxMes = 0, maxDia = 0, max19 = 0, max9 = 0, maxBarras = 0;
  double total = 0, maximo = 0, minimo = 9999999, pesoTotal = 0;
  bool algumaNoTotal = false;
  int ultimaProcessada = -1;  // index of the last trade the run took in (the cut date leaves the rest)
  double passoBarras = 0;  // the chart's bar length in minutes (0: no bar counts)
  bool classificadas = false;  // a trade reached the classification (tables 9 and 19 start at the second)
};

// A trade with a value, through the filters into the tables and the total.
void ClassificaMLP(RodadaMLP& r, int j, double net, double peso, double custo);
// The trade numbers advanced by trade j: within its symbol, month and day.
void AvancaNumerosMLP(RodadaMLP& r, int j);
// The equity bookkeeping of trade j: into the running total when
// `noTotal`, and always its exit price, curve level and exclusion mark.
void PatrimonioMLP(RodadaMLP& r, int j, double net, double peso, bool noTotal);
// The control breaks of the year, year-month and series groups.
void SomaAno(RodadaMLP& r, const std::string& ano, double net, double peso);
void SomaAnoMes(RodadaMLP& r, const std::string& am, double net, double peso);
void SomaSerie(RodadaMLP& r, const std::string& simbolo, double net, double peso);
// The row text of a streak value: "-" for 0 and below, then two digits.
std::string TextoSeguidasMLP(long long k);
// Closing stages after the last trade.
void FechaTabelasMLP(RodadaMLP& r);
void PrevisaoMLP(RodadaMLP& r);
// The list result of trade j (0-based) in the trade's favour; NaN when a
// price does not read or there is no such trade.
double ResultadoListaMLP(const RodadaMLP& r, int j);

}  // namespace qv
