/*
 * Parses the trade table, trade list and day lists once into numbers, keys and bars, and keeps the
 * result in the state for later runs. A call first checks whether the kept result still fits the
 * sizes of its source texts, and only rebuilds when it does not. The bars of all trades share one
 * vector, and each trade ends up with a view of its own stretch.
 */
#include "simulator/nucleo/preparo_mlp.h"

#include <cmath>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "simulator/nucleo/aberturas_mlp.h"
#include "simulator/nucleo/cadeia_mlp.h"
#include "simulator/nucleo/textos_mlp.h"

namespace qv {

namespace {

// A start past the end or a piece that is not a number gives 0.
int Num(const std::string& t, size_t p, size_t n) {
  if (p >= t.size()) return 0;
  const auto v = LeInteiro(t.substr(p, n));
  return v ? static_cast<int>(*v) : 0;
}

// The token is "@" plus eight digits, then one character, then the two-digit band at offset 10.
// Absent, cut short or unreadable gives -1, which keeps it apart from band 0.
long long Faixa(const std::string& lista, const std::string& data) {
  const size_t p = lista.find("@" + data);
  if (p == std::string::npos || p + 12 > lista.size()) return -1;
  const auto v = LeInteiro(lista.substr(p + 10, 2));
  return v ? *v : -1;
}

// Only sizes are compared. An edit that keeps them, or a change to the chart's bars, its symbol or
// OperacoesDoPacote, goes unnoticed unless `preparo` is reset.
bool Valido(const PreparoMLP* p, const EstadoMLP& e) {
  return p && p->n == e.TabOperMLP.size() && p->tamTexto == e.TextoMLP.size() && p->tamA == e.IbovA.size() &&
         p->tamB == e.IbovB.size() && p->tamF0 == e.Feriados[0].size() && p->tamF1 == e.Feriados[1].size();
}

}  // namespace

const PreparoMLP& PreparaMLP(EstadoMLP& e) {
  if (Valido(e.preparo.get(), e)) return *e.preparo;
  auto p = std::make_shared<PreparoMLP>();
  p->n = e.TabOperMLP.size();
  p->tamTexto = e.TextoMLP.size();
  p->tamA = e.IbovA.size();
  p->tamB = e.IbovB.size();
  p->tamF0 = e.Feriados[0].size();
  p->tamF1 = e.Feriados[1].size();
  const CadeiasMLP cadeias(e.TextoMLP);
  const double nan = std::nan("");
  std::vector<std::string_view> carimbos;
  std::vector<size_t> primeira(p->n + 1, 0);  // trade i's bars from primeira[i] on
  p->ops.resize(p->n);
  for (size_t i = 0; i < p->n; ++i) {
    const LinhaTabOperMLP& l = e.TabOperMLP[i];
    OperacaoPreparadaMLP& o = p->ops[i];
    o.carimbo = DataHoraParaAMDHM(l[0]);
    // A date that does not read is the zero stamp, whatever it held.
    if (o.carimbo.size() != 12 || o.carimbo.find_first_not_of("0123456789") != std::string::npos)
      o.carimbo = "000000000000";
    const std::string saida = DataHoraParaAMDHM(l[2]);
    const std::string& c = o.carimbo;
    // The fixed 12-digit stamp makes these cuts valid: "202401150930" gives amd 20240115, hora 9,
    // horaMin 930 and minuto 30.
    o.ano = c.substr(0, 4);
    o.anoMes = c.substr(0, 6);
    o.amd = Num(c, 0, 8);
    o.am = Num(c, 0, 6);
    o.anoNum = Num(c, 0, 4);
    o.mes = Num(c, 4, 2);
    o.dia = Num(c, 6, 2);
    o.hora = Num(c, 8, 2);
    o.horaMin = Num(c, 8, 4);
    o.minuto = Num(c, 10, 2);
    o.semana = DiaSemana(o.dia, o.mes, o.anoNum);
    if (const auto m = LeNumero(MinutosEntre(saida, c, "1"))) {
      o.minutos = *m;
      o.temMinutos = true;
    }
    // An unreadable price becomes NaN and carries into the result, so it cannot pass for a price
    // of 0.
    o.entrada = LeNumero(l[1]).value_or(nan);
    o.saida = LeNumero(l[3]).value_or(nan);
    o.resultadoLista = o.saida - o.entrada;
    o.simbolo = l[8];
    o.textoSerie = TextoSerieMLP(o.simbolo);
    // The fourth character of the symbol: "WINZ24" gives "Z". The code stays 0 for anything but a
    // capital A to Z.
    o.letra = o.simbolo.size() >= 4 ? o.simbolo.substr(3, 1) : "";
    o.codigoLetra = o.letra.size() == 1 && o.letra[0] >= 'A' && o.letra[0] <= 'Z' ? o.letra[0] : 0;
    const std::string data = c.substr(0, 8);
    o.ibovA = Faixa(e.IbovA, data);
    o.ibovB = Faixa(e.IbovB, data);
    o.antes = e.Feriados[0].find("@" + data) != std::string::npos;
    o.depois = e.Feriados[1].find("@" + data) != std::string::npos;
    const bool diario = l[0].find(' ') == std::string::npos;
    std::vector<BarraMLP>& barras = p->barras;
    const size_t ini = primeira[i];
    if (e.BarrasGrafico.empty() || i < e.OperacoesDoPacote || l[8] != e.SimboloGrafico) {
      cadeias.Barras(c, diario, barras);
    } else {
      // The stamps are counted from 0 for each trade, while `barras` runs on over all trades,
      // hence `b` in one and `ini + b` in the other.
      carimbos.clear();
      cadeias.Barras(c, diario, barras, carimbos);
      // The entry bar opened before the trade began: its open fills nothing.
      for (size_t b = 1; ini + b < barras.size(); ++b)
        barras[ini + b].abertura = AberturaDoCarimboMLP(e.BarrasGrafico, carimbos[b]);
    }
    primeira[i + 1] = barras.size();
    if (l[0].size() >= 5) o.mesLista = static_cast<int>(LeInteiro(l[0].substr(3, 2)).value_or(-1));
  }
  // The views are made only now because `barras` may move its storage while it grows. If the first
  // two trades add 3 and 2 bars, `primeira` begins 0, 3, 5 and the second view starts at 3 with
  // length 2.
  for (size_t i = 0; i < p->n; ++i)
    p->ops[i].barras = std::span<const BarraMLP>(p->barras.data() + primeira[i], primeira[i + 1] - primeira[i]);
  e.preparo = p;
  return *p;
}

}  // namespace qv
