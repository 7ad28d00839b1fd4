#include "studies/compostos_pintores.h"
#include "studies/compostos_quadro.h"
#include "studies/compostos_series.h"

#include <array>
#include <span>
#include <string_view>
#include <tuple>

#include "indicadores/tabela_estudos.h"

namespace qv {

namespace {

using PintorComposto = void (*)(ContextoPintura&, double, std::string_view, int);

// The painter of each composite row of the table of studies, by its id.
struct PintorDoComposto {
  std::string_view id;
  PintorComposto pintor;
};

constexpr PintorDoComposto kPintores[] = {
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

const DescricaoEstudo* LinhaDoComposto(std::string_view legenda) {
  const DescricaoEstudo* d = EstudoDoNome(legenda);
  return d && d->composto ? d : nullptr;
}

const DescricaoEstudo* LidoNasCorridas(std::string_view legenda) {
  const DescricaoEstudo* d = LinhaDoComposto(legenda);
  return d && d->leitura == LeituraCorrida::Veredicto ? d : nullptr;
}

}  // namespace

bool CalculaComposto(const EntradaComposto& e, SeriesComposto& saida) {
  const DescricaoEstudo* d = LinhaDoComposto(e.legenda);
  if (!d || d->saidas.size() > saida.s.size() || d->opcoes.size() > kMaxOpcoesEstudo) return false;
  const SerieBarras& s = e.serie;
  const size_t tam = s.Fechs().size();
  std::array<std::span<double>, std::tuple_size_v<decltype(saida.s)>> linhas{};
  for (size_t l = 0; l < d->saidas.size(); ++l) {
    saida.s[l].assign(tam, 0);
    linhas[l] = saida.s[l];
  }
  // The pane's variables where the row keeps them; the option the view
  // gives is the strategy's side.
  std::array<double, kMaxOpcoesEstudo> opcoes{};
  for (size_t i = 0; i < d->opcoes.size(); ++i) {
    const int v = d->opcoes[i].variavel;
    opcoes[i] = v >= 0 ? e.v[static_cast<size_t>(v)] : e.CV;
  }
  const SeriesEstudo series{s.Aberts(), s.Maximos(), s.Minimos(), s.Fechs(), s.Vols(), s.Negs(), s.Dias(), {}};
  d->kernel(series, {opcoes.data(), d->opcoes.size()}, {linhas.data(), d->saidas.size()});
  saida.veredicto = d->veredicto;
  saida.codigo = d->codigo;
  return true;
}

bool SeriesDoComposto(const EntradaComposto& e, SeriesComposto& saida) {
  return LidoNasCorridas(e.legenda) && CalculaComposto(e, saida);
}

bool TemSeriesComposto(std::string_view legenda) { return LidoNasCorridas(legenda) != nullptr; }

bool CompostoSoNoDiario(std::string_view legenda) {
  const DescricaoEstudo* d = LinhaDoComposto(legenda);
  return d && d->soNoDiario;
}

namespace {

PintorComposto PintorDaLinhaComposta(std::string_view id) {
  for (const PintorDoComposto& p : kPintores)
    if (p.id == id) return p.pintor;
  return nullptr;
}

}  // namespace

bool PintaComposto(ContextoPintura& c, double W, std::string_view legenda, int k) {
  const DescricaoEstudo* d = LinhaDoComposto(legenda);
  const PintorComposto pintor = d ? PintorDaLinhaComposta(d->id) : nullptr;
  if (!pintor) return false;
  pintor(c, W, legenda, k);
  return true;
}

bool TemPintorComposto(std::string_view id) { return PintorDaLinhaComposta(id) != nullptr; }

}  // namespace qv
