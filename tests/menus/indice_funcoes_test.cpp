/*
 * Reads the search index of the study menus back into records and checks both ends of its use: the
 * text MontaIndiceFuncoes builds and the menu command ComandoDoIdBusca gives for each id. Entradas
 * splits the index text into name, path and id, while Textos runs BuscaEstudos over the same text
 * and keeps the rows shown. The id ties the two sides together, so a change of numbering must be
 * made in the index and in the command lookup alike.
 */
#include "menus/indice_funcoes.h"

#include "chart/visao/controles_paineis.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

// The pound sign in UTF-8 takes two bytes, so the parser steps over it by size() and not by one.
constexpr std::string_view kLibra = "\xC2\xA3";

struct Entrada {
  std::string nome, caminho;
  long id;
};

// Each entry is "name|path|id" closed by the pound sign, the last one too, so after a whole read
// inicio stands exactly at the end of the text. The check is an EXPECT because ASSERT cannot be
// used in a function that returns a value.
std::vector<Entrada> Entradas(const std::string& indice) {
  std::vector<Entrada> r;
  size_t inicio = 0;
  for (size_t fim; (fim = indice.find(kLibra, inicio)) != std::string::npos; inicio = fim + kLibra.size()) {
    const std::string e = indice.substr(inicio, fim - inicio);
    const size_t b1 = e.find('|'), b2 = e.find('|', b1 + 1);
    r.push_back({e.substr(0, b1), e.substr(b1 + 1, b2 - b1 - 1), std::stol(e.substr(b2 + 1))});
  }
  EXPECT_EQ(inicio, indice.size()) << "text after the last entry";
  return r;
}

std::vector<std::string> Textos(std::string_view busca, const std::string& indice) {
  std::vector<std::string> r;
  for (const LinhaBuscaEstudo& l : BuscaEstudos(busca, indice)) r.push_back(l.texto);
  return r;
}

TEST(MontaIndiceFuncoes, HoldsEveryFeatureOnceInMenuOrder) {
  const std::string indice = MontaIndiceFuncoes();
  EXPECT_EQ(indice, MontaIndiceFuncoes());
  const auto entradas = Entradas(indice);
  ASSERT_EQ(entradas.size(), 141u);
  std::set<long> ids;
  for (const Entrada& e : entradas) {
    ids.insert(e.id);
    EXPECT_TRUE(e.caminho.starts_with("menu Estudos")) << e.nome;
    EXPECT_EQ(e.nome.find('|'), std::string::npos);
    EXPECT_TRUE(ComandoDoIdBusca(e.id).has_value()) << e.id;
  }
  // 141 distinct ids with 1 the lowest and 141 the highest leave no gap: each number in the range
  // is used exactly once.
  EXPECT_EQ(ids.size(), 141u);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), 141);
  // Ids out of order where the menus put later additions beside their kin.
  auto posicao = [&](long id) {
    for (size_t i = 0; i < entradas.size(); ++i)
      if (entradas[i].id == id) return i;
    // An id that is absent gives the size, one past the last valid position.
    return entradas.size();
  };
  EXPECT_EQ(posicao(111), posicao(14) + 1);
  EXPECT_EQ(posicao(112), posicao(37) + 1);
  EXPECT_EQ(posicao(130), posicao(91) + 1);
  EXPECT_EQ(posicao(136), posicao(95) + 1);
  EXPECT_EQ(posicao(15), posicao(129) + 1);
  EXPECT_EQ(entradas.back().id, 110);
  EXPECT_TRUE(indice.starts_with("Auto Análise (Fibonacci + Figuras)|menu Estudos|1" + std::string(kLibra) + "Gráfico"));
}

TEST(MontaIndiceFuncoes, SearchesFoldAccentsAndNeedThreeLetters) {
  const std::string indice = MontaIndiceFuncoes();
  EXPECT_EQ(Textos("mac", indice),
            (std::vector<std::string>{"MACD ... menu Estudos > Rastreadores de Tendência",
                                      "Histograma MACD ... menu Estudos > Rastreadores de Tendência",
                                      "Ajuda - MACD ... menu Estudos > Rastreadores de Tendência > Ajuda"}));
  // Typed without the accent, in small letters; the search below does the opposite, with capitals
  // and an accent.
  EXPECT_EQ(BuscaEstudos("indice", indice).size(), 6u);
  std::vector<long> estocastico;
  for (const auto& l : BuscaEstudos("ESTOCÁSTICO", indice)) estocastico.push_back(l.id);
  EXPECT_EQ(estocastico, (std::vector<long>{56, 57, 65, 66}));
  // Every path starts with "menu Estudos", yet "menu" finds nothing: the path is shown in the row
  // but does not count for the match.
  EXPECT_EQ(Textos("menu", indice), std::vector<std::string>{"Nenhum estudo encontrado"});
  // Five characters, but two once the blanks around them are dropped, so the minimum of three is
  // not met.
  EXPECT_EQ(Textos("  ma ", indice), std::vector<std::string>{"Digite ao menos 3 letras do estudo acima"});
  // The message rows run nothing.
  EXPECT_EQ(BuscaEstudos("menu", indice)[0].id, 0);
  EXPECT_FALSE(ComandoDoIdBusca(0));
}

TEST(ComandoDoIdBusca, NamesTheMenuItemOfEachId) {
  struct Caso {
    long id;
    const char* item;
    int indice;
  };
  // Ids up to 141 are matched one by one. From 300 on the hundreds pick the personal menu and the
  // rest is the index: 402 is mnuEstPers4, item 2. The menu number stops at 9, so 1005 is item
  // 1005 - 900 = 105 of mnuEstPers9. An index of -1 marks an item that stands alone under its
  // name.
  const Caso casos[] = {
      {1, "mnuEstudos", 0},    {5, "mnuEstudos", 6},     {9, "mnuEstudos", 10},
      {10, "mnuSS", 2},       {31, "mnuSS", 33},       {111, "mnuSSFut", 0},
      {129, "mnuSSFut", 20},  {112, "mnuAjudaSS", 7},  {55, "mnuAjudaSS", 33},
      {61, "mnuOsc", 6},      {64, "mnuOsc", 10},      {70, "mnuAjudaOsc", 6},
      {74, "mnuBBand", -1},    {76, "mnuDidi", 1},       {77, "mnuMACD", -1},
      {80, "mnuTrix", -1},    {84, "mnuAjudaRT", 5},   {87, "mnuEnvMM", 1},
      {135, "mnuME", 10},      {92, "mnuMA", 1},         {96, "mnuMMVol", -1},
      {97, "mnuAlarmeMM", -1}, {110, "mnuAjudaEst", 21}, {300, "mnuEstPers3", 0},
      {402, "mnuEstPers4", 2}, {999, "mnuEstPers9", 99}, {1005, "mnuEstPers9", 105},
  };
  for (const Caso& c : casos) {
    const auto comando = ComandoDoIdBusca(c.id);
    ASSERT_TRUE(comando) << c.id;
    EXPECT_EQ(comando->item, c.item) << c.id;
    EXPECT_EQ(comando->indice, c.indice) << c.id;
  }
  // Zero, a negative id, the first id past the fixed range and the gap before 300 name no item.
  for (long id : {0L, -4L, 142L, 200L, 299L}) EXPECT_FALSE(ComandoDoIdBusca(id)) << id;
}

}  // namespace
}  // namespace qv
