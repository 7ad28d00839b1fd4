// The painted chart and a pass with nothing around it give the same signals
// and state: each chart below is painted through the real paint road with a
// strategy on one of its signalling studies, its readings are recorded as
// the studies hand them over, and the same readings are run again through a
// signal pass of their own.
#include "chart/janela/parte_janela.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura_teste.h"
#include "platform/aplicacao.h"
#include "platform/canvas_gravador.h"
#include "platform/numeros.h"
#include "platform/registro.h"
#include "strategy/acoes_sinal.h"
#include "strategy/estrategia_combinada.h"
#include "strategy/robo/ordens_robo.h"
#include "strategy/registro_sinais.h"
#include "strategy/signals/lista_sinais.h"
#include "studies/passo_compostos.h"
#include "strategy/passe_gravado.h"
#include "studies/auto_figuras_janela.h"
#include "studies/estudos_do_painel.h"
#include "studies/niveis_guardados.h"
#include "studies/passos_estudos_auto.h"
#include "studies/texto_estudo_painel.h"
#include "chart/pintura/parametros_estrategia.h"

#include "indicadores/compostos_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qv {
namespace {

// Bars along a slow wave with a ripple: long rises and falls that carry the
// oscillators to their levels and the averages across each other. Intraday
// bars are 15 minutes from 10:00, `porDia` a day.
SerieBarras Onda(int n, int porDia = 0) {
  SerieBarras s;
  double anterior = 20;
  for (int k = 1; k <= n; ++k) {
    Barra b;
    if (porDia > 0) {
      const int minutos = 600 + 15 * ((k - 1) % porDia);
      b.data = {20230102 + (k - 1) / porDia, (minutos / 60) * 10000 + (minutos % 60) * 100, FormaData::HoraMinuto};
    } else {
      b.data = teste::SerieDiaria(k).DataDe(k);
    }
    const double meio = 20 + 5 * std::sin(k * 0.09) + 0.6 * std::sin(k * 0.7);
    b.abert = anterior;
    b.fech = std::round(meio * 100) / 100;
    b.max = std::max(b.abert, b.fech) + 0.15 + 0.05 * (k % 3);
    b.min = std::min(b.abert, b.fech) - 0.15 - 0.05 * (k % 4);
    b.vol = 1000 + 10 * (k % 7);
    anterior = b.fech;
    s.Acrescenta(b);
  }
  return s;
}

// Trends of 30 bars that turn on one long bar whose body crosses the
// averages from one side to the other (the needles of the Didi study).
SerieBarras Agulhas(int n) {
  SerieBarras s;
  double p = 30;
  for (int k = 1; k <= n; ++k) {
    Barra b;
    b.data = teste::SerieDiaria(k).DataDe(k);
    const bool sobe = (k / 30) % 2 == 1;
    const bool virada = k % 30 == 0;
    b.abert = p;
    p += virada ? (sobe ? 4.0 : -4.0) : (sobe ? 0.2 : -0.2) + 0.04 * std::sin(k);
    b.fech = std::round(p * 100) / 100;
    b.max = std::max(b.abert, b.fech) + 0.05;
    b.min = std::min(b.abert, b.fech) - 0.05;
    b.vol = 1000;
    s.Acrescenta(b);
  }
  return s;
}

struct GraficoPintado {
  teste::NiveisGuardados niveis;  // the IFR's levels are the process's
  teste::JanelaTeste t;
  EstadoSinaisGrafico sinais;
  Registro estudos;
  teste::MarcacaoGravada gravada;
  DadosLegendasEstudos dados;
  EstadoEstudosTendencia tendencia;

  explicit GraficoPintado(SerieBarras serie) {
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    // The automatic studies' steps (the trend lines a case trades).
    estudos.Cria<FigurasAnaliseAuto, FigurasDaJanela>(estudos);
    LigaPassosEstudosAuto(estudos);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    t.j.sinaisGrafico = &sinais;
    t.j.partes.De<RegistroSinais>();
    t.j.passos = PassosDasPartes(estudos);
    t.j.partes.De<MarcacaoDaJanela>().marcacao = &gravada;
    t.j.legendasEstudos = &dados;
    t.j.estudosTendencia = &tendencia;
    t.j.grafico.serie = std::move(serie);
    const int n = t.j.grafico.serie.n();
    t.Visao(n - 60, n);
    t.j.controles.cboVolume = SerieVolume::SemVolume;
    ParametrosDe(t.j.partes).Strat = true;
  }
  // Only slot k trades, both sides.
  void Slot(int k) {
    MascarasEstrategia& m = t.j.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra = m.MascaraVenda = {2, 2, 2, 2};
    m.MascaraCompra[static_cast<size_t>(k)] = m.MascaraVenda[static_cast<size_t>(k)] = 1;
    m.NumEstratCompra = m.NumEstratVenda = 1;
  }
  void Estudo(int k, const std::string& nome, std::array<double, 4> var, int sv = 0, int sc = 0) {
    EstudoPainel e;
    e.nome = nome;
    e.var = var;
    e.nivelSV = sv;
    e.nivelSC = sc;
    t.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(k),
                                       ChaveEstudoPainel(t.j.grafico.valores.janela))] = EscreveEstudoPainel(e);
    t.j.controles.p2Mostrado[static_cast<size_t>(k)] = true;
  }
  void Pinta() {
    gravada.leituras.clear();
    CanvasGravador P(480, 320);
    ASSERT_TRUE(DisplayGrap(t.j, P).pintou);
  }
};

enum class Barras { Diarias, Intraday, Agulhas };

struct Caso {
  const char* nome;
  Barras barras;
  void (*prepara)(GraficoPintado&);
};

const Caso kCasos[] = {
    {"Parabólico SAR",
     Barras::Diarias,
     [](GraficoPintado& g) {
       g.Slot(3);
       g.t.j.menus.mnuEstudos[9] = true;
       ParametrosDe(g.t.j.partes).MCompVendParab = true;
     }},
    {"HiLo", Barras::Diarias,
     [](GraficoPintado& g) {
       g.Slot(3);
       g.t.j.menus.mnuEstudos[10] = true;
       ParametrosDe(g.t.j.partes).MCompVendHiLo = true;
     }},
    {"Didi", Barras::Agulhas,
     [](GraficoPintado& g) {
       g.Slot(3);
       g.t.j.menus.mnuDidi[0] = true;
       for (int k = 1; k <= 3; ++k) g.t.j.menus.mnuMA[k] = true;  // the needles' three averages
       ParametrosDe(g.t.j.partes).MCompVendDidi = true;
     }},
    {"MACD", Barras::Diarias,
     [](GraficoPintado& g) {
       g.Slot(0);
       g.Estudo(0, "MACD", {12, 26, 9, 0});
     }},
    {"IFR", Barras::Agulhas,
     [](GraficoPintado& g) {
       g.Slot(1);
       g.Estudo(1, "Índice de Força Relativa - IFR", {14, 0, 0, 0}, 30, 70);
     }},
    {"IFR intraday com day trade, filtros e stops", Barras::Intraday,
     [](GraficoPintado& g) {
       g.Slot(0);
       g.Estudo(0, "Índice de Força Relativa - IFR", {5, 0, 0, 0}, 35, 65);
       g.dados.filtros.booDayTrade = true;
       g.dados.filtros.hDayTrade = 1600;
       g.dados.filtros.HorasFiltradas = "11-";
       g.dados.filtros.OperDia = true;
       g.dados.filtros.OperDiaN = 2;
       RegrasStop& s = g.t.j.partes.De<RegistroSinais>().stops;
       s.booStop = s.booStopG = s.booStopL = true;
       s.Stop0 = 0.6;
       s.Stop1 = 0.4;
       s.booStopDiarioL = true;
       s.StopDiario1 = 0.5;
     }},
    {"linhas de tendência", Barras::Diarias,
     [](GraficoPintado& g) {
       g.Slot(3);
       g.t.j.menus.mnuEstudos[3] = true;
       ParametrosDe(g.t.j.partes).MCompVendLT = true;
     }},
    {"vendido com SaiCV", Barras::Diarias,
     [](GraficoPintado& g) {
       g.Slot(0);
       g.Estudo(0, "MACD", {5, 13, 4, 0});
       ParametrosDe(g.t.j.partes).CV = 1;
       g.t.j.partes.De<RegistroSinais>().SaiCV = true;
     }},
};

TEST(PassePintado, MesmosSinaisEEstadoQueOPasseSemJanela) {
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nome);
    GraficoPintado g(caso.barras == Barras::Intraday ? Onda(336, 28)
              : caso.barras == Barras::Agulhas  ? Agulhas(240)
                                                : Onda(240));
    caso.prepara(g);
    g.Pinta();
    ASSERT_FALSE(g.gravada.leituras.empty());
    EXPECT_FALSE(ListaSinaisDe(g.t.j.partes).empty());
    teste::ComparaComPasseSemJanela(g.t.j, g.gravada.leituras);
    // A second paint starts its pass afresh and comes to the same.
    const std::string primeira = teste::DescrevePasse(*EstadoDoPasse(g.t.j.partes));
    g.Pinta();
    EXPECT_EQ(teste::DescrevePasse(*EstadoDoPasse(g.t.j.partes)), primeira);
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The per-bar kinds and the robot's order slots go as far as the series.
TEST(PassePintado, MarcasEOrdensAlemDaBarra10000) {
  GraficoPintado g(Onda(10002));
  g.Slot(3);
  CanvasNulo nulo;
  ContextoPintura c(g.t.j, nulo);
  bool comprado = false, vendido = false;
  double preco = 0;
  MarcaSinalZera(c, 10001, 3, comprado, vendido, g.t.j.leituras.SaidaStop, c.W, preco);
  MarcaSinalVenda(c, 10002, 3, comprado, vendido, g.t.j.leituras.SaidaStop, c.W, preco);
  EXPECT_EQ(TipoDoSinal(c, 3, 10001), TipoSinalBarra::Zera);
  EXPECT_EQ(TipoDoSinal(c, 3, 10002), TipoSinalBarra::Venda);
  OrdemRoboBarra& ordens = OrdensRoboDaJanela(g.t.j.partes);
  ASSERT_TRUE(ordens.Altera(10002));
  ordens.Altera(10002)->IdOrdem = "A1";
  EXPECT_EQ(ordens.Le(10002).IdOrdem, "A1");
  EXPECT_FALSE(ordens.Altera(0));
}

// A reading after the series grew, with no repaint's reset in between (a
// study run again by itself), is not lost past the old newest bar.
TEST(PassePintado, LeituraDepoisDeCrescerASerieNaoSePerde) {
  GraficoPintado g(Onda(40));
  g.Slot(3);
  CanvasNulo nulo;
  ContextoPintura c(g.t.j, nulo);
  bool comprado = false, vendido = false;
  double preco = 0;
  MarcaSinalZera(c, 40, 3, comprado, vendido, g.t.j.leituras.SaidaStop, c.W, preco);
  Barra b = g.t.j.grafico.serie.Le(40);
  b.data.dia += 1;
  ASSERT_TRUE(g.t.j.grafico.serie.Acrescenta(b));
  MarcaSinalCompra(c, 41, 3, comprado, vendido, g.t.j.leituras.SaidaStop, c.W, preco);
  EXPECT_EQ(TipoDoSinal(c, 3, 41), TipoSinalBarra::Compra);
  EXPECT_TRUE(comprado);
  ASSERT_TRUE(EstadoDoPasse(g.t.j.partes));
  EXPECT_EQ(EstadoDoPasse(g.t.j.partes)->sinais.size(), 1u);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

int ExecContaChamadas(const CanvasGravador& P, const std::string& chamada) {
  return static_cast<int>(std::count(P.Chamadas().begin(), P.Chamadas().end(), chamada));
}

// Every repaint marks the executed signals of the chart's strategy on the
// price pane: the executed price over (under) the arrow and, for an exit a
// stop closed, the stop's caption.
TEST(PassePintado, MarcadoresComPrecoExecutadoELegendaDoStop) {
  GraficoPintado g(Onda(240));
  g.Slot(3);
  g.t.j.menus.mnuEstudos[9] = true;
  ParametrosDe(g.t.j.partes).MCompVendParab = true;
  RegrasStop& s = g.t.j.partes.De<RegistroSinais>().stops;
  s.booStop = s.booStopL = true;
  s.Stop1 = 0.3;
  const int n = g.t.j.grafico.serie.n();
  g.t.Visao(n - 120, n);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    CanvasGravador P(480, 320);
    ASSERT_TRUE(DisplayGrap(g.t.j, P).pintou);
    const EstadoPasseSinais* e = EstadoDoPasse(g.t.j.partes);
    ASSERT_TRUE(e);
    int perdas = 0, saidas = 0, entradas = 0;
    for (const MarcadorSinal& m : e->marcadores) {
      if (!m.execucao || m.barra == n || m.barra <= n - 120) continue;
      EXPECT_GE(ExecContaChamadas(P, "Imprime(\"" + FormataNumero(m.precoCentavos / 100.0, 2, true) + "\")"), 1)
          << m.barra;
      (m.venda ? saidas : entradas) += 1;
      if (m.venda && m.saidaStop && m.resultadoStop == ResultadoStop::Perda) ++perdas;
    }
    ASSERT_GT(perdas, 0);
    EXPECT_EQ(ExecContaChamadas(P, "Imprime(\"SL-Vend\")"), perdas);
    // The other signals are captioned with the side alone.
    EXPECT_EQ(ExecContaChamadas(P, "Imprime(\"Vend\")"), saidas - perdas);
    EXPECT_EQ(ExecContaChamadas(P, "Imprime(\"Comp\")"), entradas);
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A strategy that combines MACD and IFR on both sides, painted through the
// paint road with the composite step: its transitions are the chart's
// signal list and the back-test's signals, each marked with its price, and
// a second paint comes to the same.
TEST(PassePintado, EstrategiaCombinadaMarcaSuasTransicoes) {
  GraficoPintado g(Onda(240));
  LigaPassoCompostos(g.estudos);
  LigaEstrategiaCombinada(g.estudos, g.t.aluguel);
  g.t.j.passos = PassosDasPartes(g.estudos);
  g.Estudo(0, "MACD", {12, 26, 9, 0});
  g.Estudo(1, "Índice de Força Relativa - IFR", {14, 0, 0, 0}, 30, 70);
  MascarasEstrategia& m = g.t.j.partes.De<RegistroSinais>().mascaras;
  m.MascaraCompra = m.MascaraVenda = {1, 1, 2, 2};
  m.NumEstratCompra = m.NumEstratVenda = 2;
  CanvasGravador P(480, 320);
  ASSERT_TRUE(DisplayGrap(g.t.j, P).pintou);
  const std::string lista = ListaSinaisDe(g.t.j.partes);
  const EstadoPasseSinais* e = EstadoDoPasse(g.t.j.partes);
  ASSERT_TRUE(e);
  ASSERT_GE(e->sinais.size(), 2u);
  EXPECT_EQ(TextoListaSinais(e->sinais), lista);
  // Every transition in view has its price printed beside its arrow.
  const std::string impresso = P.Texto();
  for (const SinalExecutado& s : e->sinais) {
    if (s.barra <= g.t.j.grafico.visao.Co) continue;
    EXPECT_NE(impresso.find(FormataNumero(static_cast<double>(s.precoCentavos) / 100, 2, true)), std::string::npos)
        << s.barra;
  }
  EXPECT_EQ(g.t.j.partes.De<FlechaDoSinal>().RbtFlechaN, e->sinais.back().barra);
  CanvasGravador P2(480, 320);
  ASSERT_TRUE(DisplayGrap(g.t.j, P2).pintou);
  EXPECT_EQ(ListaSinaisDe(g.t.j.partes), lista);
}

// A repaint of the same bars takes the date tables the last pass made; a
// bar whose date or time changed, a bar more, another session or another
// series gets tables of its own, the same as made anew.
TEST(TabelasDoPasse, GuardadasSoEnquantoAsDatasEASessaoSaoAsMesmas) {
  const auto iguais = [](const SeriePasse& a, const SeriePasse& b) {
    return a.serie == b.serie && a.n == b.n && a.Data == b.Data && a.dia == b.dia && a.numDias == b.numDias &&
           a.amdhm == b.amdhm && a.semana == b.semana && a.fechamentoDayTrade == b.fechamentoDayTrade;
  };
  SerieBarras s = Onda(120, 30);
  SessaoPregao sessao;
  sessao.intervalo = "15";
  sessao.simbolo = "WINZ24";
  sessao.titulo = "WINZ24 (15) - (BMF)";
  std::shared_ptr<EstadoMarcacao> guardadas;
  const auto primeira = TabelasDoPasse(guardadas, s, sessao);
  EXPECT_TRUE(iguais(*primeira, PreparaSeriePasse(s, sessao)));
  EXPECT_EQ(TabelasDoPasse(guardadas, s, sessao), primeira);  // the same bars: kept

  s.AlteraFechs()[120] += 1;  // prices take no part in them
  EXPECT_EQ(TabelasDoPasse(guardadas, s, sessao), primeira);

  struct Caso {
    const char* nome;
    std::function<void(SerieBarras&, SessaoPregao&)> muda;
  };
  const std::vector<Caso> casos = {
      {"a hora da última barra", [](SerieBarras& x, SessaoPregao&) {
         Barra b = x.Le(x.n());
         b.data.hora += 500;
         ASSERT_TRUE(x.Grava(x.n(), b));
       }},
      {"o dia da última barra", [](SerieBarras& x, SessaoPregao&) {
         Barra b = x.Le(x.n());
         b.data.dia += 1;
         ASSERT_TRUE(x.Grava(x.n(), b));
       }},
      {"uma barra a mais", [](SerieBarras& x, SessaoPregao&) {
         Barra b = x.Le(x.n());
         b.data.dia += 2;
         ASSERT_TRUE(x.Acrescenta(b));
       }},
      {"o fechamento do day trade", [](SerieBarras&, SessaoPregao& z) { z.hDayTrade = 1200; }},
      {"o horário de verão", [](SerieBarras&, SessaoPregao& z) { z.horarioVerao = "01"; }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    SerieBarras x = s;
    SessaoPregao z = sessao;
    std::shared_ptr<EstadoMarcacao> g;
    const auto antes = TabelasDoPasse(g, x, z);
    caso.muda(x, z);
    const auto depois = TabelasDoPasse(g, x, z);
    EXPECT_NE(depois, antes);
    EXPECT_TRUE(iguais(*depois, PreparaSeriePasse(x, z)));
    EXPECT_EQ(TabelasDoPasse(g, x, z), depois);
  }

  // Another series object with the same bars: its own tables.
  const SerieBarras copia = s;
  const auto daCopia = TabelasDoPasse(guardadas, copia, sessao);
  EXPECT_NE(daCopia, primeira);
  EXPECT_EQ(daCopia->serie, &copia);
}

// The Direz Avara on the mini-index future at 6 minutes with its QD2
// filter, under a limit of one entry a day: each filtered short in view is
// one of its day's operations, so the pass's day count is the day's
// executed entries plus its filtered shorts, and no entry is taken on a day
// after its filtered short.
TEST(PassePintado, DirezAvaraContaAsEntradasFiltradasNoLimiteDoDia) {
  // 60 trading days of 32 quarter-hours from 10:00, on the index's scale,
  // with wicks now and then that reach a band.
  SerieBarras serie;
  uint32_t semente = 9;
  auto sorteio = [&semente](int n) {
    semente = semente * 1103515245u + 12345u;
    return static_cast<int>((semente >> 8) % static_cast<uint32_t>(n));
  };
  int k = 0;
  for (int d = 0; d < 60; ++d) {
    const int32_t dia = 20240102 + (d / 20) * 100 + d % 20;  // January to March, day 2 to 21
    for (int j = 0; j < 32; ++j) {
      ++k;
      Barra b;
      b.data = {dia, (10 + j / 4) * 10000 + (j % 4) * 1500, FormaData::HoraMinuto};
      const double base = 100000 + 600 * std::sin(k * 0.35) + sorteio(81) - 40;
      b.abert = std::round(base + sorteio(81) - 40);
      b.fech = std::round(base + sorteio(81) - 40);
      b.max = std::max(b.abert, b.fech) + 60 + sorteio(40);
      b.min = std::min(b.abert, b.fech) - 60 - sorteio(40);
      if (sorteio(7) == 0) b.max += 2500;
      else if (sorteio(7) == 0) b.min -= 2500;
      b.vol = 1000;
      serie.Acrescenta(b);
    }
  }
  GraficoPintado g(std::move(serie));
  // The composite studies' painters among the chart's steps.
  LigaPassoCompostos(g.estudos);
  g.t.j.passos = PassosDasPartes(g.estudos);
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia real(aluguel);
  g.t.j.partes.De<MarcacaoDaJanela>().marcacao = &real;
  const int n = g.t.j.grafico.serie.n();
  g.t.Visao(n - 900, n);
  g.t.j.grafico.tagTicker = "WINFUT";
  g.t.j.grafico.valores.periodo = Periodo::Intraday;
  g.t.j.grafico.valores.intervalo = "6";
  g.t.j.grafico.valores.titulo = "WINFUT (6) - MINI INDICE (BMF)";
  g.dados.FiltraSI = true;
  g.dados.filtros.OperDia = true;
  g.dados.filtros.OperDiaN = 1;
  g.Slot(3);
  g.Estudo(3, ". Direz Avara", {12, 30, 30, 6});
  g.Pinta();

  // The study's filtered shorts, from its own computation over the bars.
  const SerieBarras& b = g.t.j.grafico.serie;
  std::vector<int32_t> hm(static_cast<size_t>(n) + 1, -1);
  for (int i = 1; i <= n; ++i) hm[static_cast<size_t>(i)] = b.Hora(i) / 100;
  std::vector<std::vector<double>> saida(11, std::vector<double>(static_cast<size_t>(n) + 1));
  ParametrosDirez p;
  p.indice = p.filtraQD2 = true;
  ASSERT_TRUE(CalculaDirezAvara({b.Aberts(), b.Maximos(), b.Minimos(), b.Fechs()}, {b.Dias(), hm}, p,
                                {saida[0], saida[1], saida[2], saida[3], saida[4], saida[5], saida[6], saida[7],
                                 saida[8], saida[9], saida[10]}));
  const std::vector<double>& filtrada = saida[8];
  const PasseAtual passe = PasseDaJanela(g.t.j.partes);
  ASSERT_TRUE(passe.estado);
  const std::vector<int>& dia = passe.serie->dia;
  std::map<int, int> esperadas, primeiraFiltrada;
  for (int i = g.t.j.grafico.visao.Co + 1; i <= n; ++i)
    if (filtrada[static_cast<size_t>(i)] != 0) {
      const int d = dia[static_cast<size_t>(i)];
      ++esperadas[d];
      if (!primeiraFiltrada.count(d)) primeiraFiltrada[d] = i;
    }
  ASSERT_FALSE(esperadas.empty()) << "no filtered short in view";
  // Besides the filtered shorts, a day counts the trades closed on it: a
  // bought strategy closes on the sell.
  for (const SinalExecutado& x : passe.estado->sinais) {
    const int d = dia[static_cast<size_t>(x.barra)];
    if (x.tipo == TipoSinalExecutado::Venda) {
      ++esperadas[d];
      continue;
    }
    if (primeiraFiltrada.count(d)) {
      EXPECT_LT(x.barra, primeiraFiltrada[d]) << "entry after the day's filtered short, bar " << x.barra;
    }
  }
  for (const auto& [d, conta] : esperadas) EXPECT_EQ(passe.estado->ContaOperDia[static_cast<size_t>(d)], conta) << d;
}

}  // namespace
}  // namespace qv
