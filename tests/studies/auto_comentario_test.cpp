/*
 * Checks the Portuguese commentary on a stock's price levels, from the bare text up to the files
 * on disk. A level is a pair of price text and label, and the label carries symbol, window and
 * level name, as in PETR4:1-PivotS1. The first tests feed such pairs and hand-made bars to
 * TextoComentario and compare whole strings. The last two run GravaComentario and AnaliseIA over a
 * two-bar series, with AnaliseIA taking its levels from the stored configuration instead of an
 * argument.
 */
#include "studies/auto_comentario.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// All seven are plain doubles, so swapped arguments still compile. The order is close, open, high
// and low of the current bar, then close, high and low of the previous one: the rising-bar case
// passes 25 before 24.8.
BarrasComentario Barras(double F0, double A0, double H0, double L0, double F1, double H1, double L1) {
  return {F0, A0, H0, L0, F1, H1, L1};
}

struct Caso {
  const char* nome;
  EntradasNivel secao;
  BarrasComentario b;
  std::string texto;
};

TEST(ComentarioAnalise, TextoExatoDosNiveisDoDia) {
  // Expected after the levels sentence when a level equals the close, here 25 against 25. The
  // trailing blank is part of the compared text.
  const std::string cravado =
      "Por estar cravado exatamente na linha de R$ 25,00 é interessante aguardarmos mais um dia para entender "
      "melhor qual a definição de lado que o papel vai tomar. ";
  // The first sentence names the nearest level on each side of the close: for 25 these are 24,00
  // and 26,50, and the VALE3 level is ignored. A level equal to the close is resistance if the bar
  // rose, support if it fell. Crossings add more: a close of 24.5 over 61,8% at 24, after a
  // previous close of 23.5, is a break, while a high of 26.7 with a close of 26 under 161,8% at
  // 26.5 is a failed one.
  const Caso casos[] = {
      {"suporte de pivô e resistência de Fibonacci",
       {{"24,00", "PETR4:1-PivotS1"}, {"26,50", "PETR4:1-61,8%"}, {"30", "VALE3:1-PivotR1"}},
       Barras(25, 25, 25.2, 24.8, 25, 25.1, 24.5),
       "O papel PETR4 está entre o Suporte de R$ 24,00 (PivotS1) e a Resistência de R$ 26,50 (61,8% do "
       "Fibonacci). "},
      {"nível no fechamento de barra de alta conta como resistência",
       {{"25", "PETR4:1-50%"}, {"24", "PETR4:1-PivotS1"}},
       Barras(25, 24.8, 25.1, 24.7, 24.9, 25, 24.6),
       "O papel PETR4 está entre o Suporte de R$ 24,00 (PivotS1) e a Resistência de R$ 25,00 (50% do "
       "Fibonacci). " + cravado},
      {"nível no fechamento de barra de baixa conta como suporte",
       {{"25", "PETR4:1-50%"}, {"24", "PETR4:1-PivotS1"}},
       Barras(25, 25.3, 25.4, 24.9, 25.2, 25.3, 25.1),
       "O papel PETR4 está acima do Suporte de R$ 25,00 (50% do Fibonacci) e sem Resistência entre os níveis de "
       "hoje. " + cravado},
      {"chaves com e sem agrupamento, triângulo",
       {{"1.234,56", "PETR4:1-TRI (2)"}, {"1200", "PETR4:1-Pivot"}},
       Barras(1220, 1220, 1221, 1219, 1220, 1221, 1219),
       "O papel PETR4 está entre o Suporte de R$ 1.200,00 (Pivot) e a Resistência de R$ 1.234,56 (Projeção de "
       "Triângulo Nível 2). "},
      {"outra janela mantém o prefixo e conta pelo %",
       {{"24,00", "petr4:1-PivotS1"}, {"26,50", "PETR4:2-61,8%"}},
       Barras(25, 25, 25.2, 24.8, 25, 25.1, 24.5),
       "O papel PETR4 está entre o Suporte de R$ 24,00 (PivotS1) e a Resistência de R$ 26,50 (PETR4:2-61,8% do "
       "Fibonacci). "},
      {"fechamento acima dos 61,8%",
       {{"24", "PETR4:1-61,8%"}, {"26,5", "PETR4:1-PivotR1"}},
       Barras(24.5, 24.5, 24.8, 23.9, 23.5, 23.8, 23.2),
       "O papel PETR4 está entre o Suporte de R$ 24,00 (61,8% do Fibonacci) e a Resistência de R$ 26,50 "
       "(PivotR1). Hoje tivemos o preço fechando acima da projeção de 61,8% do Fibonacci, o que significa que a "
       "projeção agora está ampliada até a Resistência de 100%. A linha de R$ 24,00 (61,8%) agora funciona como "
       "Suporte. "},
      {"161,8% rompido e devolvido aponta 200%",
       {{"24", "PETR4:1-PivotS1"}, {"26,5", "PETR4:1-161,8%"}},
       Barras(26, 26, 26.7, 25.8, 25.9, 26.2, 25.5),
       "O papel PETR4 está entre o Suporte de R$ 24,00 (PivotS1) e a Resistência de R$ 26,50 (161,8% do "
       "Fibonacci). Hoje tivemos o preço passando para cima da projeção de 161,8% do Fibonacci, mas fechando "
       "abaixo dela. Isso significa que a projeção até a Resistência de 200% fica descartada por hora, tendo o "
       "papel cumprido totalmente a sua projeção de alta esperada. "},
      {"61,8% perdido e recuperado aponta 23,6%",
       {{"24", "PETR4:1-61,8%"}, {"26,5", "PETR4:1-PivotR1"}},
       Barras(24.5, 24.5, 24.6, 23.8, 24.4, 24.6, 24.2),
       "O papel PETR4 está entre o Suporte de R$ 24,00 (61,8% do Fibonacci) e a Resistência de R$ 26,50 "
       "(PivotR1). Hoje tivemos o preço passando para baixo da projeção de 61,8% do Fibonacci, mas fechando "
       "acima dela. Isso significa que a projeção até o Suporte de 23,6% fica descartada por hora, tendo o papel "
       "cumprido totalmente a sua projeção de baixa esperada. "},
      {"rompimento dos 100% para cima",
       {{"24", "PETR4:1-100%"}, {"26,5", "PETR4:1-138,2%"}},
       Barras(24.5, 24, 24.8, 23.9, 23.8, 24.1, 23.5),
       "O papel PETR4 está entre o Suporte de R$ 24,00 (100% do Fibonacci) e a Resistência de R$ 26,50 (138,2% "
       "do Fibonacci). Com o rompimento para cima da linha de 100% do Fibonacci em R$ 24,00 o papel abre uma "
       "projeção de alta até a Resistência de 161,8% do Fibonacci, usando os próprios R$ 24,00 como Suporte. "},
      {"perto do pivô de suporte, blanco duplo desfeito",
       {{"20", "PETR4:1-61,8%"}, {"24", "PETR4:1-PivotS1"}, {"30", "PETR4:1-PivotR1"}},
       Barras(25, 26, 26.2, 24.9, 26, 26.5, 25.5),
       "O papel PETR4 está entre o Suporte de R$ 24,00 (PivotS1) e a Resistência de R$ 30,00 (PivotR1). O papel "
       "também se aproxima da linha de PivotS1 em R$ 24,00, que se perdida para baixo pode levá-lo até o próximo "
       "Suporte de 61,8% do Fibonacci em R$ 20,00. "},
      {"subindo através do suporte",
       {{"24", "PETR4:1-PivotS1"}, {"26,5", "PETR4:1-50%"}},
       Barras(25, 23.5, 25.2, 23.4, 23.6, 23.9, 23.3),
       "O papel PETR4 está entre o Suporte de R$ 24,00 (PivotS1) e a Resistência de R$ 26,50 (50% do "
       "Fibonacci). O papel está apontado para cima e pode se aproximar e tocar em R$ 26,5 em breve. "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The symbol goes in as petr4 while the expected texts say PETR4, so each case also covers the
    // change of case.
    EXPECT_EQ(TextoComentario(c.secao, "petr4", 1, c.b), c.texto);
  }
}

// Each case has two levels of the symbol, enough for a text, but lacks one that a further sentence
// would need. In the falling case the price drops from 26.2 through 26 to 25, with no support
// below to touch. The last case has both sides, yet nothing above the pivot at 26 to serve as the
// next target.
TEST(ComentarioAnalise, LadoSemNivelNaoMostraValorFicticio) {
  // Without a support or a resistance today the text says so: no "R$ 0,00",
  // no "R$ 999.999,00", and no sentence that would point at either.
  const Caso casos[] = {
      {"sem suporte",
       {{"26", "PETR4:1-PivotR1"}, {"27", "PETR4:1-61,8%"}},
       Barras(25, 25, 25.5, 24.5, 25, 25.5, 24.5),
       "O papel PETR4 está sem Suporte entre os níveis de hoje e abaixo da Resistência de R$ 26,00 (PivotR1). "},
      {"em queda através da resistência, sem suporte para tocar",
       {{"26", "PETR4:1-PivotR1"}, {"27", "PETR4:1-61,8%"}},
       Barras(25, 26.2, 26.3, 24.9, 26.2, 26.5, 25.8),
       "O papel PETR4 está sem Suporte entre os níveis de hoje e abaixo da Resistência de R$ 26,00 (PivotR1). "},
      {"subindo através do suporte, sem resistência para tocar",
       {{"24", "PETR4:1-PivotS1"}, {"23", "PETR4:1-50%"}},
       Barras(25, 23.5, 25.2, 23.4, 23.6, 23.9, 23.3),
       "O papel PETR4 está acima do Suporte de R$ 24,00 (PivotS1) e sem Resistência entre os níveis de hoje. "},
      {"pivô de resistência sem próxima resistência",
       {{"20", "PETR4:1-PivotS1"}, {"26", "PETR4:1-PivotR1"}},
       Barras(25, 24.5, 25.2, 24.4, 24.6, 24.9, 24.3),
       "O papel PETR4 está entre o Suporte de R$ 20,00 (PivotS1) e a Resistência de R$ 26,00 (PivotR1). "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(TextoComentario(c.secao, "petr4", 1, c.b), c.texto);
  }
}

// The bars stay fixed, so the empty results come from the levels alone. Levels are counted after
// those of other symbols drop out, which is why two VALE3 levels give PETR4 nothing.
TEST(ComentarioAnalise, SemDoisNiveisDoPapelNaoHaTexto) {
  const BarrasComentario b = Barras(25, 25, 26, 24, 25, 26, 24);
  EXPECT_EQ(TextoComentario({}, "PETR4", 1, b), "");
  EXPECT_EQ(TextoComentario({{"24", "PETR4:1-PivotS1"}}, "PETR4", 1, b), "");
  EXPECT_EQ(TextoComentario({{"24", "VALE3:1-PivotS1"}, {"26", "VALE3:1-50%"}}, "PETR4", 1, b), "");
  // A key that is not a price is no level.
  EXPECT_EQ(TextoComentario({{"24", "PETR4:1-PivotS1"}, {"abc", "PETR4:1-50%"}}, "PETR4", 1, b), "");
}

TEST(ComentarioAnalise, ItensOrdenadosPorPrecoDepoisPorRotulo) {
  // Each item is the price in cents padded to twelve digits, an underscore and the label: 9,5
  // becomes 000000000950. Without the padding a text sort would put 10000 before 950. The prefix
  // is dropped only for the requested window 1, so the window 3 label stays PETR4:3-50% and sorts
  // before PivotR1.
  const std::vector<std::string> itens =
      ItensNiveis({{"100", "PETR4:1-PivotR1"}, {"9,5", "PETR4:1-61,8%"}, {"100,00", "PETR4:3-50%"},
                   {"12", "PETR4:1-Pivot"}},
                  "PETR4", 1);
  // 100 and 100,00 are one price text apart but the same price: both stay,
  // ordered by label.
  const std::vector<std::string> esperado = {"000000000950_61,8%", "000000001200_Pivot",
                                             "000000010000_PETR4:3-50%", "000000010000_PivotR1"};
  EXPECT_EQ(itens, esperado);
}

TEST(ComentarioAnalise, ArquivosSoComSimboloSeguro) {
  // Slashes in the date turn into dashes, as they would otherwise split the file name into
  // folders; a time after the date is kept unchanged.
  EXPECT_EQ(BaseArquivoComentario("PETR4", "15/03/10"), "Arquivos/Analise_PETR4_15-03-10");
  EXPECT_EQ(BaseArquivoComentario("WINZ25", "15/03/10 10:30"), "Arquivos/Analise_WINZ25_15-03-10 10:30");
  // A symbol containing a slash, or an empty one, gives an empty base name instead of a path that
  // leaves or nests below Arquivos.
  EXPECT_EQ(BaseArquivoComentario("../x", "15/03/10"), "");
  EXPECT_EQ(BaseArquivoComentario("A/B", "15/03/10"), "");
  EXPECT_EQ(BaseArquivoComentario("", "15/03/10"), "");
}

}  // namespace
}  // namespace qv

#include "serie_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

TEST(ComentarioAnalise, ArquivosDoDiaComTextoEImagem) {
  teste::PastaTemporaria pasta;
  const SerieBarras serie = teste::SerieDe({{24.8, 25.1, 24.5, 25}, {25, 25.2, 24.8, 25}});
  const EntradasNivel secao = {{"24,00", "PETR4:1-PivotS1"}, {"26,50", "PETR4:1-61,8%"}};
  std::string imagem;
  // The callback only records the path it is given and makes no image. That path is complete and
  // ends in .jpg, while the returned base is relative and has no extension.
  const std::string base = GravaComentario(serie, "PETR4", 1, secao, [&](const std::string& caminho) {
    imagem = caminho;
    return true;
  });
  EXPECT_EQ(base, "Arquivos/Analise_PETR4_02-01-20");
  EXPECT_EQ(imagem, pasta.PastaPrograma() + "/Arquivos/Analise_PETR4_02-01-20.jpg");
  // The file holds one byte per accented letter, E1 and EA as in Latin-1, hence the escapes.
  EXPECT_EQ(teste::LeArquivo(pasta.PastaPrograma() + "/Arquivos/Analise_PETR4_02-01-20.txt"),
            "O papel PETR4 est\xE1 entre o Suporte de R$ 24,00 (PivotS1) e a Resist\xEAncia de R$ 26,50 (61,8% do "
            "Fibonacci). ");
  // One level only: no files at all.
  imagem.clear();
  EXPECT_EQ(GravaComentario(serie, "VALE3", 1, {{"24,00", "VALE3:1-PivotS1"}}, [&](const std::string& c) {
              imagem = c;
              return true;
            }),
            "");
  // Cleared before the second call, so a path here would mean the callback ran although there was
  // no text.
  EXPECT_EQ(imagem, "");
}

}  // namespace
}  // namespace qv

#include "platform/armazem_config.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

TEST(ComentarioAnalise, AnaliseIALeOsNiveisDeHoje) {
  teste::PastaTemporaria pasta;
  const SerieBarras serie = teste::SerieDe({{24.8, 25.1, 24.5, 25}, {25, 25.2, 24.8, 25}});
  // Yesterday's levels are no part of today's text.
  GravaConfig("DeZoz", "19990101", "20", "PETR4:1-PivotS2");
  GravaConfig("DeZoz", SecaoNiveisHoje(teste::RelogioDaMaquina()), "24,00", "PETR4:1-PivotS1");
  // Today's single level plus the stored PivotS2 would make two, so an empty result shows that the
  // other section was not counted.
  EXPECT_EQ(AnaliseIA(teste::RelogioDaMaquina(), serie, "PETR4", 1, {}), "");
  GravaConfig("DeZoz", SecaoNiveisHoje(teste::RelogioDaMaquina()), "26,50", "PETR4:1-61,8%");
  // The same call now finds two levels, so they are read anew on each call.
  EXPECT_EQ(AnaliseIA(teste::RelogioDaMaquina(), serie, "PETR4", 1, {}), "Arquivos/Analise_PETR4_02-01-20");
  EXPECT_EQ(teste::LeArquivo(pasta.PastaPrograma() + "/Arquivos/Analise_PETR4_02-01-20.txt"),
            "O papel PETR4 est\xE1 entre o Suporte de R$ 24,00 (PivotS1) e a Resist\xEAncia de R$ 26,50 (61,8% do "
            "Fibonacci). ");
}

}  // namespace
}  // namespace qv
