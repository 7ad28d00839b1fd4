#include "strategy/window/relatorio_janela.h"
#include "chart/pintura/parametros_estrategia.h"

#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "platform/canvas_nulo.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "support/relogio_teste.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace qv {
namespace {

// Daily bars from a yyyymmdd date on, one a day, at the closes given.
SerieBarras RelJanSerie(int inicio, const std::vector<double>& fechs) {
  SerieBarras s;
  int dia = inicio;
  for (double f : fechs) {
    Barra b;
    b.data = {dia++, 0, FormaData::Dia};
    b.abert = b.fech = f;
    b.max = f + 1;
    b.min = f - 1;
    s.Acrescenta(b);
  }
  return s;
}

struct RelJanCenario {
  ServicoAcoes acoes;
  JanelaPintura janela{teste::RelogioDaMaquina()};
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};
  EstadoSinaisGrafico estado;
  CanvasNulo nulo;
  ContextoPintura c{(janela.acoes = &acoes, janela.sessao = &SessaoAtual(), janela), nulo};

  RelJanCenario(int inicio, const std::string& titulo) {
    janela.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    janela.grafico.serie = RelJanSerie(inicio, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    janela.grafico.valores.titulo = titulo;
    janela.grafico.d0 = std::to_string(inicio);
    VisaoGrafico& v = janela.grafico.visao;
    v.Co = 0;
    v.Cf = 10;
    v.Dias = 10;
    v.Minimo = 8;
    v.Maximo = 21;
    ParametrosDe(janela.partes).Strat = true;
    janela.sinaisGrafico = &estado;
    janela.partes.De<RegistroSinais>();
    MCompVend(janela.partes.De<RegistroSinais>().mascaras, {false, false, false, true}, {false, false, false, true},
              {false, false, false, true}, {false, false, false, true});
  }
  // One paint's pass of a price-pane study: 'C' buy, 'V' sell, else flat.
  void Pinta(const std::string& leituras) {
    ListaSinaisDe(janela.partes).clear();
    SinaisDaPintura(janela.partes).passe.reset();
    bool comprado = false, vendido = false;
    for (int i = 1; i <= static_cast<int>(leituras.size()); ++i) {
      double preco = 0;
      const char l = leituras[static_cast<size_t>(i - 1)];
      if (l == 'C')
        MarcaSinalCompra(c, i, 3, comprado, vendido, janela.leituras.SaidaStop, 10, preco);
      else if (l == 'V')
        MarcaSinalVenda(c, i, 3, comprado, vendido, janela.leituras.SaidaStop, 10, preco);
      else
        MarcaSinalZera(c, i, 3, comprado, vendido, janela.leituras.SaidaStop, 10, preco);
    }
  }
  ResultadoBacktest Backtest() {
    DefinicaoEstrategia d;
    PedidoRelatorio p;
    const EntradaBacktest e = EntradaDoGrafico(d, janela, p);
    const BarrasDoGrafico b = BarrasDoGraficoDe(janela.grafico.serie);
    const EstadoPasseSinais* passe = EstadoDoPasse(janela.partes);
    return Estrategia(e, passe ? passe->sinais : ListaSinaisExecutados{}, b.barras);
  }
};

// The back-test hands back to its chart the start of the tested period and
// consumes the signals; a chart without signals keeps everything.
TEST(RelatorioJanela, DevolveAoGraficoInicioESinaisConsumidos) {
  struct Caso {
    const char* nome;
    int inicio;            // first bar, yyyymmdd
    const char* titulo;
    const char* leituras;
    bool entregue;
    const char* d0;        // the chart's D0 afterwards
  } casos[] = {
      {"ação: o primeiro pregão", 20120301, "PETR4 (Diário)", "ZCCVZ", true, "20120301"},
      // A monthly item of a list: the tested period starts on the month's
      // first day, later than the loaded bars.
      {"item mensal: o início do mês", 20120220, "PETR4:1203 (Diário)", "ZCCVZ", true, "20120301"},
      {"sem sinais: nada muda", 20120301, "PETR4 (Diário)", "ZZZZ", false, "20120301"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    RelJanCenario s(k.inicio, k.titulo);
    s.Pinta(k.leituras);
    const std::string listaAntes = ListaSinaisDe(s.janela.partes);
    EXPECT_EQ(listaAntes.empty(), !k.entregue);
    const ResultadoBacktest r = s.Backtest();
    EXPECT_EQ(DevolveAoGrafico(r, s.janela), k.entregue);
    EXPECT_EQ(s.janela.grafico.d0, k.d0);
    EXPECT_TRUE(ListaSinaisDe(s.janela.partes).empty());
    const EstadoPasseSinais* passe = EstadoDoPasse(s.janela.partes);
    ASSERT_NE(passe, nullptr);
    EXPECT_TRUE(passe->sinais.empty());
    // A second report with no paint between finds nothing to test; the
    // next paint lists the signals again.
    EXPECT_TRUE(s.Backtest().semSinais);
    s.Pinta(k.leituras);
    EXPECT_EQ(ListaSinaisDe(s.janela.partes), listaAntes);
  }
}


// The report's caption names the pane studies the chart keeps in the
// settings: in report mode the name part of each, the auxiliary panes'
// only while panes show and take part.
TEST(RelatorioJanela, LegendaComOsEstudosDosPaineis) {
  struct Caso {
    const char* nome;
    int cboGraf2;
    bool painel0;          // auxiliary pane 0 shown
    std::array<int, 4> mascara;
    const char* legenda;
  } casos[] = {
      {"só o estudo do preço", 0, false, {2, 2, 2, 1}, ": Cruzamento"},
      {"painel mostrado e na estratégia", 2, true, {1, 2, 2, 2}, "MACD / : Cruzamento"},
      {"painéis ocultos", 0, true, {1, 2, 2, 2}, ": Cruzamento"},
      {"painel fora da estratégia", 2, true, {0, 2, 2, 1}, ": Cruzamento"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    RelJanCenario s(20120301, "PETR4 (D) - PETROBRAS PN");
    s.janela.grafico.valores.janela = 3;
    s.janela.grafico.cboGraf2 = k.cboGraf2;
    s.janela.controles.p2Mostrado[0] = k.painel0;
    s.janela.config.le = [](std::string_view, std::string_view secao, std::string_view chave) -> std::string {
      if (chave != "3-1") return {};
      if (secao == "P2(3)") return ": Cruzamento{[9_21_0_0]}";
      if (secao == "P2(0)") return "MACD{[12_26_9]}";
      return {};
    };
    DefinicaoEstrategia d;
    d.MComp = d.MVend = k.mascara;
    const EntradaBacktest e = EntradaDoGrafico(d, s.janela, PedidoRelatorio{});
    s.Pinta("ZCCVZ");
    const BarrasDoGrafico b = BarrasDoGraficoDe(s.janela.grafico.serie);
    const ResultadoBacktest r = Estrategia(e, EstadoDoPasse(s.janela.partes)->sinais, b.barras);
    EXPECT_EQ(r.Nomes, k.legenda);
  }
}

}  // namespace
}  // namespace qv
