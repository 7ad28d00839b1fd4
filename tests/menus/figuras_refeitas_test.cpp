// The menus' pictures made again (at every start and after a new item):
// each item ends with the picture of its caption, a marked item with its
// mark instead, and an item whose picture stays is not touched.
#include "menus/arvore_menus.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"

#include <QAction>
#include <QIcon>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qv {
namespace {

struct ItemComFigura {
  std::string nome;
  int indice;
  QAction* acao;
};

std::vector<ItemComFigura> ItensComFigura(frmMenus& menus) {
  std::vector<ItemComFigura> r;
  for (const DefMenu& m : ArvoreMenus())
    for (const DefItem& i : m.itens)
      if (QAction* a = menus.Item(i.nome, i.indice); a && !a->isSeparator() && !a->isChecked() && !a->icon().isNull())
        r.push_back({i.nome, i.indice, a});
  return r;
}

TEST(FigurasRefeitas, CadaItemComAFiguraDaLegendaEONaoMudadoIntocado) {
  frmMenus& menus = Menus();
  const std::vector<ItemComFigura> itens = ItensComFigura(menus);
  ASSERT_GT(itens.size(), 20u);
  std::map<QAction*, qint64> antes;
  int mudancas = 0;
  // The items outlive the test: the count's connections go with it.
  QObject contagem;
  for (const ItemComFigura& i : itens) {
    antes[i.acao] = i.acao->icon().cacheKey();
    QObject::connect(i.acao, &QAction::changed, &contagem, [&mudancas] { ++mudancas; });
  }

  menus.BitmapMenu();
  EXPECT_EQ(mudancas, 0) << "a rebuild that changes no picture touched the items";
  for (const ItemComFigura& i : itens) EXPECT_EQ(i.acao->icon().cacheKey(), antes[i.acao]) << i.nome;

  // A marked item shows its mark, also after a rebuild; unmarked, its
  // picture again.
  const ItemComFigura& marcado = itens.front();
  DefineMarcado(marcado.nome, marcado.indice, true);
  menus.BitmapMenu();
  EXPECT_TRUE(marcado.acao->icon().isNull());
  DefineMarcado(marcado.nome, marcado.indice, false);
  EXPECT_EQ(marcado.acao->icon().cacheKey(), antes[marcado.acao]);

  // An item given another item's caption takes that item's picture.
  const ItemComFigura* x = nullptr;
  const ItemComFigura* y = nullptr;
  for (const ItemComFigura& a : itens)
    for (const ItemComFigura& b : itens)
      if (!x && a.nome == b.nome && antes[a.acao] != antes[b.acao]) {
        x = &a;
        y = &b;
      }
  ASSERT_TRUE(x && y);
  const std::string legendaX = LegendaCanonica(x->nome, x->indice);
  DefineLegenda(x->nome, x->indice, LegendaCanonica(y->nome, y->indice));
  menus.BitmapMenu();
  EXPECT_EQ(x->acao->icon().cacheKey(), antes[y->acao]) << x->nome << "(" << x->indice << ")";
  DefineLegenda(x->nome, x->indice, legendaX);
  menus.BitmapMenu();
  EXPECT_EQ(x->acao->icon().cacheKey(), antes[x->acao]);
}

// A run-time item takes the picture of its list, and a later rebuild keeps
// it, as one made with the menus does.
TEST(FigurasRefeitas, ItemNovoTomaAFiguraDaSuaLista) {
  frmMenus& menus = Menus();
  const std::vector<int> ajudas = IndicesDe("mnuAjudaOsc");
  ASSERT_FALSE(ajudas.empty());
  const QAction* primeira = menus.Item("mnuAjudaOsc", ajudas.front());
  ASSERT_FALSE(primeira->icon().isNull());
  menus.BitmapMenu();
  const int nova = CriaItem("mnuAjudaOsc", "Ajuda - Outra");
  const QAction* a = menus.Item("mnuAjudaOsc", nova);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->icon().cacheKey(), primeira->icon().cacheKey());
  menus.BitmapMenu();
  EXPECT_EQ(a->icon().cacheKey(), primeira->icon().cacheKey());
}

}  // namespace
}  // namespace qv
