/*
 * Exports portfolio rows to .xls files in a temporary folder and reads them back through SheetJS,
 * so the checks see what a spreadsheet reader finds. ExpLidas turns the cells into a map keyed by
 * position, with the cell type in front of the value, which lets one comparison cover both. Cel
 * and Tem then query that map. An export returns 0 on success, and the tests check this before
 * they read the file. The proposed names are tested as plain strings, with no file.
 */
#include "portfolio/exporta_carteira.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/pasta_temporaria.h"
#include "support/planilha_sheetjs.h"

namespace qv {
namespace {

// (row, column) zero-based -> the cell as SheetJS read it: "s:text" or "n:value".
std::map<std::pair<int, int>, std::string> ExpLidas(const std::string& arquivo) {
  std::map<std::pair<int, int>, std::string> m;
  const auto l = teste::LeComSheetJS(arquivo);
  // With no reading the map is empty: comparisons through Cel then fail, but checks that a cell is
  // absent pass, so they need a positive check beside them.
  if (!l) return m;
  EXPECT_TRUE(l->erro.isEmpty()) << l->erro.toStdString();
  for (const QJsonObject& c : l->celulas) {
    const std::string t = c["t"].toString().toStdString();
    // Fifteen significant digits hide the binary tail of a double: 12.3456 prints as "12.3456" and
    // 1000 as "1000".
    m[{c["r"].toInt(), c["c"].toInt()}] =
        t + ":" + (c["v"].isString() ? c["v"].toString().toStdString() : QString::number(c["v"].toDouble(), 'g', 15).toStdString());
  }
  return m;
}

using ExpCelulas = std::map<std::pair<int, int>, std::string>;
// The answer for a missing cell has no type prefix, so it cannot equal the text of a cell that was
// read.
std::string Cel(const ExpCelulas& m, int r, int c) {
  const auto i = m.find({r, c});
  return i == m.end() ? "<vazia>" : i->second;
}
bool Tem(const ExpCelulas& m, int r, int c) { return m.contains({r, c}); }

// Sheet names lose their accents ("Ações" becomes "Acoes"), while the simulation's file name keeps
// them. Its time is written with dots, since Windows allows no colon in a file name.
TEST(ExportaCarteira, NomesPropostos) {
  EXPECT_EQ(NomePlanilhaCarteira("Padrão", AbaExportada::Historico),
            "Carteira de Ativos Padrao - Historico de Operacoes");
  EXPECT_EQ(NomePlanilhaCarteira("Ações", AbaExportada::Abertas), "Carteira de Ativos Acoes - Operacoes Abertas");
  EXPECT_EQ(NomePlanilhaCarteira("X", AbaExportada::Rentabilidade), "Carteira de Ativos X - Rentabilidade");
  EXPECT_EQ(NomeArquivoSimulacao(3, DataHora{2026, 12, 9, 8, 5, 7, 0}),
            "Simulação de Carteira - 3 Ações - 09-12-2026 08.05.07");
  struct Caso {
    std::string texto;
    std::optional<int> acoes;
  };
  // The percent signs in the text decide the count: two give no answer, three give 0, and five and
  // seven both give 2. No answer and 0 are different results.
  const Caso casos[] = {{"", std::nullopt}, {"Risco = 1 % e 2 %", std::nullopt}, {"% % %", 0},
                        {std::string(5, '%'), 2}, {std::string(7, '%'), 2}, {std::string(8, '%'), 3}};
  for (const auto& c : casos) EXPECT_EQ(AcoesDaSimulacao(c.texto), c.acoes) << c.texto;
}

TEST(ExportaCarteira, GradeDeOperacoes) {
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("abertas.xls");
  // The nineteen texts match sheet columns 0 to 18. The window's grid has the operation number
  // first, so its columns are one higher: "Normal" is 17 here and 18 there.
  LinhaGradeExportada a{"Comprado", "Ágil", "PETR4", "02/01/2023", "10:30", "1.000", "12,3456", "12.345,60",
                        "",         "",     "",      "",           "",      "0,00",  "15,50",  "-15,50",
                        "-0,13",    "Normal", "0,00"};
  LinhaGradeExportada b = a;
  b[0] = "Vendido";
  b[5] = "abc";  // not a number: its cell stays empty, the row is written
  // Sheet row 0 holds the headers, so these become rows 1 to 3. The row with the bad number sits
  // in the middle to show that the one after it is still written.
  const std::vector<LinhaGradeExportada> linhas = {a, b, a};
  ASSERT_EQ(ExportaGradeCarteira(arquivo, linhas), 0);
  auto m = ExpLidas(arquivo);
  EXPECT_EQ(Cel(m, 0, 0), "s:Tipo");
  EXPECT_EQ(Cel(m, 0, 6), "s:Preço 1");
  EXPECT_EQ(Cel(m, 0, 18), "s:IR (R$)");
  EXPECT_EQ(Cel(m, 1, 0), "s:Comprado");
  EXPECT_EQ(Cel(m, 1, 1), "s:Ágil");
  EXPECT_EQ(Cel(m, 1, 3), "s:02/01/2023");
  EXPECT_EQ(Cel(m, 1, 5), "n:1000");
  EXPECT_EQ(Cel(m, 1, 6), "n:12.3456");
  EXPECT_EQ(Cel(m, 1, 7), "n:12345.6");
  EXPECT_EQ(Cel(m, 1, 15), "n:-15.5");
  EXPECT_EQ(Cel(m, 1, 17), "s:Normal");
  EXPECT_FALSE(Tem(m, 1, 10));  // an empty number cell is not written
  EXPECT_FALSE(Tem(m, 2, 5));
  EXPECT_EQ(Cel(m, 2, 0), "s:Vendido");
  // The empty cell before it does not shift the rest of the row to the left.
  EXPECT_EQ(Cel(m, 2, 6), "n:12.3456");
  EXPECT_TRUE(Tem(m, 3, 0));
  EXPECT_FALSE(Tem(m, 4, 0));
}

// The two amounts before the percentage become numbers, "1.500,00" being read as 1500, while the
// percentage stays text with its sign and comma.
TEST(ExportaCarteira, RentabilidadeETextoDoAcumulado) {
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("rent.xls");
  const std::vector<TextosLinhaRentabilidade> linhas = {{"2023-01", "1.500,00", "16,00", "1,07 %", "16,00", false},
                                                       {"2023-02", "1.500,00", "-30,00", "-2,00 %", "-14,00", true}};
  ASSERT_EQ(ExportaRentabilidadeCarteira(arquivo, linhas), 0);
  auto m = ExpLidas(arquivo);
  EXPECT_EQ(Cel(m, 0, 1), "s:Saldo Aplicações/Resgates");
  EXPECT_EQ(Cel(m, 1, 0), "s:2023-01");
  EXPECT_EQ(Cel(m, 1, 1), "n:1500");
  EXPECT_EQ(Cel(m, 2, 2), "n:-30");
  EXPECT_EQ(Cel(m, 2, 3), "s:-2,00 %");
  EXPECT_EQ(Cel(m, 2, 4), "s:-14,00");  // the accumulated value goes as text
}

TEST(ExportaCarteira, FalhaNaoDeixaArquivo) {
  teste::PastaTemporaria pasta;
  // Nothing here creates the folders in this path, so the file cannot be opened for writing.
  const std::string arquivo = pasta.Arquivo("nao/existe/rent.xls");
  EXPECT_NE(ExportaRentabilidadeCarteira(arquivo, {}), 0);
  EXPECT_FALSE(std::filesystem::exists(arquivo));
}

}  // namespace
}  // namespace qv
