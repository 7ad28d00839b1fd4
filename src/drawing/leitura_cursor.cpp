/*
 * Builds the texts shown at the pointer from bar values, prices and the chart's title, keeping no
 * state between calls. For futures the title gives a contract code, the code a tick, and the tick
 * rounds the price and picks its decimals. Other titles get tick 0, which leaves the price as it
 * came and shows two decimals.
 */
#include "drawing/leitura_cursor.h"

#include "chart/escala/escala_preco.h"
#include "platform/numeros.h"
#include "common/conversoes.h"

#include <cmath>

namespace qv {

namespace {

std::string Dois(double x) { return FormataNumero(x, 2, true); }
std::string Zero(double x) { return FormataNumero(x, 0, true); }

double Centavos(double x) { return ArredondaCasas(x, 2); }

}  // namespace

std::string FiguraVariacao(const SerieBarras& s, int j) {
  if (s.Fech(j - 1) <= 0) return FormataNumero(0, 1, true);
  const double c1 = Centavos(s.Fech(j)), c0 = Centavos(s.Fech(j - 1));
  // A close above 0 can still round to zero cents, as 0.004 does, and would then be the divisor
  // below.
  if (c0 == 0) return FormataNumero(0, 1, true);
  return FormataNumero((c1 - c0) * 100 / c0, 1, true);
}

std::string TextoDicaBarra(const SerieBarras& s, int j, const std::string& simbolo,
                           const std::string& rotuloPeriodo) {
  const std::string nl = "\r\n";
  return Maiusculas(simbolo + " (" + rotuloPeriodo + ")") + nl + s.Data(j) + " (" + FiguraVariacao(s, j) + "%)" +
         nl + "Último: " + Dois(s.Fech(j)) + nl + "Abert: " + Dois(s.Abert(j)) + nl + "Max: " + Dois(s.Max(j)) +
         nl + "Min: " + Dois(s.Min(j)) + nl + "Neg: " + Zero(s.Neg(j)) + nl + "Vol: " + Zero(s.Vol(j)) + nl +
         "R$: " + Dois(s.Reais(j));
}

std::string ContratoFuturo(const std::string& titulo) {
  if (titulo.find(" (BMF)") == std::string::npos) return "";
  // The code must open the title: "WINFUT (BMF)" gives "WIN".
  for (const char* c : {"WIN", "IND", "WDO", "DOL"})
    if (titulo.rfind(c, 0) == 0) return c;
  return "";
}

namespace {

double Tick(const std::string& contrato) {
  if (contrato == "WIN" || contrato == "IND") return 5;
  if (contrato == "WDO" || contrato == "DOL") return 0.5;
  return 0;
}

double NoTick(double p, double tick) { return tick > 0 ? std::nearbyint(p / tick) * tick : p; }

}  // namespace

std::string TextoDistancia(double p0, double p1, long barras, Periodo periodo, int intervalo,
                           const std::string& titulo, int& sinal) {
  std::string tempo;
  switch (periodo) {
    case Periodo::Semanal: tempo = std::to_string(barras) + " semanas"; break;
    case Periodo::Mensal: tempo = std::to_string(barras) + " meses"; break;
    case Periodo::Intraday: tempo = std::to_string(barras * intervalo) + " minutos"; break;
    default: tempo = std::to_string(barras) + " dias";
  }
  const std::string contrato = ContratoFuturo(titulo);
  const double tick = Tick(contrato);
  p0 = NoTick(p0, tick);
  p1 = NoTick(p1, tick);
  const double r0 = ArredondaCasas(p0, 2), r1 = ArredondaCasas(p1, 2);
  const double d = r1 - r0;
  const std::string variacao = r0 != 0 ? Dois(d * 100 / r0) + "%" : "";
  // The sign follows the percentage after rounding, so a rise of 0.004% gives 0 even if the
  // distance shown is not zero.
  const double q = p0 != 0 ? ArredondaCasas((p1 - p0) * 100 / p0, 2) : 0;
  sinal = q < 0 ? -1 : q > 0 ? 1 : 0;
  std::string t = tempo + "  -  " + Dois(p0) + "  ,  " + Dois(p1) + "  ,  ($";
  if (contrato.empty()) return t + Dois(d) + ")  " + variacao;
  // Points turned into money: 100 points give 20 for WIN and 100 for IND; 7.5 points give 75 for
  // WDO and 375 for DOL.
  double dinheiro = d;
  if (contrato == "WIN") dinheiro = d / 5;
  else if (contrato == "WDO") dinheiro = d * 10;
  else if (contrato == "DOL") dinheiro = d * 50;
  const int casas = tick == 5 ? 0 : 1;
  return t + Dois(dinheiro) + " || " + FormataNumero(d, casas, true) + " Pts)  " + variacao;
}

PrecoOrdem PrecoDaOrdem(double preco, const std::string& titulo) {
  const std::string contrato = ContratoFuturo(titulo);
  const double tick = Tick(contrato);
  PrecoOrdem r;
  r.preco = NoTick(preco, tick);
  // Comparing with == holds because 5 and 0.5 are exact in binary and come unchanged from Tick.
  r.texto = FormataNumero(r.preco, tick == 5 ? 0 : tick == 0.5 ? 1 : 2, true);
  return r;
}

// The word must bring its own trailing space, as the dash is joined straight to it.
std::string LegendaOrdem(const std::string& palavra, const std::string& preco, double lote) {
  return palavra + "- Preço: " + preco + " (Lote: " + TextoNumero(lote) + ")";
}

}  // namespace qv
