// Whole paints into a QImage compared pixel by pixel with stored pictures
// (tests/chart/golden/*.png), and the paint over a canvas that draws nothing
// compared with the paint on screen.
//
// QUORVEX_REGENERA_GOLDEN=1 rewrites the stored pictures from this run;
// otherwise a missing or differing picture fails and this run's picture is
// written under the build folder for review.
#include "chart/pintura/contexto_pintura.h"
#include "imagem_teste.h"
#include "pintura_teste.h"
#include "platform/canvas_qt.h"
#include "chart/pintura/parametros_estrategia.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace qv {
namespace {

using teste::JanelaTeste;

using teste::ComparaComGuardada;
using teste::Pinta;
using teste::Quadro;
using teste::Rgb;
constexpr int kLargura = teste::kLarguraImagem, kAltura = teste::kAlturaImagem;

// A daily chart of 60 bars showing bars 21 to 60.
void Diario(JanelaTeste& t) {
  t.j.grafico.serie = teste::SerieDiaria(60);
  t.Visao(20, 60);
}

struct Cena {
  const char* nome;
  std::function<void(JanelaTeste&)> monta;
};

const Cena kCenas[] = {
    {"barras",
     [](JanelaTeste& t) {
       Diario(t);
       t.j.controles.optGraf = TipoGrafico::Barra;
     }},
    {"candles_escuro",
     [](JanelaTeste& t) {
       Diario(t);
       t.j.controles.optGraf = TipoGrafico::Candle;
       t.j.menus.mnuFundoPreto = true;
       t.j.menus.mnuCorSombra = true;
       t.j.controles.cboVolume = SerieVolume::SemVolume;
     }},
    {"linha_log",
     [](JanelaTeste& t) {
       Diario(t);
       t.j.controles.optGraf = TipoGrafico::Linha;
       t.j.controles.chkLog2 = true;
       t.j.grafico.valores.chkLogTag = 1;
       t.j.controles.cboVolume = SerieVolume::SemVolume;
     }},
    {"volume_projetado",
     [](JanelaTeste& t) {
       // The newest daily bar still open at 13:30: its trades projected to
       // the whole session.
       SerieBarras s = teste::SerieDiaria(30);
       s.Acrescenta(teste::BarraFixa(31, DataBarra{20230201, 133000, FormaData::HoraMinuto}));
       t.j.grafico.serie = s;
       t.sessao.Log_HVerao = "10";
       t.Visao(1, 31, true);
       t.j.controles.optGraf = TipoGrafico::Candle;
       t.j.controles.cboVolume = SerieVolume::Negocios;
     }},
    {"intraday_sombra",
     [](JanelaTeste& t) {
       t.j.grafico.serie = teste::SerieIntraday(4, 8);
       t.j.grafico.valores.periodo = Periodo::Intraday;
       t.j.grafico.valores.intervalo = "15";
       t.j.controles.RotuloPeriodo = "15";
       t.Visao(4, 32);
       t.j.controles.optGraf = TipoGrafico::Candle;
     }},
    {"intraday_sombra_escuro",
     [](JanelaTeste& t) {
       t.j.grafico.serie = teste::SerieIntraday(4, 8);
       t.j.grafico.valores.periodo = Periodo::Intraday;
       t.j.grafico.valores.intervalo = "15";
       t.Visao(4, 32);
       t.j.menus.mnuFundoPreto = true;
       t.j.controles.optGraf = TipoGrafico::Barra;
     }},
};

TEST(PinturaImagem, CenasIguaisAsGuardadas) {
  for (const Cena& cena : kCenas) {
    SCOPED_TRACE(cena.nome);
    JanelaTeste t;
    cena.monta(t);
    const Quadro q = Pinta(t);
    ComparaComGuardada(cena.nome, q.imagem);
  }
}

// Pixels whose meaning is known, so that a stored picture regenerated from
// broken code is caught too.
TEST(PinturaImagem, PixelsConhecidos) {
  JanelaTeste t;
  Diario(t);
  t.j.controles.optGraf = TipoGrafico::Candle;
  const Quadro q = Pinta(t);
  const SerieBarras& s = t.j.grafico.serie;
  const VisaoGrafico& v = t.j.grafico.visao;
  auto y = [&](double p) { return 10 + (p - v.Minimo) * v.Fator; };
  const double w = 100.0 / v.Dias;
  // A falling and a rising candle body, filled in their colours, and the
  // white background between bars.
  for (int i = 21; i <= 60; ++i) {
    if (std::abs(s.Fech(i) - s.Abert(i)) * v.Fator < 4) continue;  // too thin to probe inside
    const double x = (i - 21 + 0.5) * w;
    EXPECT_EQ(Rgb(q, x, y((s.Abert(i) + s.Fech(i)) / 2)), s.Fech(i) >= s.Abert(i) ? 0x00C000u : 0xFF0000u) << i;
  }
  EXPECT_EQ(Rgb(q, 0.5, 109), 0xFFFFFFu);
  // The last-price box: black, right of the price axis, centred on the close.
  EXPECT_EQ(Rgb(q, 100.15, y(s.Fech(60))), 0x000000u);
  // The frame: the right border in black.
  EXPECT_EQ(Rgb(q, 100, 60), 0x000000u);

  // The dark theme: black background, white frame.
  JanelaTeste e;
  Diario(e);
  e.j.menus.mnuFundoPreto = true;
  const Quadro qe = Pinta(e);
  EXPECT_EQ(Rgb(qe, 0.5, 109), 0x000000u);
  EXPECT_EQ(Rgb(qe, 100, 60), 0xFFFFFFu);
}

// The paint over a canvas that draws nothing registers the same signals, in
// the same order, and leaves the same window state as the paint on screen.
TEST(PinturaSemTela, MesmosSinaisQueAPinturaNaTela) {
  // A study painted under the bars that registers a signal on every bar
  // whose close crosses its open by more than 0,5.
  teste::PassoFalso sobAsBarras(MomentoPintura::AntesBarras);
  sobAsBarras.f = [](ContextoPintura& c) {
    for (int i = c.visao.Co + c.d; i <= std::min(c.visao.Cf, c.n()); ++i) {
      const double dif = c.serie.Fech(i) - c.serie.Abert(i);
      if (std::abs(dif) > 0.5)
        ListaSinaisDe(c.j.partes) += (dif > 0 ? "Comp-" : "Vend-") + c.serie.Data(i) + "-" +
                                      std::to_string(std::lround(c.serie.Fech(i) * 100)) + "_";
    }
  };
  auto prepara = [&](JanelaTeste& t) {
    Diario(t);
    ParametrosDe(t.j.partes).Strat = true;
    // The strategy trades the Parabolic SAR on its own-signal slot.
    t.j.menus.mnuEstudos[9] = true;
    ParametrosDe(t.j.partes).MCompVendParab = true;
    ParametrosDe(t.j.partes).fVar1_4 = 2;
    ParametrosDe(t.j.partes).fVar2_4 = 20;
    t.j.passos = {&sobAsBarras};
  };
  JanelaTeste tela;
  prepara(tela);
  bool acoesNaTela = false;
  tela.servicos.f.EscreveLegendas = [&](ContextoPintura& c) { acoesNaTela = c.enviaAcoes; };
  Pinta(tela);

  JanelaTeste semTela;
  prepara(semTela);
  bool acoesSemTela = true;
  semTela.servicos.f.EscreveLegendas = [&](ContextoPintura& c) { acoesSemTela = c.enviaAcoes; };
  ASSERT_TRUE(PinturaSemTela(semTela.j, kLargura, kAltura).pintou);

  EXPECT_FALSE(ListaSinaisDe(tela.j.partes).empty());
  EXPECT_EQ(ListaSinaisDe(semTela.j.partes), ListaSinaisDe(tela.j.partes));
  EXPECT_EQ(SinaisDaPintura(semTela.j.partes).marcas, SinaisDaPintura(tela.j.partes).marcas);
  EXPECT_EQ(SinaisDaPintura(semTela.j.partes).dataUltimoSinal, SinaisDaPintura(tela.j.partes).dataUltimoSinal);
  EXPECT_EQ(semTela.j.resultados.SarStop, tela.j.resultados.SarStop);
  EXPECT_EQ(semTela.j.xMax, tela.j.xMax);
  EXPECT_EQ(semTela.j.yMax, tela.j.yMax);
  EXPECT_EQ(semTela.j.grafico.visao.Fator, tela.j.grafico.visao.Fator);
  // Strategy runs send nothing out.
  EXPECT_TRUE(acoesNaTela);
  EXPECT_FALSE(acoesSemTela);
}

}  // namespace
}  // namespace qv
