// Sixty robots in one pass, and a thousand generated days through the
// engine with the standing promises checked on every tick.
#include <gtest/gtest.h>

#include <random>

#include "dia_vx.h"
#include "platform/numeros.h"

namespace qv::teste {
namespace {

constexpr const char* kVariantes[] = {"VX1", "VX2", "VX3", "VX4", "VXX", "VXL"};

TEST(CargaVX, SessentaRobos) {
  DiaVX d({2026, 12, 15, 9, 12, 30, 0});
  d.Liga();
  for (int i = 0; i < kRobosVX; ++i)
    d.Robo(i, i % 2 == 0 ? "WIN" : "IND", i % 2 == 0 ? "1" : "2", std::string(kVariantes[i % 6]) + "N16A0G900");
  // Every series sells at 09:12 (so VXL follows VXX, the lowest stamp:
  // series 1 on a tie).
  std::string msg = "Z26";
  for (int k = 1; k <= 4; ++k) msg += "#" + DiaVX::Item(k, 'V', std::to_string(125400 + 10 * (k - 1)), "20261215", "0912");
  d.Sinal(msg);
  d.Tique();
  ASSERT_EQ(d.ordens.size(), 60u);
  EXPECT_EQ(d.avisos, 1);
  for (const OrdemRecebidaVX& o : d.ordens) {
    const int k = o.linha % 6;
    const char* esperado[] = {"12540000", "12541000", "12542000", "12543000", "12540000", "12540000"};
    EXPECT_EQ(o.precoCentavos, esperado[k]) << o.linha;
  }
  d.Tique();
  for (int i = 0; i < kRobosVX; ++i) EXPECT_EQ(d.R(i).lStatus, "Ativo") << i;
  // The pass that sees the fill ends the robot's step there; its money is
  // shown from the next pass on.
  d.Tique();
  EXPECT_EQ(d.e.win.Qtde, "30");
  EXPECT_EQ(d.e.ind.Qtde, "60");
  EXPECT_EQ(d.e.win.Robos, "30");
  EXPECT_EQ(d.e.ind.Robos, "30");
  EXPECT_EQ(d.e.win.Vend, "30");
  EXPECT_EQ(d.e.ind.lQtde, "-60");
  const char* qt[] = {"10", "20", "10", "20", "10", "20"};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(d.e.variantes[k].lvxQt, qt[k - 1]) << k;
    EXPECT_EQ(d.e.variantes[k].lvxRobos, "10") << k;
  }
  // Sold at the entry prices with both contracts at 125400: IND robots of
  // VX2 make 10 x 2 = 20 each, of VX4 30 x 2 = 60; WIN robots of VX3
  // 20 x 0.2 = 4; the others nothing.
  EXPECT_EQ(d.e.ind.Financ, "R$ 800");
  EXPECT_EQ(d.e.win.Financ, "R$ 40");
  EXPECT_EQ(d.e.variantes[2].lvxFinanc, "R$ 200");
  EXPECT_EQ(d.e.variantes[4].lvxFinanc, "R$ 600");
  EXPECT_EQ(d.e.variantes[3].lvxFinanc, "R$ 40");
  EXPECT_DOUBLE_EQ(d.e.TotalRobos, 840);
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

// One generated day: robots of any contract, quantity and adjustment,
// signals moving in points and half points, router answers of every kind,
// the switch and the router's window coming and going, and sometimes the
// next day.
struct ResultadoDia {
  std::vector<std::string> violacoes;
  size_t ordens = 0;
};

ResultadoDia DiaGerado(unsigned semente) {
  std::mt19937 g(semente);
  auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  DiaVX d({2026, 12, 15, 9, sorteia(0, 59), 0, 0});
  d.e.AjusteMax = std::to_string(sorteia(0, 60));
  const int robos = sorteia(1, kRobosVX);
  const char* papeis[] = {"WIN", "IND", "WINZ26", "DOL", ""};
  const char* codigos[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "", "x"};
  for (int n = 0; n < robos; ++n) {
    const int i = sorteia(0, kRobosVX - 1);
    const std::string ajuste = std::to_string(sorteia(0, 80));
    d.Robo(i, papeis[sorteia(0, 4)], std::to_string(sorteia(0, 10)),
           std::string(kVariantes[sorteia(0, 5)]) + (sorteia(0, 1) ? "N" : "P") + "16A" + ajuste + "G900", ajuste,
           std::string(1, static_cast<char>('A' + sorteia(0, 11))));
    RoteiroVX r;
    r.silencio = sorteia(0, 9) == 0;
    r.respostas.clear();
    for (int k = sorteia(1, 4); k > 0; --k)
      r.respostas.push_back({codigos[sorteia(0, 11)], std::to_string(sorteia(0, 12)), sorteia(0, 3) ? "" : "abc"});
    d.Roteiro(i, r);
  }
  double preco = 125000;
  std::string dia = "20261215";
  for (int t = 0; t < 40; ++t) {
    switch (sorteia(0, 9)) {
      case 0:
        if (d.e.cmdON == kLigarVX) d.Liga(); else d.Desliga();
        break;
      case 1:
        d.presenca.janela = !d.presenca.janela;
        break;
      case 2:
      case 3: {
        preco += 2.5 * sorteia(-40, 40);
        std::string msg = "Z26";
        for (int k = 1; k <= 4; ++k)
          if (sorteia(0, 2))
            msg += "#" + DiaVX::Item(k, sorteia(0, 3) ? 'V' : 'C', TextoNumero(preco + 5 * sorteia(-3, 3)), dia,
                                     "09" + DoisDigitos(sorteia(10, 59)));
        d.Sinal(msg);
        break;
      }
      case 4:
        d.Cotacoes(preco + 5 * sorteia(-10, 10), preco + 5 * sorteia(-10, 10));
        break;
      case 5:
        if (sorteia(0, 9) == 0) {
          d.relogio.Define({2026, 12, 16, 9, 5, 0, 0});
          dia = "20261216";
          d.Cotacoes(preco, preco);
        }
        break;
      default:
        break;
    }
    d.Tique(sorteia(1, 3));
  }
  return {d.violacoes, d.ordens.size()};
}

TEST(CargaVX, MilDiasGerados) {
  size_t ordens = 0;
  for (unsigned dia = 1; dia <= 1000; ++dia) {
    const ResultadoDia r = DiaGerado(dia);
    ASSERT_TRUE(r.violacoes.empty()) << "dia " << dia << ": " << r.violacoes.front();
    ordens += r.ordens;
  }
  // The generated days do trade: the promises were put to the test.
  EXPECT_GT(ordens, 1000u);
}

}  // namespace
}  // namespace qv::teste
