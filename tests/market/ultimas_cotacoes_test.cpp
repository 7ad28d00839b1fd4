// The last-quotes table's reader, keys, sorting, kinds and export, against
// values worked out here from the reply's definition.
#include "market/ultimas_cotacoes.h"

#include "common/excel_file.h"
#include "support/pasta_temporaria.h"
#include "support/planilha_sheetjs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace qv {
namespace {

// The service's record in its own terms, and the texts the table shows.
std::string Centesimos(long long v) {
  // Written here by hand: sign, thousands with ".", two decimals after ",".
  const bool negativo = v < 0;
  const long long a = negativo ? -v : v;
  std::string inteiro = std::to_string(a / 100);
  // Works from the right so that earlier insertions do not move the later places: 1234567 gets a
  // dot at 4, then at 1, and reads 1.234.567.
  for (int i = static_cast<int>(inteiro.size()) - 3; i > 0; i -= 3) inteiro.insert(static_cast<size_t>(i), ".");
  char dec[4];
  std::snprintf(dec, sizeof dec, "%02lld", a % 100);
  return (negativo ? "-" : "") + inteiro + "," + dec;
}

TEST(UltimasCotacoes, OExemploDoServicoDaALinhaEsperada) {
  // The fields are symbol, name, open, high, low, close, trades, quantity, value and variation,
  // joined by "_" and closed by "#". Prices, value and variation are in hundredths; trades and
  // quantity are whole numbers.
  const RespostaUltimas r =
      LeRespostaUltimas("ABCD3_EMPRESA ABC ON_2510_2598_2490_2575_18432_23451200_60123456700_257#resto");
  ASSERT_EQ(r.tipo, RespostaUltimas::Tipo::Registros);
  ASSERT_FALSE(r.erro);
  ASSERT_EQ(r.linhas.size(), 1u);
  const LinhaUltimas& l = r.linhas[0];
  EXPECT_EQ(l.ativo, "ABCD3");
  EXPECT_EQ(l.descricao, "Empresa Abc On");
  EXPECT_EQ(l.abertura, "25,10");
  EXPECT_EQ(l.maxima, "25,98");
  EXPECT_EQ(l.minima, "24,90");
  EXPECT_EQ(l.fechamento, "25,75");
  EXPECT_EQ(l.variacao, "2,6");
  EXPECT_EQ(l.negocios, "18.432");
  EXPECT_EQ(l.volQtde, "23.451.200");
  EXPECT_EQ(l.volReais, "601.234.567,00");
  // The variation's key is its tenths plus 2,000,000, which keeps negative ones positive and
  // equally long: 257 rounds to 26 tenths, so 2000026.
  EXPECT_EQ(l.Coluna(12), "2000026");
  // The other numeric keys are the raw number padded with zeros to 12 digits, so that comparing
  // them as text gives the order of the numbers.
  EXPECT_EQ(l.Coluna(13), "000000002510");
  EXPECT_EQ(l.Coluna(19), "060123456700");
}

TEST(UltimasCotacoes, FormasDaResposta) {
  struct Caso {
    const char* resposta;
    RespostaUltimas::Tipo tipo;
    size_t linhas;
    bool erro;
  };
  using T = RespostaUltimas::Tipo;
  // Eight digits alone, spaces and breaks trimmed, are a substitute date; seven are nothing. A
  // page of HTML counts as no quotes even though it holds a "#". A bad record stops the reading,
  // so the rows before it stay and the good ones after it are not read.
  const Caso casos[] = {
      {"", T::SemCotacoes, 0, false},
      {"20260105", T::DataSubstituta, 0, false},
      {" 20260105\r\n", T::DataSubstituta, 0, false},
      {"2026010", T::SemCotacoes, 0, false},
      {"<!DOCTYPE html><p>#erro</p>", T::SemCotacoes, 0, false},
      {"sem registros", T::SemCotacoes, 0, false},
      {"A_a_1_1_1_1_1_1_1_1#B_b_1_x_1_1_1_1_1_1#C_c_1_1_1_1_1_1_1_1#", T::Registros, 1, true},
      {"A_a_1_1_1_1_1_1_1_1#A_b_1_1_1_1_1_1_1_1#", T::Registros, 1, true},  // a symbol twice
      {"A_a_1_1_1#", T::Registros, 0, true},                                 // fields missing
      {"A_a_1_1_1_1_1_1_1_-15#", T::Registros, 1, false},
  };
  for (const Caso& c : casos) {
    const RespostaUltimas r = LeRespostaUltimas(c.resposta);
    EXPECT_EQ(r.tipo, c.tipo) << c.resposta;
    EXPECT_EQ(r.linhas.size(), c.linhas) << c.resposta;
    EXPECT_EQ(r.erro.has_value(), c.erro) << c.resposta;
  }
  EXPECT_EQ(LeRespostaUltimas("20260105").dataSubstituta, "20260105");
  // The error is the position where the bad record starts: the first record takes 19 characters
  // and its "#", so the second begins at 20.
  EXPECT_EQ(*LeRespostaUltimas("A_a_1_1_1_1_1_1_1_1#B_b_1_x_1_1_1_1_1_1#").erro, 20u);
}

// Random records written as the service does come back as the texts and
// keys the definition gives, worked out here apart.
TEST(UltimasCotacoes, VoltaDeRegistrosAleatorios) {
  std::mt19937_64 g(7);
  // Quantities go up to 4,000,000,000, beyond a signed 32-bit integer, and variations take both
  // signs.
  std::uniform_int_distribution<long long> preco(0, 99999999), qtde(0, 4000000000LL), var(-9999, 9999);
  std::string resposta;
  struct Valores {
    long long o, h, l, c, n, q, v, x;
  };
  std::vector<Valores> vs;
  for (int i = 0; i < 200; ++i) {
    Valores v{preco(g), preco(g), preco(g), preco(g), qtde(g), qtde(g), qtde(g), var(g)};
    vs.push_back(v);
    // The symbols are numbered because a repeated one would end the reading.
    resposta += RegistroUltimas("S" + std::to_string(i), "NOME " + std::to_string(i), v.o, v.h, v.l, v.c, v.n, v.q,
                                v.v, v.x);
  }
  const RespostaUltimas r = LeRespostaUltimas(resposta);
  ASSERT_FALSE(r.erro);
  ASSERT_EQ(r.linhas.size(), vs.size());
  for (size_t i = 0; i < vs.size(); ++i) {
    const LinhaUltimas& l = r.linhas[i];
    EXPECT_EQ(l.abertura, Centesimos(vs[i].o));
    EXPECT_EQ(l.volReais, Centesimos(vs[i].v));
    // Trades are shown with thousands marks and no decimals, so the helper gets 100 times the
    // number and its last three characters, ",00", are cut.
    EXPECT_EQ(l.negocios, Centesimos(vs[i].n * 100).substr(0, Centesimos(vs[i].n * 100).size() - 3));
    // One decimal, halves away from zero.
    const long long decimos = (std::llabs(vs[i].x) + 5) / 10 * (vs[i].x < 0 ? -1 : 1);
    // -15 hundredths become -2 tenths and the key 1999998. The division is done on the absolute
    // value, so both signs round alike.
    EXPECT_EQ(l.Coluna(12), std::to_string(decimos + 2000000)) << vs[i].x;
    std::string zeros = std::to_string(vs[i].c);
    // The inner minimum keeps the subtraction of unsigned sizes from going below zero.
    zeros.insert(0, 12 - std::min<size_t>(12, zeros.size()), '0');
    EXPECT_EQ(l.Coluna(16), zeros);
  }
}

TEST(UltimasCotacoes, OrdenaPelasChavesComoNumeros) {
  // The opens have different lengths on purpose: as plain text "10000" would come before "900".
  const RespostaUltimas r = LeRespostaUltimas(
      "B_b_900_1_1_1_1_1_1_-150#A_a_10000_1_1_1_1_1_1_30#C_c_95_1_1_1_1_1_1_0#D_d_123456_1_1_1_1_1_1_-4#");
  std::vector<LinhaUltimas> l = r.linhas;
  auto ordem = [&] {
    std::string s;
    for (const auto& x : l) s += x.ativo;
    return s;
  };
  OrdenaUltimas(l, ColunaOrdem(3), false);  // open: 0,95 9,00 100,00 1.234,56
  EXPECT_EQ(ordem(), "CBAD");
  OrdenaUltimas(l, ColunaOrdem(3), true);
  EXPECT_EQ(ordem(), "DABC");
  // D's -4 hundredths round to 0 tenths and tie with C. D stays in front because the previous sort
  // left it there, so this line depends on the one before it.
  OrdenaUltimas(l, ColunaOrdem(7), false);  // -1,5 0,0 0,0 0,3: -0,04 shows 0,0
  EXPECT_EQ(ordem(), "BDCA");  // equal keys keep the order they had
  OrdenaUltimas(l, ColunaOrdem(1), false);
  EXPECT_EQ(ordem(), "ABCD");
  // 0 is the answer for a column that cannot be sorted.
  EXPECT_EQ(ColunaOrdem(11), 0);
  EXPECT_EQ(LeRespostaUltimas("X_x_1_1_1_1_1_1_1_-150#").linhas[0].Coluna(12), "1999985");
}

TEST(UltimasCotacoes, VariacaoNaTelaENaPlanilha) {
  // The flag adds the "+" used on screen. Zero gets no sign, and an empty variation reads as zero.
  EXPECT_EQ(TextoVariacao("2,6", true), "+2,6 %");
  EXPECT_EQ(TextoVariacao("2,6", false), "2,6 %");
  EXPECT_EQ(TextoVariacao("-1,5", true), "-1,5 %");
  EXPECT_EQ(TextoVariacao("0,0", true), "0,0 %");
  EXPECT_EQ(TextoVariacao("", true), "0,0 %");
  EXPECT_EQ(SinalVariacao("-1,5"), -1);
}

TEST(UltimasCotacoes, TiposPedidoEComparacao) {
  const std::vector<std::string> descricoes = {"PETROBRAS PN (LOTE PADRAO)", "IBOVESPA (INDICE)", "SEM TIPO",
                                               "DOLAR (BMF)", "VALE ON (LOTE PADRAO)"};
  const std::vector<std::string> tipos = TiposUltimas(descricoes, "IBOVESPA@BMF FUTUROS@IBRX BRASIL@INCOMPLETO");
  EXPECT_EQ(tipos, (std::vector<std::string>{"Todos", "IBOVESPA", "IBRX BRASIL", "Ações", "Bmf", "Indice"}));
  EXPECT_EQ(PalavraDoTipo("Todos"), "");
  // The caption shown goes back to the word held in the descriptions, since that is what the
  // request filters by.
  EXPECT_EQ(PalavraDoTipo("Ações"), "LOTE PADRAO");
  EXPECT_EQ(PalavraDoTipo("Indice"), "INDICE");
  // The name is cut at the parenthesis and put in capitals; the space before the parenthesis
  // stays.
  EXPECT_EQ(PalavraDoTipo("IBrX (8)"), "IBRX ");
  EXPECT_EQ(UrlUltimas("http://h", "20260105", "Ações"), "http://h/cotacoes/f9.asp?D=20260105&W=LOTE%20PADRAO");
  EXPECT_EQ(LinhaComparacaoUltimas(2026, 3, 1), "Fech. X Fech. anterior: 01/03/2026 X 28/02/2026");
  // The earlier date is the previous calendar day, so March 1st gives February 29th in a leap
  // year.
  EXPECT_EQ(LinhaComparacaoUltimas(2024, 3, 1), "Fech. X Fech. anterior: 01/03/2024 X 29/02/2024");
  EXPECT_EQ(LinhaComparacaoUltimas(2026, 1, 1), "Fech. X Fech. anterior: 01/01/2026 X 31/12/2025");
}

TEST(UltimasCotacoes, GradeCandleEClique) {
  EXPECT_DOUBLE_EQ(BordaColuna(2), 2.6);
  EXPECT_DOUBLE_EQ(BordaColuna(11), 11.0);
  // 3749 and 3750 are the two sides of one step: the tenth row counts from 3750 on.
  EXPECT_EQ(LinhasVisiveisDe(3749), 9);
  EXPECT_EQ(LinhasVisiveisDe(3750), 10);
  // The arguments are open, close, high, low and row height. The range 14 to 8 is spread over 7
  // units of height from 1.5: the close, 2 below the high, lies at 1.5 + 7 * 2 / 6, and the open,
  // 4 below it, at 1.5 + 7 * 4 / 6.
  const CandleLinha c = CandleUltimas(10, 12, 14, 8, 10);  // h = 10: 0.15 h at the high, 0.85 h at the low
  EXPECT_DOUBLE_EQ(c.topoPavio, 1.5);
  EXPECT_DOUBLE_EQ(c.basePavio, 8.5);
  EXPECT_NEAR(c.topoCorpo, 1.5 + 7 * 2.0 / 6, 1e-12);
  EXPECT_NEAR(c.baseCorpo, 1.5 + 7 * 4.0 / 6, 1e-12);
  EXPECT_TRUE(c.verde);
  // With high equal to low there is no range to divide by, so the wick falls on the middle of the
  // row. A close equal to the open counts as green.
  const CandleLinha plano = CandleUltimas(5, 5, 5, 5, 10);
  EXPECT_DOUBLE_EQ(plano.topoPavio, 5);
  EXPECT_DOUBLE_EQ(plano.basePavio, 5);
  EXPECT_TRUE(plano.verde);
  EXPECT_FALSE(CandleUltimas(12, 10, 14, 8, 10).verde);
  // Rows count from 1: 15 lies in the second band of height 10. The second call adds the 3 rows
  // scrolled past.
  EXPECT_EQ(LinhaDoClique(15, 10, 0), 2);
  EXPECT_EQ(LinhaDoClique(15, 10, 3), 5);
}

// The export read back by the independent spreadsheet reader.
TEST(UltimasCotacoes, ExportacaoLidaDeVolta) {
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("ultimas.xls");
  std::vector<LinhaUltimas> linhas =
      LeRespostaUltimas("B_Beta Sa_900_950_880_940_10_2000_1880000_257#A_Alfa_1000_1000_1000_1000_1_1_100_-150#")
          .linhas;
  // The records arrive as B, A; sorting by symbol puts A in the first data row, as the cells below
  // expect.
  OrdenaUltimas(linhas, 1, false);
  ExcelFile xls;
  ASSERT_EQ(ExportaUltimas(xls, arquivo, "Últimas Cotações - Todos", "Fech. X Fech. anterior: a X b", linhas), 0);
  const auto leitura = teste::LeComSheetJS(arquivo);
  ASSERT_TRUE(leitura);
  ASSERT_TRUE(leitura->erro.isEmpty()) << leitura->erro.toStdString();
  // Keyed by row and column, so cells can be checked in whatever order the reader lists them.
  std::map<std::pair<int, int>, std::string> celulas;
  for (const QJsonObject& c : leitura->celulas) celulas[{c["r"].toInt(), c["c"].toInt()}] = c["v"].toString().toStdString();
  // SheetJS counts rows and columns from 0.
  EXPECT_EQ(celulas[std::make_pair(0, 0)], "Últimas Cotações - Todos");
  EXPECT_EQ(celulas[std::make_pair(1, 0)], "Fech. X Fech. anterior: a X b");
  EXPECT_EQ(celulas[std::make_pair(2, 8)], "Vol (Qt. Papel)");
  EXPECT_EQ(celulas[std::make_pair(3, 0)], "A");
  EXPECT_EQ(celulas[std::make_pair(3, 6)], "-1,5 %");
  EXPECT_EQ(celulas[std::make_pair(4, 0)], "B");
  // The sheet shows a rise without the "+" that the screen can add.
  EXPECT_EQ(celulas[std::make_pair(4, 6)], "2,6 %");
  EXPECT_EQ(celulas[std::make_pair(4, 9)], "18.800,00");
  // Two title cells, ten headings and two rows of ten. A stray cell anywhere in the sheet would
  // break this count.
  EXPECT_EQ(celulas.size(), 2u + 10u + 20u);
}

}  // namespace
}  // namespace qv
