/*
 * Folds daily bars into weekly or monthly ones in a single forward pass, and writes the newest
 * grouped bar out as text. The fold fills a second series, closing a bar whenever a boundary test
 * on two neighbouring days fires, and moves it over the input only at the end. The text is taken
 * from the last bar of the series as it then stands.
 */
#include "chart/carga/agrupa_barras.h"

#include "platform/numeros.h"

#include <cmath>

namespace qv {

namespace {

// The gap test catches what the weekday test misses: a Monday followed by the Friday of the next
// week grows from 2 to 6, yet lies 11 days on.
bool NovaSemana(int32_t anterior, int32_t dia) {
  return DiaSemanaDoDia(dia) <= DiaSemanaDoDia(anterior) || DiasDoDia(dia) - DiasDoDia(anterior) > 6;
}

bool NovoMes(int32_t anterior, int32_t dia) { return anterior / 100 != dia / 100; }

}  // namespace

void AgrupaBarras(SerieBarras& serie, Periodo periodo) {
  if ((periodo != Periodo::Semanal && periodo != Periodo::Mensal) || serie.Vazia()) return;
  const bool semanal = periodo == Periodo::Semanal;

  SerieBarras agrupada;
  agrupada.Reserva(semanal ? serie.n() / 4 + 2 : serie.n() / 18 + 2);
  Barra atual;
  bool algumVol = false, algumNeg = false, algumReais = false;
  auto fecha = [&] {
    atual.volMarcado = !algumVol;
    atual.negMarcado = !algumNeg;
    atual.reaisMarcado = !algumReais;
    agrupada.Acrescenta(atual);
  };
  for (int j = 1; j <= serie.n(); ++j) {
    const Barra dia = serie.Le(j);
    const bool inicia = j == 1 || (semanal ? NovaSemana(serie.Dia(j - 1), dia.data.dia)
                                           : NovoMes(serie.Dia(j - 1), dia.data.dia));
    if (inicia) {
      if (j > 1) fecha();
      // The first day seeds date, open, high and low. The sums and marks restart empty because the
      // code below adds this same day again.
      atual = dia;
      atual.vol = atual.neg = atual.reais = 0;
      atual.marcaCompra = atual.marcaVenda = false;
      algumVol = algumNeg = algumReais = false;
    }
    atual.fech = dia.fech;
    if (dia.max > atual.max) atual.max = dia.max;
    if (dia.min < atual.min) atual.min = dia.min;
    auto soma = [](double& total, bool& algum, double valor, bool marcado) {
      if (marcado) return;
      total += std::floor(valor);
      algum = true;
    };
    soma(atual.neg, algumNeg, dia.neg, dia.negMarcado);
    soma(atual.vol, algumVol, dia.vol, dia.volMarcado);
    soma(atual.reais, algumReais, dia.reais, dia.reaisMarcado);
    atual.fatorDolar = dia.fatorDolar;
    atual.marcaCompra = atual.marcaCompra || dia.marcaCompra;
    atual.marcaVenda = atual.marcaVenda || dia.marcaVenda;
  }
  // No later day closes the last group, so it is closed here; the early return on an empty series
  // guarantees there is one.
  fecha();
  serie = std::move(agrupada);
}

std::string BaseBarraAgrupada(const SerieBarras& serie) {
  const int n = serie.n();
  if (n == 0) return {};
  std::string data = serie.Data(n);
  for (char& c : data)
    if (c == '/') c = '-';
  std::string base = data;
  for (double v : {serie.Abert(n), serie.Fech(n), serie.Max(n), serie.Min(n), serie.Neg(n), serie.Vol(n),
                   serie.Reais(n)}) {
    base += '/';
    base += TextoNumero(v);
  }
  return base;
}

}  // namespace qv
