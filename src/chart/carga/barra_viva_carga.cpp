#include "chart/carga/barra_viva_carga.h"

#include "chart/carga/campos_cotacao.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "platform/armazem_config.h"

#include <cmath>
#include <optional>

namespace qv {

bool AplicaCabecaGuardada(EstadoJanelaGrafico& estado, std::string_view cabeca) {
  SerieBarras& serie = estado.serie;
  std::string_view campos[8];
  std::string_view resto = cabeca;
  for (auto& c : campos) {
    const size_t p = resto.find('|');
    if (p == std::string_view::npos) return false;
    c = resto.substr(0, p);
    resto.remove_prefix(p + 1);
  }
  const auto data = LeDataBarra(campos[0]);
  if (!data || data->forma == FormaData::Dia || serie.n() == 0) return false;

  const int32_t q = data->dia, b = serie.Dia(serie.n());
  if (q <= b || q - b >= 30) {
    estado.legendaQM = " ";
    estado.corQM = CorCotacao::CinzaClaro;
    estado.corUlt = CorCotacao::Branco;
    return false;
  }
  Barra barra;
  barra.data = {data->dia, data->hora / 100 * 100, FormaData::HoraMinuto};
  const auto abert = NumeroGuardado(campos[1]), fech = NumeroGuardado(campos[2]), max = NumeroGuardado(campos[3]),
             min = NumeroGuardado(campos[4]);
  double reais = 0;
  if (!abert || !fech || !max || !min || !LeContagem(campos[5], barra.vol, barra.volMarcado) ||
      !LeContagem(campos[6], barra.neg, barra.negMarcado) || !LeContagem(campos[7], reais, barra.reaisMarcado))
    return false;
  barra.abert = *abert / 100;
  barra.fech = *fech / 100;
  barra.max = *max / 100;
  barra.min = *min / 100;
  barra.reais = reais / 100;
  if (!serie.Acrescenta(barra)) return false;

  const std::string legenda = "\xC3\x9Alt Cot: " + serie.Data(serie.n());
  if (estado.legendaQM == legenda) {
    estado.corQM = CorCotacao::CinzaClaro;
    estado.corUlt = CorCotacao::Branco;
  } else {
    estado.corQM = CorCotacao::Amarelo;
    estado.corUlt = CorCotacao::Amarelo;
    estado.shpONVerde = true;
  }
  estado.legendaQM = legenda;
  return true;
}

bool AcrescentaBarraVivaGuardada(EstadoJanelaGrafico& estado, std::string_view modoTeste) {
  if (modoTeste != "Teste" && modoTeste != "Strat") return false;
  if (estado.valores.periodo != Periodo::Diario) return false;
  const std::string cabeca = LeConfig(kAplicacao, kSecaoCotacoes, estado.valores.ticker);
  if (cabeca.empty()) return false;
  return AplicaCabecaGuardada(estado, cabeca);
}

}  // namespace qv
