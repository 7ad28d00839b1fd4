/*
 * Builds pages shaped like those of the quotation service and checks the values read from them. It
 * then checks how the configuration of a slot turns those values into spreadsheet cells. A value
 * that cannot be read stays empty and produces no cell, without affecting the others. Column names
 * and the slot switch are tested on their own, since the cells depend on them.
 */
#include "agent/monitor_cotacoes.h"

#include <gtest/gtest.h>

#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// A value cell as the service's page writes it: "<td align" and markup that
// ends `largura` characters after its start, then the text.
std::string CelulaMonitor(const std::string& texto, size_t largura = 49) {
  std::string m = "<td align=\"right\"><font size=\"2\"";
  // The markup so far is 32 characters, so the default 49 adds 16 spaces and the ">" as character
  // 49. largura must be at least 33: the subtraction is unsigned and would wrap to a huge count
  // below that.
  m += std::string(largura - m.size() - 1, ' ') + ">";
  return m + texto + "</font></td>";
}

std::string PaginaMonitor(const std::string& ticker, const std::string& fech, const std::string& data,
                          const std::string& max, const std::string& min, const std::string& abert) {
  // Each value follows its label in a fixed order, and the cell with the date uses wider markup,
  // 61 characters instead of 49. The ticker has a cell of its own form.
  return "<html><table><tr><td><b><font face=\"Arial\" size=\"2\">" + ticker + "</font></b></td>" +
         CelulaMonitor(fech) + "</tr><tr><td>Lote:</td>" + CelulaMonitor(data, 61) + "</tr><tr><td>M&aacute;ximo</td>" +
         CelulaMonitor(max) + "<td>M&iacute;nimo</td>" + CelulaMonitor(min) + "<td>Abertura</td>" +
         CelulaMonitor(abert) + "</tr></table></html>";
}

TEST(MonitorCotacoes, ValoresDaPagina) {
  // Digits without a comma are read as hundredths, so "37" gives "0,37". Dots between thousands
  // are dropped, and so are zeros at the end of the decimals.
  struct {
    const char* pagina;
    std::optional<std::string> valor;
  } casos[] = {{"1.234,56", "1234,56"}, {"37", "0,37"},  {"37,10", "37,1"},  {"0,05", "0,05"},
               {"1.000,00", "1000"},    {"", std::nullopt}, {"n/d", std::nullopt}, {"12 3", std::nullopt}};
  for (const auto& c : casos) EXPECT_EQ(ValorMonitor(c.pagina), c.valor) << c.pagina;
}

TEST(MonitorCotacoes, PaginaLidaPelaGramatica) {
  const auto q = LePaginaMonitor(PaginaMonitor("PETR4", "37,10", "22/05/2009 17:35:12", "38,00", "36,50", "1.234,56"),
                                 "PETR4");
  ASSERT_TRUE(q);
  EXPECT_EQ(q->fech, "37,1");
  EXPECT_EQ(q->dataHora, "22/05/2009 17:35");
  EXPECT_EQ(q->max, "38");
  EXPECT_EQ(q->min, "36,5");
  EXPECT_EQ(q->abert, "1234,56");
  EXPECT_EQ(LePaginaMonitor(PaginaMonitor("PETR4", "1", "22/05/2006 17:35:12", "1", "1", "1"), "PETR4")->dataHora,
            "22/05/06 17:35");
  EXPECT_EQ(LePaginaMonitor(PaginaMonitor("PETR4", "1", "22/05/2006", "1", "1", "1"), "PETR4")->dataHora, "22");
  // A value that does not read writes nothing; the others still do.
  const auto sem = LePaginaMonitor(PaginaMonitor("VALE3", "--", "x", "1", "2", "3"), "VALE3");
  ASSERT_TRUE(sem);
  EXPECT_FALSE(sem->fech);
  // The page says "3", which is three hundredths.
  EXPECT_EQ(sem->abert, "0,03");
  // Another ticker in the cell, a ticker that only begins the same, no page.
  EXPECT_FALSE(LePaginaMonitor(PaginaMonitor("VALE3", "1", "x", "1", "1", "1"), "PETR4"));
  EXPECT_FALSE(LePaginaMonitor(PaginaMonitor("PETR43", "1", "x", "1", "1", "1"), "PETR4"));
  EXPECT_FALSE(LePaginaMonitor("", "PETR4"));
  EXPECT_FALSE(LePaginaMonitor("<html>erro</html>", "PETR4"));
}

TEST(MonitorCotacoes, ChaveDoSlotEColunas) {
  // The whole text must read as a number, and "2" shows that being non-zero is not enough.
  for (const char* sim : {"1", "1,5", "01"}) EXPECT_TRUE(SlotMonitorAtivo(sim)) << sim;
  for (const char* nao : {"", "0", "2", "x", "1a", " 1"}) EXPECT_FALSE(SlotMonitorAtivo(nao)) << nao;
  struct {
    const char* letras;
    int coluna;
  } colunas[] = {{"A", 1}, {"Z", 26}, {"AA", 27}, {"AB", 28}, {"IV", 256}, {"IW", 0},
                 {"b", 0}, {"", 0},   {"A B", 0}, {"AAA", 0}};
  // Two letters count in base 26 with A as 1: "IV" is 9*26 + 22 = 256, the last column accepted.
  // Names beyond it, lower case and other characters give 0.
  for (const auto& c : colunas) EXPECT_EQ(ColunaExcel(c.letras), c.coluna) << c.letras;
  // The letters-to-number rule written out for every name of the sheet.
  int n = 0;
  // '@' comes right before 'A' in ASCII and stands for "no first letter", so the first pass yields
  // the 26 single-letter names.
  for (char a = '@'; a <= 'I'; ++a)
    for (char b = 'A'; b <= 'Z'; ++b) {
      const std::string nome = a == '@' ? std::string(1, b) : std::string{a, b};
      // Leaves only the inner loop, which is enough because 'I' is the last first letter: IV is
      // number 256 and IW would be 257.
      if (++n > 256) break;
      EXPECT_EQ(ColunaExcel(nome), n) << nome;
    }
}

TEST(MonitorCotacoes, CelulasDoSlot) {
  teste::PastaTemporaria pasta;
  // The key ends in the slot number and the value is column, dash, row: "B-5" is column 2, row 5.
  GravaConfig("Quorvex", "DDE", "Fech0", "B-5");
  GravaConfig("Quorvex", "DDE", "Abert0", "AB-10");
  GravaConfig("Quorvex", "DDE", "Max0", "b-5");     // not a column: nothing
  GravaConfig("Quorvex", "DDE", "Min0", "12");      // no column: nothing
  GravaConfig("Quorvex", "DDE", "DataHora0", "IV-1");
  CotacaoMonitor q{"37,1", "22/05/2009 17:35", "38", "36", std::nullopt};
  const std::vector<CelulaFeed> c = CelulasDoSlot(0, q);
  ASSERT_EQ(c.size(), 2u);  // the open did not read
  EXPECT_EQ(c[0].linha, 5);
  EXPECT_EQ(c[0].coluna, 2);
  EXPECT_EQ(c[0].texto, "37,1");
  EXPECT_EQ(c[1].linha, 1);
  EXPECT_EQ(c[1].coluna, 256);
  // No key was written for slot 1, so the same quotation produces no cells there.
  EXPECT_TRUE(CelulasDoSlot(1, q).empty());
  EXPECT_EQ(MacroFeed(), "[ACTIVATE(\"SHEET1\")][SELECT(\"R1C1:R5C2\")][NEW(2,1)][ARRANGE.ALL()]");
}

}  // namespace
}  // namespace qv
