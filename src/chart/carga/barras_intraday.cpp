#include "chart/carga/barras_intraday.h"

#include "chart/carga/campos_cotacao.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/carga/valores_grafico.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "platform/armazem_config.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {

namespace {

std::optional<int> Dois(std::string_view t) {
  if (t.size() != 2 || t[0] < '0' || t[0] > '9' || t[1] < '0' || t[1] > '9') return std::nullopt;
  return (t[0] - '0') * 10 + (t[1] - '0');
}

}  // namespace

std::string ChaveIntraday(std::string_view ticker, std::string_view intervalo) {
  return SimboloSemDolar(ticker) + "-Intraday" + std::string(intervalo);
}

std::string LeTextoIntraday(std::string_view ticker, std::string_view intervalo) {
  std::string t = LeConfig(kAplicacao, kSecaoGraficos, ChaveIntraday(ticker, intervalo));
  // Worked in place: the text runs to hundreds of kilobytes and usually has
  // neither a "?" nor line breaks.
  const size_t q = t.find('?');
  if (q != std::string::npos) t.erase(0, q + 1);
  if (t.find('\r') != std::string::npos || t.find('\n') != std::string::npos)
    std::erase_if(t, [](char c) { return c == '\r' || c == '\n'; });
  return t;
}

ResultadoIntraday AcrescentaBarrasIntraday(SerieBarras& serie, std::string_view texto,
                                           const OpcoesCorteAfter& corte, int capacidade) {
  ResultadoIntraday r;
  serie.Reserva(serie.n() + static_cast<int>(std::count(texto.begin(), texto.end(), '@')));
  size_t inicio = 0;
  for (;;) {
    const size_t fim = texto.find('@', inicio);
    if (fim == std::string_view::npos) break;
    std::string_view registro = texto.substr(inicio, fim - inicio);
    inicio = fim + 1;

    std::string_view campos[8];
    int lidos = 0;
    for (size_t i = 0, ini = 0; i < registro.size() && lidos < 8; ++i)
      if (registro[i] == '|') {
        campos[lidos++] = registro.substr(ini, i - ini);
        ini = i + 1;
      }
    const std::string_view carimbo = campos[0];
    if (lidos < 8 || carimbo.size() != 12) {
      ++r.recusados;
      continue;
    }
    const auto dia = LeDiaAMD(carimbo.substr(0, 8));
    const auto hora = Dois(carimbo.substr(8, 2));
    const auto minuto = Dois(carimbo.substr(10, 2));
    if (!dia || !hora || !minuto || !DataBarraValida(*dia, *hora * 10000 + *minuto * 100)) {
      ++r.recusados;
      continue;
    }
    Barra b;
    b.data = {*dia, *hora * 10000 + *minuto * 100, FormaData::HoraMinuto};
    const int n = serie.n();
    if (n > 0 && !(b.data.dia > serie.Dia(n) || (b.data.dia == serie.Dia(n) && b.data.hora > serie.Hora(n)))) {
      ++r.repetidos;
      continue;
    }
    const auto abert = NumeroGuardado(campos[1]), fech = NumeroGuardado(campos[2]), max = NumeroGuardado(campos[3]),
               min = NumeroGuardado(campos[4]);
    double reais = 0;
    if (!abert || !fech || !max || !min || *max < *min || !LeContagem(campos[5], b.vol, b.volMarcado) ||
        !LeContagem(campos[6], b.neg, b.negMarcado) || !LeContagem(campos[7], reais, b.reaisMarcado)) {
      ++r.recusados;
      continue;
    }
    if (CortaAfterMarket(carimbo.substr(0, 8), *hora, *minuto, corte)) {
      ++r.cortados;
      continue;
    }
    b.abert = *abert / 100;
    b.fech = *fech / 100;
    b.max = *max / 100;
    b.min = *min / 100;
    b.reais = reais / 100;
    if (serie.Acrescenta(b))
      ++r.acrescentadas;
    else
      ++r.recusados;
  }
  r.descartadas = serie.LimitaBarras(capacidade);
  return r;
}

}  // namespace qv
