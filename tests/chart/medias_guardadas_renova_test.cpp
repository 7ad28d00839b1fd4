// The price pane's kept averages across a live tick: kept to be brought up
// to date from the first close that changed, never handed out as current
// meanwhile, and never changed in the hands of a holder they were lent to.
#include "chart/pintura/medias_guardadas.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

TEST(MediasGuardadasRenova, FechamentosNovosDesdeUmaBarraDeixamAMediaPorRenovar) {
  MediasGuardadas m;
  const MediasGuardadas::Chave chave{false, 2, 0, 4, 1};
  std::vector<double> fech{0, 1, 2, 3, 4};
  m.Confere(fech);
  m.Guarda(chave, 5) = {0, 0, 0, 2.5, 3.5};
  const auto emprestada = m.Empresta(chave);
  fech[4] = 5;  // the newest close
  m.Confere(fech);
  fech[3] = 7;  // and, before any paint, the one before it
  m.Confere(fech);
  EXPECT_EQ(m.Procura(chave), nullptr);
  EXPECT_EQ(m.Empresta(chave), nullptr);
  int desde = 0;
  std::vector<double>* antiga = m.PorRenovar(chave, desde);
  ASSERT_NE(antiga, nullptr);
  EXPECT_EQ(desde, 3);
  EXPECT_EQ(*antiga, (std::vector<double>{0, 0, 0, 2.5, 3.5}));
  (*antiga)[3] = 5, (*antiga)[4] = 6;
  EXPECT_EQ(m.Procura(chave), antiga);
  EXPECT_EQ(*emprestada, (std::vector<double>{0, 0, 0, 2.5, 3.5}));
  EXPECT_EQ(m.PorRenovar(chave, desde), nullptr) << "brought up to date once";
}

TEST(MediasGuardadasRenova, OutraSerieEsqueceAsMedias) {
  MediasGuardadas m;
  const MediasGuardadas::Chave chave{true, 2, 1, 3, 1};
  m.Confere(std::vector<double>{0, 1, 2, 3});
  m.Guarda(chave, 4) = {0, 1, 1.5, 2.5};
  m.Confere(std::vector<double>{0, 1, 2, 3, 4});  // a new bar
  int desde = 0;
  EXPECT_EQ(m.PorRenovar(chave, desde), nullptr);
  EXPECT_EQ(m.Procura(chave), nullptr);
  EXPECT_EQ(m.Guarda(chave, 5).size(), 5u);
}

}  // namespace
}  // namespace qv
