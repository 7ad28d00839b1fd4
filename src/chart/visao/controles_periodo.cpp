/*
 * Turns clicks on the period, interval and history controls into window state, stored preferences
 * and a possible reload. EscolhePeriodo, ClicaIntervalo and ClicaBotaoPeriodo lead into
 * ClicaPeriodo, which loads through RecarregaPapel, as ClicaMegaHist does. IgnoraEventos is a
 * one-shot flag shared by ClicaPeriodo and ClicaMegaHist: whichever runs first skips its reload
 * and clears it.
 */
#include "chart/visao/controles_periodo.h"

#include "chart/carga/chaves_grafico.h"
#include "chart/carga/titulo_grafico.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/textos.h"

#include <cctype>

namespace qv {

std::string ValidaIntervalo(std::string_view texto) {
  texto = AparaEspacos(texto);
  size_t i = 0;
  int minutos = 0;
  // Reading stops once the value passes 1000, so a long digit string cannot overflow the int.
  // "12345" stops at 1234 with the "5" unread, which is no decimal mark and gives "15".
  while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])) && minutos <= 1000)
    minutos = minutos * 10 + (texto[i++] - '0');
  if (i == 0) return "15";
  if (i < texto.size()) {
    // Only a decimal fraction may follow the whole minutes.
    if (texto[i] != '.' && texto[i] != ',') return "15";
    // An empty fraction passes, so "7." gives "7", while "7.5x" gives "15".
    for (size_t k = i + 1; k < texto.size(); ++k)
      if (!std::isdigit(static_cast<unsigned char>(texto[k]))) return "15";
  }
  // The range is tested after the cut: "120.9" gives "120" and "0.5" gives "15".
  if (minutos < 1 || minutos > 120) return "15";
  return std::to_string(minutos);
}

std::string IntervaloGuardado(const EstadoJanelaGrafico& e) {
  const std::string v = LeConfig(kAplicacao, kSecaoPref, ChaveIntra(e.valores.janela, e.tagTicker));
  return v.empty() ? "15" : ValidaIntervalo(v);
}

FimCarga RecarregaPapel(EstadoJanelaGrafico& e, const ServicosControles& g) {
  e.valores.ticker = e.tagTicker.empty() ? "IBOV" : e.tagTicker;
  return CarregaPapel(e, g.carga());
}

FimCarga ClicaPeriodo(EstadoJanelaGrafico& e, const ServicosControles& g) {
  const Periodo p = e.valores.periodo;
  if (p == Periodo::Intraday) {
    // An intraday chart always has an interval: the one remembered for the
    // symbol when the box was emptied by a daily period.
    if (e.valores.intervalo.empty()) e.valores.intervalo = IntervaloGuardado(e);
    e.intraHabilitado = true;
  }
  // Written after the interval is filled in above, so an intraday entry carries its minutes.
  GravaConfig(kAplicacao, kSecaoPref, ChavePeriodoJanela(e.valores.janela),
              std::string(TextoPeriodo(p)) + "-" + e.valores.intervalo);
  e.optPeriodo = static_cast<int>(p);
  e.datasVisivel = false;
  e.rotuloPeriodo = CodigoPeriodo(p, e.valores.intervalo);
  if (!e.tagTicker.empty()) e.valores.titulo = TituloCabecalho(e, SessaoAtual().SiteServico);
  GravaConfig(kAplicacao, kSecaoPref, ChaveIntra(e.valores.janela, e.tagTicker), e.valores.intervalo);

  FimCarga fim = FimCarga::NaoPronta;
  if (!e.visao.IgnoraEventos && e.tagPeriodo != "A") fim = RecarregaPapel(e, g);
  e.visao.IgnoraEventos = false;
  return fim;
}

FimCarga EscolhePeriodo(EstadoJanelaGrafico& e, Periodo periodo, const ServicosControles& g) {
  e.valores.periodo = periodo;
  return ClicaPeriodo(e, g);
}

void ClicaIntervalo(EstadoJanelaGrafico& e, std::string_view texto, const ServicosControles& g) {
  // The selected button decides here, not valores.periodo. Leaving the interval empty is what
  // later makes ClicaPeriodo fetch the remembered one.
  if (e.optPeriodo != static_cast<int>(Periodo::Intraday)) {
    e.intraHabilitado = false;
    e.valores.intervalo.clear();
    return;
  }
  e.intraHabilitado = true;
  e.valores.intervalo = ValidaIntervalo(texto);
  GravaConfig(kAplicacao, kSecaoPref, ChaveIntra(e.valores.janela, e.tagTicker), e.valores.intervalo);
  // The zoom comes after this call because the call may reload the bars.
  ClicaPeriodo(e, g);
  g.zoomEnter();
}

void ClicaBotaoPeriodo(EstadoJanelaGrafico& e, int indice, const ServicosControles& g) {
  if (indice < 0 || indice > 3) return;
  if (e.tagOptPeriodo0 != "1") e.pivotData = "0";
  e.optPeriodo = indice;
  // A click on the period already in force ends here without storing or reloading anything.
  if (static_cast<int>(e.valores.periodo) != indice) EscolhePeriodo(e, static_cast<Periodo>(indice), g);
}

FimCarga ClicaMegaHist(EstadoJanelaGrafico& e, bool marcado, const ServicosControles& g) {
  e.megaHist = marcado;
  // One guard is cleared per click: with both set, CPAP stays for the next one. The box keeps the
  // new value either way.
  if (e.visao.IgnoraEventos) {
    e.visao.IgnoraEventos = false;
    return FimCarga::NaoPronta;
  }
  if (e.visao.CPAP) {
    e.visao.CPAP = false;
    return FimCarga::NaoPronta;
  }
  // The user's choice is restored at the next start.
  GravaConfig(kAplicacao, kSecaoPref, kChaveMegaHist, marcado ? "1" : "");
  e.pivotData = "0";
  if (!marcado && (e.valores.periodo == Periodo::Semanal || e.valores.periodo == Periodo::Mensal)) {
    // Weekly and monthly bars are always grouped from the whole history.
    e.megaHist = true;
    return FimCarga::NaoPronta;
  }
  return RecarregaPapel(e, g);
}

}  // namespace qv
