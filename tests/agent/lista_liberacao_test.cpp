/*
 * Checks how the service's list of archives is split into items and how the pending ones are
 * chosen from it. The choice depends on the list, the set of installed archives and the marker
 * naming the installed history archive. Lists are built by one helper that can leave the last item
 * unclosed.
 */
#include "agent/lista_liberacao.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// "£" of the service's lists (Windows-1252).
std::string Lista(std::initializer_list<const char*> itens, bool fechaUltimo = true) {
  std::string t;
  // Counts the items written so far, so that only the last one can go without its terminator.
  size_t n = 0;
  for (const char* i : itens) {
    t += i;
    if (++n < itens.size() || fechaUltimo) t += kFimItemLiberacao;
  }
  return t;
}

TEST(ListaLiberacao, LeituraParaNoItemVazioENoRestoSemFim) {
  EXPECT_EQ(ItensLiberacao(Lista({"tsih010.zip", "z20240102.zip"})),
            (std::vector<std::string>{"tsih010.zip", "z20240102.zip"}));
  // An item counts only once its terminator has arrived, so a list cut short loses its last name
  // instead of yielding a partial one. An empty item ends the reading, and z2.zip after it is not
  // seen.
  EXPECT_TRUE(ItensLiberacao("z20240103.zip").empty());
  EXPECT_EQ(ItensLiberacao(Lista({"z1.zip", "z2.zip"}, false)), std::vector<std::string>{"z1.zip"});
  EXPECT_EQ(ItensLiberacao(Lista({"z1.zip", "", "z2.zip"})), std::vector<std::string>{"z1.zip"});
  EXPECT_EQ(ArquivoHistDoItem("tsih010.zip"), "hist010.dat");
}

TEST(ListaLiberacao, EscolhaDosPendentes) {
  const std::string lista = Lista({"tsih010.zip", "z20240102.zip", "z20240103.zip"});
  struct Caso {
    const char* nome;
    std::string lista;
    std::set<std::string> instalados;
    std::string marcador;
    std::vector<std::string> pendentes;
    // True only when the history archive itself is among the pending items.
    bool historico;
  } casos[] = {
      {"marcador e um diário instalado", lista, {"z20240102.zip"}, "tsih010.zip", {"z20240103.zip"}, false},
      {"sem marcador: o histórico primeiro", lista, {"z20240102.zip"}, "",
       {"tsih010.zip", "z20240103.zip"}, true},
      // A newer history archive published: the installed one still counts,
      // and the days after the list's history item are taken.
      {"histórico da lista não é o instalado", Lista({"tsih011.zip", "z20240104.zip"}), {"z20240104.zip"},
       "tsih010.zip", {}, false},
      {"histórico da lista não é o instalado, dia novo", Lista({"z20240103.zip", "tsih011.zip", "z20240104.zip"}),
       {}, "tsih010.zip", {"z20240104.zip"}, false},
      {"marcador fora de uma lista só de diários", Lista({"z20240103.zip", "z20240104.zip"}), {"z20240103.zip"},
       "tsih010.zip", {"z20240104.zip"}, false},
      {"só diários e sem marcador", Lista({"z20240102.zip", "z20240103.zip"}), {}, "", {}, false},
      {"último sem £", Lista({"tsih010.zip", "z20240103.zip"}, false), {}, "", {"tsih010.zip"}, true},
      {"itens antes do marcador ficam", Lista({"z20231229.zip", "tsih010.zip", "z20240102.zip"}), {}, "tsih010.zip",
       {"z20240102.zip"}, false},
  };
  // With a marker, the items after the list's history item are taken, or the whole list if it has
  // none, less those installed. Without one, the choice starts at the history item and includes
  // it; a list of daily archives alone then gives nothing.
  for (const Caso& c : casos) {
    const EscolhaPendentes e = EscolhePendentes(c.lista, c.instalados, c.marcador);
    EXPECT_EQ(e.itens, c.pendentes) << c.nome;
    EXPECT_EQ(e.historicoPendente, c.historico) << c.nome;
    EXPECT_FALSE(e.excedeu) << c.nome;
  }
}

TEST(ListaLiberacao, MaisDeMilPendentesFicamParaDepois) {
  std::string lista = Lista({"tsih010.zip"});
  // The numbers simply count up from 20000000 and need not be real dates. The 1200 items exceed
  // the limit, so the first ones in list order are kept and excedeu tells the caller that more
  // remain.
  for (int i = 0; i < 1200; ++i) lista += "z" + std::to_string(20000000 + i) + ".zip" + kFimItemLiberacao;
  const EscolhaPendentes e = EscolhePendentes(lista, {}, "tsih010.zip");
  EXPECT_EQ(e.itens.size(), kMaxItensPendentes);
  EXPECT_TRUE(e.excedeu);
  EXPECT_EQ(e.itens.front(), "z20000000.zip");
}

}  // namespace
}  // namespace qv
