/*
 * Connects composite captions to their rows in the table of studies, and through them to kernels
 * and painters. CalculaComposto runs a row's kernel into the caller's series; the strategy runs go
 * through a narrower lookup that also demands a verdict reading. Captions without a composite row
 * give null or false.
 */
#include "studies/compostos_quadro.h"
#include "studies/compostos_series.h"
#include "studies/pintores_estudos.h"

#include <array>
#include <span>
#include <string_view>
#include <tuple>

#include "indicadores/tabela_estudos.h"

namespace qv {

namespace {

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
  // Tested before anything is written, so a refusal leaves saida as it was; the row must fit the
  // eight series and the option array.
  if (!d || d->saidas.size() > saida.s.size() || d->opcoes.size() > kMaxOpcoesEstudo) return false;
  const SerieBarras& s = e.serie;
  const size_t tam = s.Fechs().size();
  std::array<std::span<double>, std::tuple_size_v<decltype(saida.s)>> linhas{};
  for (size_t l = 0; l < d->saidas.size(); ++l) {
    // Sized before the span is taken, since assign may move the storage. Series beyond the row's
    // outputs are not touched.
    saida.s[l].assign(tam, 0);
    linhas[l] = saida.s[l];
  }
  // The pane's variables where the row keeps them; the option the view
  // gives is the strategy's side.
  std::array<double, kMaxOpcoesEstudo> opcoes{};
  for (size_t i = 0; i < d->opcoes.size(); ++i) {
    // A variavel of 2 picks e.v[2], the pane's fVar3; a negative one picks CV, so a sold strategy
    // passes 1.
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
  // The narrower lookup comes first, so a caption the runs do not read costs no calculation.
  return LidoNasCorridas(e.legenda) && CalculaComposto(e, saida);
}

bool TemSeriesComposto(std::string_view legenda) { return LidoNasCorridas(legenda) != nullptr; }

bool CompostoSoNoDiario(std::string_view legenda) {
  const DescricaoEstudo* d = LinhaDoComposto(legenda);
  return d && d->soNoDiario;
}

bool PintaComposto(ContextoPintura& c, double W, std::string_view legenda, int k) {
  const DescricaoEstudo* d = LinhaDoComposto(legenda);
  const PintorEstudo pintor = d ? PintorDoEstudo(d->id) : nullptr;
  if (!pintor) return false;
  pintor(c, W, legenda, k);
  return true;
}

bool TemPintorComposto(std::string_view id) {
  const DescricaoEstudo* d = EstudoDoId(id);
  return d && d->composto && PintorDoEstudo(id);
}

}  // namespace qv
