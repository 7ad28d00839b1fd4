#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"
#include "studies/compostos_series.h"

#include <string_view>

namespace qv {

namespace {

using PintorComposto = void (*)(ContextoPintura&, double, std::string_view, int);

struct LinhaComposto {
  std::string_view legenda;
  PintorComposto pintor;
};

constexpr LinhaComposto kCompostos[] = {
    {". Super Contagem", PintaSuperContagem},
    {". Super Acumulação Estatística", PintaSuperAE},
    {". Acumulação Estatística", PintaAcumulacaoEstatistica},
    {". Acumulação Estatística + 3 Candlesticks", PintaAcumulacaoCandles},
    {". Acumulação Estatística + Bebê Abandonado", PintaAcumulacaoCandles},
    {". Super Swing-Trade", PintaSuperSwingTrade},
    {". Super Vira-Mão", PintaSuperViraMao},
    {". Super MMS (Semanal)", PintaSuperMMSSemanal},
    {". Super MMS (Diário)", PintaSuperMMSDiario},
    {". Super MMS Estendida", PintaSuperMMSEstendida},
    {". Super MMS Intraday", PintaSuperMMSIntraday},
    {". Candlesticks + Super MMS (Diário)", PintaCandlesMMS},
    {". Bebê Abandonado", PintaBebeAbandonado},
    {". Envolvente (Engulfing)", PintaEnvolvente},
    {". Piercing / Nuvem Negra", PintaPiercing},
    {". Candlestick - 3 em 1", PintaCandle3em1},
    {". Ilha de Reversão", PintaIlhaReversao},
    {". Super Sinal", PintaSuperSinal},
    {". Super Trade", PintaSuperSinal},
    {". Super Day-Trade", PintaSuperSinal},
    {". Super Day-Trade - Opções", PintaSuperDayTradeOpcoes},
    {". Super Agulhadas", PintaSuperAgulhadas},
    {". Direz Avara", PintaDirezAvara},
};

using CalculoComposto = void (*)(const EntradaComposto&, SeriesComposto&);

struct LinhaCalculo {
  std::string_view legenda;
  CalculoComposto calculo;
};

constexpr LinhaCalculo kCalculos[] = {
    {". Super Contagem", SeriesSuperContagem},
    {". Super Acumulação Estatística", SeriesSuperAE},
    {". Acumulação Estatística", SeriesAcumulacaoEstatistica},
    {". Acumulação Estatística + 3 Candlesticks", SeriesAcumulacaoCandles},
    {". Acumulação Estatística + Bebê Abandonado", SeriesAcumulacaoCandles},
    {". Super Swing-Trade", SeriesSuperSwingTrade},
    {". Super Vira-Mão", SeriesSuperViraMao},
    {". Super Sinal", SeriesSuperSinal},
    {". Super Trade", SeriesSuperSinal},
    {". Super Day-Trade", SeriesSuperSinal},
    {". Super Day-Trade - Opções", SeriesSuperDayTradeOpcoes},
    {". Bebê Abandonado", SeriesBebeAbandonado},
    {". Envolvente (Engulfing)", SeriesEnvolvente},
    {". Piercing / Nuvem Negra", SeriesPiercing},
    {". Candlestick - 3 em 1", SeriesCandle3em1},
    {". Ilha de Reversão", SeriesIlhaReversao},
    {". Super MMS Estendida", SeriesSuperMMSEstendida},
    {". Super MMS Intraday", SeriesSuperMMSIntraday},
    {". Super MMS (Semanal)", SeriesSuperMMSSemanal},
    {". Super MMS (Diário)", SeriesSuperMMSDiario},
    {". Candlesticks + Super MMS (Diário)", SeriesCandlesMMS},
};

}  // namespace

bool SeriesDoComposto(const EntradaComposto& e, SeriesComposto& saida) {
  for (const LinhaCalculo& l : kCalculos)
    if (l.legenda == e.legenda) {
      l.calculo(e, saida);
      return true;
    }
  return false;
}

bool TemSeriesComposto(std::string_view legenda) {
  for (const LinhaCalculo& l : kCalculos)
    if (l.legenda == legenda) return true;
  return false;
}

bool CompostoSoNoDiario(std::string_view legenda) {
  return legenda == ". Super MMS (Diário)" || legenda == ". Candlesticks + Super MMS (Diário)";
}

bool PintaComposto(ContextoPintura& c, double W, std::string_view legenda, int k) {
  for (const LinhaComposto& l : kCompostos)
    if (l.legenda == legenda) {
      l.pintor(c, W, legenda, k);
      return true;
    }
  return false;
}

}  // namespace qv
