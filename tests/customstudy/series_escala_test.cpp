#include "customstudy/runner/series_escala.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace qv {
namespace {

SerieEstudo Serie(std::initializer_list<std::optional<double>> valores) {
  SerieEstudo s;
  s.Redimensiona(static_cast<int>(valores.size()));
  int b = 0;
  for (const auto& v : valores) {
    if (v) s.Define(b, *v);
    ++b;
  }
  return s;
}

TEST(SeriesEscala, TextosDoMotorLidosUmaVez) {
  const SerieEstudo s = SerieDeTextos({"", "1,5", "abc", "-2", "1E+3"});
  ASSERT_EQ(s.Tamanho(), 5);
  EXPECT_EQ(s.e[0], EstadoValor::Vazio);
  EXPECT_TRUE(s.Numero(1));
  EXPECT_DOUBLE_EQ(s.v[1], 1.5);
  EXPECT_EQ(s.e[2], EstadoValor::Texto);
  EXPECT_EQ(s.Valor(2), 0);
  EXPECT_DOUBLE_EQ(s.Valor(3), -2);
  EXPECT_DOUBLE_EQ(s.Valor(4), 1000);
  const SerieEstudo f = SerieDeFlechas({std::nullopt, 3.0});
  EXPECT_FALSE(f.Numero(0));
  EXPECT_DOUBLE_EQ(f.Valor(1), 3);
}

// Taking the texts (the numbers' array becomes the series', the texts read
// are emptied) gives the series a reading that keeps both gives: numbers
// without a NaN anywhere in a run of eight, NaNs alone or in runs, texts of
// every kind behind them, a size that is no multiple of eight, and arrays
// of two sizes.
TEST(SeriesEscala, TomarOsTextosIgualALeLos) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<std::string> tipos = {"", "2,5", "abc", "-0", "1E+3"};
  for (size_t n : {size_t{0}, size_t{5}, size_t{8}, size_t{29}, size_t{64}}) {
    for (int padrao = 0; padrao < 4; ++padrao) {
      std::vector<std::string> textos(n);
      std::vector<double> numeros(n);
      for (size_t b = 0; b < n; ++b) {
        textos[b] = tipos[(b * 7 + static_cast<size_t>(padrao)) % tipos.size()];
        const bool semNumero = padrao == 0 ? false : padrao == 1 ? b % 8 == 3 : padrao == 2 ? b < 11 || b + 3 > n : b % 3 == 0;
        numeros[b] = semNumero ? nan : (b % 5 == 0 ? -0.0 : static_cast<double>(b) * 1.25 - 9);
      }
      for (bool outroTamanho : {false, true}) {
        std::vector<double> dados = numeros;
        if (outroTamanho && !dados.empty()) dados.pop_back();
        const SerieEstudo esperada = SerieDeTextos(textos, dados);
        std::vector<std::string> tomados = textos;
        SerieEstudo s;
        s.Redimensiona(3);
        TomaTextos(tomados, dados, s);
        SCOPED_TRACE(testing::Message() << "n " << n << " padrao " << padrao << " outro tamanho " << outroTamanho);
        ASSERT_EQ(s.Tamanho(), esperada.Tamanho());
        for (size_t b = 0; b < n; ++b) {
          ASSERT_EQ(s.e[b], esperada.e[b]) << b;
          ASSERT_EQ(std::bit_cast<uint64_t>(s.v[b]), std::bit_cast<uint64_t>(esperada.v[b])) << b;
          const bool lido = b >= numeros.size() - (outroTamanho ? 1 : 0) || std::isnan(numeros[b]);
          EXPECT_EQ(tomados[b], lido ? std::string() : textos[b]) << b;
        }
      }
    }
  }
}

// Reading again only what changed gives what a whole reading gives: each
// kind of element turned into each other kind, and a series of another size.
TEST(SeriesEscala, ReleituraDoQueMudouIgualALeituraInteira) {
  const std::vector<std::string> antes = {"", "1,5", "abc", "-2", "7", ""};
  const std::vector<std::vector<std::string>> depois = {
      {"", "1,5", "abc", "-2", "7", ""},  {"3", "", "1,5", "abc", "7", "0"},
      {"abc", "abc", "", "", "7,25", "x"}, {"1", "2"},
  };
  for (const auto& novos : depois) {
    std::vector<std::string> lidos = antes;
    SerieEstudo s = SerieDeTextos(antes);
    LeTextosMudados(novos, lidos, s);
    const SerieEstudo inteira = SerieDeTextos(novos);
    EXPECT_EQ(s.v, inteira.v) << novos.size();
    EXPECT_EQ(s.e, inteira.e) << novos.size();
    EXPECT_EQ(lidos, novos);
  }
}

TEST(SeriesEscala, ExtremosPartemDeZero) {
  struct Caso {
    const char* nome;
    std::vector<std::optional<double>> l1, l2;
    double maximo, minimo;
  };
  const Caso casos[] = {
      {"todos positivos", {20, 50, 80}, {30, 40, 60}, 80, 0},
      {"todos negativos", {-20, -50, -80}, {-3, -4, -6}, 0, -80},
      {"vazios e zeros", {std::nullopt, 0, std::nullopt}, {0, 0, 0}, 0, 0},
      {"misturados", {-1.5, 2, std::nullopt}, {std::nullopt, 7, -9}, 7, -9},
  };
  for (const Caso& caso : casos) {
    ExecucaoEstudoPers e;
    for (auto* l : {&e.L[0], &e.L[1]}) l->Redimensiona(3);
    for (int b = 0; b < 3; ++b) {
      if (caso.l1[static_cast<size_t>(b)]) e.L[0].Define(b, *caso.l1[static_cast<size_t>(b)]);
      if (caso.l2[static_cast<size_t>(b)]) e.L[1].Define(b, *caso.l2[static_cast<size_t>(b)]);
    }
    const auto [maximo, minimo] = ExtremosPainel(e, 0, 2);
    EXPECT_EQ(maximo, caso.maximo) << caso.nome;
    EXPECT_EQ(minimo, caso.minimo) << caso.nome;
  }
  // Only the visible bars count; a range beyond the series reads nothing.
  ExecucaoEstudoPers e;
  e.L[2] = Serie({100, 5, -7, 200});
  EXPECT_EQ(ExtremosPainel(e, 1, 2), std::make_pair(5.0, -7.0));
  EXPECT_EQ(ExtremosPainel(e, 10, 20), std::make_pair(0.0, 0.0));
}

TEST(SeriesEscala, FlechaDaUltimaBarraViraNumero) {
  SerieEstudo f = Serie({1, std::nullopt, std::nullopt});
  FechaFlecha(f, 2);
  EXPECT_TRUE(f.Numero(2));
  EXPECT_EQ(f.Valor(2), 0);
  EXPECT_FALSE(f.Numero(1));  // older elements are the rules' business
  f.e[2] = EstadoValor::Texto;
  FechaFlecha(f, 2);
  EXPECT_TRUE(f.Numero(2));
  SerieEstudo vazia;
  FechaFlecha(vazia, 5);
  EXPECT_EQ(vazia.Tamanho(), 0);
}

TEST(SeriesEscala, AparenciaDasLinhasDoEstudoNoPainel) {
  std::map<std::string, std::string> config = {
      {":Meu Estudo:Linha1|2", ":Linha:A:Tipo:Função:Func:Fe:Cor:Azul:Estilo:2:Espessura:3"},
      {":Meu Estudo:Linha2|2", ":Linha:B:Tipo:Função:Func:Fe:Cor:Roxo claro:Estilo:1:Espessura:2"},
      {":Meu Estudo:Linha3|2", ":Linha:C:Tipo:Função:Func:Fe:Cor:Vermelho:Estilo:9:Espessura:0"},
      {":Meu Estudo:Linha1|0", ":Linha:A:Tipo:Função:Func:Fe:Cor:Verde:Estilo:0:Espessura:1"},
  };
  const LeituraConfig le = [&](std::string_view s, std::string_view k) {
    const auto it = config.find(std::string(s) + "|" + std::string(k));
    return it == config.end() ? std::string() : it->second;
  };
  const auto a = LeAparenciaLinhas(le, "Meu Estudo", 2);
  ASSERT_TRUE(a[0].cor);
  EXPECT_EQ(*a[0].cor, 16711680u);  // "Azul"
  EXPECT_EQ(a[0].estilo, 2);
  EXPECT_EQ(a[0].espessura, 3);
  EXPECT_FALSE(a[1].cor);  // not a palette name: the line is not drawn
  ASSERT_TRUE(a[2].cor);
  EXPECT_EQ(a[2].estilo, 0);     // out of range: the plain line
  EXPECT_EQ(a[2].espessura, 1);
  EXPECT_FALSE(a[3].cor);  // no definition
  EXPECT_NE(*LeAparenciaLinhas(le, "Meu Estudo", 0)[0].cor, *a[0].cor);  // another pane, another line
}

}  // namespace
}  // namespace qv
