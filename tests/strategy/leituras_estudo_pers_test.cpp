// A strategy run's readings of a custom study: the one-byte form is the
// whole readings' kinds wherever the study gives no arrow value, and a
// thread's run after runs of other studies, closes and variables gives
// what a run of its own gives (the thread keeps its arrays from run to run).
#include "customstudy/runner/sinais_sem_tela.h"
#include "strategy/corridas/leituras_estudo_pers.h"
#include "strategy/corridas_teste.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qv {
// Named: the test files are compiled together in batches.
namespace leituras_estudo_pers_teste {
namespace {

std::string Linha(int k, const std::string& formula) {
  return ":Linha:Linha " + std::to_string(k) + ":Tipo:0_14_0:Func:" + formula + ":Cor:Roxo:Estilo:0:Espessura:1";
}

// Bought while line 1 is above line 2, sold while below.
EstudoPersSemTela Estudo(const std::string& l1, const std::string& l2, int painel = 0) {
  EstudoPersSemTela e;
  e.Estudo = "Teste";
  e.Index = painel;
  e.linhas = {Linha(1, l1), l2.empty() ? std::string() : Linha(2, l2), "", ""};
  e.aparencia[0].cor = 0x800080;
  e.aparencia[1].cor = 0xFF0000;
  ClausulaRegra& c = e.regras.clausulas[0];
  c.cboLinhas = "Linha 1", c.cboOperador = "> (Maior)", c.cboLinhasSCV = "Linha 2", c.presente = true;
  ClausulaRegra& v = e.regras.clausulas[2];
  v = c;
  v.cboOperador = "< (Menor)";
  return e;
}

// Studies of every road through the engine: one call per line, a line
// reading the other, plain formulas, script values, an arrow, the price
// pane, a line that is compared with a number, a line with no formula.
std::vector<EstudoPersSemTela> Estudos() {
  std::vector<EstudoPersSemTela> v = {
      Estudo("MMS[Fe_A; Var1]", "MMS[Fe_A; Var2]"),
      Estudo("MME[Fe_A; Var1]", "L1_A - MMS[Fe_A; Var2] + 20"),
      Estudo("Fe_A * Var1 / 10", "MAX[Ma_A; Var2]"),
      Estudo("GLOB1 = Fe_A\r\nFunc = GLOB1_B", "MMS[Fe_A; Var2]"),
      Estudo("If Fe_A > Fe_B Then\r\nFlecha = Fe_A\r\nElse\r\nFlecha = 0\r\nEnd If\r\nFunc = MMS[Fe_A; Var1]",
             "MMS[Fe_A; Var2]"),
      Estudo("MMS[Fe_A; Var1]", "MMS[Fe_A; Var2]", 3),
  };
  EstudoPersSemTela numero = Estudo("MMS[Fe_A; Var1] - MMS[Fe_A; Var2]", "");
  numero.regras.clausulas[0].cboLinhasSCV = numero.regras.clausulas[2].cboLinhasSCV = "Número";
  numero.regras.clausulas[0].txtNum = numero.regras.clausulas[2].txtNum = 0;
  v.push_back(numero);
  // Line 2 defined without a formula: it holds nothing, whatever the study
  // run before left in its place.
  EstudoPersSemTela semFormula = Estudo("MMS[Fe_A; Var1] - 20", "");
  semFormula.linhas[1] = Linha(2, "");
  v.push_back(semFormula);
  return v;
}

std::shared_ptr<const FonteLeituras> Fonte(const EstudoPersSemTela& e) {
  return FonteDoEstudoPers("EstPers " + TextoEstudoPersSemTela(e));
}

struct Lidas {
  std::vector<LeituraBarra> inteiras;
  bool temBytes = false;
  std::vector<uint8_t> bytes;
};

Lidas Le(const FonteLeituras& f, const SerieBarras& s, std::array<int16_t, 4> p) {
  Lidas l;
  f.Leituras(s, p, l.inteiras);
  SeriesPartilhadas partilhadas;
  l.temBytes = f.LeiturasSemPreco(s, p, l.bytes, partilhadas);
  return l;
}

bool Iguais(const std::vector<LeituraBarra>& a, const std::vector<LeituraBarra>& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k].marca != b[k].marca || a[k].tipo != b[k].tipo || a[k].herdaPreco != b[k].herdaPreco ||
        a[k].segueLado != b[k].segueLado || std::memcmp(&a[k].preco, &b[k].preco, sizeof(double)) != 0)
      return false;
  return true;
}

TEST(LeiturasEstudoPers, BytesSaoOsTiposDasLeiturasOndeNaoHaFlecha) {
  const SerieBarras s = teste::SeriePasseio(400);
  const std::vector<EstudoPersSemTela> estudos = Estudos();
  for (size_t k = 0; k < estudos.size(); ++k) {
    const auto f = Fonte(estudos[k]);
    ASSERT_TRUE(f) << k;
    const bool flecha = k == 4;
    for (const std::array<int16_t, 4> p : {std::array<int16_t, 4>{3, 9, 0, 0}, {9, 3, 0, 0}, {1, 500, 0, 0}}) {
      const Lidas l = Le(*f, s, p);
      ASSERT_EQ(l.temBytes, !flecha) << "estudo " << k;
      ASSERT_EQ(l.inteiras.size(), static_cast<size_t>(s.n()) + 1);
      if (flecha) {
        bool algumPreco = false;
        for (const LeituraBarra& x : l.inteiras) algumPreco = algumPreco || x.preco != 0;
        EXPECT_TRUE(algumPreco) << "the arrow study must carry prices for the test to mean something";
        continue;
      }
      ASSERT_EQ(l.bytes.size(), l.inteiras.size()) << "estudo " << k;
      int marcadas = 0;
      for (size_t b = 0; b < l.bytes.size(); ++b) {
        const LeituraBarra& x = l.inteiras[b];
        EXPECT_EQ(x.preco, 0) << "estudo " << k << " barra " << b;
        EXPECT_FALSE(x.herdaPreco || x.segueLado);
        const uint8_t esperado = x.marca ? static_cast<uint8_t>(x.tipo) : FonteLeituras::kSemLeitura;
        ASSERT_EQ(l.bytes[b], esperado) << "estudo " << k << " barra " << b;
        marcadas += x.marca ? 1 : 0;
      }
      // The auxiliary pane's rules mark every bar; the 500-bar mean never
      // fills on 400 bars, and then the pane has nothing to show but 0.
      if (p[1] != 500 && estudos[k].Index == 0) {
        EXPECT_EQ(marcadas, s.n()) << "estudo " << k;
      }
    }
  }
}

TEST(LeiturasEstudoPers, CorridaAposOutrasIgualAUmaCorridaSo) {
  const SerieBarras curta = teste::SeriePasseio(150);
  const SerieBarras longa = teste::SerieOnda(600, 0.3);
  const std::vector<EstudoPersSemTela> estudos = Estudos();
  const std::array<int16_t, 4> p{4, 11, 0, 0}, outros{11, 4, 0, 0};
  for (size_t k = 0; k < estudos.size(); ++k) {
    const auto f = Fonte(estudos[k]);
    ASSERT_TRUE(f);
    Lidas so, apos;
    std::thread([&] { so = Le(*f, longa, p); }).join();
    std::thread([&] {
      // Every other study first, over other bars and other variables, then
      // this one over the first bars as well.
      for (size_t j = 0; j < estudos.size(); ++j) {
        if (j == k) continue;
        const auto outra = Fonte(estudos[j]);
        Le(*outra, curta, outros);
        Le(*outra, longa, p);
      }
      Le(*f, curta, outros);
      apos = Le(*f, longa, p);
    }).join();
    EXPECT_TRUE(Iguais(so.inteiras, apos.inteiras)) << "estudo " << k;
    EXPECT_EQ(so.temBytes, apos.temBytes) << "estudo " << k;
    EXPECT_EQ(so.bytes, apos.bytes) << "estudo " << k;
  }
}

}  // namespace
}  // namespace leituras_estudo_pers_teste
}  // namespace qv
