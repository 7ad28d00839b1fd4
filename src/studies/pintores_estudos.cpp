/*
 * Finds the function that paints a study from the study's id, by searching a constant table.
 * Painters that already have the PintorEstudo signature are listed directly. The others are
 * wrapped in lambdas without captures, which convert to the same plain function pointer and fix
 * the variant to paint.
 */
#include "studies/pintores_estudos.h"

#include "studies/compostos_pintores.h"
#include "studies/osc_pintores.h"
#include "studies/osciladores_pintores.h"

namespace qv {

namespace {

// The id is a view of a string literal, so the table owns no text and needs no set-up at run time.
struct PintorDoId {
  std::string_view id;
  PintorEstudo pintor;
};

// The MACD and the stochastic rows show variants of one painter (the
// stochastic's pane tag follows the variant it shows); several composite
// rows share the painter of their family.
constexpr PintorDoId kPintores[] = {
    {"IFR", PintaIFR},
    {"HistogramaMACD",
     [](ContextoPintura& c, double W, std::string_view t, int k) { PintaMACD(c, W, true, false, t, k); }},
    {"MACD", [](ContextoPintura& c, double W, std::string_view t, int k) { PintaMACD(c, W, false, true, t, k); }},
    {"MACDeHistograma",
     [](ContextoPintura& c, double W, std::string_view t, int k) { PintaMACD(c, W, true, true, t, k); }},
    {"EstocasticoLento", [](ContextoPintura& c, double W, std::string_view, int k) { PintaEstocastico(c, W, 1, k); }},
    {"EstocasticoRapido", [](ContextoPintura& c, double W, std::string_view, int k) { PintaEstocastico(c, W, 0, k); }},
    {"Momento", PintaMomento},
    {"OBV", PintaOBV},
    {"OscDidi", PintaOscDidi},
    {"ForcaElder", PintaForcaElder},
    {"CCI", PintaCCI},
    {"DMI", PintaDMI},
    {"Trix", PintaTrix},

    {"SuperContagem", PintaSuperContagem},
    {"SuperAE", PintaSuperAE},
    {"AcumulacaoEstatistica", PintaAcumulacaoEstatistica},
    {"Acumulacao3Candles", PintaAcumulacaoCandles},
    {"AcumulacaoBebe", PintaAcumulacaoCandles},
    {"SuperSwingTrade", PintaSuperSwingTrade},
    {"SuperViraMao", PintaSuperViraMao},
    {"SuperMMSSemanal", PintaSuperMMSSemanal},
    {"SuperMMSDiario", PintaSuperMMSDiario},
    {"SuperMMSEstendida", PintaSuperMMSEstendida},
    {"SuperMMSIntraday", PintaSuperMMSIntraday},
    {"CandlesMMS", PintaCandlesMMS},
    {"BebeAbandonado", PintaBebeAbandonado},
    {"Envolvente", PintaEnvolvente},
    {"Piercing", PintaPiercing},
    {"Candle3em1", PintaCandle3em1},
    {"IlhaReversao", PintaIlhaReversao},
    {"SuperSinal", PintaSuperSinal},
    {"SuperTrade", PintaSuperSinal},
    {"SuperDayTrade", PintaSuperSinal},
    {"SuperDayTradeOpcoes", PintaSuperDayTradeOpcoes},
    {"SuperAgulhadas", PintaSuperAgulhadas},
    {"DirezAvara", PintaDirezAvara},
};

}  // namespace

// Compares ids exactly, case included, and returns the first match, so a second row with the same
// id would not be reached. "SuperTrade" and "SuperDayTrade", for instance, both give
// PintaSuperSinal, which gets the pane's caption as its text.
PintorEstudo PintorDoEstudo(std::string_view id) {
  for (const PintorDoId& p : kPintores)
    if (p.id == id) return p.pintor;
  // The caller has to test for this before calling through the pointer.
  return nullptr;
}

}  // namespace qv
