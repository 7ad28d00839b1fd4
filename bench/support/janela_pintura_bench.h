#pragma once
// The chart window the full-paint benchmarks paint: a 10,000-bar daily
// series (the most a load keeps) of smooth waves, `visiveis` bars in view
// as the rescale leaves them, and with `estudos` every study of the price
// pane ticked: pivots, SAR, HiLo, ten simple and ten exponential averages
// with both envelopes and both Didi needles, Bollinger bands and the volume
// average. Settings read empty and writes are dropped.
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estudos_tendencia.h"
#include "platform/relogio.h"
#include "../../tests/support/relogio_teste.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace qv::bench {

inline constexpr int kBarrasPintura = 10000;

// Fonts need a GUI application; the benchmark main does not make one.
inline void GaranteAplicacao() {
  if (QCoreApplication::instance()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char nome[] = "bench_pintura";
  static char* argv[] = {nome, nullptr};
  static QGuiApplication app(argc, argv);
}

inline const Sessao& SessaoPintura() {
  static const Sessao s = [] {
    Sessao x;
    x.ModoTeste = "Teste";
    return x;
  }();
  return s;
}

inline void MontaJanelaPintura(JanelaPintura& j, int visiveis, bool estudos) {
  static EstadoAluguel aluguel;
  static const MarcacaoDaEstrategia marcacao{aluguel};
  j.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
  j.sessao = &SessaoPintura();
  static ServicoAcoes acoes;
  j.acoes = &acoes;
  static EstadoEstudosTendencia tendencia;
  j.estudosTendencia = &tendencia;
  j.GraficoPronto = true;
  j.grafico.tagTicker = "PETR4";
  j.grafico.valores.titulo = "PETR4 (D) - PETROBRAS PN - Quorvex";
  j.controles.RotuloPeriodo = "D";
  j.controles.optGraf = TipoGrafico::Candle;
  j.config.le = [](std::string_view, std::string_view, std::string_view) { return std::string(); };
  j.config.grava = [](std::string_view, std::string_view, std::string_view, std::string_view) { return true; };
  SerieBarras& s = j.grafico.serie;
  const int64_t base = DiasDesdeEpoca(2015, 1, 2);
  for (int k = 1; k <= kBarrasPintura; ++k) {
    int a, m, d;
    DataDosDias(base + k - 1, a, m, d);
    Barra b;
    b.data = {a * 10000 + m * 100 + d, 0, FormaData::Dia};
    const double meio = 30 + 8 * std::sin(k * 0.013) + 2 * std::sin(k * 0.21);
    b.abert = meio + 0.4 * std::sin(k * 0.7);
    b.fech = meio + 0.4 * std::cos(k * 0.3);
    b.max = std::max(b.abert, b.fech) + 0.3;
    b.min = std::min(b.abert, b.fech) - 0.3;
    b.vol = 1e5 + 3e4 * std::sin(k * 0.05);
    b.neg = 500;
    b.reais = b.vol * b.fech;
    s.Acrescenta(b);
  }
  VisaoGrafico& v = j.grafico.visao;
  // The whole series in view starts at bar 1, as the rescale puts it.
  v.Co = std::max(kBarrasPintura - visiveis, 1);
  v.ZZ = visiveis >= kBarrasPintura;
  v.Cf = kBarrasPintura;
  v.Dias = visiveis;
  v.Maximo = 0;
  v.Minimo = 1e9;
  for (int k = std::max(v.Co, 1); k <= v.Cf; ++k) {
    v.Maximo = std::max(v.Maximo, s.Max(k));
    v.Minimo = std::min(v.Minimo, s.Min(k));
    v.MaxVol = std::max(v.MaxVol, s.Reais(k) * 1.05);
  }
  if (!estudos) return;
  for (int k : {8, 9, 10}) j.menus.mnuEstudos[k] = true;
  for (int k = 1; k <= 10; ++k) j.menus.mnuMA[k] = j.menus.mnuME[k] = true;
  j.menus.mnuEnvMM = {true, true};
  j.menus.mnuDidi = {true, true};
  j.menus.mnuBBand = true;
  j.menus.mnuMMVol = true;
  j.menus.TagMMVol = "21";
}

}  // namespace qv::bench
