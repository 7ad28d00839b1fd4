// The history replies: the service's form read and checked (the first bad
// spot named), written back, and the foreign price series turned into it.
#include "market/historico_externo.h"
#include "market/resposta_historico.h"

#include <gtest/gtest.h>

#include <random>

namespace qv {
namespace {

TEST(RespostaHistorico, ReadsDailyAndIntraday) {
  // The header is the description, "|", the expiry and "?"; each record is a date and seven
  // values, every one closed by "|", then "@". A line break between records is skipped, and what
  // follows the last "@" is ignored.
  const auto l = LeRespostaHistorico(
      "PETROBRAS  PN|00000000?20240102|3000|3050|3100|2990|1200|45|3600000|@\r\n20240103|V|V|V|V|V|V|V|@resto",
      TipoHistorico::Diario);
  ASSERT_TRUE(l.resposta) << l.erro;
  EXPECT_EQ(l.resposta->descricao, "PETROBRAS  PN");
  EXPECT_EQ(l.resposta->venc, "00000000");
  ASSERT_EQ(l.resposta->registros.size(), 2u);
  // The values stay as text, so "V" can stand where a number would.
  EXPECT_EQ(l.resposta->registros[0], (RegistroHistorico{"20240102", "3000", "3050", "3100", "2990", "1200", "45", "3600000"}));
  EXPECT_EQ(l.resposta->registros[1].fech, "V");
  // Intraday times are taken with or without the dash, and a record may carry an eighth value,
  // which the daily form refuses. The expiry may be empty.
  const auto i = LeRespostaHistorico("X|?20240102-1015|1|2|3|4|5|6|7|@202401021030|1|2|3|4|5|V|V|1@",
                                     TipoHistorico::Intraday);
  ASSERT_TRUE(i.resposta) << i.erro;
  EXPECT_EQ(i.resposta->registros.size(), 2u);
}

TEST(RespostaHistorico, NamesTheFirstBadSpot) {
  struct Caso {
    const char* texto;
    size_t posicao;
  };
  // "A|?" takes positions 0 to 2, so the first record starts at 3. A wrong field count or a wrong
  // date points at the start of the record, a bad value at the value itself: in the fifth case the
  // "x" is character 16. In the sixth the first record ends at 26, the second date fills 27 to 34,
  // and "1,5" starts at 36.
  const Caso casos[] = {
      {"semcabecalho", 0},
      {"A|2024?20240102|1|2|3|4|5|6|7|@", 2},
      {"A|?20240102|1|2|3|4|5|6|@", 3},              // seven fields
      {"A|?20241302|1|2|3|4|5|6|7|@", 3},            // month 13
      {"A|?20240102|1|2|x|4|5|6|7|@", 16},           // not a number
      {"A|?20240102|1|2|3|4|5|6|7|@20240103|1,5|2|3|4|5|6|7|@", 36},
      {"A|?20240102|1|2|3|4|5|6|7|8|@", 3},          // nine in a daily record
  };
  for (const Caso& c : casos) {
    const auto l = LeRespostaHistorico(c.texto, TipoHistorico::Diario);
    // A failure gives no partial reply: the result is empty and the error text is filled.
    EXPECT_FALSE(l.resposta) << c.texto;
    EXPECT_FALSE(l.erro.empty()) << c.texto;
    EXPECT_EQ(l.posicao, c.posicao) << c.texto;
  }
}

TEST(RespostaHistorico, RoundTripOnRandomReplies) {
  // The fixed seed repeats the same replies on every run with the same library. Days stop at 28 so
  // that each month drawn has them.
  std::mt19937 g(34101);
  std::uniform_int_distribution<int> v(0, 999999), dia(1, 28), mes(1, 12);
  for (int n = 0; n < 50; ++n) {
    RespostaHistorico r;
    r.descricao = "ATIVO " + std::to_string(n);
    r.venc = n % 2 ? "00000000" : "20271220";
    // n % 7 gives from 0 to 6 records, so replies with a header and no record are covered too.
    for (int k = 0; k < n % 7; ++k) {
      char d[9];
      // Eight digits and the terminator fill the nine characters exactly.
      std::snprintf(d, sizeof d, "2024%02d%02d", mes(g), dia(g));
      // About one value in ten is "V"; otherwise a second draw supplies the number.
      auto t = [&] { return v(g) % 10 == 0 ? std::string("V") : std::to_string(v(g)); };
      r.registros.push_back({d, t(), t(), t(), t(), t(), t(), t()});
    }
    const auto l = LeRespostaHistorico(EscreveRespostaHistorico(r), TipoHistorico::Diario);
    ASSERT_TRUE(l.resposta) << l.erro;
    EXPECT_EQ(*l.resposta, r);
  }
}

TEST(RespostaHistorico, UnknownSymbolAndDescription) {
  // A reply counts as unknown symbol when it is empty, when it starts with the symbol asked for,
  // or when it has a header and no record. The last case below has a record and passes.
  EXPECT_TRUE(RespostaSemAtivo("", "ABCD"));
  EXPECT_TRUE(RespostaSemAtivo("ABCD?", "ABCD"));
  EXPECT_TRUE(RespostaSemAtivo("x|y?", "ABCD"));
  EXPECT_TRUE(RespostaSemAtivo("ABCDE", "ABCD"));
  EXPECT_FALSE(RespostaSemAtivo("A|0?20240102|1|2|3|4|5|6|7|@", "ABCD"));
  // Runs of spaces shrink to one and the ends are trimmed; if nothing is left, the symbol serves
  // as the description.
  EXPECT_EQ(DescricaoArrumada(" PETROBRAS   PN  ED ", "PETR4"), "PETROBRAS PN ED");
  EXPECT_EQ(DescricaoArrumada("  ", "PETR4"), "PETR4");
}

TEST(HistoricoExterno, PageNameAndNewestDate) {
  // The name is the part before the first colon and the exchange the part before the symbol. A
  // title without that pattern is used whole, and a page without a title gives the symbol.
  EXPECT_EQ(NomeDaPaginaHistorica("<html><title>Acme Corp.: NYSE:ACM quotes</title>", "ACM"), "Acme Corp. (NYSE)");
  EXPECT_EQ(NomeDaPaginaHistorica("<title>Not Found</title>", "X"), "Not Found");
  EXPECT_EQ(NomeDaPaginaHistorica("<p>nada</p>", "XYZ"), "XYZ");
  // The date is read only from a cell of class "lm", with the month as an English short name and
  // the day padded to two digits.
  EXPECT_EQ(DataMaisRecente("<table><td class=\"lm\">Dec 18, 2026\n<td>"), "20261218");
  EXPECT_EQ(DataMaisRecente("<td class=\"lm\">Jan 5, 2027\n"), "20270105");
  EXPECT_FALSE(DataMaisRecente("<td class=\"lm\">ontem\n"));
  EXPECT_FALSE(DataMaisRecente("<td>Dec 18, 2026\n"));
}

TEST(HistoricoExterno, SeriesTails) {
  EXPECT_EQ(CaudaSerie(TipoHistorico::Diario, "20261218", "20261218", false, 15), "&p=1d&i=86400&f=d,c,h,l,o,v");
  // The period counts both ends: from the 1st to the 18th is 18 days, and the same date twice is
  // 1. With "0" there is no start date and a default period is asked for.
  EXPECT_EQ(CaudaSerie(TipoHistorico::Diario, "20261201", "20261218", false, 15), "&p=18d&i=86400&f=d,c,h,l,o,v");
  EXPECT_EQ(CaudaSerie(TipoHistorico::Diario, "0", "20261218", true, 15), "&p=10Y&i=86400&f=d,c,h,l,o,v");
  EXPECT_EQ(CaudaSerie(TipoHistorico::Diario, "0", "20261218", false, 15), "&p=3Y&i=86400&f=d,c,h,l,o,v");
  // The interval goes in seconds: 15 minutes are 900.
  EXPECT_EQ(CaudaSerie(TipoHistorico::Intraday, "0", "", false, 15), "&p=10d&i=900&f=d,c,h,l,o,v");
}

TEST(HistoricoExterno, SeriesTimesAndRoundings) {
  const std::string cabecalho =
      "EXCHANGE%3DNYSE\nMARKET_OPEN_MINUTE=570\nMARKET_CLOSE_MINUTE=960\nINTERVAL=300\nCOLUMNS=DATE,CLOSE,HIGH,LOW,OPEN,VOLUME\n"
      "DATA=\nTIMEZONE_OFFSET=-300\n";
  // The columns come as close, high, low, open, while the record wants open, close, high, low. The
  // plain numbers 2 and 3 count intervals of 300 s from the "a" time. The offset line in the
  // middle applies to the bars after it.
  const std::string serie =
      cabecalho + "a1000000000,12.125,12.5,12,12.1,1000\n2,12.375,12.5,12,12.2,2000\nTIMEZONE_OFFSET=-240\n3,10,11,9,10,5";
  // 1,000,000,000 s is 09/09/2001 01:46:40; +600 s and +900 s after it.
  const auto d = ConverteSerie(serie, TipoHistorico::Diario);
  ASSERT_EQ(d.size(), 3u);
  // Prices become hundredths with halves rounded to even: 12.125 gives 1212 and 12.375 gives 1238.
  EXPECT_EQ(d[0], (RegistroHistorico{"20010909", "1210", "1212", "1250", "1200", "1000", "V", "V"}));
  EXPECT_EQ(d[1].fech, "1238");
  // Daily dates take no zone offset: 02:01 less four hours would fall on the 8th.
  EXPECT_EQ(d[2].data, "20010909");
  const auto i = ConverteSerie(serie, TipoHistorico::Intraday);
  ASSERT_EQ(i.size(), 3u);  // newest first
  // 01:46 less 300 minutes is 20:46 of the day before.
  EXPECT_EQ(i[2].data, "200109082046");  // five hours back
  EXPECT_EQ(i[1].data, "200109082056");
  EXPECT_EQ(i[0].data, "200109082201");  // four hours back from 02:01
  // A bad line ends the conversion, the bars before it stay.
  EXPECT_EQ(ConverteSerie(cabecalho + "a1000000000,1,1,1,1,1\nx,1,1,1,1,1\n3,1,1,1,1,1\n", TipoHistorico::Diario).size(), 1u);
  EXPECT_TRUE(ConverteSerie(cabecalho, TipoHistorico::Diario).empty());
  const std::string r = MontaRespostaExterna("Acme (NYSE)", d, TipoHistorico::Diario);
  const auto l = LeRespostaHistorico(r, TipoHistorico::Diario);
  ASSERT_TRUE(l.resposta) << l.erro;
  // The "i" at the end is added by the reply builder and is not part of the name passed in.
  EXPECT_EQ(l.resposta->descricao, "Acme (NYSE)i");
  EXPECT_EQ(l.resposta->venc, "00000000");
  EXPECT_EQ(l.resposta->registros, d);
  EXPECT_TRUE(LeRespostaHistorico(MontaRespostaExterna("A", i, TipoHistorico::Intraday), TipoHistorico::Intraday).resposta);
}

// What the converter takes, the reply it makes carries: a volume the
// history reader cannot take ends the conversion there, and a page title's
// "?" or "|" cannot break the header.
TEST(HistoricoExterno, ConvertidaSempreLegivel) {
  const std::string cabecalho = "a\nb\nc\nINTERVAL=86400\nd\ne\nTIMEZONE_OFFSET=0\n";
  for (TipoHistorico tipo : {TipoHistorico::Diario, TipoHistorico::Intraday}) {
    // The third volume ends the conversion, so the last bar is not reached although it is well
    // formed: two bars remain.
    const auto r = ConverteSerie(cabecalho + "a432000,1,1,1,1,999999999999999\n1,1,1,1,1,-999999999999999\n"
                                             "2,1,1,1,1,7000000000000000000\n3,1,1,1,1,5\n",
                                 tipo);
    ASSERT_EQ(r.size(), 2u);
    // Daily bars run oldest first and intraday ones newest first, so the first bar of the series
    // is at 0 or at 1.
    EXPECT_EQ(r[tipo == TipoHistorico::Diario ? 0 : 1].vol, "999999999999999");
    for (const char* nome : {"N", "Acme | Finance", "Quem? (NYSE)"}) {
      const auto l = LeRespostaHistorico(MontaRespostaExterna(nome, r, tipo), tipo);
      ASSERT_TRUE(l.resposta) << nome << ": " << l.erro << " em " << l.posicao;
      EXPECT_EQ(l.resposta->registros, r);
      EXPECT_EQ(l.resposta->venc, "00000000");
    }
  }
  // The "|" becomes a space, which leaves three in a row, and the final "i" follows. With no bars
  // at all the header must still be readable.
  EXPECT_EQ(LeRespostaHistorico(MontaRespostaExterna("Acme | Finance", {}, TipoHistorico::Diario), TipoHistorico::Diario)
                .resposta->descricao,
            "Acme   Financei");
  // A newest date that is no real month or day gives the default period.
  EXPECT_EQ(CaudaSerie(TipoHistorico::Diario, "20261218", "2026-118", false, 15), "&p=3Y&i=86400&f=d,c,h,l,o,v");
  // 60,000,000 minutes are 3,600,000,000 seconds, beyond a signed 32-bit integer, so the product
  // needs a wider type.
  EXPECT_EQ(CaudaSerie(TipoHistorico::Intraday, "0", "", false, 60000000), "&p=10d&i=3600000000&f=d,c,h,l,o,v");
}

}  // namespace
}  // namespace qv
