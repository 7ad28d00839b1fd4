// Texts of the study legend lines, from the values the studies leave.
#include "chart/legendas/legendas_estudos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qv {
namespace {

// Checks the pure text functions behind the study legends by feeding them fixed values and
// comparing whole strings, box colours and empty results. No canvas or chart is involved, and no
// test leaves state for the next. Larger tests loop over a local case table and print the failing
// input beside the mismatch. Because whole strings are compared, each space, decimal comma and
// line break counts, including the 35 spaces that indent the later rows of the strategy text.
const std::string kRecuo(35, ' ');
// Two no-break spaces stand between date and change in the summary rows; ordinary spaces would
// look alike but fail the comparison.
const std::string kNbsp2 = "\u00A0\u00A0";

TEST(Legendas2Textos, AnaliseAutomatica) {
  struct Caso {
    std::string config;
    int aanal;
    bool facil;
    std::string texto, caixa;
  };
  const Caso casos[] = {
      {"1000abc", 5, true, "Auto Análise", "Auto Análise"},
      {"1012abc", 5, true, "Auto Análise - Nível A2", "Auto Análise - Nível A2"},
      // Family B prints B but the box keeps the width computed with A.
      {"1012abc", 7, false, "Auto Análise - Nível B4", "Auto Análise - Nível A4"},
      {"", 5, true, "Auto Análise - Nível A2", "Auto Análise - Nível A2"},
  };
  for (const Caso& c : casos) {
    // In the rows that show a level, its digit is aanal less 3: 5 gives 2 and 7 gives 4. An empty
    // config still yields a level, while "1000abc" yields none.
    const auto l = TextoAnaliseAutomatica(c.config, c.aanal, c.facil);
    EXPECT_EQ(l.texto, c.texto) << c.config;
    EXPECT_EQ(l.textoCaixa, c.caixa) << c.config;
    // The config text is built from the box string, not the printed one, so the family B row
    // expects " Auto Análise - Nível A4" here although texto says B4.
    EXPECT_EQ(l.textoConfig, " " + c.caixa) << c.config;
  }
}

TEST(Legendas2Textos, StatusEstrategia) {
  const auto simples = TextoStatusEstrategia({});
  EXPECT_EQ(simples.texto, "Estratégia Ligada");
  EXPECT_EQ(simples.extras, 0);
  EXPECT_FALSE(simples.restrita);

  FiltrosEstrategia f;
  // Each item of a filter list ends in "-". The dashes between items become " / " and the last
  // leaves a space, so "2-6-" is shown as "2 / 6 ".
  f.SemanasFiltradas = "2-6-";
  f.HorasFiltradas = "10-";
  f.booDayTrade = true;
  f.hDayTrade = 0;
  const auto tres = TextoStatusEstrategia(f);
  // The first restriction stays on the line of the title; each further one starts a new row after
  // "\r\n" and the indent.
  EXPECT_EQ(tres.texto, "Estratégia Ligada - Excluindo Dias da Semana: 2 / 6 \r\n" + kRecuo +
                            "Excluindo Horas: 10 \r\n" + kRecuo + "Encerra Day-Trade na última barra do dia");
  // extras counts the rows below the first: three restrictions make three rows, hence 2. The box
  // height can be derived from it, so it must agree with the line breaks in texto.
  EXPECT_EQ(tres.extras, 2);
  EXPECT_TRUE(tres.restrita);

  FiltrosEstrategia d;
  d.DiasFiltradas = "3-5-";
  const auto dias = TextoStatusEstrategia(d);
  EXPECT_EQ(dias.texto, "Estratégia Ligada - Excluindo Dias do Mês: 3 / 5 ");
  // A single restriction fits on the title's row, so nothing is added below it.
  EXPECT_EQ(dias.extras, 0);

  FiltrosEstrategia so;
  so.booDayTrade = true;
  so.hDayTrade = 1731;
  EXPECT_EQ(TextoStatusEstrategia(so).texto, "Estratégia Ligada - Encerra Day-Trade às 17:30");
}

// Both 0 and 9999 mean the last bar of the day. Other values are read as hour and minute, and the
// text names the minute before: 1731 gives 17:30. The hour is padded to two digits, as 931 giving
// 09:30 shows.
TEST(Legendas2Textos, EncerramentoDayTrade) {
  EXPECT_EQ(TextoEncerramentoDayTrade(0), "na última barra do dia");
  EXPECT_EQ(TextoEncerramentoDayTrade(9999), "na última barra do dia");
  EXPECT_EQ(TextoEncerramentoDayTrade(1731), "às 17:30");
  EXPECT_EQ(TextoEncerramentoDayTrade(931), "às 09:30");
}

TEST(Legendas2Textos, PosicaoEstrategia) {
  struct Caso {
    std::string operacoes;
    bool vendido;
    double ultimo;
    std::string texto;
    Cor caixa;
  };
  // Records end in "_" and their fields are split by "-"; the last record decides, and its price
  // is in hundredths, so 2550 is 25,5. A purchase gains last less entry (26,1 - 25,5 = +0,6), a
  // sale entry less last (12,34 - 13,54 = -1,2). Green needs a gain above zero: a result of +0
  // gets the red box. A "Comp" record with vendido set counts as being out.
  const Caso casos[] = {
      {"Comp-12/03/13-2550_", false, 26.1, "COMPRADO em 25,5 (+0,6)", kCorLegVerdeVivo},
      {"Comp-12/03/13-2550_", false, 25.5, "COMPRADO em 25,5 (+0)", kCorLegVermelho},
      {"Vend-11/03/13-2400_Comp-12/03/13-2550_", false, 26.1, "COMPRADO em 25,5 (+0,6)", kCorLegVerdeVivo},
      {"Comp-12/03/13-2550_", true, 26.1, "FORA", kCorLegCaixa},
      {"Vend-12/03/13-1234_", true, 13.54, "VENDIDO em 12,34 (-1,2)", kCorLegVermelho},
      {"Vend-12/03/13-1234_", true, 12.0, "VENDIDO em 12,34 (+0,34)", kCorLegVerdeVivo},
      {"", false, 10, "FORA", kCorLegCaixa},
  };
  for (const Caso& c : casos) {
    const auto p = TextoPosicaoEstrategia(c.operacoes, c.vendido, c.ultimo);
    // The result is dereferenced below, so an empty one has to end the test here.
    ASSERT_TRUE(p) << c.operacoes;
    EXPECT_EQ(p->texto, c.texto) << c.operacoes;
    EXPECT_EQ(p->caixa, c.caixa) << c.operacoes;
  }
  // An unreadable price gives no text at all, which differs from the "FORA" that an empty list
  // gives.
  EXPECT_FALSE(TextoPosicaoEstrategia("Comp-12/03/13-x_", false, 1));
}

TEST(Legendas2Textos, PosicaoComAcumuladoDoDia) {
  // No accumulated value drops the suffix, whereas a value of zero keeps it and is printed without
  // a sign.
  EXPECT_EQ(TextoPosicaoFinal("FORA", std::nullopt), "ESTRATÉGIA = FORA");
  EXPECT_EQ(TextoPosicaoFinal("X", -30 + 10), "ESTRATÉGIA = X & Acum.Dia -20,00");
  EXPECT_EQ(TextoPosicaoFinal("X", 30 + 10), "ESTRATÉGIA = X & Acum.Dia +40,00");
  EXPECT_EQ(TextoPosicaoFinal("X", 0), "ESTRATÉGIA = X & Acum.Dia 0,00");
  EXPECT_EQ(TextoPosicaoFinal("X", 1234.5), "ESTRATÉGIA = X & Acum.Dia +1.234,50");
  // The index is the plain difference of the yyyymmdd numbers, not a count of days: 21001231 -
  // 19010101 = 1991130. Dates from 1901 to 2100 are accepted, both ends included.
  EXPECT_EQ(IndiceDia(19010101), 0);
  EXPECT_EQ(IndiceDia(21001231), 1991130);
  EXPECT_FALSE(IndiceDia(19001231));
  EXPECT_FALSE(IndiceDia(21010101));
  EXPECT_EQ(TextoLimiteOperacoes(2, 5), "Limite Nº de Operações = 2 de 5");
}

TEST(Legendas2Textos, DirezAvara) {
  // The values are cut out between "{[" and the closing tail; with "_0_0_]}" at the end only the
  // first four are listed.
  const auto sem = TextoDirezAvara(". Direz Avara{[12_30_30_6_0_0_]}", false);
  ASSERT_TRUE(sem);
  EXPECT_EQ(sem->texto, "Direz Avara (12, 30, 30, 6)");
  EXPECT_EQ(sem->caixa, kCorLegCaixa);
  EXPECT_EQ(sem->corTexto, kCorLegVerde);

  // The filter adds its suffix and turns the colours round: green moves from the text to the box,
  // and the text becomes white.
  const auto com = TextoDirezAvara(". Direz Avara{[12_30_30_6_0_0_]}", true);
  ASSERT_TRUE(com);
  EXPECT_EQ(com->texto, "Direz Avara (12, 30, 30, 6) com FILTRO QD2");
  EXPECT_EQ(com->caixa, kCorLegVerde);
  EXPECT_EQ(com->corTexto, kCorLegBranco);

  // With 1 as the fifth value the tail is no longer "_0_0_]}", and the expected list then runs
  // through to the end of the string.
  EXPECT_EQ(TextoDirezAvara(". Direz Avara{[12_30_30_6_1_0_]}", false)->texto,
            "Direz Avara (12, 30, 30, 6, 1, 0, ]})");
  EXPECT_FALSE(TextoDirezAvara(". IFR{[14_0_0_]}", false));
  EXPECT_FALSE(TextoDirezAvara("", false));
}

TEST(Legendas2Textos, UltimoCandleEResumo) {
  EXPECT_EQ(TextoUltimoCandle(1234.5, 0.5), "Max: 1.234,50 / Min: 0,50");
  EXPECT_EQ(TextoResumoCabecalho("PETR4", false), "Resumo da evolução de PETR4");
  EXPECT_EQ(TextoResumoCabecalho("PETR4", true), "Resumo da evolução de PETR4 (Corrigido)");

  struct Caso {
    double ref, ult;
    std::string texto;
  };
  const Caso casos[] = {
      {100, 102.3, "14/03/13" + kNbsp2 + "+2,3%"},
      {100, 100, "14/03/13" + kNbsp2 + "+0,0%"},
      {100, 97.5, "14/03/13" + kNbsp2 + "-2,5%"},
      {100, 100.04, "14/03/13" + kNbsp2 + "+0,0%"},
      {2, 102, "14/03/13" + kNbsp2 + "+5.000,0%"},
      {0, 12, "14/03/13"},  // no change against a zero close
  };
  // The change is (ult / ref - 1) * 100 with one decimal: from 2 to 102 gives +5.000,0%. The plus
  // sign is also kept when the result rounds to zero, as with 100,04 against 100.
  for (const Caso& c : casos) EXPECT_EQ(TextoResumoLinha("14/03/13", c.ref, c.ult), c.texto) << c.ref << " " << c.ult;
  EXPECT_EQ(CorCaixaResumo(0xFFFFFF), 0x000000u);
  EXPECT_EQ(CorCaixaResumo(0), 0xFFFFC0u);  // RGB(192, 255, 255)
}

TEST(Legendas2Textos, ComparacaoCanalHiLo) {
  // The symbol is the part before "|"; without that mark there is no compared symbol.
  EXPECT_EQ(SimboloComparado("VALE3|200"), "VALE3");
  EXPECT_FALSE(SimboloComparado("VALE3"));
  // The channel values arrive with their leading " - ", so the full text just appends them and
  // ValorCanal strips the three characters. An empty string passes through both.
  EXPECT_EQ(TextoCanal(20, " - 25,10 / 23,80"), "Canais (20) - 25,10 / 23,80");
  EXPECT_EQ(ValorCanal(" - 25,10 / 23,80"), "25,10 / 23,80");
  EXPECT_EQ(TextoCanal(20, ""), "Canais (20)");
  EXPECT_EQ(ValorCanal(""), "");
  EXPECT_EQ(RotuloCanal(20), "Canais (20)");
  EXPECT_EQ(TextoHiLo(10, 1), "HiLo Activator (10, 1)");
}

TEST(Legendas2Textos, Sar) {
  EXPECT_EQ(TextoSarParametros(0.02, 0.2, 2), "Parabolico - Passo: 0,02  Max: 0,2");
  EXPECT_EQ(TextoSarParametros(0.02, 0.2, 1), "Parabolico S Passo: 0,02  Max: 0,2");
  // The box text has two spaces before the S, so it equals neither printed form and its width is
  // that of a string of its own.
  EXPECT_EQ(TextoSarCaixa(0.02, 0.2), "Parabolico  S Passo: 0,02  Max: 0,2");

  struct Caso {
    double sar;
    std::string simbolo, titulo, stop;
  };
  const Caso casos[] = {
      {56172.3, "WINJ13", "WINJ13 (I) (BMF)", "56.170"},
      {56173.0, "WINJ13", "WINJ13 (I) (BMF)", "56.175"},
      {56172.5, "INDJ13", "INDJ13 (BMF)", "56.175"},  // halves away from zero
      {2031.27, "WDOK13", "WDOK13 (BMF)", "2.031,5"},
      {2031.2, "DOLK13", "DOLK13 (BMF)", "2.031,0"},
      {12.345, "PETR4", "PETR4 (D)", "12,35"},
      {56172.3, "WINJ13", "WINJ13 (I)", "56.172,30"},  // no "(BMF)": a share
  };
  // With "(BMF)" in the title the stop is rounded to the step of the symbol: 5 points for WIN and
  // IND, 0,5 for WDO and DOL. So 56172,3 / 5 = 11234,46 becomes 11234 * 5 = 56.170, and 2031,27
  // becomes 2.031,5. Otherwise two decimals are shown.
  for (const Caso& c : casos)
    EXPECT_EQ(TextoSarStop(c.sar, c.simbolo, c.titulo), "Parabolico Stop:      " + c.stop) << c.sar;
}

TEST(Legendas2Textos, Pivot) {
  // P, R1, R2, R3, S1, S2, S3
  const std::array<double, 7> niveis{20, 21, 22, 23, 19, 18, -1.5};
  struct Caso {
    double fech;
    int marcada;  // row index 0 (R3) .. 6 (S3); -1 none
  };
  const Caso casos[] = {{30, 0}, {23, 0}, {22.5, 1}, {21, 2}, {20.5, 3}, {20, 3}, {19.9, 4}, {18, 5}, {-1, 6}, {-2, -1}};
  // The marked row is the highest level not above the close, equality included: 22,5 lies between
  // R2 = 22 and R3 = 23 and marks row 1. Below S3 no row is marked. Rows run from R3 down to S3,
  // unlike the order of the input array.
  for (const Caso& c : casos) {
    const auto linhas = LinhasPivot(niveis, c.fech);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(linhas[i].marcada, i == c.marcada) << c.fech << " row " << i;
  }
  const auto l = LinhasPivot(niveis, 20.5);
  EXPECT_EQ(l[0].texto, "Pivot R3 23,00");
  // The star belongs to texto of the marked row alone; valor and rotulo stay without it.
  EXPECT_EQ(l[3].texto, "Pto Pivot 20,00 *");
  EXPECT_EQ(l[3].valor, "20,00");
  EXPECT_EQ(l[3].rotulo, "Pto Pivot");
  EXPECT_EQ(l[6].texto, "Pivot S3 0,00");  // a negative level shows as zero
  EXPECT_EQ(l[0].cor, kCorLegCiano);
  EXPECT_EQ(l[3].cor, kCorLegPreto);
  EXPECT_EQ(l[4].cor, kCorLegMagenta);
  EXPECT_EQ(TextoCaixaPivot(1234.5), "Pto Pivot *1.234,50");
}

TEST(Legendas2Textos, Bollinger) {
  // The arguments are period, upper, middle and lower band, then the close. %b is (24,1 - 22,886)
  // / (25,314 - 22,886) = 0,5 and Width is 2,428 / 24,1 = 0,1007.
  const auto b = TextosBollinger(20, 25.314, 24.1, 22.886, 24.1);
  EXPECT_EQ(b.texto1, "Bollinger (20) - BB1: 25,31 - BB2: 24,10 - BB3: 22,89");
  // Joined in order, the three pieces must give texto1 exactly, separators included.
  EXPECT_EQ(b.pedacos[0], "Bollinger (20) - BB1: 25,31 - ");
  EXPECT_EQ(b.pedacos[1], "BB2: 24,10 ");
  EXPECT_EQ(b.pedacos[2], "- BB3: 22,89");
  EXPECT_EQ(b.rotulo, "Bollinger (20)");
  EXPECT_EQ(b.valor1, "BB1: 25,31 - BB2: 24,10 - BB3: 22,89");
  ASSERT_TRUE(b.texto2);
  EXPECT_EQ(*b.texto2, "Bollinger (20) - %b: 0,5000 - Width: 0,1007");
  EXPECT_EQ(*b.valor2, "%b: 0,5000 - Width: 0,1007");

  // %b is not clamped: a close of 27 above the bands gives (27 - 22) / 4 = 1,25, and 21 below them
  // gives -0,25.
  EXPECT_EQ(*TextosBollinger(20, 26, 24, 22, 27).valor2, "%b: 1,2500 - Width: 0,1667");
  EXPECT_EQ(*TextosBollinger(20, 26, 24, 22, 21).valor2, "%b: -0,2500 - Width: 0,1667");
  // Flat closes or a zero middle band: no second line.
  EXPECT_FALSE(TextosBollinger(20, 24, 24, 24, 24).texto2);
  // Width divides by the middle band, %b by the distance between the outer ones; either being zero
  // leaves texto2 empty.
  EXPECT_FALSE(TextosBollinger(20, 1, 0, -1, 0).texto2);
  EXPECT_FALSE(TextosBollinger(20, NAN, NAN, NAN, 24).texto2);
}

TEST(Legendas2Textos, Medias) {
  struct Caso {
    bool exp;
    int i, periodo, atraso;
    double valor;
    bool ciclo;
    std::optional<int> env;
    std::string texto, rotulo, valorTexto;
  };
  const Caso casos[] = {
      {false, 1, 20, 3, 12.3456, false, {}, "MMS 1 (20) - 12,35", "MMS 1 (20)", "12,35"},
      {false, 1, 20, 3, 12.3456, true, {}, "MMS 1 (20, Ciclo 3) - 12,35", "MMS 1 (20)", "12,35"},
      {false, 1, 20, 3, 12.3456, true, 5, "Env. (5%) - MMS 1 (20, Ciclo 3) - 12,35", "Env. (5%) - MMS 1 (20)", "12,35"},
      {true, 1, 21, 0, 0.75, false, 10, "Env. (10%) - MME 1 (21) - 0,75", "Env. (10%) - MME 1 (21)", "0,75"},
      {true, 10, 31, 0, 1234.5, false, {}, "MME 10 (31) - 1.234,50", "MME 10 (31)", "1.234,50"},
  };
  for (const Caso& c : casos) {
    // The delay is shown only when ciclo is set, and then only in the full text, not in the label.
    // An envelope percentage prefixes both text and label but leaves the value alone.
    const auto l = TextoMedia(c.exp, c.i, c.periodo, c.atraso, c.valor, c.ciclo, c.env);
    EXPECT_EQ(l.texto, c.texto);
    EXPECT_EQ(l.rotulo, c.rotulo);
    EXPECT_EQ(l.valor, c.valorTexto);
  }
  EXPECT_EQ(NomeMedia(false, 3), "Média Móvel Simples 3");
  EXPECT_EQ(NomeMedia(true, 10), "Média Móvel Exponencial 10");
}

TEST(Legendas2Textos, MediaVolume) {
  // The first "-" parts the period from the value. The value text is kept as it came, while nivel
  // is parsed from it without "R$" and thousands dots.
  const auto reais = TextoMediaVolume("20-R$ 1.234,56");
  ASSERT_TRUE(reais);
  EXPECT_EQ(reais->texto, "MM Volume (20) - R$ 1.234,56");
  EXPECT_EQ(reais->rotulo, "MM Volume (20)");
  EXPECT_EQ(reais->valor, "R$ 1.234,56");
  ASSERT_TRUE(reais->nivel);
  EXPECT_DOUBLE_EQ(*reais->nivel, 1234.56);

  // The dash is the separator and not a minus sign, so the level is +1500; the period loses its
  // leading zero.
  const auto neg = TextoMediaVolume("020-1.500");
  ASSERT_TRUE(neg);
  EXPECT_EQ(neg->texto, "MM Volume (20) - 1.500");
  EXPECT_DOUBLE_EQ(*neg->nivel, 1500);

  // Only the period: no value and no alarm.
  const auto so = TextoMediaVolume("21");
  ASSERT_TRUE(so);
  EXPECT_EQ(so->texto, "MM Volume (21)");
  EXPECT_EQ(so->valor, "");
  EXPECT_FALSE(so->nivel);

  // Without a numeric period there is no legend, even when a value follows.
  EXPECT_FALSE(TextoMediaVolume("x-10"));
  EXPECT_FALSE(TextoMediaVolume(""));
}

TEST(Legendas2Textos, TendenciaToposFundos) {
  EXPECT_EQ(TextoTendencia(12, 85, 2), "Linha de Tendência (12, 85, 2)");
  // Decimals appear only when needed, so 85 stays "85" while 87.5 brings a comma of its own into
  // the list.
  EXPECT_EQ(TextoTendencia(12, 87.5, 3), "Linha de Tendência (12, 87,5, 3)");
  EXPECT_EQ(TextoToposFundos(150), "Topos e Fundos (150)");
  // The pair of colours depends on the colour passed in: white gives the plain blue and red, black
  // gives lighter tones.
  EXPECT_EQ(CoresToposFundos(0xFFFFFF), (std::array<Cor, 2>{kCorLegAzul, kCorLegVermelho}));
  EXPECT_EQ(CoresToposFundos(0), (std::array<Cor, 2>{0xFFFFC0, 0xC0C0FF}));
}

}  // namespace
}  // namespace qv
