/*
 * Draws the operations report on a recording canvas and checks the picture through the call texts
 * that canvas keeps, so no pixel is compared. Two helpers read those texts: one turns circle calls
 * back into numbers, the other looks for an exact printed string. The drawing fills the grid
 * limits and the hour text, and the tests compare them with positions worked out from the font's
 * row height and letter width. Vertical positions count down from 100, so a higher row number
 * means a smaller y. The last test skips the canvas and checks the same page as rows of text.
 */
#include "strategy/report/desenho_relatorio.h"

#include <gtest/gtest.h>

#include "platform/numeros.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/canvas_gravador.h"

namespace qv {
namespace {

struct Circulo {
  double x, y, r;
  std::string cor;
};

// Keeps the drawing order, which lets a test tell the diagram's dots from the equity chart's by
// index alone.
std::vector<Circulo> Circulos(const CanvasGravador& c) {
  std::vector<Circulo> l;
  for (const std::string& ch : c.Chamadas()) {
    if (ch.rfind("Circulo(", 0) != 0) continue;
    // "Circulo(" has 8 characters and the closing parenthesis one more, so size - 9 leaves only
    // the arguments.
    std::string corpo = ch.substr(8, ch.size() - 9);
    // Blanks let the stream split the fields. This relies on numbers recorded with a decimal
    // point, since a decimal comma would be split too.
    for (char& k : corpo)
      if (k == ',') k = ' ';
    std::istringstream in(corpo);
    Circulo k;
    in >> k.x >> k.y >> k.r >> k.cor;
    l.push_back(k);
  }
  return l;
}

bool Escreveu(const CanvasGravador& c, const std::string& texto) {
  for (const std::string& ch : c.Chamadas())
    if (ch == "Imprime(" + TextoGravado(texto) + ")") return true;
  return false;
}

// Results 3, -1 and 2 from a capital of 500, all closed.
TEST(DesenhoRelatorio, DiagramaEEvolucaoDoExemplo) {
  ValoresRelatorio v;
  // The closing capital must agree with these: 500 + 3 - 1 + 2 = 504, the value given to Aplic.
  v.resultados = {3, -1, 2};
  v.intraday = true;
  v.horas = {9, 9, 14};
  v.OperEntr = v.OperSaida = 3;
  v.OperGanha = 2;
  v.Inicial = 500;
  v.Aplic = 504;
  v.sTotal = 10;
  GraficoRelatorio g;
  g.D0 = "20100104";
  GradesRelatorio grades;
  CanvasGravador c(560, 700);
  const PaginaRelatorio p = DesenhaRelatorio(c, v, g, grades, 8400);
  EXPECT_EQ(g.DataEst, "20100104");

  // The expected positions need the page's own font. Height is measured before bold is set and
  // width after it, so swapping these calls could change h or w.
  c.DefineFonte(Fonte{"Verdana", 9.75, false, false, false});
  const double h = std::fabs(c.AlturaTexto("A"));
  c.DefineNegrito(true);
  const double w = std::fabs(c.LarguraTexto("O"));
  // Counts on rows 9 to 11, so the diagram's top line is row 14, the
  // equity chart's lines rows 21 and 25.
  const int R = 14, R2 = 21;
  EXPECT_NEAR(grades.TopoDiagrama, 100 - R * h, 1e-9);
  EXPECT_NEAR(grades.BaseDiagrama, 100 - (R + 4) * h, 1e-9);
  EXPECT_NEAR(grades.TopoEvolucao, 100 - R2 * h, 1e-9);
  EXPECT_NEAR(grades.BaseEvolucao, 100 - (R2 + 4) * h, 1e-9);

  const std::vector<Circulo> k = Circulos(c);
  // Three diagram dots come first, then three equity dots. The size is asserted because the loops
  // below index up to k[5].
  ASSERT_EQ(k.size(), 6u);
  // Three operations share 80 units from x = 10, so a slot is 26.67 wide and each dot sits at 85 %
  // of its slot: 32.67, 59.33 and 86.
  const double xs[] = {80.0 / 3 * 0.85 + 10, 80.0 / 3 * 1.85 + 10, 80.0 / 3 * 2.85 + 10};
  // Zero lies on row R + 2 and the largest size, 3, takes two rows. So 3 is on row 14, 2 on row
  // 14.67 and -1 on row 16.67.
  const double linhas[] = {R, R + 2 + 2.0 / 3, R + 2.0 / 3};
  const char* cores[] = {"&H00C000", "&H0000FF", "&H00C000"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(k[i].x, xs[i] + w / 2, 1e-3) << i;
    EXPECT_NEAR(k[i].y, 100 - linhas[i] * h, 1e-3) << i;
    EXPECT_NEAR(k[i].r, w / 3, 1e-3);
    EXPECT_EQ(k[i].cor, cores[i]);
  }
  // The slots' right ends hold the results too.
  const int fins[] = {37, 63, 90};
  // Slot ends 36.67, 63.33 and 90 round to these columns, and the dot's y is rounded the same way
  // to find its cell.
  for (int i = 0; i < 3; ++i)
    EXPECT_DOUBLE_EQ(grades.diagrama[GradesRelatorio::Indice(fins[i], static_cast<int>(std::nearbyint(k[i].y)))],
                     v.resultados[i]);

  // Capital 503, 502, 504 between 500 (bottom) and 504 (top).
  const double topo = grades.TopoEvolucao, base = grades.BaseEvolucao;
  const double capitais[] = {503, 502, 504};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(k[3 + i].x, xs[i] + w / 2, 1e-3);
    // The capital range is 504 - 500 = 4, so 503 lies a quarter of the way down, 502 half way and
    // 504 on the top line.
    EXPECT_NEAR(k[3 + i].y, topo - (504 - capitais[i]) * (topo - base) / 4, 1e-3);
    EXPECT_NEAR(k[3 + i].r, w / 6, 1e-3);
    EXPECT_EQ(k[3 + i].cor, "&HFF0000");
  }
  EXPECT_TRUE(Escreveu(c, " 504"));
  EXPECT_TRUE(Escreveu(c, " 500"));
  EXPECT_TRUE(Escreveu(c, "3 oper."));
  EXPECT_TRUE(Escreveu(c, "66,67%"));
  int rotulos500 = 0;
  for (const std::string& ch : c.Chamadas()) rotulos500 += ch == "Imprime(\" 500\")";
  EXPECT_EQ(rotulos500, 1) << "the initial capital is the low end: no label of its own";
  // The first segment starts one slot left of the first dot, on the initial capital.
  const std::string inicio = "Linha(" + NumeroGravado(6 + w / 2) + "," + NumeroGravado(base) + ",";
  // Only the segment's start is matched. Its x of 6 is the first dot's 32.67 less one slot of
  // 26.67.
  bool achou = false;
  for (const std::string& ch : c.Chamadas()) achou = achou || ch.rfind(inicio, 0) == 0;
  EXPECT_TRUE(achou) << inicio;
  // Hour 9 joins the results 3 and -1 into a balance of 2; hour 14 holds the single result 2.
  EXPECT_EQ(p.TextoHoras, "Hora: 9\r\nOperações: 2\r\nSaldo: 2\r\n\r\nHora: 14\r\nOperações: 1\r\nSaldo: 2\r\n\r\n");
  EXPECT_EQ(p.ColValor, 55);
  EXPECT_DOUBLE_EQ(p.alturaJanelaTwips, (p.LinhaRel + 5.5) * 230);
}

// Every result zero and a single operation: the dots still lie in their bands.
TEST(DesenhoRelatorio, ResultadosNulosNaFaixa) {
  // With {0, 0} both the largest result and the capital range are zero, so a plain division by
  // either would give a y that is not finite.
  for (const std::vector<double>& res : {std::vector<double>{0, 0}, std::vector<double>{50}}) {
    ValoresRelatorio v;
    v.resultados = res;
    v.OperEntr = v.OperSaida = static_cast<int>(res.size());
    v.Inicial = 500;
    v.Aplic = 500 + res[0];
    GraficoRelatorio g;
    GradesRelatorio grades;
    CanvasGravador c(560, 700);
    DesenhaRelatorio(c, v, g, grades, 8400);
    for (const Circulo& k : Circulos(c)) {
      EXPECT_TRUE(std::isfinite(k.y));
      // The top limit is the larger number because y falls down the page.
      const bool noDiagrama = k.y <= grades.TopoDiagrama + 1e-9 && k.y >= grades.BaseDiagrama - 1e-9;
      const bool naEvolucao = k.y <= grades.TopoEvolucao + 1e-9 && k.y >= grades.BaseEvolucao - 1e-9;
      EXPECT_TRUE(noDiagrama || naEvolucao) << k.y;
    }
  }
}

}  // namespace
}  // namespace qv

#include "strategy/report/textos_relatorio.h"

namespace qv {
namespace {

// The page as rows of text: from the top down, the label and its value on
// one row, every figure as the picture shows it.
TEST(DesenhoRelatorio, TextosDaPaginaPorLinha) {
  ValoresRelatorio v;
  v.resultados = {3, -1, 2};
  v.OperEntr = v.OperSaida = 3;
  v.OperGanha = 2;
  v.Inicial = 500;
  v.Aplic = 504;
  v.MaiorGanho = 3;
  v.MaiorPerda = -1;
  v.DiasComp = 6;
  v.sTotal = 10;
  v.sDataF = "20240315";
  GraficoRelatorio g;
  g.D0 = "20240301";
  g.lblTit = "PETR4 (D) - PETROBRAS PN";
  g.LoteMeu = 100;
  const std::vector<std::string> l = TextosDaPagina(v, g, kLarguraRelatorioTwips);
  ASSERT_FALSE(l.empty());
  // Gives the first row that starts with the text, or -1. The ASSERT_GE checks must precede the
  // casts to size_t, where -1 would become a huge index.
  auto indice = [&](const std::string& inicio) {
    for (size_t k = 0; k < l.size(); ++k)
      if (l[k].rfind(inicio, 0) == 0) return static_cast<int>(k);
    return -1;
  };
  const int periodo = indice("Op. Comprado - De 01/03/24 até 15/03/24");
  const int total = indice("Total de Operações = ");
  const int ganhas = indice("Operações Ganhadoras = ");
  const int saldo = indice("Saldo final da aplicação = R$ ");
  ASSERT_GE(periodo, 0);
  ASSERT_GE(total, 0);
  ASSERT_GE(ganhas, 0);
  ASSERT_GE(saldo, 0);
  EXPECT_LT(periodo, total);
  EXPECT_LT(total, ganhas);
  EXPECT_LT(ganhas, saldo);
  EXPECT_EQ(l[static_cast<size_t>(total)], "Total de Operações = 3");
  EXPECT_EQ(l[static_cast<size_t>(ganhas)], "Operações Ganhadoras = 2");
  EXPECT_NE(l[static_cast<size_t>(saldo)].find(FormataNumero(504, 2, true)), std::string::npos) << l[saldo];
}

}  // namespace
}  // namespace qv
