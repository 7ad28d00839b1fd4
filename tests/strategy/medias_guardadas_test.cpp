// The means a thread keeps between custom-study runs over the same closes:
// a run after another over other closes gives what a run of its own gives.
#include "customstudy/runner/sinais_sem_tela.h"
#include "strategy/corridas_teste.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace qv {
namespace {

struct Sinais final : SinalizadorEstudo {
  std::vector<std::pair<int, int>> lista;  // bar, 0 buy / 1 sell / 2 flat
  void Compra(int b, double&) override { lista.emplace_back(b, 0); }
  void Venda(int b, double&) override { lista.emplace_back(b, 1); }
  void Zera(int b, double&) override { lista.emplace_back(b, 2); }
};

EstudoPersSemTela CruzaMedias() {
  EstudoPersSemTela e;
  e.Estudo = "Cruza";
  e.Index = 0;
  e.linhas = {":Linha:Linha 1:Tipo:0_14_0:Func:MMS[Fe_A; Var1]:Cor:Roxo:Estilo:0:Espessura:1",
              ":Linha:Linha 2:Tipo:0_14_0:Func:MMS[Fe_A; Var2]:Cor:Azul:Estilo:0:Espessura:1", "", ""};
  ClausulaRegra& c = e.regras.clausulas[0];
  c.cboLinhas = "Linha 1", c.cboOperador = "> (Maior)", c.cboLinhasSCV = "Linha 2", c.presente = true;
  ClausulaRegra& v = e.regras.clausulas[2];
  v = c;
  v.cboOperador = "< (Menor)";
  return e;
}

std::vector<std::pair<int, int>> Corre(const SerieBarras& s, double a, double b) {
  Sinais r;
  SinaisEstudoPersSemTela(CruzaMedias(), s, {a, b, 0, 0}, r);
  return r.lista;
}

TEST(MediasGuardadas, CorridaAposOutrosFechamentosIgualAUmaCorridaSo) {
  const SerieBarras antes = teste::SeriePasseio(300);
  SerieBarras depois = antes;
  for (int k = 120; k <= 140; ++k) depois.AlteraFechs()[static_cast<size_t>(k)] += 3;  // moves the crossings
  std::vector<std::pair<int, int>> primeira, apos, so;
  std::thread([&] {
    primeira = Corre(antes, 5, 12);
    Corre(antes, 12, 5);
    apos = Corre(depois, 5, 12);
  }).join();
  std::thread([&] { so = Corre(depois, 5, 12); }).join();
  ASSERT_FALSE(so.empty());
  EXPECT_NE(primeira, so) << "the moved closes must change the signals for the comparison to mean something";
  EXPECT_EQ(apos, so);
}

}  // namespace
}  // namespace qv
