// The coloured band behind the readings of an auxiliary pane: a MACD pane
// painted through the chart's paint road with the strategy's registration,
// its pixels read back. With the menu's switch on, every bar in view whose
// MACD line is above its signal line has green behind it and every bar
// below it red; with the switch off neither colour is in the pane; a paint
// without pane surfaces registers the same signals.
#include "chart/janela/parte_janela.h"
#include "chart/pintura/parametros_estrategia.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura_teste.h"
#include "indicadores/osciladores_kernels.h"
#include "platform/aplicacao.h"
#include "platform/canvas_qt.h"
#include "platform/registro.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"
#include "studies/estudos_do_painel.h"
#include "studies/texto_estudo_painel.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace qv::faixa_sinais_teste {
namespace {

constexpr int kLarguraP = 480, kAlturaP = 320, kAlturaP2 = 140;
constexpr int kBarras = 160, kCo = 100;

// A slow wave with a ripple, so the MACD line crosses its signal line a
// few times inside the view.
SerieBarras Onda() {
  SerieBarras s = teste::SerieDiaria(kBarras);
  SerieBarras o;
  double anterior = 20;
  for (int k = 1; k <= kBarras; ++k) {
    Barra b;
    b.data = s.DataDe(k);
    b.abert = anterior;
    b.fech = std::round((20 + 4 * std::sin(k * 0.2) + 0.5 * std::sin(k * 0.9)) * 100) / 100;
    b.max = std::max(b.abert, b.fech) + 0.2;
    b.min = std::min(b.abert, b.fech) - 0.2;
    b.vol = 1000;
    anterior = b.fech;
    o.Acrescenta(b);
  }
  return o;
}

struct Janela {
  teste::JanelaTeste t;
  EstadoSinaisGrafico sinais;
  Registro estudos;
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};
  std::array<QImage, 3> imagem;
  std::array<std::unique_ptr<CanvasQt>, 3> canvas;

  Janela() {
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    t.j.sinaisGrafico = &sinais;
    t.j.partes.De<RegistroSinais>();
    t.j.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    t.j.passos = PassosDasPartes(estudos);
    t.j.grafico.serie = Onda();
    t.Visao(kCo, kBarras);
    t.j.controles.cboVolume = SerieVolume::SemVolume;
    EstudoPainel e;
    e.nome = "MACD";
    e.var = {12, 26, 9, 0};
    t.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(0), ChaveEstudoPainel(t.j.grafico.valores.janela))] =
        EscreveEstudoPainel(e);
    t.j.controles.p2Mostrado[0] = true;
  }
  void Pinta() {
    for (size_t k = 0; k < 3; ++k) {
      imagem[k] = QImage(kLarguraP, kAlturaP2, QImage::Format_RGB32);
      imagem[k].fill(Qt::magenta);
      canvas[k] = std::make_unique<CanvasQt>(&imagem[k]);
      t.j.P2[k] = canvas[k].get();
    }
    QImage p(kLarguraP, kAlturaP, QImage::Format_RGB32);
    CanvasQt P(&p);
    ASSERT_TRUE(DisplayGrap(t.j, P).pintou);
    for (auto& c : canvas) c->Conclui();
  }
  // Pixels of the colour in pane 0 between the pane x values, over the
  // plot area's height.
  int Pixels(Cor cor, double xDe, double xAte) {
    const Canvas& P2 = *canvas[0];
    const double escala = imagem[0].width() / P2.EscalaLargura();
    const int de = static_cast<int>(std::ceil((xDe - P2.EscalaEsquerda()) * escala)) + 1;
    const int ate = static_cast<int>(std::floor((xAte - P2.EscalaEsquerda()) * escala)) - 1;
    const QRgb alvo = qRgb(static_cast<int>(cor & 0xFF), static_cast<int>((cor >> 8) & 0xFF),
                           static_cast<int>((cor >> 16) & 0xFF));
    int n = 0;
    for (int x = std::max(de, 0); x <= ate && x < imagem[0].width(); ++x)
      for (int y = 0; y < imagem[0].height(); ++y) n += (imagem[0].pixel(x, y) & 0xFFFFFFu) == (alvo & 0xFFFFFFu);
    return n;
  }
};

struct Esquema {
  const char* nome;
  bool escuro;  // the dark scheme (the paint takes its foreground from it)
  bool reduzido;
  Cor compra, venda;  // 0x00BBGGRR
};

const Esquema kEsquemas[] = {
    {"claro", false, false, 0x99FF99, 0xCCCCFF},
    {"escuro", true, false, 0x006600, 0x000066},
    {"claro, painel reduzido", false, true, 0x99FF99, 0xCCCCFF},
};

TEST(FaixaSinais, BuyBarsOfAPaneGetAGreenBandAndSellBarsARedOneOnlyWhileTheSwitchIsOn) {
  // The readings the pane makes, from the MACD's own formulas: a buy where
  // the MACD line is above the signal line, a sell where it is below.
  const SerieBarras serie = Onda();
  std::vector<double> M(serie.Fechs().size()), S(M.size()), H(M.size());
  ASSERT_TRUE(CalculaMACD(serie.Fechs(), 12, 26, 9, M, S, H));
  for (const Esquema& e : kEsquemas) {
    SCOPED_TRACE(e.nome);
    Janela w;
    w.t.j.menus.mnuFundoPreto = e.escuro;
    w.t.j.grafico.paineisReduzidos[0] = e.reduzido;
    w.t.j.menus.mnuFundoVerdeVermelho = true;
    w.Pinta();
    const double W = 100.0 / w.t.j.grafico.visao.Dias;
    int compras = 0, vendas = 0;
    for (int i = kCo + 1; i <= kBarras; ++i) {
      // Bars where the lines nearly touch may round either way in the pane.
      if (std::fabs(M[i] - S[i]) < 0.02) continue;
      SCOPED_TRACE(i);
      const bool compra = M[i] > S[i];
      const double x0 = (i - kCo - 1) * W, x1 = (i - kCo) * W;
      EXPECT_GT(w.Pixels(compra ? e.compra : e.venda, x0, x1), e.reduzido ? kAlturaP2 : 4);
      EXPECT_EQ(w.Pixels(compra ? e.venda : e.compra, x0, x1), 0);
      (compra ? compras : vendas)++;
    }
    EXPECT_GT(compras, 5);
    EXPECT_GT(vendas, 5);
    // Hatched on a full pane: part of the band shows the pane behind it.
    if (!e.reduzido) {
      EXPECT_LT(w.Pixels(e.compra, 0, 100) + w.Pixels(e.venda, 0, 100), kAlturaP2 * kLarguraP / 2);
    }

    const std::vector<int8_t> marcas = SinaisDaPintura(w.t.j.partes).marcas;
    const std::string lista = ListaSinaisDe(w.t.j.partes);
    w.t.j.menus.mnuFundoVerdeVermelho = false;
    w.Pinta();
    EXPECT_EQ(w.Pixels(e.compra, 0, 100), 0);
    EXPECT_EQ(w.Pixels(e.venda, 0, 100), 0);
    EXPECT_EQ(SinaisDaPintura(w.t.j.partes).marcas, marcas);
    EXPECT_EQ(ListaSinaisDe(w.t.j.partes), lista);
  }
}

TEST(FaixaSinais, NoBandLeftOfTheViewAndAPaintWithoutPaneSurfacesRegistersTheSame) {
  Janela w;
  w.t.j.menus.mnuFundoVerdeVermelho = true;
  w.Pinta();
  // Bars left of the view draw nothing left of the pane's x = 0.
  EXPECT_EQ(w.Pixels(0x99FF99, w.canvas[0]->EscalaEsquerda(), -0.5) + w.Pixels(0xCCCCFF, w.canvas[0]->EscalaEsquerda(), -0.5), 0);

  Janela semTela;
  semTela.t.j.menus.mnuFundoVerdeVermelho = true;
  semTela.t.j.P2 = {};
  ASSERT_TRUE(PinturaSemTela(semTela.t.j, kLarguraP, kAlturaP).pintou);
  EXPECT_EQ(SinaisDaPintura(semTela.t.j.partes).marcas, SinaisDaPintura(w.t.j.partes).marcas);
}

// A pane's painter holds its lines back only while the readings cannot draw
// on its canvas: the band is the one thing they draw there.
TEST(FaixaSinais, OnlyTheBandSwitchLetsTheReadingsDrawOnTheirPane) {
  Janela w;
  w.Pinta();
  ContextoPintura c(w.t.j, *w.canvas[0]);
  for (bool faixa : {false, true}) {
    w.t.j.menus.mnuFundoVerdeVermelho = faixa;
    for (int painel = 0; painel <= 2; ++painel) {
      EXPECT_EQ(LeituraTocaPainel(c, painel), faixa) << painel;
    }
    EXPECT_FALSE(LeituraTocaPainel(c, 3));
  }
  // A window without the strategy's registration never touches a pane.
  w.t.j.partes.De<MarcacaoDaJanela>().marcacao = nullptr;
  w.t.j.menus.mnuFundoVerdeVermelho = true;
  for (int painel = 0; painel <= 3; ++painel) EXPECT_FALSE(LeituraTocaPainel(c, painel)) << painel;
}

}  // namespace
}  // namespace qv::faixa_sinais_teste
