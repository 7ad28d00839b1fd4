// The valuation's price sources and the mark of an open row.
#include "portfolio/valoriza_carteira.h"

#include "portfolio/banco_carteira.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Each reader gives a price or nullopt, so a bad record never passes as price 0. In a live record
// the symbol matches without regard to case and 250.4 comes back as 250. A price with a leading
// "m" is refused, while "m125" in the next field does no harm.
TEST(ValorizaCarteira, PrecosDasFontes) {
  // Records as the quote feeder and the order book write them.
  const struct {
    const char* registro;
    std::optional<int64_t> preco;
  } casos[] = {
      {"PETR4-3850-125-3800-3900-3790-1000-50-385000-10/06/2024 10:31:02", 3850},
      {"petr4-250.4-m125-250-251-249-10-1-2500-10/06/2024 10:31:02", 250},
      {"PETR4-250", 250},
      {"PETR4-err", std::nullopt},
      {"PETR4-m250-0-0-0-0-0-0-0-10/06/2024 10:31:02", std::nullopt},
      {"VALE3-250-125-250-251-249-10-1-2500-10/06/2024 10:31:02", std::nullopt},
      // The old bar-separated form is no live record.
      {"PETR4|250|2|", std::nullopt},
      {"PETR4", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(PrecoDoRegistroVivo(c.registro, "PETR4"), c.preco) << c.registro;
  EXPECT_EQ(PrecoDaEntradaCarteiraCot("10/06/2024 10:00:00 2250", "10/06/2024", "10:00:00"), 2250);
  // An entry of an older refresh counts as missing.
  EXPECT_EQ(PrecoDaEntradaCarteiraCot("10/06/2024 09:59:30 2250", "10/06/2024", "10:00:00"), std::nullopt);
  // The date and the time match here, so the price text alone makes the entry missing.
  EXPECT_EQ(PrecoDaEntradaCarteiraCot("10/06/2024 10:00:00 x", "10/06/2024", "10:00:00"), std::nullopt);
  EXPECT_EQ(PrecoDaEntradaCarteiraCot("", "", ""), std::nullopt);
}

// Empties the table first so that AN 1 can be inserted again on each call. A null qtde2 is bound
// as a null value, which the table then holds apart from "0". Stored prices and totals carry four
// decimals: 100 at 100000 (10,00) makes 10000000 (1.000,00).
Linha LinhaAberta(BancoDados& b, const char* qtde2) {
  b.Executa("DELETE FROM tblCart");
  b.Executa("INSERT INTO tblCart (AN, Carteira, Vendido, Ativo, Data1, Qtde1, Preco1, Total1, Qtde2) VALUES "
            "(1, 0, 0, 'PETR4', '20240304', '100', '100000', '10000000', ?)",
            {qtde2 ? Valor(qtde2) : Valor()});
  return *LeOperacao(b, 0, 1);
}

// An empty or zero Qtde2 values the whole Qtde1, 100 x 110000 = 11000000; a Qtde2 of 50 values
// only those, 50 x 110000 = 5500000.
TEST(ValorizaCarteira, MarcaDeUmaLinhaAberta) {
  teste::PastaTemporaria pasta;
  BancoDados b;
  ASSERT_TRUE(b.Abre(pasta.Arquivo("c.mdb"), true));
  AtualizaEsquemaCarteira(b);
  // A column that is absent also reads as null here, which is why the unquoted mark at the end is
  // checked for its number of columns too.
  auto valor = [](const Campos& c, const char* nome) {
    for (const auto& [n, v] : c)
      if (n == nome) return v;
    return Valor();
  };
  TaxasCarteira t;
  t.TaxaEmolN = 300;
  t.AliquotaIRN = 1500;
  // The quote has two decimals and the mark four, so 1100 comes out as 110000 in MercPreco2.
  const CotacaoMercado cot{1100, "20240610"};
  struct {
    const char* qtde2;
    const char* total2;
  } casos[] = {{nullptr, "11000000"}, {"0", "11000000"}, {"50", "5500000"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.qtde2 ? c.qtde2 : "vazia");
    const Campos m = MarcaMercado(LinhaAberta(b, c.qtde2), cot, "10:00", ClasseProduto::Acao, false, 1500, 0, t, 2);
    EXPECT_EQ(valor(m, "MercPreco2"), Valor("110000"));
    EXPECT_EQ(valor(m, "MercData2"), Valor("20240610"));
    EXPECT_EQ(valor(m, "MercTotal2"), Valor(c.total2));
    EXPECT_EQ(valor(m, "MercOper"), Valor("Normal"));
  }
  // Bought 100 at 10,00, valued at 11,00: cost 30 + 0,03 % of 2.100,00.
  const Campos m = MarcaMercado(LinhaAberta(b, nullptr), cot, "", ClasseProduto::Acao, false, 1500, 0, t, 2);
  // The base is both sides, 1.000,00 + 1.100,00; 0,03 % of it is 0,63, and 30,63 is stored as
  // 306300.
  EXPECT_EQ(valor(m, "MercCusto"), Valor("306300"));
  EXPECT_EQ(valor(m, "MercResult"), Valor(std::to_string(11000000 - 10000000 - 306300)));
  // Without a quote the price and the result stay null, not zero, and MercOper carries the reason.
  const Campos sem = MarcaMercado(LinhaAberta(b, nullptr), std::nullopt, "", ClasseProduto::Acao, false, 0, 0, t, 2);
  EXPECT_EQ(valor(sem, "MercOper"), Valor(kSemCotacao));
  EXPECT_TRUE(valor(sem, "MercPreco2").EhNulo());
  EXPECT_TRUE(valor(sem, "MercResult").EhNulo());
  EXPECT_EQ(sem.size(), kColunasMercado.size());
}

}  // namespace
}  // namespace qv
