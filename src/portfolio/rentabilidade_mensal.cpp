/*
 * Turns a portfolio's rows into a month-by-month table and the gains of each closing month.
 * LeDadosRentabilidade loads operations and deposits in currency units; the two calculations then
 * work on that data without the database, and TextosRentabilidade formats one line of the table.
 * Dates stay yyyymmdd texts, whose alphabetical order is the order of time, so months compare by
 * their first six characters. A row that cannot be used stops a calculation with camposIncorretos
 * and leaves the lines or bars gathered before it.
 */
#include "portfolio/rentabilidade_mensal.h"

#include <algorithm>
#include <cmath>

#include "platform/banco_dados.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "chart/carga/serie_barras.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/dinheiro_carteira.h"

namespace qv {

namespace {

// The first six characters, as the stored queries compare them.
std::string_view Mes6(std::string_view data) { return data.substr(0, std::min<size_t>(6, data.size())); }

// std::stoi and substr throw on a text too short or without digits, so DataValida has to be asked
// first.
int64_t Dias(const std::string& amd) {
  return DiasDesdeEpoca(std::stoi(amd.substr(0, 4)), std::stoi(amd.substr(4, 2)), std::stoi(amd.substr(6, 2)));
}

int Dia(const std::string& amd) { return std::stoi(amd.substr(6, 2)); }

bool DataValida(const std::string& amd) { return LeDiaAMD(amd).has_value(); }

// Day 01 completes the month to a full date, so the one date reader judges months too.
bool MesValido(const std::string& m) { return m.size() == 6 && DataValida(m + "01"); }

// Carries over the year: 202412 gives 202501.
std::string ProximoMes(const std::string& m) {
  int ano = std::stoi(m.substr(0, 4));
  int mes = std::stoi(m.substr(4, 2)) + 1;
  if (mes > 12) {
    mes = 1;
    ++ano;
  }
  return MesCarteira(ano, mes);
}

// Two decimals, halves away from zero, as the list shows the value.
double Arredonda2(double x) { return std::round(x * 100.0) / 100.0; }

}  // namespace

std::string MesCarteira(int ano, int mes) {
  char t[16];
  std::snprintf(t, sizeof t, "%04d%02d", ano, mes);
  return t;
}

TabelaRentabilidade CalculaRentabilidadeMensal(const DadosRentabilidade& dados, const std::string& mesAtual) {
  TabelaRentabilidade t;
  if (dados.operacoes.empty()) {
    t.semOperacoes = true;
    return t;
  }
  // An operation without an entry date sorts first, as an empty text, and so makes the whole table
  // camposIncorretos.
  const auto primeira = std::min_element(
      dados.operacoes.begin(), dados.operacoes.end(),
      [](const OperacaoRentabilidade& a, const OperacaoRentabilidade& b) { return a.data1 < b.data1; });
  std::string m(Mes6(primeira->data1));
  if (!MesValido(m)) {
    t.camposIncorretos = true;
    return t;
  }
  // Each row read once: its months as the stored queries compare them, and
  // whether it can be spread at all (a real entry and exit, held one day or
  // more, a result); a row that cannot is reported when a month takes it.
  struct Preparada {
    std::string e, x;
    bool ok = false;
    double dias = 0, porDia = 0;
    int diaEntrada = 0, diaSaida = 0;
  };
  std::vector<Preparada> ops;
  ops.reserve(dados.operacoes.size());
  for (const auto& o : dados.operacoes) {
    Preparada p{std::string(Mes6(o.data1)), std::string(Mes6(o.data2))};
    // The order matters: Dias parses only dates that the tests before it accepted.
    p.ok = o.resultado && DataValida(o.data1) && DataValida(o.data2) && Dias(o.data2) >= Dias(o.data1);
    if (p.ok) {
      // Both ends count, so a same-day operation lasts 1 day and the division below never meets a
      // zero.
      p.dias = static_cast<double>(Dias(o.data2) - Dias(o.data1) + 1);
      p.porDia = *o.resultado / p.dias;
      p.diaEntrada = Dia(o.data1);
      p.diaSaida = Dia(o.data2);
    }
    ops.push_back(std::move(p));
  }
  // Bounded by the current month: a first entry after it gives no line.
  double acumulado = 0;
  for (; m < mesAtual; m = ProximoMes(m)) {
    LinhaRentabilidade l;
    l.mes = m;
    // The balance is summed again from zero for each line, over entries dated in the month or
    // before it, including those older than the first operation. An entry without a value stops
    // the table only when its month is reached.
    for (const auto& a : dados.lancamentos) {
      if (Mes6(a.data) > std::string_view(m)) continue;
      if (!a.valor) {
        t.camposIncorretos = true;
        return t;
      }
      l.saldoAplicado += a.aplic ? *a.valor : -*a.valor;
    }
    for (const auto& o : ops) {
      // An empty exit sorts below every month, so an operation never valued is passed over here,
      // before its false ok could stop the table.
      if (o.e > m || o.x < m) continue;
      if (!o.ok) {
        t.camposIncorretos = true;
        return t;
      }
      // The fixed 30 and 31 make the shares approximate. A result of 220 held from 20240120 to
      // 20240210 is 22 days at 10: January takes 31 - 20 = 11 days, 110, and February 10 days,
      // 100.
      if (o.e < m && o.x > m)
        l.resultado += 30 * o.porDia;
      else if (o.e == m && o.x == m)
        l.resultado += o.dias * o.porDia;
      else if (o.e == m && o.x > m)
        l.resultado += (31 - o.diaEntrada) * o.porDia;
      else if (o.e < m && o.x == m)
        l.resultado += o.diaSaida * o.porDia;
    }
    acumulado += l.resultado;
    l.acumulado = acumulado;
    t.linhas.push_back(l);
  }
  return t;
}

TextosLinhaRentabilidade TextosRentabilidade(const LinhaRentabilidade& l) {
  TextosLinhaRentabilidade t;
  t.mes = l.mes.substr(0, 4) + "-" + l.mes.substr(4, 2);
  t.saldo = FormataNumero(l.saldoAplicado, 2, true);
  // The percentage and the sign follow the rounded result, to agree with the text shown: -0.004
  // rounds to a zero, which is not negative.
  const double mostrado = Arredonda2(l.resultado);
  t.resultado = FormataNumero(l.resultado, 2, true);
  t.percentual = FormataNumero(l.saldoAplicado != 0 ? mostrado * 100.0 / l.saldoAplicado : 0.0, 2, true) + " %";
  t.acumulado = FormataNumero(l.acumulado, 2, true);
  t.negativa = mostrado < 0;
  return t;
}

GanhosMesesVenda CalculaGanhosMesesVenda(const DadosRentabilidade& dados) {
  std::vector<const OperacaoRentabilidade*> fechadas;
  for (const auto& o : dados.operacoes)
    if (o.fechado) fechadas.push_back(&o);
  // The grouping below compares neighbours only, so rows of one month must stand together.
  std::stable_sort(fechadas.begin(), fechadas.end(),
                   [](const auto* a, const auto* b) { return a->data2 < b->data2; });
  GanhosMesesVenda g;
  double soma = 0;
  std::string anterior;
  // Closes the group held in soma under the month of anterior, 20240315 giving 03/2024; it has to
  // run before either one moves on to the next month.
  auto emite = [&] {
    g.barras.push_back({anterior.substr(4, 2) + "/" + anterior.substr(0, 4), Arredonda2(soma)});
  };
  for (const auto* o : fechadas) {
    if (!o->resultado) {
      g.camposIncorretos = true;
      return g;
    }
    if (anterior.empty() || Mes6(o->data2) == Mes6(anterior)) {
      soma += *o->resultado;
    } else {
      emite();
      soma = *o->resultado;
    }
    anterior = o->data2;
  }
  // A last exit date too short for a month label is a row that cannot be read.
  if (!fechadas.empty()) {
    if (anterior.size() < 6) {
      g.camposIncorretos = true;
      return g;
    }
    // The loop emits a month only when another begins, so the last one is still pending.
    emite();
  }
  return g;
}

DadosRentabilidade LeDadosRentabilidade(BancoDados& banco, int64_t carteira) {
  DadosRentabilidade d;
  const Resultado ops =
      banco.Consulta("SELECT * FROM tblCart WHERE Carteira = ? ORDER BY Data1, AN", {carteira});
  const Resultado aplic =
      banco.Consulta("SELECT Data, Valor, Aplic FROM tblAplic WHERE Carteira = ? ORDER BY Data", {carteira});
  // On a failed query ok stays false and both lists empty, which the table would report as
  // semOperacoes; ok therefore has to be looked at first.
  if (!ops.ok || !aplic.ok) return d;
  d.ok = true;
  for (const auto& l : ops) {
    OperacaoRentabilidade o;
    o.fechado = ValorVerdadeiro(l["Fechado"]);
    o.data1 = l.Texto("Data1");
    o.data2 = l.Texto("Data2");
    std::string result = l.Texto("Result");
    // An open row without a typed exit is read at its last valuation, which
    // lives in columns of its own.
    if (!o.fechado && o.data2.empty() && !l.Texto("MercData2").empty()) {
      // Date and result move together, so the gain is spread over the days up to the valuation it
      // came from.
      o.data2 = l.Texto("MercData2");
      result = l.Texto("MercResult");
    }
    if (const auto r = LeValorGuardado(result)) o.resultado = static_cast<double>(*r) / kEscalaValor;
    d.operacoes.push_back(std::move(o));
  }
  for (const auto& l : aplic) {
    LancamentoRentabilidade a;
    a.data = l.Texto("Data");
    // Deposits are stored in hundredths, unlike the results above at 10000: 123450 is 1234.50.
    if (const auto v = LeValorGuardado(l.Texto("Valor"))) a.valor = static_cast<double>(*v) / kEscalaCentavos;
    a.aplic = ValorVerdadeiro(l["Aplic"]);
    d.lancamentos.push_back(std::move(a));
  }
  return d;
}

}  // namespace qv
