// The DMI, Trix, MACD and Didi oscillator panes painted through the chart's
// paint road: one registration per bar, the same signals with pane
// surfaces and without any, each pane's own scale (the price pane's factor
// untouched), the parameter slot, and pictures of each pane compared pixel
// by pixel with stored ones (tests/studies/golden; QUORVEX_REGENERA_GOLDEN=1
// rewrites them).
#include "chart/janela/parte_janela.h"
#include "chart/pintura/parametros_estrategia.h"
#include "chart/imagem_teste.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura_teste.h"
#include "platform/aplicacao.h"
#include "platform/canvas_gravador.h"
#include "platform/canvas_nulo.h"
#include "platform/canvas_qt.h"
#include "platform/numeros.h"
#include "indicadores/osciladores_kernels.h"
#include "studies/estudos_do_painel.h"
#include "chart/pintura/estudo_do_painel.h"
#include "studies/texto_estudo_painel.h"
#include "niveis_guardados.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

constexpr int kLarguraP = 480, kAlturaP = 320, kAlturaP2 = 140;

struct Janela {
  teste::NiveisGuardados niveis;
  teste::JanelaTeste t;
  EstadoSinaisGrafico sinais;
  Registro estudos;
  std::array<QImage, 3> imagem;
  std::array<std::unique_ptr<CanvasQt>, 3> canvas;
  std::string estudo;  // the study of pane 0, when a test changes its variables

  explicit Janela(int barras = 120, int co = 60) {
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    t.j.sinaisGrafico = &sinais;
    t.j.partes.De<RegistroSinais>();
    t.j.passos = PassosDasPartes(estudos);  // the panes' dispatch
    t.j.grafico.serie = teste::SerieDiaria(barras);
    t.Visao(co, barras);
    t.j.controles.cboVolume = SerieVolume::SemVolume;
  }
  // Pane k shows the study.
  void Estudo(int k, const std::string& nome, std::array<double, 4> var) {
    EstudoPainel e;
    e.nome = nome;
    e.var = var;
    t.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(k), ChaveEstudoPainel(t.j.grafico.valores.janela))] =
        EscreveEstudoPainel(e);
    t.j.controles.p2Mostrado[static_cast<size_t>(k)] = true;
  }
  void Superficies() {
    for (size_t k = 0; k < 3; ++k) {
      imagem[k] = QImage(kLarguraP, kAlturaP2, QImage::Format_RGB32);
      imagem[k].fill(Qt::magenta);
      canvas[k] = std::make_unique<CanvasQt>(&imagem[k]);
      t.j.P2[k] = canvas[k].get();
    }
  }
  void PintaNaTela() {
    Superficies();
    QImage p(kLarguraP, kAlturaP, QImage::Format_RGB32);
    CanvasQt P(&p);
    ASSERT_TRUE(DisplayGrap(t.j, P).pintou);
    for (auto& c : canvas) c->Conclui();
  }
  void PintaSemTela() {
    t.j.P2 = {};
    ASSERT_TRUE(PinturaSemTela(t.j, kLarguraP, kAlturaP).pintou);
  }
  void Estrategia() {
    ParametrosDe(t.j.partes).Strat = true;
    auto& m = t.j.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra = {1, 2, 2, 2};
    m.MascaraVenda = {1, 2, 2, 2};
    m.NumEstratCompra = m.NumEstratVenda = 1;
  }
};

// How many registrations a paint of the pane makes over n bars.
enum class Registros { UmaPorBarra, AoMenosUmaPorBarra, SoDaEstrategia };

struct Caso {
  const char* nome;
  std::array<double, 4> var;
  Registros registros;
};

const Caso kCasos[] = {
    {"Movimento Direcional - DMI", {14, 0, 0, 0}, Registros::UmaPorBarra},
    {"Trix", {9, 0, 0, 0}, Registros::UmaPorBarra},
    {"MACD", {12, 26, 9, 0}, Registros::UmaPorBarra},
    // The lines send a flat at every bar; the histogram's strategy adds its
    // own calls (twice at a bar where it keeps a position).
    {"M_ACD e Histograma M_ACD", {12, 26, 9, 0}, Registros::AoMenosUmaPorBarra},
    {"Histograma MACD", {12, 26, 9, 0}, Registros::SoDaEstrategia},
    {"Oscilador Didi", {3, 8, 20, 0}, Registros::UmaPorBarra},
};

TEST(OsciladoresPintura, UmRegistroPorBarraEOsMesmosSinaisSemTela) {
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nome);
    Janela tela, semTela;
    for (Janela* w : {&tela, &semTela}) {
      w->Estudo(0, caso.nome, caso.var);
      w->Estrategia();
    }
    tela.PintaNaTela();
    semTela.PintaSemTela();
    const int n = tela.t.j.grafico.serie.n();
    const int registros = tela.t.j.leituras.registrosPainel[0];
    switch (caso.registros) {
      case Registros::UmaPorBarra: EXPECT_EQ(registros, n); break;
      case Registros::AoMenosUmaPorBarra: EXPECT_GT(registros, n); break;
      // The histogram alone registers only through its own strategy, which
      // leaves some bars without a call.
      case Registros::SoDaEstrategia: EXPECT_GT(registros, 0); EXPECT_LT(registros, n); break;
    }
    EXPECT_EQ(tela.t.j.leituras.registrosPainel[0], semTela.t.j.leituras.registrosPainel[0]);
    EXPECT_EQ(SinaisDaPintura(tela.t.j.partes).marcas, SinaisDaPintura(semTela.t.j.partes).marcas);
    EXPECT_EQ(ListaSinaisDe(tela.t.j.partes), ListaSinaisDe(semTela.t.j.partes));
    if (std::string(caso.nome) != "Histograma MACD" && std::string(caso.nome) != "M_ACD e Histograma M_ACD") {
      EXPECT_FALSE(ListaSinaisDe(tela.t.j.partes).empty());
    }
    // A second paint registers the same again: nothing carries over.
    const std::string lista = ListaSinaisDe(tela.t.j.partes);
    tela.PintaNaTela();
    EXPECT_EQ(ListaSinaisDe(tela.t.j.partes), lista);
  }
}

TEST(OsciladoresPintura, SemEstrategiaOHistogramaNaoRegistra) {
  Janela w;
  w.Estudo(1, "Histograma MACD", {12, 26, 9, 0});
  w.PintaNaTela();
  EXPECT_EQ(w.t.j.leituras.registrosPainel[1], 0);
  EXPECT_EQ(w.t.j.controles.tagP2[1], "Histo. MACD");
  EXPECT_EQ(w.t.j.controles.tituloP2[1], "Histograma MACD (12,26,9)");
  // Its spreadsheet cells: the title, and the newest histogram value alone.
  const auto& fech = w.t.j.grafico.serie.Fechs();
  std::vector<double> m(fech.size()), s(fech.size()), h(fech.size());
  ASSERT_TRUE(CalculaMACD(fech, 12, 26, 9, m, s, h));
  EXPECT_EQ(w.t.j.escalaP2[1].celulaTitulo, "Histograma MACD (12,26,9)");
  EXPECT_EQ(w.t.j.escalaP2[1].celulaValor, FormataNumero(h.back(), 2));
  // The lines' cell holds both lines of the newest bar.
  w.Estudo(1, "MACD", {12, 26, 9, 0});
  w.PintaNaTela();
  EXPECT_EQ(w.t.j.escalaP2[1].celulaValor,
            "Linha MACD: " + FormataNumero(m.back(), 2) + " - Linha Sinal: " + FormataNumero(s.back(), 2));
}

TEST(OsciladoresPintura, CadaPainelComSuaEscalaEOFatorDoPrecoIntacto) {
  Janela w;
  w.Estudo(0, "Trix", {9, 0, 0, 0});
  w.Estudo(1, "MACD", {12, 26, 9, 0});
  w.Estudo(2, "Movimento Direcional - DMI", {14, 0, 0, 0});
  w.PintaNaTela();
  const VisaoGrafico& v = w.t.j.grafico.visao;
  EXPECT_DOUBLE_EQ(v.Fator, FatorDaFaixa(v.Maximo, v.Minimo));
  const auto& e = w.t.j.escalaP2;
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_LT(e[k].MinP2, e[k].MaxP2) << k;
    EXPECT_DOUBLE_EQ(e[k].Fator, 100 / (e[k].MaxP2 - e[k].MinP2)) << k;
  }
  // Trix and MACD keep the zero level inside their scale; the DMI's lines
  // never leave 0..100, so its top is at most 103.5.
  EXPECT_LE(e[0].MinP2, 0);
  EXPECT_GE(e[0].MaxP2, 0);
  EXPECT_LE(e[1].MinP2, 0);
  EXPECT_GE(e[2].MinP2, 0);
  EXPECT_LE(e[2].MaxP2, 103.5);
  // Ends rounded to two decimals.
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_DOUBLE_EQ(e[k].MaxP2, std::round(e[k].MaxP2 * 100) / 100);
    EXPECT_DOUBLE_EQ(e[k].MinP2, std::round(e[k].MinP2 * 100) / 100);
  }
  EXPECT_EQ(w.t.j.controles.tituloP2[2], "Movimento Direcional - DMI (14)");
  EXPECT_EQ(w.t.j.controles.tagP2[0], "Trix");
}

TEST(OsciladoresPintura, SlotDoPainelGravadoForaDaSintoniaESoLidoNela) {
  Janela w;
  w.Estudo(0, "Oscilador Didi", {3, 8, 20, 7});
  w.PintaSemTela();
  EXPECT_EQ(w.t.j.escalaP2[0].fVar, (std::array<double, 4>{3, 8, 20, 0}));  // the fourth is not used
  EXPECT_EQ(w.t.j.controles.tituloP2[0], "Osc Didi (3, 8, 20)");

  // Tuning mode: the stored study is not read; the trial values in the slot
  // are used and left as they are.
  ParametrosDe(w.t.j.partes).Sintonia = true;
  w.t.j.escalaP2[0].fVar = {5, 10, 30, 9};
  w.PintaSemTela();
  EXPECT_EQ(w.t.j.escalaP2[0].fVar, (std::array<double, 4>{5, 10, 30, 9}));
  EXPECT_EQ(w.t.j.controles.tituloP2[0], "Osc Didi (5, 10, 30)");
}

TEST(OsciladoresPintura, CorteDoAdxNoModoUm) {
  for (auto [modo, corte, titulo] : {std::tuple{"1", 0.0, "Movimento Direcional - DMI (14, 20)"},
                                     std::tuple{"1", 25.0, "Movimento Direcional - DMI (14, 25)"},
                                     std::tuple{"2", 25.0, "Movimento Direcional - DMI (14)"},
                                     std::tuple{"", 25.0, "Movimento Direcional - DMI (14)"}}) {
    Janela w;
    w.t.config[teste::JanelaTeste::Chave(kAplicacao, "Pref", "mnuConfigDMI")] = modo;
    w.Estudo(0, "Movimento Direcional - DMI", {14, corte, 0, 0});
    w.PintaSemTela();
    EXPECT_EQ(w.t.j.controles.tituloP2[0], titulo) << modo << " " << corte;
    // The link's title cell shows the period alone.
    EXPECT_EQ(w.t.j.escalaP2[0].celulaTitulo, "Movimento Direcional - DMI (14)");
  }
}

TEST(OsciladoresPintura, PeriodoZeroNaoDesenhaNemRegistraCompra) {
  for (const char* nome : {"Movimento Direcional - DMI", "Trix", "MACD", "Oscilador Didi"}) {
    Janela w;
    w.Estudo(0, nome, {0, 0, 0, 0});
    w.Estrategia();
    w.PintaNaTela();
    EXPECT_EQ(w.t.j.leituras.registrosPainel[0], w.t.j.grafico.serie.n()) << nome;
    EXPECT_TRUE(ListaSinaisDe(w.t.j.partes).empty()) << nome;
    const EscalaPainelOsc& e = w.t.j.escalaP2[0];
    EXPECT_DOUBLE_EQ(e.Fator, FatorDaFaixa(e.MaxP2, e.MinP2)) << nome;
  }
}

// The hatched band left of the first bar marks a pane whose signals drive
// the applied strategy, and only such a pane.
TEST(OsciladoresPintura, FaixaDaEstrategiaSoNoPainelQueParticipa) {
  Janela w;
  w.Estudo(0, "Trix", {9, 0, 0, 0});
  w.Estudo(1, "Trix", {9, 0, 0, 0});
  w.Estrategia();  // pane 0 takes part, pane 1 does not
  std::array<CanvasGravador, 3> g;
  for (size_t k = 0; k < 3; ++k) w.t.j.P2[k] = &g[k];
  CanvasNulo P(kLarguraP, kAlturaP);
  ASSERT_TRUE(DisplayGrap(w.t.j, P).pintou);
  auto temFaixa = [](const CanvasGravador& c) {
    for (const std::string& ch : c.Chamadas())
      if (ch.starts_with("Caixa(-1,5,-0.5,90,")) return true;
    return false;
  };
  EXPECT_TRUE(temFaixa(g[0]));
  EXPECT_FALSE(temFaixa(g[1]));
  ParametrosDe(w.t.j.partes).Strat = false;
  for (auto& c : g) c.ApagaChamadas();
  ASSERT_TRUE(DisplayGrap(w.t.j, P).pintou);
  EXPECT_FALSE(temFaixa(g[0]));
}

// --- pictures ------------------------------------------------------------

// A repaint after a bar or the study changed paints and registers what a
// first paint of the changed chart does, for the panes that keep their
// series from paint to paint.
TEST(OsciladoresPintura, RepinturaSegueABarraOuOEstudoQueMudou) {
  struct Mudanca {
    const char* nome;
    void (*muda)(Janela&);
  };
  const Mudanca mudancas[] = {
      {"fechamento", [](Janela& w) { w.t.j.grafico.serie.AlteraFechs()[100] *= 1.07; }},
      {"maxima", [](Janela& w) { w.t.j.grafico.serie.AlteraMaximos()[110] += 9; }},
      {"minima", [](Janela& w) { w.t.j.grafico.serie.AlteraMinimos()[90] -= 9; }},
      {"periodo", [](Janela& w) { w.Estudo(0, w.estudo, {5, 11, 4, 0}); }},
  };
  for (const char* estudo : {"Índice de Força Relativa - IFR", "MACD", "Estocástico Lento"}) {
    for (const Mudanca& m : mudancas) {
      SCOPED_TRACE(std::string(estudo) + " / " + m.nome);
      const auto monta = [&](Janela& w) {
        w.estudo = estudo;
        w.Estudo(0, estudo, {9, 26, 9, 0});
        w.Estrategia();
      };
      Janela repintada, nova;
      monta(repintada);
      repintada.PintaNaTela();
      m.muda(repintada);
      repintada.PintaNaTela();
      monta(nova);
      m.muda(nova);
      nova.PintaNaTela();
      EXPECT_TRUE(repintada.imagem[0] == nova.imagem[0]);
      EXPECT_EQ(SinaisDaPintura(repintada.t.j.partes).marcas, SinaisDaPintura(nova.t.j.partes).marcas);
      EXPECT_EQ(ListaSinaisDe(repintada.t.j.partes), ListaSinaisDe(nova.t.j.partes));
      EXPECT_EQ(repintada.t.j.resultados.VetorOscilador, nova.t.j.resultados.VetorOscilador);
    }
  }
}

struct Cena {
  const char* arquivo;
  const char* nome;
  std::array<double, 4> var;
  bool escuro;
};

TEST(OsciladoresPintura, ImagensDosPaineis) {
  const Cena cenas[] = {
      {"osc_dmi", "Movimento Direcional - DMI", {14, 0, 0, 0}, false},
      {"osc_trix", "Trix", {9, 0, 0, 0}, false},
      {"osc_macd", "MACD", {12, 26, 9, 0}, false},
      {"osc_macd_histograma_escuro", "M_ACD e Histograma M_ACD", {12, 26, 9, 0}, true},
      {"osc_didi", "Oscilador Didi", {3, 8, 20, 0}, false},
      // A positive second variable shows the fast line with the slow ones.
      {"osc_estocastico_rapido_lento", "Estocástico Lento", {9, 1, 0, 0}, false},
      {"osc_estocastico_rapido_lento_escuro", "Estocástico Lento", {9, 1, 0, 0}, true},
  };
  for (const Cena& c : cenas) {
    SCOPED_TRACE(c.arquivo);
    Janela w;
    w.t.j.menus.mnuFundoPreto = c.escuro;
    w.Estudo(0, c.nome, c.var);
    w.PintaNaTela();
    teste::ComparaComGuardada(c.arquivo, w.imagem[0]);
  }
}

}  // namespace
}  // namespace qv
