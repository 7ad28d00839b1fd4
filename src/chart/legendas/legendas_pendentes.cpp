// Stand-ins for the study legend sections until their own files land;
// delete this file when they do.
#include "chart/legendas/legendas.h"

namespace qv {

void AlarmesSilenciosos(PassagemLegendas&) {}
void LegendaDolarAlarme(PassagemLegendas&) {}
void LegendaAnaliseAutomatica(PassagemLegendas&) {}
void LegendaEstrategia(PassagemLegendas&) {}
void LegendaPreEnvio(PassagemLegendas&) {}
void LegendasDirezResumo(PassagemLegendas&) {}
void LegendasCanalSarHiLo(PassagemLegendas&) {}
void LegendaPivot(PassagemLegendas&) {}
void LegendasBollingerDidi(PassagemLegendas&) {}
void LegendasMedias(PassagemLegendas&) {}
void LegendasGapTendenciaTopos(PassagemLegendas&) {}

}  // namespace qv
