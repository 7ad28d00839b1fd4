#include "strategy/report/modelo_relatorio.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

TEST(ModeloRelatorio, DuracaoMedia) {
  struct Caso {
    double dias;
    int oper;
    const char* texto;
  };
  const Caso casos[] = {
      {2.5625, 1, "2 dias 13h 30min "}, {9.75, 1, "9 dias 18h 0min "},  {0.25, 1, "0 dias 6h 0min "},
      {7, 2, "3 dias 12h 0min "},       {5.993 / 24, 1, "0 dias 6h 0min "},  // never "60min"
      {5.996 / 24, 1, "0 dias 6h 0min "}, {0, 0, "0 dias 0h 0min "},
      {0.99999, 1, "1 dias 0h 0min "},  // minutes carry into the hour, hours into the day
  };
  for (const Caso& c : casos) EXPECT_EQ(DuracaoMedia(c.dias, c.oper), c.texto) << c.dias;
}

TEST(ModeloRelatorio, CabecalhoPeriodoEExclusoes) {
  GraficoRelatorio g;
  g.D0 = "20200102";
  g.DataEst = "20190601";
  EXPECT_EQ(LinhaPeriodo(g, "20201230"), "Op. Comprado - De 02/01/20 até 30/12/20");
  g.booData = true;
  g.CV = 1;
  EXPECT_EQ(LinhaPeriodo(g, "19991230"), "Op. Vendido - De 01/06/19 até 30/12/99");
  EXPECT_EQ(LinhaEstrategia("D PETR4 - Petrobras - Quorvex", "IFR / MACD"), "D PETR4 - IFR / MACD");
  EXPECT_EQ(LinhaEstrategia("sem traço", "IFR"), "");

  struct Caso {
    const char *dias, *semanas, *horas, *horaMin, *minutos, *texto;
  };
  const Caso casos[] = {
      {"", "", "09-", "", "", "§§§§   EXCLUINDO HORAS "},
      {"5-", "", "09-", "", "", "§§§§   EXCLUINDO DIA.MES + HORAS "},
      {"5-", "2-", "09-", "0915-", "30-", "§§§§   EXCLUINDO DIA.MES  DIA.SEMANA + HORAS + HORA & MIN + MINUTOS"},
      {"", "", "", "", "", ""},
  };
  for (const Caso& c : casos) {
    GraficoRelatorio f;
    f.filtros.DiasFiltradas = c.dias;
    f.filtros.SemanasFiltradas = c.semanas;
    f.filtros.HorasFiltradas = c.horas;
    f.filtros.HoraMinsFiltradas = c.horaMin;
    f.filtros.MinutosFiltradas = c.minutos;
    EXPECT_EQ(TextoExclusoes(f), c.texto);
  }
  GraficoRelatorio h;
  h.filtros.HorasFiltradas = "09-10-";
  EXPECT_EQ(TextoDosFiltros(h), "§§§§   EXCLUINDO:\r\n\r\n   HORAS:\r\n      09 / 10 \r\n");
}

ValoresRelatorio TresResultados() {
  ValoresRelatorio v;
  v.resultados = {3, -1, 2};
  v.intraday = true;
  v.horas = {9, 9, 14};
  v.OperEntr = 3;
  v.OperGanha = 2;
  v.Inicial = 500;
  v.Aplic = 504;
  return v;
}

TEST(ModeloRelatorio, EstatisticasDoExemplo) {
  const ValoresRelatorio v = TresResultados();
  const EstatisticasRelatorio e = Estatisticas(v);
  EXPECT_DOUBLE_EQ(e.P, 4);
  EXPECT_DOUBLE_EQ(e.T, 0);
  EXPECT_EQ(e.n, 3);
  EXPECT_DOUBLE_EQ(e.S1, 4);
  EXPECT_DOUBLE_EQ(e.S2, 14);
  // Population deviation written out: mean 4/3, squares about it.
  const double media = 4.0 / 3;
  const double s = std::sqrt(((3 - media) * (3 - media) + (-1 - media) * (-1 - media) + (2 - media) * (2 - media)) / 3);
  EXPECT_NEAR(e.s, s, 1e-12);
  EXPECT_EQ(e.horaConta[9], 2);
  EXPECT_DOUBLE_EQ(e.horaSoma[9], 2);
  EXPECT_EQ(e.horaConta[14], 1);
  EXPECT_EQ(TextoDasHoras(v, e), "Hora: 9\r\nOperações: 2\r\nSaldo: 2\r\n\r\nHora: 14\r\nOperações: 1\r\nSaldo: 2\r\n\r\n");
  // Late hours count too on intraday charts; daily charts have no text.
  ValoresRelatorio tarde = v;
  tarde.horas = {21, 21, 21};
  EXPECT_EQ(TextoDasHoras(tarde, Estatisticas(tarde)), "Hora: 21\r\nOperações: 3\r\nSaldo: 4\r\n\r\n");
  ValoresRelatorio diario = v;
  diario.intraday = false;
  diario.horas = {0, 0, 0};
  EXPECT_EQ(TextoDasHoras(diario, Estatisticas(diario)), "");
}

TEST(ModeloRelatorio, Classificacao) {
  // m chosen so that sqrt(N) x m / s gives the wanted quotient with N = 100
  // (100 operations over 365 days) and s = 10.
  struct Caso {
    double q;
    const char* texto;
  };
  const Caso casos[] = {{1.54, "< Ruim >"},          {1.55, "* Regular"},     {1.94, "* Regular"},  {1.96, "** Médio"},
                        {2.2, "** Médio"},           {2.5, "*** Bom"},        {4.94, "**** Excelente"},
                        {5, "***** Soberbo"},        {6.95, "§ Santo Graal §"}, {30, "§ Santo Graal §"}};
  for (const Caso& c : casos) EXPECT_EQ(Classificacao(c.q, 10, 100, 365), c.texto) << c.q;
  // N is capped at 250: 1000 operations in 365 days rate as 250.
  EXPECT_EQ(Classificacao(1.5 / std::sqrt(250.0) * 10 + 1e-9, 10, 1000, 365), Classificacao(1.5 / std::sqrt(250.0) * 10 + 1e-9, 10, 250, 365));
  // No quotient or no gain: the lowest band.
  EXPECT_EQ(Classificacao(50, 0, 5, 365), "< Ruim >");
  EXPECT_EQ(Classificacao(50, 10, 1, 365), "< Ruim >");
  EXPECT_EQ(Classificacao(50, 10, 5, 0), "< Ruim >");
  EXPECT_EQ(Classificacao(-5, 10, 100, 365), "< Ruim >");
}

TEST(ModeloRelatorio, LinhasDeEstatistica) {
  ValoresRelatorio v = TresResultados();
  v.MaiorGanho = 3;
  v.MaiorPerda = -1;
  v.MaxGanhoX = 1;
  v.MaxPerdaX = 1;
  std::vector<LinhaEstatistica> l = LinhasEstatisticas(v, Estatisticas(v), 10);
  ASSERT_EQ(l.size(), 8u) << "no cost: the per-operation cost row is left out";
  EXPECT_EQ(l[0].valor, " 1 ");
  EXPECT_EQ(l[2].valor, "R$ 3 (Pico R$ 4)");
  EXPECT_EQ(l[3].valor, "R$ -1 (Drawdown R$ 0)");
  EXPECT_EQ(l[4].valor, "(R$ 0,00)");
  EXPECT_EQ(l[5].rotulo, "Ganho médio teórico / operação ± desvio =");
  EXPECT_EQ(l[5].valor, "R$ 1,33 ± 1,70  --  0,27%");
  EXPECT_EQ(l[6].valor, "R$ 0,40  --  0,08%");
  EXPECT_EQ(l[7].valor, "R$ 4,00  --  0,80%");
  EXPECT_EQ(l[7].cor, kCorAzul);

  // A balance that did not rise, costs, no day: loss rows, the per-day row
  // is its label alone.
  v.Aplic = 480;
  v.CorrEmo = 30;
  l = LinhasEstatisticas(v, Estatisticas(v), 0);
  ASSERT_EQ(l.size(), 9u);
  EXPECT_EQ(l[4].valor, "(R$ 10,00)");
  EXPECT_EQ(l[6].rotulo, "Perda média teórica / operação ± desvio =");
  EXPECT_EQ(l[6].valor, "(R$ -6,67) ± 1,70  --  (-1,33%)");
  EXPECT_EQ(l[7].valor, "");
  EXPECT_EQ(l[8].valor, "(R$ -20,00)  --  (-4,00%)");
  EXPECT_EQ(l[8].cor, kCorVermelha);
}

TEST(ModeloRelatorio, LeituraSobOPonteiro) {
  GradesRelatorio g;
  g.TopoDiagrama = 60;
  g.BaseDiagrama = 50;
  g.TopoEvolucao = 40;
  g.BaseEvolucao = 30;
  GradesRelatorio::Guarda(g.diagrama, 37.2, 55.4, -25.5);
  GradesRelatorio::Guarda(g.diagrama, 40, 52, 12.3456);
  GradesRelatorio::Guarda(g.evolucao, 63, 35, 10250.4);
  GradesRelatorio::Guarda(g.evolucao, 70, 35, -5);
  GradesRelatorio::Guarda(g.diagrama, 101, 55, 1);  // outside: nothing stored
  struct Caso {
    double x, y;
    bool visivel;
    const char* texto;
    uint32_t cor;
  };
  const Caso casos[] = {
      {37, 55, true, "-25,5", kCorVermelha},  {40.4, 52.4, true, "12,35", kCorVerdeEscuro},
      {63, 35, true, "R$ 10.250 (aprox.)", kCorAzul}, {70, 35, false, "", 0},
      {10, 55, false, "", 0},  // the edge itself shows nothing
      {38, 56, false, "", 0},  // an empty cell
  };
  for (const Caso& c : casos) {
    const LeituraPonteiro l = LeituraSobOPonteiro(g, c.x, c.y);
    EXPECT_EQ(l.visivel, c.visivel) << c.x << "," << c.y;
    if (c.visivel) {
      EXPECT_EQ(l.texto, c.texto);
      EXPECT_EQ(l.cor, c.cor);
    }
  }
  // A cell of the diagram outside its band hides the label.
  g.BaseDiagrama = 56.5;
  EXPECT_FALSE(LeituraSobOPonteiro(g, 37, 55).visivel);
}

}  // namespace
}  // namespace qv
