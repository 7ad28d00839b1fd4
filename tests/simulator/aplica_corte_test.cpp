// "APLICAR" over a chart strategy record, worked by hand from the stops and
// the ticked rows, and the cut date's proposed value.
#include "simulator/aplica_mlp.h"
#include "simulator/corte_mlp.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A chart that had stops of its own: percentages under rule 2, a loss of 7
// switched on, a gain of 3 switched off.
DefinicaoEstrategia Grafico() {
  DefinicaoEstrategia d;
  d.booStop = false;
  d.booStopPR = false;
  d.opStop = 2;
  d.booStopG = false;
  d.Stop0 = 3;
  d.booStopL = true;
  d.Stop1 = 7;
  d.filtros.SemanasFiltradas = "3-";
  d.filtros.HoraMinsFiltradas = "1745-";
  return d;
}

TEST(AplicaMLP, StopsEListas) {
  struct Caso {
    const char* nome;
    PedidoAplicaMLP p;
    DefinicaoEstrategia esperado;
  };
  std::vector<Caso> casos;
  {
    Caso c{"gain 5 e loss 0", {"5", "0", {}}, Grafico()};
    c.esperado.booStop = c.esperado.booStopPR = true;
    c.esperado.opStop = 0;
    c.esperado.booStopG = true;
    c.esperado.Stop0 = 5;
    casos.push_back(c);
  }
  {
    Caso c{"loss 2,5 e gain negativo", {"-1", "2,5", {}}, Grafico()};
    c.esperado.booStop = c.esperado.booStopPR = true;
    c.esperado.opStop = 0;
    c.esperado.Stop1 = 2.5;
    casos.push_back(c);
  }
  {
    Caso c{"os dois 0: só as listas", {"0", "0", {}}, Grafico()};
    c.p.marcadas = {{{"2", "6"}, {"15"}, {}, {"0930"}, {"00", "30"}}};
    c.esperado.filtros.SemanasFiltradas = "2-6-3-";
    c.esperado.filtros.DiasFiltradas = "15-";
    c.esperado.filtros.HoraMinsFiltradas = "0930-1745-";
    c.esperado.filtros.MinutosFiltradas = "00-30-";
    casos.push_back(c);
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    DefinicaoEstrategia d = Grafico();
    const ResultadoAplicaMLP r = AplicaMLPNaEstrategia(c.p, d, 1);
    EXPECT_TRUE(r.aplicado);
    EXPECT_EQ(d, c.esperado);
  }
}

TEST(AplicaMLP, DuasVezesDobraAsEntradas) {
  DefinicaoEstrategia d;
  const PedidoAplicaMLP p{"0", "0", {{{"2"}, {}, {}, {}, {}}}};
  AplicaMLPNaEstrategia(p, d, 1);
  AplicaMLPNaEstrategia(p, d, 1);
  EXPECT_EQ(d.filtros.SemanasFiltradas, "2-2-");
}

// A box that holds no number would switch its stop on at the chart's old
// distance: nothing is applied, and the message names the box.
TEST(AplicaMLP, StopQueNaoENumeroNaoAplicaNada) {
  for (const auto& [gain, loss, nome] : {std::tuple{"abc", "5", "Stop Gain: \"abc\""},
                                         std::tuple{"5", "", "Stop Loss: \"\""}}) {
    SCOPED_TRACE(nome);
    DefinicaoEstrategia d = Grafico();
    const PedidoAplicaMLP p{gain, loss, {{{"2"}, {}, {}, {}, {}}}};
    const ResultadoAplicaMLP r = AplicaMLPNaEstrategia(p, d, 3);
    EXPECT_FALSE(r.aplicado);
    EXPECT_EQ(d, Grafico());
    EXPECT_NE(r.erro.find(nome), std::string::npos) << r.erro;
    EXPECT_NE(r.erro.find("Gráfico 3"), std::string::npos) << r.erro;
  }
}

TEST(AplicaMLP, TextosDaPerguntaEDoAviso) {
  EXPECT_EQ(PerguntaAplicaMLP("100", "50", 2),
            "Deseja aplicar o Stop Gain (100) e Loss (50) e os filtros de Semana, Dia, Hora, HoraMin e Minutos no "
            "Gráfico 2?");
  EXPECT_EQ(AvisoAplicadoMLP(1),
            "Filtros aplicado com sucesso, confira as configurações no Gráfico 1 após fechar a tela do MLP.");
}

TEST(CorteMLP, PropostaDaUltimaOperacao) {
  EXPECT_EQ(PropostaCorteMLP({}), "000000000000");
  std::vector<LinhaTabOperMLP> t(2);
  t[0][0] = "02/01/23";
  t[1][0] = "28/12/23 16:55";
  EXPECT_EQ(PropostaCorteMLP(t), "202312281655");
  t[1][0] = "03/01/23";
  EXPECT_EQ(PropostaCorteMLP(t), "202301030000");
}

}  // namespace
}  // namespace qv
