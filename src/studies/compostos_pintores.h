#pragma once
// The painters of the composite signal studies of an auxiliary pane, one
// per caption (compostos_quadro.h holds the steps they share), and the
// table that chooses one by the slot's exact caption.
#include "chart/pintura/contexto_pintura.h"

#include <string_view>

namespace qv {

// The colours of the old palette the composite painters draw with, 0x00BBGGRR.
inline constexpr Cor kVermelho = 0x0000FF, kAzul = 0xFF0000, kCiano = 0xFFFF00, kMagenta = 0xFF00FF,
                     kCinza = 0x808080, kOliva = 0x008080, kVerdeAzulado = 0x808000;

void PintaSuperContagem(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaSuperAE(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaAcumulacaoEstatistica(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaSuperSwingTrade(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaSuperViraMao(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaAcumulacaoCandles(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaSuperMMSSemanal(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaSuperMMSDiario(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaSuperMMSEstendida(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaSuperMMSIntraday(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaCandlesMMS(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaBebeAbandonado(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaEnvolvente(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaPiercing(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaCandle3em1(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaIlhaReversao(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaSuperSinal(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaSuperDayTradeOpcoes(ContextoPintura& c, double W, std::string_view legenda, int k);
void PintaSuperAgulhadas(ContextoPintura& c, double W, std::string_view legenda, int k);
// The study of the price pane's slot (k = 3): its bands on the price pane.
void PintaDirezAvara(ContextoPintura& c, double W, std::string_view legenda, int k);

}  // namespace qv
