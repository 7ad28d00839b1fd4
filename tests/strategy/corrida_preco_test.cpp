// A run's job against the chart's own report for the price pane's studies
// that trade: a chart showing the parabolic SAR, the HiLo Activator or the
// automatic tops and bottoms, with
// the strategy on that study, is painted through the real paint road; the
// strategy the runs read from it, replayed by a job over the same series,
// gives the figures "Ver Relatório" gives for the signals the paint
// registered, over a table of parameter sets and sides.
#include "chart/janela/parte_janela.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura_teste.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/canvas_gravador.h"
#include "platform/registro.h"
#include "strategy/corridas/avaliacao_corrida.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"
#include "strategy/window/corrida_janela.h"
#include "strategy/window/relatorio_janela.h"
#include "strategy/corridas_teste.h"
#include "chart/legendas/legendas_estudos.h"
#include "studies/auto_topos_fundos.h"
#include "studies/estudos_do_painel.h"
#include "strategy/definicao_janela.h"
#include "chart/pintura/parametros_estrategia.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qv::corrida_preco_teste {
namespace {

struct CasoPreco {
  const char* nome;
  const char* estudo;               // the strategy window's name of the study
  std::array<double, 4> fVar;       // the window's variables of the study
  std::array<const char*, 3> pref;  // the chart's settings the painter reads
  int CV = 0;
  double stopLoss = 0;
  bool exponencial = false;  // the Didi needles over exponential averages
  bool agulhas = false;      // quiet stretches broken by wide bars, not the wave
};

// Daily bars where the Didi averages meet: quiet stretches of a few bars
// around one price, each ended by a wide bar through the averages and a run
// away from them, up or down in turn, of varying lengths.
SerieBarras SerieDeAgulhas(int n) {
  SerieBarras s;
  const int64_t base = DiasDesdeEpoca(2021, 1, 4);
  double preco = 40, anterior = 40;
  int k = 0, ciclo = 0;
  auto barra = [&](double a, double f, double folga) {
    if (k >= n) return;
    ++k;
    int ano, mes, dia;
    DataDosDias(base + k - 1, ano, mes, dia);
    Barra b;
    b.data = DataBarra{ano * 10000 + mes * 100 + dia, 0, FormaData::Dia};
    b.abert = std::round(a * 100) / 100;
    b.fech = std::round(f * 100) / 100;
    b.max = std::round((std::max(a, f) + folga) * 100) / 100;
    b.min = std::round((std::min(a, f) - folga) * 100) / 100;
    b.vol = 1000;
    anterior = b.fech;
    EXPECT_TRUE(s.Acrescenta(b));
  };
  while (k < n) {
    ++ciclo;
    const double lado = ciclo % 2 ? 1 : -1;
    for (int q = 0; q < 18 + ciclo % 7; ++q) barra(anterior, preco + 0.04 * ((q * 7 + ciclo) % 5 - 2), 0.05);
    barra(preco - lado * 0.8, preco + lado * 1.6, 0.1);
    for (int q = 0; q < 4 + ciclo % 5; ++q) barra(anterior, anterior + lado * (0.9 + 0.1 * (q % 3)), 0.1);
    preco = std::max(10.0, anterior);
  }
  return s;
}

const CasoPreco kCasos[] = {
    {"SAR 2/20 suave comprado", "Parabólico SAR", {2, 20, 2, 0}, {"0,02", "0,2", "2"}},
    {"SAR 2/20 suave vendido", "Parabólico SAR", {2, 20, 2, 0}, {"0,02", "0,2", "2"}, 1},
    {"SAR 3/30 sem suavizar comprado", "Parabólico SAR", {3, 30, 1, 0}, {"0,03", "0,3", "1"}},
    {"SAR 1/10 vendido com stop de 2%", "Parabólico SAR", {1, 10, 2, 0}, {"0,01", "0,1", "2"}, 1, 2},
    {"HiLo 3 comprado", "HiLo Activator", {3, 1, 0, 0}, {"3", "1", ""}},
    {"HiLo 8 vendido", "HiLo Activator", {8, 1, 0, 0}, {"8", "1", ""}, 1},
    {"HiLo 5 rompimento nas entradas comprado", "HiLo Activator", {5, 2, 0, 0}, {"5", "2", ""}},
    {"HiLo 13 rompimento nas entradas e saídas vendido", "HiLo Activator", {13, 3, 0, 0}, {"13", "3", ""}, 1},
    {"HiLo 4 comprado com stop de 3%", "HiLo Activator", {4, 1, 0, 0}, {"4", "1", ""}, 0, 3},
    {"Topos e Fundos 2 comprado", "Topos e Fundos", {2, 0, 0, 0}, {"2", "", ""}},
    {"Topos e Fundos 4 vendido", "Topos e Fundos", {4, 0, 0, 0}, {"4", "", ""}, 1},
    {"Topos e Fundos 1 comprado com stop de 2%", "Topos e Fundos", {1, 0, 0, 0}, {"1", "", ""}, 0, 2},
    {"Didi 3/8/20 comprado", "Didi Agulhada", {3, 8, 20, 0}, {"3", "8", "20"}, 0, 0, false, true},
    {"Didi 2/5/12 vendido com stop de 2%", "Didi Agulhada", {2, 5, 12, 0}, {"2", "5", "12"}, 1, 2, false, true},
    {"Didi exponencial 3/8/20 comprado", "Didi Agulhada", {3, 8, 20, 0}, {"3", "8", "20"}, 0, 0, true, true},
    {"Didi exponencial 4/9/15 vendido", "Didi Agulhada", {4, 9, 15, 0}, {"4", "9", "15"}, 1, 0, true, true},
};

// The one automatic study of these windows, the tops and bottoms, at its
// place before the bars, with the window's own study values.
struct SoToposEFundos {
  DadosLegendasEstudos dados;
  teste::PassoFalso passo{MomentoPintura::AntesBarras, 60};
  SoToposEFundos() {
    passo.f = [this](ContextoPintura& c) {
      if (c.j.menus.mnuEstudos[7]) MarcaTopoFundo(c, dados);
    };
  }
  SoToposEFundos(const SoToposEFundos&) = delete;
};

struct GraficoComEstudoDePreco {
  teste::JanelaTeste t;
  EstadoSinaisGrafico sinais;
  Registro estudos;
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};
  // The window's own: the studies' values in force do not reach other tests.
  EstadoEstudosTendencia tendencia;
  SoToposEFundos toposEFundos;

  explicit GraficoComEstudoDePreco(const CasoPreco& c) {
    t.j.estudosTendencia = &tendencia;
    sinais.extensoes = &estudos;
    LigaEstudosDoPainel(estudos);
    sinais.estudosPainel = EstudosDoPainelDe(estudos);
    t.j.sinaisGrafico = &sinais;
    t.j.partes.De<RegistroSinais>();
    t.j.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    t.j.passos = PassosDasPartes(estudos);
    t.j.passos.push_back(&toposEFundos.passo);
    t.j.passos = PassosNaOrdem(t.j.passos);
    t.j.grafico.serie = c.agulhas ? SerieDeAgulhas(700) : teste::SerieOnda(700, 0.4);
    t.j.grafico.tagTicker = "DEMO4";
    t.j.grafico.valores.titulo = "DEMO4 (D) - DEMONSTRAÇÃO PN";
    t.Visao(1, 700);
    t.j.controles.cboVolume = SerieVolume::SemVolume;
    const std::string estudo = c.estudo;
    const bool sar = estudo == "Parabólico SAR", topos = estudo == "Topos e Fundos", didi = estudo == "Didi Agulhada";
    if (!didi) t.j.menus.mnuEstudos[sar ? 9 : topos ? 7 : 10] = true;
    const auto pref = [&](std::string_view chave, const char* v) {
      if (*v) t.config[teste::JanelaTeste::Chave(kAplicacao, kSecaoPref, std::string(chave))] = v;
    };
    if (didi) {
      // The Didi menu draws its three averages and keeps their periods.
      const size_t k = c.exponencial ? 1 : 0;
      t.j.menus.mnuDidi[k] = true;
      for (int m = 1; m <= 3; ++m) (c.exponencial ? t.j.menus.mnuME : t.j.menus.mnuMA)[static_cast<size_t>(m)] = true;
      static constexpr const char* kSufixo[] = {"", "b", "c"};
      for (size_t m = 0; m < 3; ++m)
        t.config[teste::JanelaTeste::Chave(kAplicacao, kSecaoPref,
                                           std::to_string(t.j.grafico.valores.janela) +
                                               (c.exponencial ? "DidiIndex1PMME" : "DidiIndex0PMM") + kSufixo[m])] =
            c.pref[m];
    } else if (topos) {
      t.config[teste::JanelaTeste::Chave(kAplicacao, kSecaoPrefEstudos,
                                         "TopoFundo-" + std::to_string(t.j.grafico.valores.janela) + "-fVar1")] =
          c.pref[0];
    } else if (sar) {
      pref(kChaveParabolicoAFs, c.pref[0]);
      pref(kChaveParabolicoAFm, c.pref[1]);
      pref(kChaveParabolicoSuave, c.pref[2]);
    } else {
      pref(kChaveHiLoP, c.pref[0]);
      pref(kChaveHiLoR, c.pref[1]);
    }
    ParametrosDe(t.j.partes).Strat = true;
    ParametrosDe(t.j.partes).CV = c.CV;
    DefinicaoEstrategia& d = DefinicaoDe(t.j);
    (sar     ? ParametrosDe(t.j.partes).MCompVendParab
     : topos ? ParametrosDe(t.j.partes).MCompVendTopFund
     : didi  ? ParametrosDe(t.j.partes).MCompVendDidi
             : ParametrosDe(t.j.partes).MCompVendHiLo) = true;
    (sar ? d.MCompVendParab : topos ? d.MCompVendTopFund : didi ? d.MCompVendDidi : d.MCompVendHiLo) = true;
    ParametrosDe(t.j.partes).MCompX = ParametrosDe(t.j.partes).MVendX = 1;
    d.fVar4 = c.fVar;
    d.Strat = true;
    d.CV = c.CV;
    d.MComp = d.MVend = {2, 2, 2, 1};
    MascarasEstrategia& m = t.j.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra = m.MascaraVenda = {2, 2, 2, 1};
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

TEST(CorridaPreco, TrabalhoIgualAoRelatorioDoGraficoParaCadaEstudoDePreco) {
  for (const CasoPreco& c : kCasos) {
    SCOPED_TRACE(c.nome);
    GraficoComEstudoDePreco g(c);
    g.Pinta();
    const JanelaPintura& j = g.t.j;
    const EstadoPasseSinais* passe = EstadoDoPasse(j.partes);
    ASSERT_NE(passe, nullptr);

    PedidoRelatorio p;
    p.capital = 10000;
    p.txtAplica = "10000";
    const EntradaBacktest entrada = EntradaDoGrafico(DefinicaoDe(j), j, p);
    const BarrasDoGrafico barras = BarrasDoGraficoDe(j.grafico.serie);
    const ResultadoBacktest relatorio = Estrategia(entrada, passe->sinais, barras.barras);
    ASSERT_GT(relatorio.NumEntradas, 3) << "the chart must trade for the comparison to mean something";

    const LeituraEstrategiaCorrida le =
        EstrategiaDoGrafico(DefinicaoDe(j), j, "10000", 1, 0, {"", "", "", c.estudo});
    ASSERT_TRUE(le.estrategia) << le.erro;
    const EstrategiaCorrida& e = *le.estrategia;
    ASSERT_EQ(e.estudos.size(), 1u);
    EXPECT_EQ(e.estudos[0].painel, 3);
    for (size_t a = 0; a < 4; ++a) EXPECT_EQ(e.parametros[3][a], c.fVar[a]);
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
    EXPECT_DOUBLE_EQ(job.MaiorGanho, relatorio.MaiorGanho);
    EXPECT_DOUBLE_EQ(job.MaiorPerda, relatorio.MaiorPerda);
    EXPECT_EQ(job.resultados, relatorio.resultados);
  }
}

TEST(CorridaPreco, EstudoDePrecoSemFonteRecusaACorrida) {
  GraficoComEstudoDePreco g(kCasos[0]);
  g.Pinta();
  const LeituraEstrategiaCorrida le =
      EstrategiaDoGrafico(DefinicaoDe(g.t.j), g.t.j, "10000", 1, 0, {"", "", "", "Triângulo"});
  EXPECT_FALSE(le.estrategia);
  EXPECT_EQ(le.erro, "O estudo Triângulo ainda não pode ser usado em procuras e calibrações.");
}

}  // namespace
}  // namespace qv::corrida_preco_teste
