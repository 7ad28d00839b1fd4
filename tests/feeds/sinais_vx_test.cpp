#include "feeds/sinais_vx.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qv {
namespace {

struct RegistroVX {
  std::string tag, contrato, p1, t1, p2, t2;
};
std::string Texto(const std::string& cab, const std::vector<RegistroVX>& rs) {
  std::string t = cab;
  for (const RegistroVX& r : rs) t += r.tag + "|" + r.contrato + "_A:" + r.p1 + ";" + r.t1 + "_B:" + r.p2 + ";" + r.t2 + "$";
  return t;
}
std::string Vazio(const std::string& v) { return v == "@" ? "" : v; }

// Rows 0, 5 and 8 from the records, as the rule says: for each level the
// held time is replaced while it is empty or sorts after the record's, and
// the contract follows the records while an overall time is empty.
void Agregados(const std::vector<RegistroVX>& rs, TabelaSinaisVX& t) {
  std::map<int, LinhaSinaisVX> g;  // 0 overall, 5 rows 1-4, 8 rows 6-7
  const std::map<std::string, int> grupo = {{"#C_1", 5}, {"#C_2", 5}, {"#C_3", 5}, {"#C_4", 5}, {"#CN1", 8}, {"#CN2", 8}};
  std::string contrato;
  for (const RegistroVX& r : rs) {
    if (!grupo.count(r.tag)) continue;
    if (g[0][2].empty() || g[0][4].empty()) contrato = r.contrato;
    for (int k : {0, grupo.at(r.tag)}) {
      LinhaSinaisVX& a = g[k];
      if (a[2].empty() || a[2] > Vazio(r.t1)) a[2] = Vazio(r.t1), a[1] = Vazio(r.p1);
      if (a[4].empty() || a[4] > Vazio(r.t2)) a[4] = Vazio(r.t2), a[3] = Vazio(r.p2);
    }
  }
  for (int k : {0, 5, 8}) {
    t[k] = g[k];
    t[k][0] = contrato;
  }
}

TEST(SinaisVX, TabelaDoDia) {
  const std::vector<RegistroVX> rs = {
      {"#C_1", "Z24", "1280000", "202412190930", "1275000", "202412191100"},
      {"#C_2", "Z24", "1281000", "202412190915", "@", "@"},
      {"#CN1", "Z24", "1279500", "202412190900", "1276000", "202412191000"},
      {"#D_1", "F25", "612000", "202412190905", "610000", "202412190930"},
      {"#XX9", "Q99", "1", "200001010000", "2", "200001010000"},
      {"#C_4", "G25", "1282000", "202412191200", "1277000", "202412191030"},
  };
  SinaisVX s;
  s.TextoSinaisVX = Texto("20241219", rs);
  MontaTabSinaisVX(s);
  TabelaSinaisVX esperado{};
  const std::map<std::string, int> linha = {{"#C_1", 1}, {"#C_2", 2}, {"#C_4", 4}, {"#CN1", 6}, {"#D_1", 9}};
  for (const RegistroVX& r : rs)
    if (linha.count(r.tag)) esperado[linha.at(r.tag)] = {r.contrato, Vazio(r.p1), Vazio(r.t1), Vazio(r.p2), Vazio(r.t2)};
  Agregados(rs, esperado);
  EXPECT_EQ(s.CabSinaisVX, "20241219");
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(s.TabSinaisVX[k], esperado[k]) << "linha " << k;
  // The "#C_2" record's empty second level took over rows 0 and 5, and the
  // next record of the group ("#C_4") replaced it.
  EXPECT_EQ(s.TabSinaisVX[5][4], "202412191030");
  EXPECT_EQ(s.TabSinaisVX[0][0], "Z24");
}

TEST(SinaisVX, MesmoDiaSoUmRegistroEDiaNovo) {
  SinaisVX s;
  s.TextoSinaisVX = Texto("20241219", {{"#C_1", "Z24", "1", "202412190930", "2", "202412191000"},
                                       {"#CN2", "Z24", "3", "202412190931", "4", "202412191001"},
                                       {"#D_6", "F25", "5", "202412190932", "6", "202412191002"}});
  MontaTabSinaisVX(s);
  const TabelaSinaisVX antes = s.TabSinaisVX;
  const RegistroVX so = {"#C_2", "H25", "7", "202412190800", "8", "202412190900"};
  s.TextoSinaisVX = Texto("20241219", {so});
  MontaTabSinaisVX(s);
  for (int k : {1, 3, 4, 6, 7, 9, 10}) EXPECT_EQ(s.TabSinaisVX[k], antes[k]) << k;
  const LinhaSinaisVX dois = {"H25", "7", "202412190800", "8", "202412190900"};
  EXPECT_EQ(s.TabSinaisVX[2], dois);
  EXPECT_EQ(s.TabSinaisVX[0], dois);
  EXPECT_EQ(s.TabSinaisVX[5], dois);
  EXPECT_EQ(s.TabSinaisVX[8], (LinhaSinaisVX{"H25", "", "", "", ""}));
  // A new trading date clears what the old one left.
  s.TextoSinaisVX = Texto("20241220", {so});
  MontaTabSinaisVX(s);
  EXPECT_EQ(s.TabSinaisVX[1], LinhaSinaisVX{});
  EXPECT_EQ(s.TabSinaisVX[9], LinhaSinaisVX{});
}

TEST(SinaisVX, RegistrosIncompletosTerminam) {
  struct Caso {
    std::string texto;
    LinhaSinaisVX linha1;
  } casos[] = {
      // All levels "@": only the contract code.
      {"20241219#C_1|Z24_A:@;@_B:@;@$", {"Z24", "", "", "", ""}},
      // A closing separator missing: that field and the ones after it empty.
      {"20241219#C_1|Z24_A:12;202412190930$", {"Z24", "12", "", "", ""}},
      // "#" left but no "$": parsing ends, the fragment is not a record.
      {"20241219#C_1|Z24_A:1;2_B:3;4", {}},
      {"2024", {}},
      {"", {}},
  };
  for (const Caso& c : casos) {
    SinaisVX s;
    s.TextoSinaisVX = c.texto;
    MontaTabSinaisVX(s);
    EXPECT_EQ(s.TabSinaisVX[1], c.linha1) << c.texto;
  }
}

TEST(SinaisVX, RespostaCacheEContagem) {
  std::string t = "velho";
  EXPECT_FALSE(TextoDaRespostaVXCD("HTTP/1.0 200 OK\r\n\r\nsem marca", t));
  EXPECT_EQ(t, "velho");
  EXPECT_TRUE(TextoDaRespostaVXCD("HTTP/1.0 200 OK\r\n\r\n@VXCD@abc@VXCD@d", t));
  EXPECT_EQ(t, "abc@VXCD@d");
  EXPECT_EQ(UrlSinaisVX("sinais.h", "TK"), "http://sinais.h/sinais/?T=TK");

  const DataHora t0{2024, 12, 19, 0, 1, 5, 600};  // 65.6 s -> 66
  EXPECT_EQ(CarimboCacheVX(t0), "2024121967");
  struct Caso {
    DataHora agora;
    bool fresco;
  } casos[] = {{{2024, 12, 19, 0, 1, 6, 0}, true},
               {{2024, 12, 19, 0, 1, 7, 0}, true},
               {{2024, 12, 19, 0, 1, 8, 0}, false},
               {{2024, 12, 20, 0, 0, 0, 0}, false},
               {{2024, 12, 18, 23, 59, 59, 0}, true}};
  for (const Caso& c : casos) EXPECT_EQ(CacheVXFresco("2024121967", c.agora), c.fresco) << c.agora.segundo;
  EXPECT_FALSE(CacheVXFresco("", t0));

  std::string tag;
  std::vector<bool> segue;
  for (int i = 0; i < 5; ++i) segue.push_back(ContaEsperaVXCD(tag));
  EXPECT_EQ(segue, (std::vector<bool>{false, false, false, true, false}));
}

}  // namespace
}  // namespace qv
