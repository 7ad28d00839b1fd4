// The simulator's trade list: which lines a search writes (search running,
// contract window, older trades dropped whole), the file's bytes, its
// deletion, and the reader's trade or first bad spot.
#include "strategy/lista_mlp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qv {
namespace {

std::string Le(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Lista : ::testing::Test {
  std::string pasta = ::testing::TempDir() + "/mlp_" + std::to_string(::getpid()) + "/dados";
  std::string arquivo = pasta + "/MLP.3.dat";
  EstadoListaMLP estado;
  void TearDown() override { std::filesystem::remove_all(std::filesystem::path(pasta).parent_path()); }
  bool Grava(const std::string& l, const char* titulo = "PETR4 (D) - PETROBRAS PN - Quorvex") {
    return GravaSinalMLP(l, "OK.-PETR4.D-", titulo, estado, arquivo);
  }
};

TEST_F(Lista, SoDuranteABuscaENaPastaQueFalta) {
  EXPECT_FALSE(GravaSinalMLP("_E(202403150000)[5]Ma10Mi9", "", "PETR4 (D)", estado, arquivo));
  EXPECT_FALSE(std::filesystem::exists(arquivo));
  ASSERT_TRUE(Grava(LinhaMLP('E', "202403150000", 5, 10.5, 9, false)));
  ASSERT_TRUE(Grava(LinhaMLP('S', "202403180000", 5, 11, 11, true)));
  EXPECT_EQ(Le(arquivo), "_E(202403150000)[5]Ma10,5Mi9\r\n_S(202403180000)[5]Ma11Mi11#\r\n");
  EXPECT_EQ(estado.UltRegistroMLP, "20240318");
  estado.TextoMLP = "x";
  ApagaSinalMLP(estado, arquivo);
  EXPECT_FALSE(std::filesystem::exists(arquivo));
  EXPECT_EQ(estado.TextoMLP, "");
  ApagaSinalMLP(estado, arquivo);  // a missing file is no error
}

TEST_F(Lista, APinturaNaoApagaOQueABuscaEnche) {
  ASSERT_TRUE(Grava("_E(202403150000)[5]Ma1Mi1"));
  estado.guardadaPelaBusca = true;
  ApagaSinalMLPNaPintura(estado, arquivo);
  EXPECT_TRUE(std::filesystem::exists(arquivo));
  estado.guardadaPelaBusca = false;
  ApagaSinalMLPNaPintura(estado, arquivo);
  EXPECT_FALSE(std::filesystem::exists(arquivo));
}

TEST_F(Lista, OperacaoMaisAntigaCaiInteira) {
  ASSERT_TRUE(Grava("_E(202403150000)[5]Ma1Mi1"));
  ASSERT_TRUE(Grava("_S(202403200000)[5]Ma2Mi2#"));
  // Entered before the 20th: entry, middle and exit dropped.
  EXPECT_FALSE(Grava("_E(202403180000)[9]Ma1Mi1"));
  EXPECT_EQ(estado.UltRegistroMLP, "S20240320");
  EXPECT_FALSE(Grava("_M(202403210000)[9]Ma1Mi1"));
  EXPECT_FALSE(Grava("_S(202403220000)[9]Ma1Mi1#"));
  // The next trade entered on the 20th or later is written.
  EXPECT_TRUE(Grava("_E(202403200000)[12]Ma1Mi1"));
  EXPECT_EQ(estado.UltRegistroMLP, "20240320");
}

TEST_F(Lista, JanelaDosContratos) {
  // WINJ25 expires 16/04/25: its window starts on the first Wednesday from
  // the 12th of February 2025 (the 12th itself).
  const char* win = "WINJ25 (D) - IBOVESPA MINI 16/04/25 (BMF) - Quorvex";
  struct Caso {
    const char* titulo;
    const char* amd;
    bool dentro;
  };
  for (const Caso& k : std::vector<Caso>{
           {win, "20250211", false},
           {win, "20250212", true},
           {win, "20250415", true},
           {win, "20250416", false},
           {"WINFUT (D) - IBOVESPA MINI CONTINUO (BMF) - Quorvex", "19990101", true},
           {"PETR4 (D) - PETROBRAS PN - Quorvex", "19990101", true},
       })
    EXPECT_EQ(DentroDoContratoMLP(k.titulo, k.amd), k.dentro) << k.titulo << " " << k.amd;
  // A trade past its contract's end keeps the lines before it.
  EXPECT_TRUE(Grava("_E(202504140000)[5]Ma1Mi1", win));
  EXPECT_TRUE(Grava("_M(202504150000)[5]Ma1Mi1", win));
  EXPECT_FALSE(Grava("_S(202504160000)[5]Ma1Mi1#", win));
  EXPECT_EQ(Le(arquivo).find('#'), std::string::npos);
}

TEST(LeituraMLP, OperacaoOuPrimeiroPontoRuim) {
  const std::string texto =
      LinhaMLP('E', "202403150000", 5, 10.5, 9, false) + LinhaMLP('M', "202403180000", 5, 11, 8.25, false) +
      LinhaMLP('S', "202403190000", 5, 12, 12, true) + LinhaMLP('E', "202403200000", 9, 3, 3, false) +
      LinhaMLP('E', "202403210000", 10, 4, 4, false) + LinhaMLP('S', "202403220000", 10, 5, 5, true);
  const LeituraOperacaoMLP a = LeOperacaoMLP(texto, "202403150000");
  ASSERT_TRUE(a.operacao);
  EXPECT_EQ(a.operacao->barraEntrada, 5);
  EXPECT_EQ(a.operacao->maximas, (std::vector<double>{10.5, 11, 12}));
  EXPECT_EQ(a.operacao->minimas, (std::vector<double>{9, 8.25, 12}));
  // One bar in and out: its entry alone, the next trade's lines not taken.
  const LeituraOperacaoMLP b = LeOperacaoMLP(texto, "202403200000");
  ASSERT_TRUE(b.operacao);
  EXPECT_EQ(b.operacao->maximas, std::vector<double>{3});
  const LeituraOperacaoMLP c = LeOperacaoMLP(texto, "209901010000");
  EXPECT_FALSE(c.operacao);
  EXPECT_EQ(c.erro, texto.size());
  const std::string ruim = "_E(202403150000)[5]Ma1,5Mi9_M(202403180000)[5]MaxMi8#";
  const LeituraOperacaoMLP d = LeOperacaoMLP(ruim, "202403150000");
  EXPECT_FALSE(d.operacao);
  EXPECT_EQ(ruim.substr(d.erro, 3), "xMi");
}

// A bar number is tested against int's range before it becomes one.
TEST(LeituraMLP, BarraForaDoIntervaloRecusada) {
  for (const char* barra : {"1400000000000000000", "2147483648", "-2147483649", "1E+300", "2,5"}) {
    const std::string texto = "_E(202403150000)[" + std::string(barra) + "]Ma1Mi1#";
    const LeituraOperacaoMLP l = LeOperacaoMLP(texto, "202403150000");
    EXPECT_FALSE(l.operacao) << barra;
    EXPECT_EQ(l.erro, texto.find('[') + 1) << barra;
  }
  const LeituraOperacaoMLP l = LeOperacaoMLP("_E(202403150000)[2147483647]Ma1Mi1#", "202403150000");
  ASSERT_TRUE(l.operacao);
  EXPECT_EQ(l.operacao->barraEntrada, 2147483647);
}

}  // namespace
}  // namespace qv
