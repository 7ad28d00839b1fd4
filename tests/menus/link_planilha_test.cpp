// The sheet name of the spreadsheet link becomes a file name: only a name
// whose file stays directly inside the spreadsheet folder is taken.
#include "menus/link_planilha.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

TEST(LinkPlanilha, NomeViraArquivoDentroDaPasta) {
  const std::string pasta = "/home/u/Quorvex/Arquivos/Planilhas";
  const std::vector<std::pair<std::string, std::string>> aceitos = {
      {"Plan1", pasta + "/Plan1.csv"},
      {"Sheet 1", pasta + "/Sheet 1.csv"},
      {"Cotações", pasta + "/Cotações.csv"},
      {std::string(31, 'a'), pasta + "/" + std::string(31, 'a') + ".csv"},
  };
  for (const auto& [nome, arquivo] : aceitos) EXPECT_EQ(ArquivoDaPlanilha(pasta, nome), arquivo) << nome;
  // The folder given with a trailing separator names the same folder.
  EXPECT_EQ(ArquivoDaPlanilha(pasta + "/", "Plan1"), pasta + "/Plan1.csv");

  const std::vector<std::string> recusados = {
      "",          "..",        "../Plan1",   "../../.bashrc", "/etc/passwd", "a/b",
      "a\\b",      ".oculto",   "Plan1.",     "Plan1 ",        "a:b",         "a*b",
      "a?b",       "a\"b",      "a<b",        "a>b",           "a|b",         "[a]",
      "a\nb",      "a\tb",      std::string(32, 'a'),          std::string("a\0b", 3),
      "\xC3\x28",  "\xFF"};
  for (const std::string& nome : recusados) EXPECT_FALSE(ArquivoDaPlanilha(pasta, nome)) << nome;
  EXPECT_FALSE(ArquivoDaPlanilha("", "Plan1"));
}

}  // namespace
}  // namespace qv
