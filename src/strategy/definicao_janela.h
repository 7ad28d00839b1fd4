#pragma once
// The chart window's strategy record and the copies its readers keep (the
// alarm values, the registration's masks and stop rules, the legends'
// filters and day-trade values): read together, and written together, by
// the strategy window's apply and by the layout files. The record itself
// is the strategy's own state of the window (JanelaPintura::partes).
#include "chart/pintura/definicao_estrategia.h"

namespace qv {

class EstadosDasPartes;
struct JanelaPintura;
struct PreferenciasInicio;

// The record as the strategy window last applied it (the paint's fields
// and the registration's masks are its readers' copies). A window that
// never had one applied reads the default record.
DefinicaoEstrategia& DefinicaoDe(EstadosDasPartes& partes);
const DefinicaoEstrategia& DefinicaoDe(const EstadosDasPartes& partes);
DefinicaoEstrategia& DefinicaoDe(JanelaPintura& j);
const DefinicaoEstrategia& DefinicaoDe(const JanelaPintura& j);

// The record with what the readers hold laid over it.
DefinicaoEstrategia DefinicaoDaJanela(const JanelaPintura& j);
// The record, and every reader's copy, set from the definition.
void AplicaDefinicaoNaJanela(const DefinicaoEstrategia& d, JanelaPintura& j);
// A window's first start: the study of the first auxiliary pane gives the
// chart's buys and sells (its slots, SaiCV and Strat from the preferences).
// Any other start changes nothing here.
void InstalaEstrategiaInicial(const PreferenciasInicio& p, JanelaPintura& j);

}  // namespace qv
