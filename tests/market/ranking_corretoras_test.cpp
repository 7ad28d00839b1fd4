// The broker ranking's list walk and requests.
#include "market/ranking_corretoras.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(RankingCorretoras, ListaDoExemploEFinsDaLista) {
  // Codes 100 and 999 are passed over and the walk goes on to 27, but "B1" is no number and ends
  // it, so 40-Delta is never reached.
  const auto l = ListaCorretoras("10-Alfa|20-*Beta|100-Xis|999-Ypsilon|27-Gama|B1-Zeta|40-Delta|");
  std::vector<std::pair<std::string, long long>> v;
  for (const auto& e : l) v.emplace_back(e.texto, e.codigo);
  // "Todas" with code 0 always comes first, even for an empty reply. A "*" before the name moves
  // behind the code: "20-*Beta" reads "Beta (20) *".
  EXPECT_EQ(v, (std::vector<std::pair<std::string, long long>>{
                   {" Todas", 0}, {"Alfa (10)", 10}, {"Beta (20) *", 20}, {"Gama (27)", 27}}));
  EXPECT_EQ(ListaCorretoras("").size(), 1u);
  // A remainder without "-" or without "|" ends the walk, once.
  EXPECT_EQ(ListaCorretoras("10-Alfa|resto sem traço").size(), 2u);
  EXPECT_EQ(ListaCorretoras("10-Alfa|20-Beta").size(), 2u);
  EXPECT_EQ(ListaCorretoras("10|-Alfa|").size(), 1u);  // "10|" has no "-" before its "|"
}

TEST(RankingCorretoras, PedidosDeCargaEDosBotoes) {
  EXPECT_EQ(DataRanking(2010, 3, 5), "5/3/2010");
  // Data2 is sent only when the flag is true. The token's "+" must go as %2B, because a raw "+" in
  // a query can be read as a space.
  EXPECT_EQ(UrlRanking("http://h", "PETR4", 0, "5/3/2010", false, {}, "T+k=", "OK"),
            "http://h/cr/rank3.asp?Papel=PETR4&Corret=0&Data=5%2F3%2F2010&Tk=T%2Bk%3D&TT=OK");
  EXPECT_EQ(UrlRanking("http://h", "", 27, "5/3/2010", true, "5/3/2010", "t", "P"),
            "http://h/cr/rank3.asp?Papel=&Corret=27&Data=5%2F3%2F2010&Data2=5%2F3%2F2010&Tk=t&TT=P");
}

}  // namespace
}  // namespace qv
