/*
 * Moves a strategy definition between one window record and the copies that the paint, the alarms,
 * the signal registration and the legends work from. DefinicaoDaJanela starts from the record and
 * lays those copies over it, while AplicaDefinicaoNaJanela goes the other way and writes the
 * record first, then the copies. The two mirror each other field by field, so a setting added to
 * one usually needs its line in the other. InstalaEstrategiaInicial runs both in turn to change a
 * few fields and keep the rest.
 */
#include "strategy/definicao_janela.h"

#include "chart/janela/preferencias_inicio.h"

#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/parametros_estrategia.h"
#include "strategy/estado_acoes_janela.h"

#include <string>

namespace qv {

namespace {

// Turns a yyyymmdd text into a number: "20240131" gives 20240131. A text of another length, or one
// stoi cannot start reading, gives 0 instead of an exception.
int Data8(const std::string& amd) {
  if (amd.size() != 8) return 0;
  try {
    return std::stoi(amd);
  } catch (...) {
    return 0;
  }
}

// What the strategy keeps of one chart window.
struct EstrategiaNaJanela {
  DefinicaoEstrategia definicao;
};

}  // namespace

DefinicaoEstrategia& DefinicaoDe(EstadosDasPartes& partes) { return partes.De<EstrategiaNaJanela>().definicao; }

const DefinicaoEstrategia& DefinicaoDe(const EstadosDasPartes& partes) {
  // One default record for the whole process, so the reference returned for a window without a
  // state stays valid after the call.
  static const DefinicaoEstrategia nenhuma;
  const EstrategiaNaJanela* e = partes.Procura<EstrategiaNaJanela>();
  return e ? e->definicao : nenhuma;
}

DefinicaoEstrategia& DefinicaoDe(JanelaPintura& j) { return DefinicaoDe(j.partes); }

const DefinicaoEstrategia& DefinicaoDe(const JanelaPintura& j) { return DefinicaoDe(j.partes); }

DefinicaoEstrategia DefinicaoDaJanela(const JanelaPintura& j) {
  // j is const, so this picks the overload that falls back to the default record. Fields not
  // overwritten below, such as Alarme, Atenue, booData and the two dates, keep the record's value.
  DefinicaoEstrategia d = DefinicaoDe(j);
  const AlarmesEstrategia e = AlarmesDe(j.partes);
  const ParametrosEstrategia& p = ParametrosDe(j.partes);
  d.CV = p.CV;
  d.AlarmeNewBar = e.AlarmeNewBar;
  d.AlarmeNewBarEntr = e.AlarmeNewBarEntr;
  d.AlarmeC = e.AlarmeC;
  d.AlarmeV = e.AlarmeV;
  d.chkCEmail = e.chkCEmail;
  d.chkVEmail = e.chkVEmail;
  d.CEmail = e.CEmail;
  d.VEmail = e.VEmail;
  d.CEmailTxt = e.CEmailTxt;
  d.VEmailTxt = e.VEmailTxt;
  d.Strat = p.Strat;
  d.MCompVendDidi = p.MCompVendDidi;
  d.MCompVendLT = p.MCompVendLT;
  d.MCompVendTRI = p.MCompVendTRI;
  d.MCompVendTopFund = p.MCompVendTopFund;
  d.MCompVendParab = p.MCompVendParab;
  d.MCompVendHiLo = p.MCompVendHiLo;
  d.fVar4 = {p.fVar1_4, p.fVar2_4, p.fVar3_4, p.fVar4_4};
  // Without a registration the masks, stops, Unico and SaiCV stay as the record has them.
  if (const RegistroSinais* r = j.partes.Procura<RegistroSinais>()) {
    const MascarasEstrategia& m = r->mascaras;
    // A chart whose masks were never set shows the start's.
    if (m.MascaraCompra != std::array<int, 4>{2, 2, 2, 2} || m.MascaraVenda != std::array<int, 4>{2, 2, 2, 2}) {
      // One side differing from all 2s is enough to copy both: buys {2,2,2,2} with sells {2,0,2,2}
      // replace the record's masks and study numbers together.
      d.MComp = m.MascaraCompra;
      d.MVend = m.MascaraVenda;
      d.MCompX = m.NumEstratCompra;
      d.MVendX = m.NumEstratVenda;
    }
    d.Unico = r->Unico;
    d.SaiCV = r->SaiCV;
    const RegrasStop& s = r->stops;
    d.booStop = s.booStop;
    d.StopBarras = s.StopBarras;
    d.StopBarrasN = s.StopBarrasN;
    d.booStopPR = s.booStopPR;
    d.booStopG = s.booStopG;
    d.Stop0 = s.Stop0;
    d.booStopL = s.booStopL;
    d.Stop1 = s.Stop1;
    d.opStop = s.opStop;
    d.Stop2 = s.Stop2;
    d.booStopDiarioL = s.booStopDiarioL;
    d.StopDiario1 = s.StopDiario1;
    d.booStopDiarioG = s.booStopDiarioG;
    d.StopDiario0 = s.StopDiario0;
  }
  if (const DadosLegendasEstudos* l = j.legendasEstudos) d.filtros = l->filtros;
  return d;
}

void AplicaDefinicaoNaJanela(const DefinicaoEstrategia& d, JanelaPintura& j) {
  // The record takes the definition whole, so what has no reader in this window is still found
  // there by the next DefinicaoDaJanela.
  DefinicaoDe(j) = d;
  AlarmesEstrategia& e = AlarmesDe(j.partes);
  ParametrosEstrategia& p = ParametrosDe(j.partes);
  p.CV = d.CV;
  e.AlarmeNewBar = d.AlarmeNewBar;
  e.AlarmeNewBarEntr = d.AlarmeNewBarEntr;
  e.Alarme = d.Alarme;
  // The side flags are stored already combined with the switch: AlarmeC ticked while Alarme is off
  // is stored as false.
  e.AlarmeC = d.Alarme && d.AlarmeC;
  e.AlarmeV = d.Alarme && d.AlarmeV;
  e.chkCEmail = d.chkCEmail;
  e.chkVEmail = d.chkVEmail;
  e.CEmail = d.CEmail;
  e.VEmail = d.VEmail;
  e.CEmailTxt = d.CEmailTxt;
  e.VEmailTxt = d.VEmailTxt;
  p.Strat = d.Strat;
  p.MCompVendDidi = d.MCompVendDidi;
  p.MCompVendLT = d.MCompVendLT;
  p.MCompVendTRI = d.MCompVendTRI;
  p.MCompVendTopFund = d.MCompVendTopFund;
  p.MCompVendParab = d.MCompVendParab;
  p.MCompVendHiLo = d.MCompVendHiLo;
  p.fVar1_4 = d.fVar4[0];
  p.fVar2_4 = d.fVar4[1];
  p.fVar3_4 = d.fVar4[2];
  p.fVar4_4 = d.fVar4[3];
  p.MCompX = d.MCompX;
  p.MVendX = d.MVendX;
  p.Atenue = d.Atenue;
  p.booData = d.booData;
  // The paint holds the dates as numbers, the record as text. An empty text becomes 0 here, and
  // the record keeps what was given.
  p.DataEst = Data8(d.DataEst);
  p.DataEstF = d.DataEstF == "99999999" ? 99999999 : Data8(d.DataEstF);
  if (RegistroSinais* registro = j.partes.Procura<RegistroSinais>()) {
    RegistroSinais& r = *registro;
    r.mascaras.MascaraCompra = d.MComp;
    r.mascaras.MascaraVenda = d.MVend;
    r.mascaras.NumEstratCompra = d.MCompX;
    r.mascaras.NumEstratVenda = d.MVendX;
    r.Unico = d.Unico;
    r.SaiCV = d.SaiCV;
    RegrasStop& s = r.stops;
    s.booStop = d.booStop;
    s.StopBarras = d.StopBarras;
    s.StopBarrasN = d.StopBarrasN;
    s.booStopPR = d.booStopPR;
    s.booStopG = d.booStopG;
    s.Stop0 = d.Stop0;
    s.booStopL = d.booStopL;
    s.Stop1 = d.Stop1;
    s.opStop = d.opStop;
    s.Stop2 = d.Stop2;
    s.booStopDiarioL = d.booStopDiarioL;
    s.StopDiario1 = d.StopDiario1;
    s.booStopDiarioG = d.booStopDiarioG;
    s.StopDiario0 = d.StopDiario0;
  }
  if (DadosLegendasEstudos* l = j.legendasEstudos) l->filtros = d.filtros;
}

void InstalaEstrategiaInicial(const PreferenciasInicio& p, JanelaPintura& j) {
  if (!p.primeiroInicio) return;
  // Applying writes all the fields, so the definition starts from what the window holds now.
  // Starting from a default one would reset its alarms, stops and filters.
  DefinicaoEstrategia d = DefinicaoDaJanela(j);
  d.MComp = p.MComp;
  d.MVend = p.MVend;
  d.MCompX = p.MCompX;
  d.MVendX = p.MVendX;
  d.Strat = p.Strat;
  d.SaiCV = p.SaiCV;
  AplicaDefinicaoNaJanela(d, j);
}

}  // namespace qv
