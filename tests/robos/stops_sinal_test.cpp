// The signal's stop gain (ID5), adjusted stop gain and stop loss (ID6)
// while its trade is open, worked case by case from the signal's sell of
// 125400 (or above 99,999 points, where the index trades).
#include <gtest/gtest.h>

#include "ramo_saida_vx.h"

namespace qv::teste {
namespace {

struct Aberto : PosicaoVX {
  Aberto() {
    R().rSG = "300";
    R().rSL = "200";
    V().HoraMinSinal = "11:05";
    Barras("1230", "125450", "125500", "1224", "125440", "125480");
  }
};

TEST(StopsSinalVX, StopGainEStopLossDoSinal) {
  // Each row: Min, Max, stop gain, stop loss; what fires and the price.
  // Sell V = 125400, so the stop gain 300 lies at 125100, the stop loss
  // 200 at 125600.
  struct Caso {
    const char *min, *max, *sg, *sl;
    const char* codigo;  // "" nothing
    const char* preco;
  } casos[] = {
      {"", "", "300", "200", "", ""},                       // no extremes: no test
      {"125100", "", "300", "200", "ID5", "125100"},        // Min exactly V - SG
      {"125105", "125500", "300", "200", "", ""},           // neither reached
      {"125105", "125600", "300", "200", "ID6", "125600"},  // Max exactly V + SL
      {"125000", "125700", "300", "200", "ID5", "125100"},  // both: ID5, the loss untested
      {"120400", "", "300", "200", "", ""},                 // V - Min = 5000: no ID5
      {"120401", "", "300", "200", "ID5", "125100"},        // 4999
      {"125000", "", "0", "200", "", ""},                   // stop gain 0: none
      {"125000", "", "abc", "200", "", ""},                 // unreadable: 10000 points away
      // "Nenhum": 9999 points away, beyond the 5000 a low may lie below the
      // sell: only an adjusted stop gain fires.
      {"120401", "", "Nenhum", "200", "", ""},
      {"", "135398", "300", "Nenhum", "", ""},  // 9999 above: 135399
      {"", "135399", "300", "Nenhum", "ID6", "135399"},
      {"", "135399", "300", "abc", "", ""},              // unreadable: 10000 above
      {"abc", "125600", "300", "200", "ID6", "125600"},  // Min unreadable: no stop gain test
      {"0", "0", "300", "200", "", ""},                  // 0 is no price
  };
  for (const Caso& k : casos) {
    Aberto a;
    a.V().MinSinal = k.min;
    a.V().MaxSinal = k.max;
    a.R().rSG = k.sg;
    a.R().rSL = k.sl;
    a.R().PrecoSaida = "antes";
    const DesfechoSaidaVX x = a.Stops();
    const std::string onde = std::string(k.min) + "/" + k.max + "/" + k.sg + "/" + k.sl;
    if (*k.codigo) {
      EXPECT_EQ(x, DesfechoSaidaVX::Envia) << onde;
      EXPECT_EQ(a.R().lStatus, "Envio.C") << onde;
      EXPECT_EQ(a.R().PrecoSaida, k.preco) << onde;
      ASSERT_EQ(a.s.arquivos.size(), 1u) << onde;
      EXPECT_NE(
          a.s.arquivos[0].caminho.find(std::string("Log disparo (C3_VX1N16A0G900) Varelux - ") + k.codigo + " - "),
          std::string::npos)
          << onde;
    } else {
      EXPECT_EQ(x, DesfechoSaidaVX::Fim) << onde;
      EXPECT_EQ(a.R().lStatus, "Ativo") << onde;
      EXPECT_EQ(a.R().PrecoSaida, "antes") << onde;
      EXPECT_TRUE(a.s.arquivos.empty()) << onde;
    }
  }
}

TEST(StopsSinalVX, AcimaDe99999Pontos) {
  // The index above 99,999 points: the signal sold at 102345, its low since
  // then 102045 (300 below) and its high 102545 (200 above) are prices
  // like any other.
  Aberto ganho;
  ganho.V().PrecoSinalV = "102345";
  ganho.V().MinSinal = "102045";
  EXPECT_EQ(ganho.Stops(), DesfechoSaidaVX::Envia);
  EXPECT_EQ(ganho.R().PrecoSaida, "102045");
  Aberto perda;
  perda.V().PrecoSinalV = "102345";
  perda.V().MinSinal = "102300";
  perda.V().MaxSinal = "102545";
  EXPECT_EQ(perda.Stops(), DesfechoSaidaVX::Envia);
  EXPECT_EQ(perda.R().PrecoSaida, "102545");
}

TEST(StopsSinalVX, LogsDoDisparo) {
  Aberto a;
  a.V().MinSinal = "125100";
  EXPECT_EQ(a.Stops(), DesfechoSaidaVX::Envia);
  ASSERT_EQ(a.s.arquivos.size(), 1u);
  EXPECT_EQ(a.s.arquivos[0].texto,
            "Log disparo (C3_VX1N16A0G900) Varelux - ID5 \r\nWINZ26\r\nQtde: 2\r\nPreço Agora (Win, Ordem, Preço): "
            "125420 / 125400 / 125100\r\nVenda: 125400\r\nMínima: 125100 (11:05)\r\nStop Gain: 300 / 300 - Stop Gain "
            "F: 10000 / Nenhum\r\nStatus: Ativo\r\nHora: 15/12/2026 12:30:00");
  // An IND robot's stop loss: the last price is IND's.
  Aberto b;
  b.R().rPapel = "IND";
  b.V().MaxSinal = "125600";
  EXPECT_EQ(b.Stops(), DesfechoSaidaVX::Envia);
  ASSERT_EQ(b.s.arquivos.size(), 1u);
  EXPECT_EQ(b.s.arquivos[0].texto,
            "Log disparo (C3_VX1N16A0G900) Varelux - ID6 \r\nINDZ26\r\nQtde: 2\r\nPreço Agora: 125450\r\nVenda: "
            "125400\r\nMáxima: 125600\r\nStop Loss: 200 / 200\r\nHora: 15/12/2026 12:30:00");
}

TEST(StopsSinalVX, StopGainAjustado) {
  // Own fill 125402.5: compared as 125402 (half to even), priced at the
  // tick 125400 (25080.5 to the even 25080). Adjusted stop gain 150: the
  // last price must reach 125400 - 150 = 125250, the last bar's low
  // 125402 - 150 = 125252. The signal's stop gain 300 (at 125100) is far:
  // Min 125252.
  struct Caso {
    const char *status, *preco, *sgf, *horaExec, *hhmm, *minima, *ultimo;
    bool dispara;
    const char* precoSaida;
  } casos[] = {
      {"4", "125402.5", "150", "1000", "1030", "125252", "125.420", true, "125250"},  // the low
      {"4", "125402.5", "150", "1000", "1030", "125253", "125.250", true, "125250"},  // the last price
      {"4", "125402.5", "150", "1000", "1030", "125253", "125.255", false, ""},
      // Active during the last bar (its "hhmm" sorts before the fill's):
      // only the last price counts.
      {"4", "125402.5", "150", "1030", "1024", "125200", "125.300", false, ""},
      {"4", "125402.5", "150", "1030", "1024", "125200", "125.250", true, "125250"},
      // A last price and a low that do not read, or read 0: no level
      // reached (nothing to buy back on).
      {"4", "125402.5", "150", "1000", "1030", "", "0", false, ""},
      {"4", "125402.5", "150", "1000", "1030", "0", "", false, ""},
      {"4", "125402.5", "150", "1030", "1024", "", "0", false, ""},
      // Unarmed: the sell not executed, an own price of 1000, no number.
      {"3", "125402.5", "150", "1000", "1030", "125000", "125.000", false, ""},
      {"4", "1000", "150", "1000", "1030", "125000", "125.000", false, ""},
      {"4", "125402.5", "Nenhum", "1000", "1030", "125000", "125.000", false, ""},
      // "0" once executed: reached at once, priced at the own tick.
      {"4", "125402.5", "0", "1000", "1030", "125450", "125.450", true, "125400"},
  };
  for (const Caso& k : casos) {
    Aberto a;
    a.R().venda.status = k.status;
    a.R().venda.preco = k.preco;
    a.R().rSGf = k.sgf;
    a.R().HoraExecEntrada = k.horaExec;
    a.V().MinSinal = "125252";
    a.d.e.win.cotacao = k.ultimo;
    a.Barras(k.hhmm, k.minima, "125500", "1024", "125440", "125480");
    const std::string onde =
        std::string(k.status) + "/" + k.preco + "/" + k.sgf + "/" + k.hhmm + "/" + k.minima + "/" + k.ultimo;
    EXPECT_EQ(a.Stops(), k.dispara ? DesfechoSaidaVX::Envia : DesfechoSaidaVX::Fim) << onde;
    if (k.dispara) {
      EXPECT_EQ(a.R().PrecoSaida, k.precoSaida) << onde;
    }
  }
  // "Stop Gain F" in the log: 0 once reached.
  Aberto a;
  a.R().venda.preco = "125402.5";
  a.R().rSGf = "150";
  a.V().MinSinal = "125252";
  a.Barras("1030", "125252", "125500", "1024", "125440", "125480");
  ASSERT_EQ(a.Stops(), DesfechoSaidaVX::Envia);
  EXPECT_NE(a.s.arquivos[0].texto.find("125420 / 125402 / 125250\r\n"), std::string::npos);
  EXPECT_NE(a.s.arquivos[0].texto.find("Stop Gain: 300 / 300 - Stop Gain F: 0 / 150\r\n"), std::string::npos);
  // A stop gain of 0 turns the stop gain off even with the level reached.
  Aberto zero;
  zero.R().rSG = "0";
  zero.R().rSGf = "0";
  zero.V().MinSinal = "125252";
  EXPECT_EQ(zero.Stops(), DesfechoSaidaVX::Fim);
}

TEST(StopsSinalVX, OrdemPreEnviadaRepousando) {
  // The stop gain on a resting pre-sent order releases it to the book.
  Aberto ganho;
  ganho.R().lStatus = "Gain.C";
  ganho.d.config.Grava("RoboGrafico", "TimerBloq", "3C#VX1N16A0G900-3@15/12/2026", "P");
  ganho.V().MinSinal = "125100";
  EXPECT_EQ(ganho.Stops(), DesfechoSaidaVX::Fim);
  EXPECT_EQ(ganho.R().lStatus, "Book.C");
  EXPECT_EQ(ganho.Flag(), "");
  EXPECT_EQ(ganho.R().PrecoSaida, "125100");
  ASSERT_EQ(ganho.s.arquivos.size(), 1u);
  EXPECT_NE(ganho.s.arquivos[0].texto.find("\r\nStatus: Gain.C\r\n"), std::string::npos);
  // The stop loss keeps "Gain.C" with the new price (the exit sender moves
  // the order).
  Aberto perda;
  perda.R().lStatus = "Gain.C";
  perda.d.config.Grava("RoboGrafico", "TimerBloq", "3C#VX1N16A0G900-3@15/12/2026", "P");
  perda.V().MaxSinal = "125600";
  EXPECT_EQ(perda.Stops(), DesfechoSaidaVX::Envia);
  EXPECT_EQ(perda.R().lStatus, "Gain.C");
  EXPECT_EQ(perda.R().PrecoSaida, "125600");
  EXPECT_EQ(perda.Flag(), "P");
}

TEST(StopsSinalVX, VendaDoSinalQueNaoLe) {
  Aberto a;
  a.V().PrecoSinalV = "";
  a.V().MinSinal = "100";
  a.V().MaxSinal = "200000";
  a.R().PrecoSaida = "antes";
  EXPECT_EQ(a.Stops(), DesfechoSaidaVX::Fim);
  EXPECT_EQ(a.R().PrecoSaida, "antes");
  EXPECT_TRUE(a.s.arquivos.empty());
}

}  // namespace
}  // namespace qv::teste
