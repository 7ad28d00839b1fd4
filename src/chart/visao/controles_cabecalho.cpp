/*
 * Turns clicks on the header controls into changes of the window state, stored preferences and
 * redraws requested through the services interface. Nothing is kept here between calls: the state
 * belongs to the window and the grid switch lives only in the settings store. The colour, grid and
 * log handlers look at a flag in the view first and ask for no redraw while it is set.
 */
#include "chart/visao/controles_cabecalho.h"

#include "chart/carga/chaves_grafico.h"
#include "chart/carga/titulo_grafico.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

namespace qv {

namespace {

void GravaPref(std::string_view chave, const std::string& valor) { GravaConfig(kAplicacao, kSecaoPref, chave, valor); }

}  // namespace

void ClicaTipoGrafico(EstadoJanelaGrafico& e, int indice, const ServicosControles& g) {
  if (indice < 0 || indice > 2) return;
  e.optGraf = indice;
  // Leaving candles clears the candlestick switch; choosing candles leaves it as it was.
  if (indice != 1) e.mnuCandlestick = false;
  g.carga().maxMin();
  g.focoP();
  GravaPref(kChaveTipo, std::to_string(indice));
}

void ClicaCor(EstadoJanelaGrafico& e, bool alta, const std::string& cor, const ServicosControles& g) {
  if (e.visao.Load) return;
  (alta ? e.corAlta : e.corBaixa) = cor;
  // The write runs under the window's restore guard, so that the box's own
  // change does not come back here; the guard is lifted afterwards.
  e.visao.Load = true;
  GravaPref(alta ? kChaveCboAlta : kChaveCboBaixa, cor);
  e.visao.Load = false;
  g.carga().maxMin();
}

void ClicaVolume(EstadoJanelaGrafico& e, int indice, const ServicosControles& g) {
  // Lets -1 through besides the four entries of kItensVolume, 0 to 3.
  if (indice < -1 || indice > 3) return;
  e.visao.indiceVolume = indice;
  g.organizaPaineis();
  g.focoP();
  if (!e.pt) GravaPref(kChaveVol, std::to_string(indice));
}

void ClicaCursor(EstadoJanelaGrafico& e, bool marcado, const ServicosControles& g) {
  e.cursor = marcado;
  if (!marcado) {
    g.escondeCursor();
    g.leituraBarra();
  }
  GravaPref(kChaveCursor, marcado ? "1" : "0");
  g.focoP();
}

void ClicaGrade(EstadoJanelaGrafico& e, const ServicosControles& g) {
  if (!e.visao.Load) g.removeGrade();
}

// Any stored text counts as removed, not just "off".
bool GradeRemovida(int janela) { return !LeConfig(kAplicacao, kSecaoRemoverLG, ChaveRemoverLG(janela)).empty(); }

bool AlternaGrade(int janela) {
  // The stored text is the whole state: "" gives true and writes "off", and the next call gives
  // false and writes "".
  const bool removidas = !GradeRemovida(janela);
  GravaConfig(kAplicacao, kSecaoRemoverLG, ChaveRemoverLG(janela), removidas ? "off" : "");
  return removidas;
}

void ClicaLog(EstadoJanelaGrafico& e, bool marcado, const ServicosControles& g) {
  e.visao.escalaLog = marcado;
  // The scale flag is already updated at this point; ignored events skip only the saving, the
  // rescale and the focus.
  if (e.visao.IgnoraEventos) return;
  GravaPref(kChaveChkLog, marcado ? "ON" : "");
  g.carga().maxMin();
  g.focoP();
}

std::string TituloCabecalho(const EstadoJanelaGrafico& e, std::string_view site) {
  // The ticker tag wins; the loaded symbol serves only while the tag is empty.
  const std::string simbolo = e.tagTicker.empty() ? e.valores.ticker : e.tagTicker;
  return TituloGrafico(simbolo, CodigoPeriodo(e.valores.periodo, e.valores.intervalo), e.descricao, site);
}

}  // namespace qv
