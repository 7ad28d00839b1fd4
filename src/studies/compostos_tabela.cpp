#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"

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

}  // namespace

bool PintaComposto(ContextoPintura& c, double W, std::string_view legenda, int k) {
  for (const LinhaComposto& l : kCompostos)
    if (l.legenda == legenda) {
      l.pintor(c, W, legenda, k);
      return true;
    }
  return false;
}

}  // namespace qv
