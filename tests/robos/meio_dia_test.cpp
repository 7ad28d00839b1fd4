// The midday break-even hold of a "16h42" robot, worked case by case: the
// hold test, the one re-pricing of a resting exit, the midday gate, the
// captured low and the checks ID2, ID3 and ID4, with the files they write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "ramo_saida_vx.h"

namespace qv::teste {
namespace {

// The signal sold at 125400 and bought back at 125600 at 12:30 (a loss);
// chart bars 12:30 and 12:24 with lows above the entry and highs below
// 125400 + 1000.
struct Segurado : PosicaoVX {
  Segurado() {
    V().PrecoSinalC = "125600";
    d.fluxo.SeriesVX[1] = "125600@20261215123000";
    Barras("1230", "125450", "125700", "1224", "125440", "125650");
  }
};

TEST(MeioDiaVX, QuemNaoESeguradoSegueOSinal) {
  // Each row: the buy record, the signal's buy price; the sell is 125400.
  struct Caso {
    const char* compra;
    const char* precoCompra;
    DesfechoSaidaVX esperado;
  } casos[] = {
      {"125600@20261215115959", "125600", DesfechoSaidaVX::SaidaSinal},  // hour 11
      {"125400@20261215123000", "125400", DesfechoSaidaVX::SaidaSinal},  // bought at the sell: no loss
      {"125300@20261215123000", "125300", DesfechoSaidaVX::SaidaSinal},  // a gain
      {"125600@20261215123000", "", DesfechoSaidaVX::SaidaSinal},        // prices that do not compare
      // An hour that does not read keeps the hold, and the gate then finds
      // no time for the buy record: nothing this pass.
      {"125600@20261215xx3000", "125600", DesfechoSaidaVX::Fim},
      {"125600@20261215120000", "125600", DesfechoSaidaVX::Stops},  // held at noon, nothing reached
  };
  for (const Caso& k : casos) {
    Segurado m;
    m.d.fluxo.SeriesVX[1] = k.compra;
    m.V().PrecoSinalC = k.precoCompra;
    EXPECT_EQ(m.MeioDia(), k.esperado) << k.compra << " " << k.precoCompra;
    EXPECT_EQ(m.R().lStatus, "Ativo");
    EXPECT_TRUE(m.s.arquivos.empty()) << k.compra;
  }
}

TEST(MeioDiaVX, PortaoDoMeioDia) {
  // Each row: last bar, bar before; the gate wants 1200 and 1154 or later.
  struct Caso {
    const char *ultima, *anterior;
    bool passa;
  } casos[] = {
      {"1200", "1148", false},  // a missing 11:54 bar
      {"1154", "1148", false}, {"1200", "1154", true}, {"", "1154", false}, {"1230", "abc", false},
  };
  for (const Caso& k : casos) {
    Segurado m;
    m.R().PrecoSaida = "antes";
    m.Barras(k.ultima, "125450", "125700", k.anterior, "125440", "125650");
    EXPECT_EQ(m.MeioDia(), k.passa ? DesfechoSaidaVX::Stops : DesfechoSaidaVX::Fim) << k.ultima << "/" << k.anterior;
    // A robot stopped at the gate keeps its price; one past it holds the
    // captured low (bought at 12:30, after the 11:54 bar: the last low).
    EXPECT_EQ(m.R().PrecoSaida, k.passa ? "125450" : "antes");
  }
  Segurado semGrafico;
  semGrafico.d.c.grafico1 = nullptr;
  EXPECT_EQ(semGrafico.MeioDia(), DesfechoSaidaVX::Fim);
}

TEST(MeioDiaVX, ReprecificaUmaVezAOrdemQueJaRepousa) {
  Segurado m;
  m.R().lStatus = "Gain.C";
  m.R().PrecoSaida = "125100";
  EXPECT_EQ(m.MeioDia(), DesfechoSaidaVX::Altera);
  // Not zeroed at the own fill: the signal's sell price, as it stands.
  EXPECT_EQ(m.R().PrecoSaida, "125400");
  EXPECT_EQ(m.R().lStatus, "Gain.C");
  ASSERT_EQ(m.Arquivos().size(), 1u);
  EXPECT_EQ(m.Arquivos()[0].substr(0, 68), "Robo/20261215/Log disparo (C3_VX1N16A0G900) Varelux - Altera12 - 15-");
  EXPECT_EQ(m.s.arquivos[0].texto,
            "Log disparo (C3_VX1N16A0G900) Varelux - Altera12 \r\nWINZ26\r\nQtde: 2\r\nPreço: 125400\r\nHora: "
            "15/12/2026 12:30:00");
  // The next pass of the day (and a second trade of the row the same day)
  // goes through the gate: the lows are above 125400, nothing fires.
  m.s.Limpa();
  EXPECT_EQ(m.MeioDia(), DesfechoSaidaVX::Stops);
  EXPECT_TRUE(m.s.arquivos.empty());

  // Zeroed at the own fill of 102347.5: the tick, 20469.5 to the even
  // 20470, 102350.
  Segurado z;
  z.R().lStatus = "Gain.C";
  z.R().rZerar = 1;
  z.R().venda.preco = "102347.5";
  z.V().PrecoSinalV = "102340";
  z.V().PrecoSinalC = "102500";
  EXPECT_EQ(z.MeioDia(), DesfechoSaidaVX::Altera);
  EXPECT_EQ(z.R().PrecoSaida, "102350");
}

TEST(MeioDiaVX, MinimaCapturada) {
  // Each row: buy record time, bars (hhmm, low) last and before; the low
  // captured, with the entry 125400, and what follows.
  struct Caso {
    const char* compra;
    const char *hU, *miU, *hA, *miA;
    const char* capturada;
    DesfechoSaidaVX esperado;
  } casos[] = {
      // Bought at 12:03, after the 11:54 bar: only the 12:00 bar's low.
      {"120300", "1200", "125420", "1154", "125380", "125420", DesfechoSaidaVX::Stops},
      // Bought at 12:00, no later than the bar before (12:00): the lower of
      // the two lows, 125395 <= 125400: back at the entry (ID3).
      {"120000", "1206", "125420", "1200", "125395", "125395", DesfechoSaidaVX::Envia},
      // The same with the last low the lower one: it stays.
      {"120000", "1206", "125410", "1200", "125430", "125410", DesfechoSaidaVX::Stops},
      // Exactly at the entry price: ID3.
      {"123000", "1230", "125400", "1224", "125500", "125400", DesfechoSaidaVX::Envia},
  };
  for (const Caso& k : casos) {
    Segurado m;
    m.d.fluxo.SeriesVX[1] = std::string("125600@20261215") + k.compra;
    m.Barras(k.hU, k.miU, "125700", k.hA, k.miA, "125650");
    EXPECT_EQ(m.MeioDia(), k.esperado) << k.compra << " " << k.hU;
    if (k.esperado == DesfechoSaidaVX::Envia) {
      // The log shows the low; the order goes at the entry (the signal's
      // sell price, the tick not ticked).
      EXPECT_EQ(m.R().lStatus, "Envio.C");
      EXPECT_EQ(m.R().PrecoSaida, "125400");
      ASSERT_EQ(m.s.arquivos.size(), 1u);
      EXPECT_NE(m.s.arquivos[0].caminho.find("Log disparo (C3_VX1N16A0G900) Varelux - ID3 - "), std::string::npos);
      EXPECT_NE(m.s.arquivos[0].texto.find("\r\nPreço: " + std::string(k.capturada) + "\r\n"), std::string::npos);
    } else {
      EXPECT_EQ(m.R().PrecoSaida, k.capturada);
      EXPECT_EQ(m.R().lStatus, "Ativo");
    }
  }
}

TEST(MeioDiaVX, MinimasQueNaoLeemDeixamMensagens) {
  // The last low empty: the comparison fails (ID0, light) and the captured
  // low reads as nothing (ID00); the decision ends.
  Segurado m;
  m.Barras("1230", "", "125700", "1224", "125440", "125650");
  EXPECT_EQ(m.MeioDia(), DesfechoSaidaVX::Fim);
  ASSERT_EQ(m.Arquivos().size(), 2u);
  EXPECT_EQ(m.Arquivos()[0], "Mensagens/Erro ID0 C3_15-12-2026 12.30.00.txt");
  EXPECT_EQ(m.s.arquivos[0].texto, "Título = Erro 13\r\n\r\nTipo = Leve\r\n\r\nMensagem = Tipos incompatíveis");
  EXPECT_EQ(m.Arquivos()[1], "Mensagens/Erro ID00 C3_15-12-2026 12.30.00.txt");
  EXPECT_EQ(m.s.arquivos[1].texto,
            "Título = Erro 00\r\n\r\nTipo = Leve\r\n\r\nMensagem = Preços das mínimas do gráfico não capturados");
  EXPECT_EQ(m.R().lStatus, "Ativo");

  // Both lows 0: they compare, the low is 0: ID00 alone.
  Segurado zero;
  zero.Barras("1230", "0", "125700", "1224", "0", "125650");
  EXPECT_EQ(zero.MeioDia(), DesfechoSaidaVX::Fim);
  ASSERT_EQ(zero.Arquivos().size(), 1u);
  EXPECT_EQ(zero.Arquivos()[0].substr(0, 20), "Mensagens/Erro ID00 ");

  // Without the message folder nothing is written and nothing else changes.
  Segurado semPasta;
  std::filesystem::remove_all(semPasta.pasta.PastaPrograma() + "/Ordens/Mensagens");
  semPasta.Barras("1230", "", "125700", "1224", "125440", "125650");
  EXPECT_EQ(semPasta.MeioDia(), DesfechoSaidaVX::Fim);
  EXPECT_TRUE(semPasta.s.arquivos.empty());

  // A high that does not read stops ID2's test: "Erro ID2", critical.
  Segurado alta;
  alta.Barras("1230", "125450", "125700", "1224", "125440", "");
  EXPECT_EQ(alta.MeioDia(), DesfechoSaidaVX::Fim);
  ASSERT_EQ(alta.Arquivos().size(), 1u);
  EXPECT_EQ(alta.Arquivos()[0], "Mensagens/Erro ID2 C3_15-12-2026 12.30.00.txt");
  EXPECT_NE(alta.s.arquivos[0].texto.find("Tipo = Crítico"), std::string::npos);
}

TEST(MeioDiaVX, StopMilPontosEFechamento) {
  // Each row: bar before's high, last bar's time and low, status, contract;
  // the code and the exit price (the contract's last price as shown).
  struct Caso {
    const char *maAnt, *hU, *miU, *status, *papel;
    const char* codigo;
    const char* preco;
    const char* statusDepois;
  } casos[] = {
      // 125400 + 1000 = 126400 reached: ID2 at WIN's last price.
      {"126400", "1230", "125450", "Ativo", "WIN", "ID2", "125.420", "Envio.C"},
      // ID2 and ID3 both true: ID2 (its test comes first).
      {"126400", "1230", "125300", "Ativo", "WIN", "ID2", "125.420", "Envio.C"},
      // One point short of ID2: nothing, at 12:30.
      {"126399", "1230", "125450", "Ativo", "WIN", "", "", "Ativo"},
      // The 16:42 bar: ID4, an IND robot at IND's last price.
      {"125650", "1642", "125450", "Ativo", "IND", "ID4", "125.450", "Envio.C"},
      {"125650", "1636", "125450", "Ativo", "WIN", "", "", "Ativo"},
      // A resting pre-sent exit keeps "Gain.C" (the exit sender releases it).
      {"125650", "1648", "125450", "Gain.C", "WIN", "ID4", "125.420", "Gain.C"},
  };
  for (const Caso& k : casos) {
    Segurado m;
    m.R().rPapel = k.papel;
    m.R().lStatus = k.status;
    m.R().Altera12Feito = true;
    m.Barras(k.hU, k.miU, "125700", "1224", "125440", k.maAnt);
    const DesfechoSaidaVX x = m.MeioDia();
    EXPECT_EQ(m.R().lStatus, k.statusDepois) << k.maAnt << " " << k.hU;
    if (*k.codigo) {
      EXPECT_EQ(x, DesfechoSaidaVX::Envia);
      EXPECT_EQ(m.R().PrecoSaida, k.preco);
      ASSERT_EQ(m.s.arquivos.size(), 1u);
      EXPECT_NE(m.s.arquivos[0].caminho.find(std::string("Varelux - ") + k.codigo + " - "), std::string::npos);
    } else {
      EXPECT_EQ(x, DesfechoSaidaVX::Stops);
      EXPECT_TRUE(m.s.arquivos.empty());
    }
  }
}

TEST(MeioDiaVX, EmpateLiberaAOrdemPreEnviada) {
  Segurado m;
  m.R().lStatus = "Gain.C";
  m.R().Altera12Feito = true;
  m.d.config.Grava("RoboGrafico", "TimerBloq", "3C#VX1N16A0G900-3@15/12/2026", "P");
  m.Barras("1230", "125390", "125700", "1224", "125440", "125650");
  EXPECT_EQ(m.MeioDia(), DesfechoSaidaVX::Fim);
  EXPECT_EQ(m.R().lStatus, "Book.C");
  EXPECT_EQ(m.Flag(), "");
  EXPECT_EQ(m.R().PrecoSaida, "125390");  // keeps the captured low
  ASSERT_EQ(m.s.arquivos.size(), 1u);
  EXPECT_NE(m.s.arquivos[0].caminho.find("Robo/20261215/Libera Timer Pré-Envio (C3_VX1N16A0G900) Varelux - ID3 - "),
            std::string::npos);
  EXPECT_EQ(m.s.arquivos[0].texto,
            "Libera Timer Pré-Envio (C3_VX1N16A0G900) Varelux - ID3 \r\nWINZ26\r\nQtde: 2\r\nPreço: 125390\r\nHora: "
            "15/12/2026 12:30:00");
}

TEST(MeioDiaVX, ZeraNoPrecoDeExecucao) {
  // Own fill 102347.5: compared as 102348 (half to even), sent at the tick
  // 102350. The signal sold at 102340 (bought at 102500).
  struct Caso {
    const char* minima;
    bool dispara;
  } casos[] = {{"102348", true}, {"102349", false}};
  for (const Caso& k : casos) {
    Segurado m;
    m.R().rZerar = 1;
    m.R().venda.preco = "102347.5";
    m.V().PrecoSinalV = "102340";
    m.V().PrecoSinalC = "102500";
    m.Barras("1230", k.minima, "102600", "1224", "102400", "102450");
    EXPECT_EQ(m.MeioDia(), k.dispara ? DesfechoSaidaVX::Envia : DesfechoSaidaVX::Stops) << k.minima;
    EXPECT_EQ(m.R().PrecoSaida, k.dispara ? "102350" : k.minima);
  }
  // An own price that does not read: "Erro ID3".
  Segurado m;
  m.R().rZerar = 1;
  m.R().venda.preco = "";
  EXPECT_EQ(m.MeioDia(), DesfechoSaidaVX::Fim);
  ASSERT_EQ(m.Arquivos().size(), 1u);
  EXPECT_EQ(m.Arquivos()[0].substr(0, 23), "Mensagens/Erro ID3 C3_1");
}

}  // namespace
}  // namespace qv::teste
