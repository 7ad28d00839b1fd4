#include "feeds/ibov_relatorio.h"

#include "platform/canvas_gravador.h"
#include "platform/codec_ansi.h"
#include "support/caminhos_teste.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qv {
namespace {

const std::string kNb = "\xC2\xA0";

std::string PaginaIbov() {
  std::ifstream f(std::string(QUORVEX_TEST_DATA) + "/ibov.asp", std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + AnsiParaTexto(s.str());
}

struct MembroIbov {
  std::string simbolo, ultimo, variacao;
};
// The members in the fixture's order (each table is the page's own ranking).
const std::vector<MembroIbov> kAltas = {
    {"PETR4", "32,45", "+4,10"}, {"VALE3", "61,20", "+3,80"}, {"ITUB4", "28,90", "+3,50"}, {"BBDC4", "15,10", "+3,20"},
    {"BBAS3", "40,05", "+2,90"}, {"ABEV3", "12,30", "+2,60"}, {"WEGE3", "38,70", "+2,40"}, {"RENT3", "55,00", "+2,10"},
    {"SUZB3", "49,90", "+1,90"}, {"GGBR4", "22,15", "+1,70"}, {"CSNA3", "13,40", "+1,50"}};
const std::vector<MembroIbov> kBaixas = {
    {"MGLU3", "2,10", "-5,20"},  {"AZUL4", "11,30", "-4,80"}, {"GOLL4", "7,45", "-4,30"}, {"CVCB3", "3,90", "-3,90"},
    {"HAPV3", "4,20", "-3,40"},  {"COGN3", "2,50", "-3,10"},  {"LREN3", "17,80", "-2,80"}, {"PCAR3", "4,05", "-2,40"},
    {"NTCO3", "16,60", "-2,00"}, {"CIEL3", "5,10", "-1,60"}};

// One section as the report must draw it: its title, the column titles on
// white, the index row on blue, then the first ten members on black (their
// cells were black on the page, which wins over the green or red change).
void PoeSecao(std::vector<LinhaIBOV>& r, bool altas, bool segunda) {
  LinhaIBOV t;
  t.tipo = LinhaIBOV::Tipo::TituloSecao;
  t.linhaAntes = segunda;
  t.texto = "1 0 " + kNb + " " + kNb + " " + (altas ? "A L T A S" : "B A I X A S");
  t.cor = altas ? 0x00FF00 : 0x0000FF;
  r.push_back(t);
  r.push_back({LinhaIBOV::Tipo::Linha, false, "", 0x000000, 0xFFFFFF, {"Papel", "Último", "Var %", "Hora"}, "Negócios"});
  r.push_back({LinhaIBOV::Tipo::Linha, false, "", 0xFFFFFF, 0xFF0000, {"IBOV", "", "+1,25", "15:30"}, "-"});
  const auto& membros = altas ? kAltas : kBaixas;
  for (size_t i = 0; i < 10; ++i)
    r.push_back({LinhaIBOV::Tipo::Linha, false, "", 0xFFFFFF, 0x000000,
                 {membros[i].simbolo, membros[i].ultimo, membros[i].variacao, "15:29"}, std::to_string(1000 + 37 * i)});
}

TEST(RelatorioIBOV, PaginaDoServicoEmOrdem) {
  const auto r = LeRelatorioIBOV(PaginaIbov());
  ASSERT_TRUE(r);
  // The two breaks before the light-blue caption are part of the heading.
  EXPECT_EQ(r->cabecalho, "Gerado  em  19/12/2026  15:30:02\r\n\r\nComposição  do  IBOV");
  std::vector<LinhaIBOV> esperado;
  PoeSecao(esperado, true, false);
  PoeSecao(esperado, false, true);
  const auto linhas = LinhasRelatorioIBOV(*r);
  ASSERT_EQ(linhas.size(), esperado.size());
  for (size_t i = 0; i < linhas.size(); ++i) EXPECT_EQ(linhas[i], esperado[i]) << i;
}

TEST(RelatorioIBOV, IndiceEmQuedaPoeAsBaixasPrimeiro) {
  std::string p = PaginaIbov();
  const std::string alta = "<td bgcolor=black>+1,25</td>";
  p.replace(p.find(alta), alta.size(), "<td bgcolor=black>-0,80</td>");
  const auto linhas = LinhasRelatorioIBOV(*LeRelatorioIBOV(p));
  ASSERT_FALSE(linhas.empty());
  EXPECT_NE(linhas.front().texto.find("B A I X A S"), std::string::npos);
  EXPECT_FALSE(linhas.front().linhaAntes);
}

TEST(RelatorioIBOV, PaginasIncompletas) {
  // No table marker: nothing at all (the picture stays).
  EXPECT_FALSE(LeRelatorioIBOV("HTTP/1.1 500 Erro\r\n\r\n<html>Erro<!-- x --></html>"));
  // No "Gerado em ": the heading is whatever precedes the first "<", the
  // status line included.
  const auto semData = LeRelatorioIBOV("HTTP/1.0 200 OK\r\n\r\n<table border=1>x<!-- -->");
  ASSERT_TRUE(semData);
  EXPECT_EQ(semData->cabecalho, "HTTP/1.0  200  OK\r\n\r\n");
  // No "<!": an empty work text, an empty heading and no rows.
  const auto semFim = LeRelatorioIBOV("Gerado em 1<table border=1>>Descendente|a|b");
  ASSERT_TRUE(semFim);
  EXPECT_EQ(semFim->cabecalho, "");
  EXPECT_TRUE(LinhasRelatorioIBOV(*semFim).empty());
}

TEST(RelatorioIBOV, TamanhoDaFonte) {
  const std::pair<double, int> casos[] = {{2299, 5}, {2300, 7}, {3299, 7}, {3300, 8}, {5300, 10},
                                          {7299, 11}, {7300, 12}, {20000, 12}};
  for (const auto& [largura, tamanho] : casos) EXPECT_EQ(TamanhoFonteIBOV(largura), tamanho) << largura;
}

TEST(RelatorioIBOV, PinturaNoQuadro) {
  CanvasGravador c(300, 400);
  PintaRelatorioIBOV(c, *LeRelatorioIBOV(PaginaIbov()));
  const auto& ch = c.Chamadas();
  ASSERT_GE(ch.size(), 3u);
  EXPECT_EQ(ch[0], "DefineCorFundo(&H000000)");
  EXPECT_EQ(ch[1], "Limpa()");
  EXPECT_EQ(ch[2], "DefineEscala(0,0,12,12)");
  int caixas = 0, cabecalho = 0;
  for (const std::string& l : ch) {
    caixas += l.rfind("Caixa(", 0) == 0;
    cabecalho += l == "Imprime(\"Gerado  em  19/12/2026  15:30:02\\r\\n\\r\\nComposição  do  IBOV\")";
  }
  EXPECT_EQ(caixas, 24);  // per section: column titles, index, ten members
  EXPECT_EQ(cabecalho, 1);
  // 300 pixels are 4500 twips: size 9.
  EXPECT_NE(c.Texto().find("DefineTamanhoFonte(9)"), std::string::npos);
}

}  // namespace
}  // namespace qv
