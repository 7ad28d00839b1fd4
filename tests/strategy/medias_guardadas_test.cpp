// The means a thread keeps between custom-study runs over the same closes:
// a run after another over other closes gives what a run of its own gives.
#include "chart/pintura/medias_guardadas.h"
#include "customstudy/runner/sinais_sem_tela.h"
#include "strategy/corridas_teste.h"

#include <gtest/gtest.h>

#include <cmath>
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

// A close edited in place (the live quote rewrites the newest bar) between
// two runs over the very same series drops the means kept by the first.
TEST(MediasGuardadas, FechamentoAlteradoNaMesmaSerieRefazAsMedias) {
  SerieBarras serie = teste::SeriePasseio(300);
  SerieBarras alterada = serie;
  for (int k = 120; k <= 140; ++k) alterada.AlteraFechs()[static_cast<size_t>(k)] += 3;
  std::vector<std::pair<int, int>> primeira, apos, so;
  std::thread([&] {
    primeira = Corre(serie, 5, 12);
    for (int k = 120; k <= 140; ++k) serie.AlteraFechs()[static_cast<size_t>(k)] += 3;
    apos = Corre(serie, 5, 12);
  }).join();
  std::thread([&] { so = Corre(alterada, 5, 12); }).join();
  EXPECT_NE(primeira, so);
  EXPECT_EQ(apos, so);
}

// The 21-bar mean reads 0 until bar 21: the crossing gives no signal
// before then (not a buy on bar 9, where the 9-bar mean rises over that 0),
// and from bar 21 on each bar's call is the side of the means worked here
// from the closes.
TEST(MediasGuardadas, CruzamentoSoDepoisDeAsMediasTeremSuasBarras) {
  const SerieBarras s = teste::SeriePasseio(300);
  const std::vector<std::pair<int, int>> sinais = Corre(s, 9, 21);
  ASSERT_EQ(sinais.size(), 300u);
  const auto media = [&](int b, int p) {
    double soma = 0;
    for (int k = b - p + 1; k <= b; ++k) soma += s.Fech(k);
    return soma / p;
  };
  int conferidas = 0;
  for (const auto& [barra, tipo] : sinais) {
    if (barra < 21) {
      EXPECT_EQ(tipo, 2) << "bar " << barra;
      continue;
    }
    const double d = media(barra, 9) - media(barra, 21);
    if (std::abs(d) < 1e-5) continue;  // the study rounds its means to 6 places
    EXPECT_EQ(tipo, d > 0 ? 0 : 1) << "bar " << barra;
    ++conferidas;
  }
  EXPECT_GT(conferidas, 250);
}

// A lent mean stays whole in the hands of its holder after the store forgot
// it, for other closes or for room.
TEST(MediasGuardadas, MediaEmprestadaSobreviveAoEsquecimento) {
  MediasGuardadas m;
  const std::vector<double> fech{0, 1, 2, 3}, outros{0, 1, 2, 4};
  m.Confere(fech);
  const MediasGuardadas::Chave chave{true, 2, 1, 3, 1};
  m.Guarda(chave, 4) = {0, 0, 1.5, 2.5};
  const auto emprestada = m.Empresta(chave);
  ASSERT_TRUE(emprestada);
  m.Confere(outros);
  EXPECT_EQ(m.Empresta(chave), nullptr);
  EXPECT_EQ(m.Procura(chave), nullptr);
  for (int k = 0; k < 40; ++k) m.Guarda({true, 10 + k, 1, 3, 1}, 4);
  EXPECT_EQ(*emprestada, (std::vector<double>{0, 0, 1.5, 2.5}));
}

// Under a stamp the closes are compared once: the same stamp keeps the
// means without a look at the closes, another stamp over the same closes
// keeps them too, another over other closes drops them, and a look without
// a stamp forgets the stamp.
TEST(MediasGuardadas, SeloConfereOsFechamentosUmaVez) {
  const std::vector<double> fech{0, 1, 2, 3}, outros{0, 1, 2, 4};
  const MediasGuardadas::Chave chave{true, 2, 1, 3, 1};
  MediasGuardadas m;
  m.Confere(7, fech);
  m.Guarda(chave, 4) = {0, 0, 1.5, 2.5};
  m.Confere(7, outros);  // the stamp vouches for the closes
  EXPECT_NE(m.Procura(chave), nullptr);
  m.Confere(8, fech);
  EXPECT_NE(m.Procura(chave), nullptr);
  m.Confere(9, outros);
  EXPECT_EQ(m.Procura(chave), nullptr);
  m.Guarda(chave, 4) = {0, 0, 1.5, 3};
  m.Confere(outros);
  m.Confere(9, fech);
  EXPECT_EQ(m.Procura(chave), nullptr);
}

}  // namespace
}  // namespace qv
