/*
 * Runs the back-test of the strategy applied to a chart window and hands the outcome to both the
 * report and the chart. The chart's settings and the strategy definition are flattened into one
 * input record, the loaded bars into one-based arrays, and the signals come typed from the last
 * paint or are parsed from text. The order matters at the end: the result is written back to the
 * window, consuming its signals, before the report reads the start of the tested period from that
 * same window.
 */
#include "strategy/window/relatorio_janela.h"

#include "chart/carga/serie_barras.h"
#include "platform/aplicacao.h"
#include "chart/pintura/contexto_pintura.h"
#include "strategy/backtest/planilha_backtest.h"
#include "strategy/registro_sinais.h"
#include "strategy/signals/passe_sinais.h"
#include "strategy/report/frm_rel1.h"
#include "strategy/report/relatorio_estrategia.h"
#include "chart/pintura/parametros_estrategia.h"

#include <QPointer>

#include <unordered_map>

namespace qv {

ListaSinaisExecutados SinaisDoTexto(const std::string& lista, const SerieBarras& serie) {
  std::unordered_map<std::string, int> barraDaData;
  // Walking down from the last bar lets the lowest index win when bars share a date: with bars 4
  // and 7 on one date, 7 is stored first and 4 then replaces it.
  for (int k = serie.n(); k >= 1; --k) barraDaData[serie.Data(k)] = k;
  ListaSinaisExecutados r;
  size_t ini = 0;
  // An item counts once its closing "_" is found, so text after the last "_" is dropped.
  for (size_t fim; (fim = lista.find('_', ini)) != std::string::npos; ini = fim + 1) {
    const std::string item = lista.substr(ini, fim - ini);
    if (item.size() < 7 || (item.rfind("Comp-", 0) != 0 && item.rfind("Vend-", 0) != 0)) continue;
    // The last dash splits date from price. In "Comp-05/03/12-2345" it stands at index 13, giving
    // the eight characters from 5 as the date and "2345" as the price. At 5 or below the date
    // would be empty.
    const size_t traco = item.rfind('-');
    if (traco <= 5) continue;
    const std::string data = item.substr(5, traco - 5);
    const std::string preco = item.substr(traco + 1);
    long long centavos = 0;
    try {
      size_t usados = 0;
      centavos = std::stoll(preco, &usados);
      // stoll stops at the first character that is not a digit, so "23x" uses 2 of 3 characters
      // and is skipped. It throws on text without a number or on overflow, which the catch turns
      // into a skip too.
      if (usados != preco.size()) continue;
    } catch (...) {
      continue;
    }
    const auto barra = barraDaData.find(data);
    if (barra == barraDaData.end()) continue;
    r.push_back({item[0] == 'C' ? TipoSinalExecutado::Compra : TipoSinalExecutado::Venda, barra->second, data,
                 centavos});
  }
  return r;
}

EntradaBacktest EntradaDoGrafico(const DefinicaoEstrategia& d, const JanelaPintura& j, const PedidoRelatorio& p) {
  EntradaBacktest e;
  e.Aplic = p.capital;
  e.txtAplica = p.txtAplica;
  e.MeuLote = p.lote;
  e.MeuFator = p.fator;
  e.MeExcel = p.mlp ? 2 : p.excel ? 1 : 0;
  e.Acumula = p.acumula;
  e.CV = d.CV;
  e.lblTit = j.grafico.valores.titulo;
  e.simbolo = j.grafico.tagTicker;
  e.booCorret = d.booCorret;
  e.CorretF = d.CorretF;
  e.CorretP = d.CorretP;
  e.booData = d.booData;
  // An open end date becomes a text that no eight-digit date sorts after.
  e.DataEstF = d.DataEstF.empty() ? "99999999" : d.DataEstF;
  e.DisparaProximaBarra = d.AlarmeNewBar;
  e.MascaraCompra = d.MComp;
  e.MascaraVenda = d.MVend;
  e.autoSinal = {d.MCompVendDidi, d.MCompVendLT, d.MCompVendParab, d.MCompVendHiLo, d.MCompVendTRI,
                 d.MCompVendTopFund};
  e.fVar[3] = d.fVar4;
  // The caption names the pane studies the window keeps in the settings.
  const std::string chave = std::to_string(j.grafico.valores.janela) + "-1";
  // The settings are keyed "P2(0)" to "P2(3)" in the window's own entry, which for window 2 is
  // "2-1".
  for (size_t k = 0; k < 4; ++k) e.estudoPainel[k] = j.config.Le(kAplicacao, "P2(" + std::to_string(k) + ")", chave);
  e.cboGraf2ComEstudo = j.grafico.cboGraf2 > 0;
  for (size_t k = 0; k < 3; ++k) e.painelVisivel[k] = j.controles.p2Mostrado[k];
  e.cboPeriodo = std::string(TextoPeriodo(j.grafico.valores.periodo));
  e.cboIntra = j.grafico.valores.intervalo;
  return e;
}

BarrasDoGrafico BarrasDoGraficoDe(const SerieBarras& serie) {
  BarrasDoGrafico b;
  // The empty entry at index 0 keeps the texts one-based like the series, so datas[k] belongs to
  // bar k.
  b.datas.assign(1, std::string());
  for (int k = 1; k <= serie.n(); ++k) b.datas.push_back(serie.Data(k));
  // Taken once the vector is full: a later push_back could move the texts and leave the view
  // dangling.
  b.barras.Data = b.datas;
  b.barras.Abe = serie.Aberts();
  b.barras.Fech = serie.Fechs();
  return b;
}

bool DevolveAoGrafico(const ResultadoBacktest& r, JanelaPintura& j) {
  // Without signals the window keeps its previous d0 and its signal list.
  if (r.semSinais) return false;
  j.grafico.d0 = r.D0;
  ListaSinaisDe(j.partes).clear();
  ConsomeSinaisDoPasse(j.partes);
  return true;
}

RelatorioDaJanela MostraRelatorioDaEstrategia(QWidget* dono, Dialogos& dialogos, const DefinicaoEstrategia& d,
                                              JanelaPintura& j, const PedidoRelatorio& p, const SerieBarras& serie,
                                              const std::string& ticker, const std::string& descricao) {
  const EntradaBacktest e = EntradaDoGrafico(d, j, p);
  const BarrasDoGrafico barras = BarrasDoGraficoDe(serie);
  // The last paint's pass keeps its executed signals typed; the text form is
  // read only where no pass ran.
  const EstadoPasseSinais* passe = EstadoDoPasse(j.partes);
  // Held by value, because DevolveAoGrafico consumes the window's signals further down.
  const ListaSinaisExecutados sinais = passe ? passe->sinais : SinaisDoTexto(ListaSinaisDe(j.partes), serie);
  const ResultadoBacktest r = Estrategia(e, sinais, barras.barras);
  GraficoRelatorio g;
  g.DataEst = d.booData && ParametrosDe(j.partes).DataEst > 0 ? d.DataEst : std::string();
  g.booData = d.booData;
  RelatorioDaJanela fim;
  // Has to run before g.D0 is filled: the report then gets the start of this test, or the window's
  // earlier d0 when there were no signals.
  fim.entregue = DevolveAoGrafico(r, j);
  g.D0 = j.grafico.d0;
  g.CV = d.CV;
  g.lblTit = j.grafico.valores.titulo;
  g.LoteMeu = d.LoteMeu;
  g.filtros = d.filtros;
  ResumoEstrategia resumo;
  resumo.CV = d.CV;
  resumo.AplicInicial = p.capital;
  resumo.MeuLote = d.LoteMeu;
  resumo.CorretF = d.CorretF;
  resumo.CorretP = d.CorretP;
  resumo.chkMegaHist = j.grafico.megaHist;
  resumo.filtros = d.filtros;
  resumo.descricao = descricao;
  // One report window is reused across calls. QPointer turns null when that window is destroyed,
  // for instance along with its parent, and the next call then creates another under the current
  // `dono`.
  static QPointer<frmRel1> janela;
  if (!janela) janela = new frmRel1(dialogos, dono);
  fim.mostrado = MostraRelatorioDoBacktest(*janela, r, e, g, resumo, ticker);
  return fim;
}

}  // namespace qv
