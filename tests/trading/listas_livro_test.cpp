// The row lists of the book, against the rows, keys and signatures written
// out in the test from the entry rules.
#include "trading/book/listas_livro.h"

#include "support/pasta_temporaria.h"
#include "trading/book/textos_livro.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Feeds entries as text to MontaListasLivro and compares the rows, first keys and signatures it
// builds, then checks the helpers that turn brokers, prices and quantities into display text. An
// entry is side, price, two numbers, quantity and broker code, joined by dashes and ended by a
// bar. One malformed entry voids the whole result, whereas text with no entry gives empty lists.
const std::string kLista = "2-Beta|3-Alfa|";

TEST(ListasLivro, UmaEntradaDeCompraNosTresModos) {
  teste::PastaTemporaria pasta;
  struct Caso {
    bool resumo, codigos;
    const char* linha;
    const char* primo;
    const char* assinatura;
  } casos[] = {
      {true, false, "00002350-99999994-999992-100-Alfa", "00002350-0", "-00002350C-(100)"},
      {false, false, "00002350-99999994-999992-100-Alfa", "00002350-999992", "-999992-(100)"},
      {true, true, "00002350-99999994-999992-100-3", "00002350-0", "-00002350C-(100)"},
  };
  for (const auto& c : casos) {
    // A buy row stores its two middle numbers as complements: 99999999 - 5 = 99999994 and 999999 -
    // 7 = 999992. With resumo on, the first key and the signature go by price; with it off, the
    // signature uses the second complement instead.
    const auto r = MontaListasLivro("A-2350-5-7-100-3|", {c.resumo, c.codigos, false, kLista});
    ASSERT_TRUE(r.listas);
    ASSERT_EQ(r.listas->compra.size(), 1u);
    EXPECT_EQ(r.listas->compra[0], c.linha);
    EXPECT_EQ(r.listas->primoC, c.primo);
    EXPECT_EQ(r.listas->assinatura, c.assinatura);
    EXPECT_TRUE(r.listas->primoV.empty());
    EXPECT_EQ(r.listas->maiorQtde, 100);
  }
}

TEST(ListasLivro, VendasCorretorasEChaves) {
  teste::PastaTemporaria pasta;
  const auto r = MontaListasLivro("A-2350-100-7-100-3|V-2355-5-5-200-0|V-2355-5-6-3-1|V-2360-1-1-1-9|X-1-1-1-900-2|",
                                  {false, false, false, kLista});
  ASSERT_TRUE(r.listas);
  const auto& l = *r.listas;
  EXPECT_EQ(l.compra[0], "00002350-99999899-999992-100-Alfa");
  ASSERT_EQ(l.venda.size(), 3u);
  // Sell rows keep the middle numbers as they came, without the complement or padding that buy
  // rows get.
  EXPECT_EQ(l.venda[0], "00002355-5-5-200-ZQco.in");
  EXPECT_EQ(l.venda[1], "00002355-5-6-3-" + NomeCorretoraUm());
  EXPECT_EQ(NomeCorretoraUm().size(), 8u);
  EXPECT_EQ(l.venda[2], "00002360-1-1-1-9");  // not in the list: the code
  EXPECT_EQ(l.primoV, "00002355-5");
  EXPECT_EQ(l.assinatura, "-999992-(100)-5-(200)-6-(3)-1-(1)");
  EXPECT_EQ(l.maiorQtde, 900);  // the X entry counts, unlisted
  // The row count is that of the longer side: one buy against three sells gives 3.
  EXPECT_EQ(l.numLinhas, 3);
}

TEST(ListasLivro, NomesLimitesEFalhas) {
  teste::PastaTemporaria pasta;
  // The list's first broker is found too.
  EXPECT_EQ(NomeCorretora("2", false, kLista), "Beta");
  EXPECT_EQ(NomeCorretora("3", false, kLista), "Alfa");
  EXPECT_EQ(NomeCorretora("4", false, kLista), "4");
  EXPECT_EQ(NomeCorretora("2", false, ""), "2");
  // Asking for codes bypasses even the special name that code 0 gets in the rows above.
  EXPECT_EQ(NomeCorretora("0", true, kLista), "0");

  std::string muitas;
  for (int i = 0; i < 35; ++i) muitas += "A-" + std::to_string(3000 - i) + "-1-1-10-2|";
  for (int i = 0; i < 15; ++i) muitas += "V-" + std::to_string(3001 + i) + "-1-1-10-2|";
  const auto todas = MontaListasLivro(muitas, {true, false, false, kLista});
  ASSERT_TRUE(todas.listas);
  EXPECT_EQ(todas.listas->compra.size(), 35u);
  EXPECT_EQ(todas.listas->venda.size(), 15u);
  // The row count stops at 28 although the buy list keeps all 35 entries.
  EXPECT_EQ(todas.listas->numLinhas, 28);
  // The third option stops after 40 entries in message order, so the 35 buys leave room for only 5
  // of the 15 sells.
  const auto quarenta = MontaListasLivro(muitas, {true, false, true, kLista});
  ASSERT_TRUE(quarenta.listas);
  EXPECT_EQ(quarenta.listas->compra.size() + quarenta.listas->venda.size(), 40u);

  // The price field is eight characters wide and keeps the last digits, so the leading 1 is
  // dropped.
  EXPECT_EQ(MontaListasLivro("A-123456789-1-1-1-2|", {}).listas->compra[0].substr(0, 8), "23456789");
  const auto vazia = MontaListasLivro("sem traço", {});
  ASSERT_TRUE(vazia.listas);
  EXPECT_EQ(vazia.listas->numLinhas, 0);
  EXPECT_TRUE(vazia.listas->assinatura.empty());
  for (const char* ruim : {"A-1-1-1-abc-2|", "A-1-x-1-1-2|", "A-1-1|"}) {
    // The valid sell placed first shows that rows already read are not returned once a later entry
    // fails.
    const auto r = MontaListasLivro(std::string("V-5-1-1-1-2|") + ruim, {});
    EXPECT_FALSE(r.listas) << ruim;
    EXPECT_EQ(r.erro, 12u) << ruim;
  }
}

TEST(TextosLivro, PrecosQuantidadesEFontes) {
  EXPECT_EQ(TextoPrecoLivro("00012345", 999999), "123,45");
  EXPECT_EQ(TextoPrecoLivro("00123450", 999999), "1234,5");
  // In these cases OUV appears when the price equals the second argument, so a zero price reads
  // OUV against 0 but 0,00 against 999999.
  EXPECT_EQ(TextoPrecoLivro("00999999", 999999), "OUV");
  EXPECT_EQ(TextoPrecoLivro("00000000", 0), "OUV");
  EXPECT_EQ(TextoPrecoLivro("00000000", 999999), "0,00");
  EXPECT_EQ(TextoPrecoLivro("abc", 0), "abc");
  EXPECT_EQ(TextoQtdeLivro(950), "950");
  EXPECT_EQ(TextoQtdeLivro(12345), "12.345");
  EXPECT_EQ(TextoQtdeLivro(1500000), "1,5 M");
  EXPECT_EQ(TextoQtdeLivro(2300000000), "2,3 B");
  // The pairs sit on both sides of a step: the larger font starts exactly at 2300 and at 7300.
  EXPECT_EQ(TamanhoFonteLivro(2299), 5);
  EXPECT_EQ(TamanhoFonteLivro(2300), 6.75);
  EXPECT_EQ(TamanhoFonteLivro(7299), 11.25);
  EXPECT_EQ(TamanhoFonteLivro(7300), 12);
}

}  // namespace
}  // namespace qv
