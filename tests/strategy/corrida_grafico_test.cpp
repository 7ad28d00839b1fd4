// A run's job against the chart's own report: a chart with MACD in its first
// auxiliary pane is painted through the real paint road with the strategy's
// registration; the strategy the window's runs read from that chart (the
// pass's rules, the back-test's inputs, the slot's study and parameters),
// replayed by a job over the same series, gives the figures "Ver Relatório"
// gives for the signals the paint registered, over a table of strategies on
// the MACD, Trix, Didi oscillator, RSI, CCI, stochastic and DMI panes (the
// DMI in its cut-off and crossing modes) and the composite studies whose
// verdicts come from the bars and parameters alone.
// The MACD's readings are checked against the lines computed here from
// their formulas.
#include "chart/janela/parte_janela.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura_teste.h"
#include "platform/aplicacao.h"
#include "platform/canvas_gravador.h"
#include "platform/registro.h"
#include "strategy/corridas/avaliacao_corrida.h"
#include "strategy/corridas/fontes_estudos.h"
#include "strategy/corridas/leituras_macd.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"
#include "strategy/window/corrida_janela.h"
#include "strategy/window/relatorio_janela.h"
#include "strategy/corridas_teste.h"
#include "studies/estudos_do_painel.h"
#include "studies/niveis_guardados.h"
#include "studies/passo_compostos.h"
#include "studies/texto_estudo_painel.h"
#include "strategy/definicao_janela.h"
#include "chart/pintura/parametros_estrategia.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace qv::corrida_grafico_teste {
namespace {

struct CasoEstrategia {
  const char* nome;
  std::array<double, 4> macd;  // the pane study's variables
  int CV = 0;
  int acumula = 0;
  bool corretagem = false;
  double stopLoss = 0;  // percent; 0 none
  const char* estudo = "MACD";  // the pane's stored study
  int sv = 0, sc = 0;           // its levels, where it has them
  const char* modoDMI = "";     // the chart's DMI signal mode setting
  bool passeio = false;         // a random walk with varying volume and trades, not the wave
  double atenue = -20;          // the strategy's histogram attenuator (-20 off)
  int disparo = 0;              // trigger: 0 at once, 1 on the next bar, 2 entry on the next bar, exit at once
};

const CasoEstrategia kCasos[] = {
    {"comprado 12/26/9", {12, 26, 9, 0}},
    {"vendido 12/26/9", {12, 26, 9, 0}, 1},
    {"comprado 5/35/5 acumulando", {5, 35, 5, 0}, 0, 1},
    {"vendido 3/10/16 com corretagem", {3, 10, 16, 0}, 1, 0, true},
    {"comprado 8/21/4 com stop de 2%", {8, 21, 4, 0}, 0, 0, false, 2},
    {"Trix 9 comprado", {9, 0, 0, 0}, 0, 0, false, 0, "Trix"},
    {"Trix 5 vendido com corretagem", {5, 0, 0, 0}, 1, 0, true, 0, "Trix"},
    {"Osc Didi 3/8/20 comprado", {3, 8, 20, 0}, 0, 0, false, 0, "Oscilador Didi"},
    {"Osc Didi 4/6/12 vendido acumulando", {4, 6, 12, 0}, 1, 1, false, 0, "Oscilador Didi"},
    {"IFR 9 entre 30 e 70 comprado", {9, 0, 0, 0}, 0, 0, false, 0, "Índice de Força Relativa - IFR", 30, 70},
    {"IFR 5 entre 20 e 80 vendido com stop", {5, 0, 0, 0}, 1, 0, false, 3, "Índice de Força Relativa - IFR", 20, 80},
    {"CCI 14 entre -100 e 100 comprado", {14, 0, 0, 0}, 0, 0, false, 0, "Commodity Channel Index (CCI)", -100, 100},
    {"Estocástico lento 14 entre 20 e 80 comprado", {14, 0, 0, 0}, 0, 0, false, 0, "Estocástico Lento", 20, 80},
    {"Estocástico rápido 8 entre 25 e 75 vendido", {8, 0, 0, 0}, 1, 0, false, 0, "Estocástico Rápido", 25, 75},
    {"DMI 14 com corte 25 vendido", {14, 25, 0, 0}, 1, 0, false, 0, "Movimento Direcional - DMI", 0, 0, "1"},
    {"DMI 10 só cruzamento comprado", {10, 0, 0, 0}, 0, 0, false, 0, "Movimento Direcional - DMI", 0, 0, "2"},
    {"Super Contagem 10 comprado", {10, 0, 0, 0}, 0, 0, false, 0, ". Super Contagem"},
    {"Super Acumulação Estatística 21/56/10 vendido", {21, 56, 10, 0}, 1, 0, false, 0, ". Super Acumulação Estatística"},
    {"Acumulação Estatística 21 comprado", {21, 0, 0, 0}, 0, 0, false, 0, ". Acumulação Estatística"},
    {"Acumulação + 3 Candlesticks 15 comprado", {15, 0, 0, 0}, 0, 0, false, 0,
     ". Acumulação Estatística + 3 Candlesticks"},
    {"Super Swing-Trade 17 comprado", {17, 0, 0, 0}, 0, 0, false, 0, ". Super Swing-Trade", 0, 0, "", true},
    {"Super Swing-Trade 9 vendido", {9, 0, 0, 0}, 1, 0, false, 0, ". Super Swing-Trade", 0, 0, "", true},
    {"Super Vira-Mão 18/30 comprado", {18, 30, 0, 0}, 0, 0, false, 0, ". Super Vira-Mão"},
    {"Super Sinal 21/56/10 comprado", {21, 56, 10, 0}, 0, 0, false, 0, ". Super Sinal"},
    {"Super Trade 13 vendido com stop", {13, 0, 10, 0}, 1, 0, false, 3, ". Super Trade"},
    {"Super Day-Trade 21 comprado", {21, 0, 10, 0}, 0, 0, false, 0, ". Super Day-Trade"},
    {"Bebê Abandonado forte comprado", {1, 0, 0, 0}, 0, 0, false, 0, ". Bebê Abandonado", 0, 0, "", true},
    {"Envolvente fraco vendido", {0, 0, 0, 0}, 1, 0, false, 0, ". Envolvente (Engulfing)", 0, 0, "", true},
    {"Piercing 25% comprado", {4, 0, 0, 0}, 0, 0, false, 0, ". Piercing / Nuvem Negra", 0, 0, "", true},
    {"Candlestick 3 em 1 forte comprado", {1, 0, 0, 0}, 0, 0, false, 0, ". Candlestick - 3 em 1", 0, 0, "", true},
    {"Ilha de Reversão vendido", {0, 0, 0, 0}, 1, 0, false, 0, ". Ilha de Reversão", 0, 0, "", true},
    {"Super MMS Estendida 3/7/9 comprado", {3, 7, 9, 0}, 0, 0, false, 0, ". Super MMS Estendida"},
    {"Super MMS Intraday 56/18 vendido", {56, 18, 0, 0}, 1, 0, false, 0, ". Super MMS Intraday"},
    {"Super Day-Trade - Opções 6/2 comprado", {6, 2, 0, 0}, 0, 0, false, 0, ". Super Day-Trade - Opções", 0, 0, "", true},
    {"Super MMS semanal 3/7 comprado", {3, 7, 0, 0}, 0, 0, false, 0, ". Super MMS (Semanal)"},
    {"Super MMS semanal 2/5 vendido com stop", {2, 5, 0, 0}, 1, 0, false, 2, ". Super MMS (Semanal)", 0, 0, "", true},
    {"Super MMS diário 2/4 comprado", {2, 4, 0, 0}, 0, 0, false, 0, ". Super MMS (Diário)", 0, 0, "", true},
    {"Super MMS diário 3/6 vendido", {3, 6, 0, 0}, 1, 0, false, 0, ". Super MMS (Diário)"},
    {"Candlesticks + Super MMS 2/4 comprado", {2, 4, 0, 0}, 0, 0, false, 0, ". Candlesticks + Super MMS (Diário)", 0, 0,
     "", true},
    {"Histograma MACD 12/26/9 comprado atenuado em 0", {12, 26, 9, 0}, 0, 0, false, 0, "Histograma MACD", 0, 0, "",
     true, 0},
    {"Histograma MACD 5/13/4 vendido atenuado em -10", {5, 13, 4, 0}, 1, 0, false, 0, "Histograma MACD", 0, 0, "",
     true, -10},
    {"Histograma MACD 8/21/5 comprado atenuado em 4 com stop", {8, 21, 5, 0}, 0, 0, false, 2, "Histograma MACD", 0, 0,
     "", true, 4},
    {"Histograma MACD 6/19/3 vendido atenuado em -6", {6, 19, 3, 0}, 1, 0, true, 0, "Histograma MACD", 0, 0, "", true,
     -6},
    {"MACD e Histograma 12/26/9 comprado", {12, 26, 9, 0}, 0, 0, false, 0, "M_ACD e Histograma M_ACD", 0, 0, "", true, 2},
    {"comprado 12/26/9 na próxima barra", {12, 26, 9, 0}, 0, 0, false, 0, "MACD", 0, 0, "", false, -20, 1},
    {"vendido 5/35/5 na próxima barra com stop", {5, 35, 5, 0}, 1, 0, false, 2, "MACD", 0, 0, "", true, -20, 1},
    {"comprado 8/21/4 entra na próxima e sai já", {8, 21, 4, 0}, 0, 0, false, 0, "MACD", 0, 0, "", true, -20, 2},
    {"Trix 9 vendido entra na próxima e sai já com stop", {9, 0, 0, 0}, 1, 0, false, 3, "Trix", 0, 0, "", false, -20, 2},
};

struct GraficoComMACD {
  teste::NiveisGuardados niveis;  // the panes' levels are the process's
  teste::JanelaTeste t;
  EstadoSinaisGrafico sinais;
  Registro estudos;
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};

  explicit GraficoComMACD(const CasoEstrategia& c) {
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    LigaPassoCompostos(estudos);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    t.j.sinaisGrafico = &sinais;
    t.j.partes.De<RegistroSinais>();
    t.j.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    t.j.passos = PassosDasPartes(estudos);
    t.j.grafico.serie = c.passeio ? teste::SeriePasseio(700) : teste::SerieOnda(700, 0.4);
    t.j.grafico.tagTicker = "DEMO4";
    t.j.grafico.valores.titulo = "DEMO4 (D) - DEMONSTRAÇÃO PN";
    t.Visao(1, 700);
    t.j.controles.cboVolume = SerieVolume::SemVolume;
    t.j.controles.RotuloPeriodo = "D";
    EstudoPainel e;
    e.nome = c.estudo;
    e.var = c.macd;
    e.nivelSV = c.sv;
    e.nivelSC = c.sc;
    t.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(0), ChaveEstudoPainel(t.j.grafico.valores.janela))] =
        EscreveEstudoPainel(e);
    t.j.controles.p2Mostrado[0] = true;
    if (*c.modoDMI) t.config[teste::JanelaTeste::Chave(kAplicacao, "Pref", "mnuConfigDMI")] = c.modoDMI;
    ParametrosDe(t.j.partes).Strat = true;
    ParametrosDe(t.j.partes).CV = c.CV;
    ParametrosDe(t.j.partes).Atenue = c.atenue;
    DefinicaoEstrategia& d = DefinicaoDe(t.j);
    d.Atenue = c.atenue;
    d.Strat = true;
    d.CV = c.CV;
    d.MComp = d.MVend = {1, 2, 2, 2};
    d.booCorret = c.corretagem;
    d.AlarmeNewBar = c.disparo != 0;
    d.AlarmeNewBarEntr = c.disparo == 2;
    AlarmesDe(t.j.partes).AlarmeNewBar = d.AlarmeNewBar;
    AlarmesDe(t.j.partes).AlarmeNewBarEntr = d.AlarmeNewBarEntr;
    d.CorretF = 12.5;
    d.CorretP = 0.05;
    MascarasEstrategia& m = t.j.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra = m.MascaraVenda = {1, 2, 2, 2};
    m.NumEstratCompra = m.NumEstratVenda = 1;
    if (c.stopLoss > 0) {
      RegrasStop& s = t.j.partes.De<RegistroSinais>().stops;
      s.booStop = true;
      s.booStopL = true;
      s.Stop1 = c.stopLoss;
    }
  }
  void Pinta() {
    CanvasGravador P(480, 320);
    ASSERT_TRUE(DisplayGrap(t.j, P).pintou);
  }
};

TEST(CorridaGrafico, LinhasMACDIguaisAsLinhasCalculadasAqui) {
  const SerieBarras s = teste::SerieOnda(500, 0.4);
  // The MACD from its formulas: exponential averages of the close seeded by
  // the simple average at 4 x P3, the signal seeded at 3 x P3.
  const auto media = [&](std::vector<double>& saida, const std::vector<double>& x, int p, int semente) {
    const double a = 2.0 / (p + 1);
    double v = 0;
    for (int i = 1; i < static_cast<int>(x.size()); ++i) {
      if (i == semente) {
        double soma = 0;
        for (int j = i - p + 1; j <= i; ++j) soma += x[static_cast<size_t>(std::max(j, 1))];
        v = soma / p;
      } else {
        v = v + a * (x[static_cast<size_t>(i)] - v);
      }
      saida[static_cast<size_t>(i)] = v;
    }
  };
  for (const std::array<int, 3>& p : {std::array<int, 3>{12, 26, 9}, {5, 35, 5}, {3, 10, 16}}) {
    SCOPED_TRACE(std::to_string(p[0]) + "/" + std::to_string(p[1]) + "/" + std::to_string(p[2]));
    std::vector<double> fech(static_cast<size_t>(s.n()) + 1);
    for (int i = 1; i <= s.n(); ++i) fech[static_cast<size_t>(i)] = s.Fech(i);
    std::vector<double> rapida(fech.size()), lenta(fech.size()), macd(fech.size()), sinal(fech.size());
    media(rapida, fech, p[0], 4 * p[2]);
    media(lenta, fech, p[1], 4 * p[2]);
    for (size_t i = 1; i < fech.size(); ++i) macd[i] = i == 1 ? 0 : rapida[i] - lenta[i];
    media(sinal, macd, p[2], 3 * p[2]);
    std::vector<LeituraBarra> l;
    LinhasMACD().Leituras(s, {static_cast<int16_t>(p[0]), static_cast<int16_t>(p[1]), static_cast<int16_t>(p[2]), 0},
                          l);
    ASSERT_EQ(l.size(), fech.size());
    int compras = 0, vendas = 0;
    for (int i = 6 * p[2]; i <= s.n(); ++i) {
      const double d = macd[static_cast<size_t>(i)] - sinal[static_cast<size_t>(i)];
      // Lines a hair apart may read either way.
      if (std::fabs(d) < 1e-6) continue;
      ASSERT_TRUE(l[static_cast<size_t>(i)].marca) << i;
      EXPECT_EQ(l[static_cast<size_t>(i)].tipo, d > 0 ? TipoSinalBarra::Compra : TipoSinalBarra::Venda) << i;
      (d > 0 ? compras : vendas)++;
    }
    EXPECT_GT(compras, 20);
    EXPECT_GT(vendas, 20);
  }
}

TEST(CorridaGrafico, TrabalhoIgualAoRelatorioDoGraficoParaCadaEstrategia) {
  for (const CasoEstrategia& c : kCasos) {
    SCOPED_TRACE(c.nome);
    GraficoComMACD g(c);
    g.Pinta();
    const JanelaPintura& j = g.t.j;
    const EstadoPasseSinais* passe = EstadoDoPasse(j.partes);
    ASSERT_NE(passe, nullptr);

    // The chart's report: the paint's signals, the capital typed.
    PedidoRelatorio p;
    p.capital = 10000;
    p.txtAplica = "10000";
    p.acumula = c.acumula;
    const EntradaBacktest entrada = EntradaDoGrafico(DefinicaoDe(j), j, p);
    const BarrasDoGrafico barras = BarrasDoGraficoDe(j.grafico.serie);
    const ResultadoBacktest relatorio = Estrategia(entrada, passe->sinais, barras.barras);
    if (relatorio.NumEntradas <= (c.passeio ? 0 : 3)) {
      ADD_FAILURE() << "the chart must trade for the comparison to mean something";
      continue;
    }

    // The run's job over what the runs read of the same chart.
    const LeituraEstrategiaCorrida le = EstrategiaDoGrafico(DefinicaoDe(j), j, "10000", 1, c.acumula, {c.estudo});
    ASSERT_TRUE(le.estrategia) << le.erro;
    const EstrategiaCorrida& e = *le.estrategia;
    // The run fills as the report does: on the next bar's open when the
    // strategy fires there.
    EXPECT_EQ(e.backtest.DisparaProximaBarra, c.disparo != 0);
    EXPECT_EQ(e.passe.AlarmeNewBar, c.disparo != 0);
    EXPECT_EQ(e.passe.AlarmeNewBarEntr, c.disparo == 2);
    ASSERT_EQ(e.estudos.size(), 1u);
    EXPECT_EQ(e.estudos[0].painel, 0);
    // A pane with levels keeps them as its variables 2 (over-bought) and 3.
    const std::array<double, 4> esperados =
        c.sv || c.sc ? std::array<double, 4>{c.macd[0], static_cast<double>(c.sc), static_cast<double>(c.sv), 0} : c.macd;
    for (size_t a = 0; a < 4; ++a) EXPECT_EQ(e.parametros[0][a], esperados[a]);
    SimboloCorrida s;
    s.simbolo = j.grafico.tagTicker;
    s.titulo = j.grafico.valores.titulo;
    s.serie = j.grafico.serie;
    s.sessao = SessaoDaJanela(j, SessaoAtual());
    const SimboloPreparado preparado(s, e, {e.parametros});
    const ResultadoBacktest job = AvaliaTrabalho(e, preparado, e.parametros, kAplicBuscaLista);

    EXPECT_EQ(job.NumEntradas, relatorio.NumEntradas);
    EXPECT_EQ(job.NumSaidas, relatorio.NumSaidas);
    EXPECT_EQ(job.NumGanhos, relatorio.NumGanhos);
    EXPECT_DOUBLE_EQ(job.Aplic, relatorio.Aplic);
    EXPECT_DOUBLE_EQ(job.Custos, relatorio.Custos);
    EXPECT_DOUBLE_EQ(job.MaiorGanho, relatorio.MaiorGanho);
    EXPECT_DOUBLE_EQ(job.MaiorPerda, relatorio.MaiorPerda);
    EXPECT_EQ(job.MaxGanhoX, relatorio.MaxGanhoX);
    EXPECT_EQ(job.MaxPerdaX, relatorio.MaxPerdaX);
    EXPECT_EQ(job.resultados, relatorio.resultados);
  }
}

TEST(CorridaGrafico, SuperMMSDiarioSoOperaNoPeriodoDiario) {
  const CasoEstrategia c{"Super MMS diário 2/4 comprado", {2, 4, 0, 0}, 0, 0, false, 0, ". Super MMS (Diário)"};
  // Off the daily period the pane registers nothing.
  {
    GraficoComMACD semanal(c);
    semanal.t.j.controles.RotuloPeriodo = "S";
    semanal.Pinta();
    const EstadoPasseSinais* passe = EstadoDoPasse(semanal.t.j.partes);
    EXPECT_TRUE(!passe || passe->sinais.empty());
  }
  GraficoComMACD g(c);
  g.Pinta();
  const JanelaPintura& j = g.t.j;
  const EstadoPasseSinais* passe = EstadoDoPasse(j.partes);
  ASSERT_NE(passe, nullptr);
  PedidoRelatorio p;
  p.capital = 10000;
  p.txtAplica = "10000";
  const ResultadoBacktest relatorio =
      Estrategia(EntradaDoGrafico(DefinicaoDe(j), j, p), passe->sinais, BarrasDoGraficoDe(j.grafico.serie).barras);
  ASSERT_GT(relatorio.NumEntradas, 3);
  const LeituraEstrategiaCorrida le = EstrategiaDoGrafico(DefinicaoDe(j), j, "10000", 1, 0, {c.estudo});
  ASSERT_TRUE(le.estrategia) << le.erro;
  // A list line may open a symbol on another period: neither does its job.
  for (const char* periodo : {"Diário", "Semanal", "Intraday"}) {
    SCOPED_TRACE(periodo);
    SimboloCorrida s;
    s.simbolo = j.grafico.tagTicker;
    s.titulo = j.grafico.valores.titulo;
    s.cboPeriodo = periodo;
    s.serie = j.grafico.serie;
    s.sessao = SessaoDaJanela(j, SessaoAtual());
    const SimboloPreparado preparado(s, *le.estrategia, {le.estrategia->parametros});
    const ResultadoBacktest job = AvaliaTrabalho(*le.estrategia, preparado, le.estrategia->parametros, kAplicBuscaLista);
    const bool diario = std::string(periodo) == "Diário";
    EXPECT_EQ(job.NumEntradas, diario ? relatorio.NumEntradas : 0);
    if (diario) {
      EXPECT_EQ(job.resultados, relatorio.resultados);
    }
  }
}

TEST(CorridaGrafico, AtenuadorDoHistogramaVoltaInteiroNoAjusteDoSlot) {
  // The setting a run description carries to another process rebuilds the
  // same attenuator, whatever the decimal separator of the locale.
  for (const char* tag : {"Histo. MACD", "MACD+Histo."})
    for (const double atenue : {-20.0, -10.0, 0.0, 4.0, 2.5, -7.25}) {
      SCOPED_TRACE(std::string(tag) + " " + std::to_string(atenue));
      teste::JanelaTeste t;
      ParametrosDe(t.j.partes).Atenue = atenue;
      const SlotCorrida s = SlotDoEstudo(0, tag, AjusteDoEstudo(0, tag, t.j), 0);
      const auto* h = dynamic_cast<const DivergenciaHistograma*>(s.fonte);
      ASSERT_NE(h, nullptr);
      EXPECT_EQ(h->Atenue(), atenue);
      EXPECT_TRUE(h->ReageAoPasse());
    }
  // A setting that does not read back is the attenuator switched off.
  const SlotCorrida s = SlotDoEstudo(0, "Histo. MACD", "x", 0);
  const auto* h = dynamic_cast<const DivergenciaHistograma*>(s.fonte);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Atenue(), -20);
}

TEST(CorridaGrafico, EstudoSemFonteRecusaACorrida) {
  GraficoComMACD g(kCasos[0]);
  g.Pinta();
  // The same chart with its first pane's study unknown to the runs.
  g.t.j.controles.tagP2[0] = "OBV";
  const LeituraEstrategiaCorrida le = EstrategiaDoGrafico(DefinicaoDe(g.t.j), g.t.j, "10000", 1, 0, {"OBV"});
  EXPECT_FALSE(le.estrategia);
  EXPECT_EQ(le.erro, "O estudo OBV ainda não pode ser usado em procuras e calibrações.");
}

TEST(CorridaGrafico, PrefixoDaCorridaTemADataEOsSegundosEmDozeDigitos) {
  EXPECT_EQ(PrefixoDaCorrida({2026, 12, 19, 10, 20, 45, 600}), "20261219000000037246");
  EXPECT_EQ(PrefixoDaCorrida({2026, 1, 2, 0, 0, 0, 0}), "20260102000000000000");
}

}  // namespace
}  // namespace qv::corrida_grafico_teste
