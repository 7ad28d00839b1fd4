/*
 * Checks the text built from a bar series and the file that holds it for one pane. TextoArquivoEep
 * lays out a header and then one block of positions per field, and GravaArquivoEep stores such a
 * text under a path made from its two numbers, replacing what was there.
 */
#include "customstudy/runner/arquivo_eep.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/arquivo_texto.h"
#include "platform/caminhos.h"
#include "customstudy/grafico_estudo_pers.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

SerieBarras TresDias() {
  // The odd values are spread on purpose: just bar 2 has a dollar factor and just bar 3 is marked
  // in volume, so each special text shows up beside plain ones.
  SerieBarras s;
  const int32_t dias[] = {20240102, 20240103, 20240104};
  for (int i = 0; i < 3; ++i) {
    Barra b;
    b.data.dia = dias[i];
    b.abert = 12.5 + i;
    b.max = 13 + i;
    b.min = 12 + i;
    b.fech = 12.75 + i;
    b.neg = 10 + i;
    b.vol = 1000 * (i + 1);
    b.reais = 12345.5;
    b.volMarcado = i == 2;
    b.fatorDolar = i == 1 ? 4.95 : 0;
    s.Acrescenta(b);
  }
  return s;
}

std::string Brancos(int n) { return std::string(static_cast<size_t>(n), ' '); }

TEST(ArquivoEep, TextoCampoACampo) {
  const std::string t = TextoArquivoEep(TresDias());
  // Positions 0 to 10000: position 0 empty, bars 1 to 3, then 9997 empty.
  const std::string cauda = Brancos(9997);
  // The header holds the last date, the first date and the count, 3. Within a block a space
  // precedes each position after 0, so 3 bars and 9997 blanks make 10000. The marked third volume
  // is "V" in place of 3000, and a zero dollar factor leaves its position empty.
  const std::string esperado =
      "04/01/24_02/01/24_3_1"
      "_ 02/01/24 03/01/24 04/01/24" + cauda +
      "_ 12,5 13,5 14,5" + cauda +
      "_ 12,75 13,75 14,75" + cauda +
      "_ 13 14 15" + cauda +
      "_ 12 13 14" + cauda +
      "_ 10 11 12" + cauda +
      "_ 1000 2000 V" + cauda +
      "_ 12345,5 12345,5 12345,5" + cauda +
      "_  4,95 " + cauda +
      "_0 0_0 0_@";
  EXPECT_EQ(t, esperado);
}

TEST(ArquivoEep, GravaSoOArquivoDoPainel) {
  teste::PastaTemporaria pasta;
  EXPECT_EQ(CaminhoArquivoEep(1, 0), PastaPrograma() + "/1-1_0.eep");
  EXPECT_EQ(CaminhoArquivoEep(2, 3), PastaPrograma() + "/2-1_3.eep");
  const SerieBarras s = TresDias();
  ASSERT_TRUE(GravaArquivoEep(1, 0, s));
  ASSERT_TRUE(GravaArquivoEep(1, 1, s));
  const std::string bytes = teste::LeArquivo(CaminhoArquivoEep(1, 0));
  EXPECT_TRUE(bytes.starts_with("04/01/24_02/01/24_3_1_ 02/01/24 03/01/24 04/01/24 "));
  EXPECT_TRUE(bytes.ends_with("_0 0_0 0_@"));  // no line end

  // A new write replaces the file whole, the other pane's file stays, and no
  // temporary file is left beside them.
  SerieBarras mais = s;
  // Bars count from 1, so this copies the last one and moves it a day on.
  Barra b = mais.Le(3);
  b.data.dia = 20240105;
  mais.Acrescenta(b);
  ASSERT_TRUE(GravaArquivoEep(1, 0, mais));
  EXPECT_TRUE(teste::LeArquivo(CaminhoArquivoEep(1, 0)).starts_with("05/01/24_02/01/24_4_1_"));
  EXPECT_EQ(teste::LeArquivo(CaminhoArquivoEep(1, 1)), bytes);
  int arquivos = 0;
  for (const auto& f : std::filesystem::directory_iterator(PastaPrograma())) {
    (void)f;
    ++arquivos;
  }
  EXPECT_EQ(arquivos, 2);

  ApagaArquivoEep(1, 0);
  EXPECT_FALSE(ExisteArquivo(CaminhoArquivoEep(1, 0)));
  ApagaArquivoEep(1, 0);  // already gone: no failure
  EXPECT_TRUE(ExisteArquivo(CaminhoArquivoEep(1, 1)));
}

TEST(ArquivoEep, SerieVaziaENaoGravavel) {
  const std::string vazio = TextoArquivoEep(SerieBarras());
  // With no bars both dates are empty and the count is 0, yet each block keeps its full 10000
  // spaces.
  EXPECT_TRUE(vazio.starts_with("__0_1_" + Brancos(10000) + "_"));
  EXPECT_TRUE(vazio.ends_with("_0 0_0 0_@"));

  teste::PastaTemporaria pasta;
  // A folder where the file should be: the write fails and says so.
  std::filesystem::create_directories(CaminhoArquivoEep(3, 0));
  EXPECT_FALSE(GravaArquivoEep(3, 0, TresDias()));
}

}  // namespace
}  // namespace qv
