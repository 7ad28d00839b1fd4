// The run's spreadsheet read back by an independent reader (SheetJS).
#include "strategy/corridas/planilha_corrida.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/pasta_temporaria.h"
#include "support/planilha_sheetjs.h"

namespace qv {
namespace {

// Keys are zero-based (row, column), so {0, 8} is I1. A cell the reader did not report has no key,
// which lets count() prove absence; if a position came twice, the later cell would win.
std::map<std::pair<int, int>, QJsonObject> CelulasCorrida(const teste::Leitura& l) {
  std::map<std::pair<int, int>, QJsonObject> m;
  for (const QJsonObject& c : l.celulas) m[{c["r"].toInt(), c["c"].toInt()}] = c;
  return m;
}

// The symbol is passed first but stored in slot 8; slots 0 to 3 take entry date, entry price, exit
// date and exit price, and 4 to 7 stay empty.
std::array<std::string, 9> Op(const char* simbolo, const char* de, const char* pe, const char* ds, const char* ps) {
  std::array<std::string, 9> l;
  l[0] = de, l[1] = pe, l[2] = ds, l[3] = ps, l[8] = simbolo;
  return l;
}

TEST(PlanilhaCorrida, TodasAsOperacoesEResumo) {
  teste::PastaTemporaria pasta;
  TabelaOperMLP t;
  t.TabOperMLP = {Op("PETR4", "04/01/10", "12,3456", "05/01/10", "13"),
                  Op("VALE3", "06/01/10", "50", "", ""),  // still open
                  Op("VALE3", "08/01/10", "1234,5", "09/01/10", "1200")};
  t.LogOperacoes = "Linha 1\r\nLinha 2\r\nLinha 3\r\nLinha 4\r\nLinha 5\r\n";
  const std::string arquivo = pasta.Arquivo("corrida.xls");
  // Both passes write to the same path, so the second one also has to replace an existing
  // spreadsheet. CV changes only the expected headings: the entry stays in columns 1 and 2 and the
  // exit in 3 and 4.
  for (int CV : {0, 1}) {
    SCOPED_TRACE(CV);
    const ResultadoPlanilhaCorrida r = ExportaOperacoesExcel(arquivo, t, CV);
    ASSERT_EQ(r.fim, FimPlanilhaCorrida::Gravada) << r.mensagem;
    const auto leitura = teste::LeComSheetJS(arquivo);
    ASSERT_TRUE(leitura.has_value());
    const auto c = CelulasCorrida(*leitura);
    // at() throws on a missing cell, so comparing with "" also proves that the cell exists.
    auto texto = [&](int l, int col) { return c.at({l, col})["v"].toString().toStdString(); };
    auto numero = [&](int l, int col) { return c.at({l, col})["v"].toDouble(); };
    const char* compra[5] = {"Ativo", "Data Compra", "Preço Compra", "Data Venda", "Preço Venda"};
    const char* venda[5] = {"Ativo", "Data Venda", "Preço Venda", "Data Compra", "Preço Compra"};
    for (int col = 0; col < 5; ++col) EXPECT_EQ(texto(0, col), CV == 0 ? compra[col] : venda[col]);
    EXPECT_EQ(texto(1, 0), "PETR4");
    EXPECT_EQ(texto(1, 1), "04/01/10");
    // The decimal comma is parsed and the price is rounded to two places: "12,3456" reads back as
    // 12.35, as a number and not as text.
    EXPECT_DOUBLE_EQ(numero(1, 2), 12.35);
    EXPECT_DOUBLE_EQ(numero(1, 4), 13);
    // The open trade has no exit cells, and the trade after it is there.
    EXPECT_EQ(texto(2, 0), "VALE3");
    EXPECT_EQ(c.count({2, 3}), 0u);
    EXPECT_EQ(c.count({2, 4}), 0u);
    EXPECT_EQ(texto(3, 1), "08/01/10");
    EXPECT_DOUBLE_EQ(numero(3, 2), 1234.5);
    EXPECT_DOUBLE_EQ(numero(3, 4), 1200);
    // Five lines ended by CR LF: I1 to I5 and an empty text cell in I6.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(texto(k, 8), "Linha " + std::to_string(k + 1));
    // The last CR LF still opens one more piece, so five line ends give six cells.
    EXPECT_EQ(texto(5, 8), "");
    EXPECT_EQ(c.count({6, 8}), 0u);
  }
}

TEST(PlanilhaCorrida, MaisDoQueUmaFolhaRecusadaInteira) {
  teste::PastaTemporaria pasta;
  TabelaOperMLP t;
  // The heading takes one of the 16384 rows, so this count is one too many.
  t.TabOperMLP.assign(kLinhasPlanilha, Op("PETR4", "04/01/10", "10", "05/01/10", "11"));
  const std::string arquivo = pasta.Arquivo("grande.xls");
  // Earlier content in the file shows that a refused export leaves it untouched.
  teste::GravaArquivo(arquivo, "antigo");
  const ResultadoPlanilhaCorrida r = ExportaOperacoesExcel(arquivo, t, 0);
  EXPECT_EQ(r.fim, FimPlanilhaCorrida::Grande);
  EXPECT_EQ(r.mensagem, "As 16384 operações não cabem numa planilha (máximo de 16383). Nada foi gravado.");
  EXPECT_EQ(teste::LeArquivo(arquivo), "antigo");
  // One fewer fits, with the heading row.
  t.TabOperMLP.pop_back();
  EXPECT_EQ(ExportaOperacoesExcel(arquivo, t, 0).fim, FimPlanilhaCorrida::Gravada);
  // An empty summary: one empty text cell in I1.
  const auto c = CelulasCorrida(*teste::LeComSheetJS(arquivo));
  EXPECT_EQ(c.at({0, 8})["v"].toString().toStdString(), "");
  // Row 0 is the heading, so the 16383 operations fill rows 1 to 16383, and this is the last one.
  EXPECT_EQ(c.at({16383, 0})["v"].toString().toStdString(), "PETR4");
}

TEST(PlanilhaCorrida, NomeProposto) {
  // The title is cut after the closing parenthesis, dropping " - PETROBRAS PN - Quorvex".
  EXPECT_EQ(NomePlanilhaCorrida("PETR4 (D) - PETROBRAS PN - Quorvex", DataHora{2024, 12, 15, 10, 30, 0, 0}),
            "Estratégia - Compilação de Códigos até PETR4 (D) - 15-12-2024 10.30.00");
  // With no parenthesis the whole title is kept; day, month and time parts are padded to two
  // digits.
  EXPECT_EQ(NomePlanilhaCorrida("SEM PARENTESE", DataHora{2025, 1, 2, 3, 4, 5, 0}),
            "Estratégia - Compilação de Códigos até SEM PARENTESE - 02-01-2025 03.04.05");
}

}  // namespace
}  // namespace qv
