// The quote tick: the contract names, quotes and subscription; the six
// variants' signal state with the high and low from chart window 1's last
// two bars; the chart held on the contract.
#include <gtest/gtest.h>

#include "dia_vx.h"

namespace qv::teste {
namespace {

TEST(TiqueVX, ContratosCotacoesEAssinatura) {
  DiaVX d;
  d.Cotacoes(125435, 125502.5);
  d.Tique();
  EXPECT_EQ(d.e.win.lContrato, "WINZ26");
  EXPECT_EQ(d.e.ind.lContrato, "INDZ26");
  EXPECT_EQ(d.e.win.cotacao, "125.435");
  EXPECT_EQ(d.e.ind.cotacao, "125.502");  // 125502.5 to the even whole number
  EXPECT_EQ(d.e.win.hora, "09:30:00");
  EXPECT_EQ(d.config.Le("Quorvex", "GrafAbertPapel", "VX.G1-W"), "INDZ26");
  // A record without a price keeps the quote; its time is taken whole.
  d.config.Grava("Quorvex", "Feeder", "WINZ26", "semhora");
  d.Tique();
  EXPECT_EQ(d.e.win.cotacao, "125.435");
  EXPECT_EQ(d.e.win.hora, "semhora");
}

TEST(TiqueVX, MaximaEMinimaDesdeOSinal) {
  struct Caso {
    const char* nome;
    std::string horaAnterior;
    std::string max, min;
  };
  // The signal at 09:35 sold at 125400. The bar before the last (high
  // 125480, low 125350) counts when it is not older than the signal's
  // minute; the last bar's high always, its low when not older.
  const Caso casos[] = {
      {"barra anterior depois do sinal", "0936", "125520", "125300"},
      {"barra anterior antes do sinal", "0930", "125520", "125300"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    DiaVX d;
    d.grafico.anterior = {{"Data", "15/12/26 " + k.horaAnterior.substr(0, 2) + ":" + k.horaAnterior.substr(2)},
                          {"HoraMin", k.horaAnterior}, {"Ma", "125480"}, {"Mi", "125350"}};
    d.grafico.ultima = {{"Data", "15/12/26 09:42"}, {"HoraMin", "0942"}, {"Ma", "125520"}, {"Mi", "125300"}};
    d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0935"));
    d.Tique();
    const VarianteVX& v = d.e.variantes[1];
    EXPECT_EQ(v.PrecoSinalV, "125400");
    EXPECT_EQ(v.MaxSinal, "125400");
    EXPECT_EQ(v.HoraMaxSinal, "09:35");
    EXPECT_EQ(v.lblSinalVenda.texto, "125.400");
    EXPECT_EQ(v.lblSinalCompra.texto, "-");
    d.Tique();
    EXPECT_EQ(v.MaxSinal, k.max);
    EXPECT_EQ(v.MinSinal, k.min);
    EXPECT_EQ(v.HoraMaxSinal, "09:30");  // the time of the last WIN quote
    EXPECT_EQ(v.lblSinalMax.texto, "125.520");
    EXPECT_EQ(v.lblSinalMin.texto, "125.300");
  }
}

TEST(TiqueVX, BarraAnteriorMaisVelhaQueOSinalNaoEntraNaMinima) {
  DiaVX d;
  d.grafico.anterior = {{"Data", "15/12/26 09:30"}, {"HoraMin", "0930"}, {"Ma", "125480"}, {"Mi", "125200"}};
  d.grafico.ultima = {{"Data", "15/12/26 09:34"}, {"HoraMin", "0934"}, {"Ma", "125450"}, {"Mi", "125250"}};
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0935"));
  d.Tique(2);
  // Neither bar is as recent as 09:35: only the last bar's high counts.
  EXPECT_EQ(d.e.variantes[1].MaxSinal, "125450");
  EXPECT_EQ(d.e.variantes[1].MinSinal, "125400");
}

TEST(TiqueVX, VXLSegueVXXQuandoTodasAsVendasSaoDas0912) {
  struct Caso {
    std::string hora4;
    std::string vxl;
  };
  const Caso casos[] = {{"0912", "125390"}, {"0913", ""}};
  for (const Caso& k : casos) {
    DiaVX d;
    std::string msg = "Z26";
    for (int s = 1; s <= 4; ++s)
      msg += "#" + DiaVX::Item(s, 'V', std::to_string(125420 - 10 * s), "20261215", s == 4 ? k.hora4 : "0912");
    d.Sinal(msg);
    d.Tique(2);
    // VXX takes the lowest stamp: series 1 (125410) on a tie, else series 1 too.
    EXPECT_EQ(d.e.variantes[5].PrecoSinalV, "125410") << k.hora4;
    EXPECT_EQ(d.e.variantes[6].PrecoSinalV, k.vxl == "" ? "" : "125410") << k.hora4;
  }
}

TEST(TiqueVX, GraficoForaDoContratoReabertoNoMaximoACada20s) {
  DiaVX d;
  d.grafico.periodo = "Diário";
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0935"));
  d.Tique();
  EXPECT_EQ(d.grafico.aberturas, 1);
  EXPECT_EQ(d.grafico.intervalo, "6");
  d.grafico.periodo = "Diário";
  d.Tique(10);  // 3.5 s later: not yet
  EXPECT_EQ(d.grafico.aberturas, 1);
  d.Avanca(20000);
  d.Tique();
  EXPECT_EQ(d.grafico.aberturas, 2);
  // On the contract but not in 6-minute bars by its title: the tick locks it.
  d.grafico.titulo = "WINZ26 (5)";
  d.grafico.travado = false;
  d.Tique();
  EXPECT_TRUE(d.grafico.travado);
}

}  // namespace
}  // namespace qv::teste
