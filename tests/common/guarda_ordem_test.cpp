// The one order guard over the texts the order router receives: the orders
// and alterations the program builds pass, and every malformed quantity,
// price, symbol or extra line is refused with its reason.
#include "common/guarda_ordem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qv {
namespace {

// Thirty-two lowercase hexadecimal characters. Texts with "x" or "abc" in this place are refused
// further down, so the accepted cases depend on the form of the key as well as on its presence.
const std::string kChave = "0123456789abcdef0123456789abcdef";

// A new order as the program writes it, with its price and quantity fields
// as given.
std::string Ordem(const std::string& simbolo, const std::string& preco, const std::string& qtde,
                  const std::string& fim = "Auto: 2.20240315-3600012Nome: Tendencia") {
  // The last field gets no CR LF after it, because an order that ends in one is refused. Prices
  // are written in hundredths without a separator: "3852" is 38,52.
  return "COMPRA " + kChave + " " + simbolo + "\r\nPreço: " + preco + "\r\nQtde: " + qtde + "\r\n" + fim;
}

// Every text here must pass against its own quote, so a guard that becomes too strict shows up as
// one of the program's orders held back. The alteration names no symbol in its text; only the
// reference beside it says which one it concerns.
TEST(GuardaOrdem, OrdensDoProgramaPassam) {
  // The quotes are in hundredths like the order prices, so 12000000 is 120.000,00 and the click
  // order at 12000500 lies one WIN tick of 500 above it.
  const ReferenciaOrdem petr4{"PETR4", 3852}, win{"WINZ24", 12000000};
  struct Caso {
    const char* nome;
    std::string texto;
    ReferenciaOrdem ref;
  };
  // For the band's edges, 20% of 3334 is 666,8, so 4000 is still inside. At a quote of 30 the 20%
  // would give only 6, but ten ticks give 10, so 40 just passes. The WINZ26 quote of 12543700 is
  // no multiple of 500 while the order's 12542500 is: the tick rule binds the order's price, not
  // the quote. In the stop order the trigger equals the price, and a different trigger is refused
  // in the next test.
  for (const Caso& c : std::vector<Caso>{
           {"robô", Ordem("PETR4", "3852", "100"), petr4},
           {"robô semiautomático com flecha e saída gerenciada",
            Ordem("PETR4", "3900", "200", "Auto: NNome: Tendencia   f@AjusteSaida: 777"), petr4},
           {"robô com timer",
            "VENDA " + kChave + " PETR4\r\nTimer: 0,5_15$2\r\nPreço: 3800\r\nQtde: 100\r\nAuto: 2.20240315-1Nome: T",
            petr4},
           {"timer sem limite",
            "VENDA " + kChave + " PETR4\r\nTimer: -1_120$\r\nPreço: 3800\r\nQtde: 100\r\nAuto: 2.20240315-1Nome: T",
            petr4},
           {"click", Ordem("WINZ24", "12000500", "2", "Auto: 3.20250305-10000Nome: BClick-Graf-3"), win},
           {"click stop",
            "VENDA " + kChave +
                " WINZ24\r\nPreço: 11990000\r\nQtde: 2\r\nDisparo: 11990000\r\nTipo: LOSS\r\nAuto: 3.20250305-10000Nome: "
                "BClick-Graf-3",
            win},
           {"registro do gerenciador",
            "VENDA " + kChave + " WINZ26\r\nPreço: 12542500\r\nQtde: 1\r\nAuto: 5V#VX1N16A10G1100-5@15/12/2026Nome: "
                                "VX1N16A10G1100",
            ReferenciaOrdem{"WINZ26", 12543700}},
           {"alteração", "A " + kChave + " A\r\nNro: 555\r\nPreço: 3852\r\nQtde: 100\r\nStatus: 1  ", petr4},
           // The band's edges: 20% of the quote, and ten ticks for a low price.
           {"20% acima", Ordem("PETR4", "4000", "1"), ReferenciaOrdem{"PETR4", 3334}},
           {"dez ticks de uma ação barata", Ordem("OIBR3", "40", "1"), ReferenciaOrdem{"OIBR3", 30}},
       }) {
    const ConferenciaOrdem r = ConfereOrdem(c.texto, c.ref);
    EXPECT_TRUE(r.aceita) << c.nome << ": " << r.motivo;
    // An accepted text must leave the reason empty, so a caller never finds a stale or partial
    // reason beside a pass.
    EXPECT_EQ(r.motivo, "") << c.nome;
  }
}

// Most cases spoil one field of an order that would otherwise pass, so the expected reason shows
// which check stopped it. A refusal for another reason fails the test too.
TEST(GuardaOrdem, OrdensAbsurdasSaoRecusadasComOMotivo) {
  const ReferenciaOrdem petr4{"PETR4", 3852};
  struct Caso {
    const char* nome;
    std::string texto;
    ReferenciaOrdem ref;
    const char* motivo;  // part of the reason
  };
  // Comparisons with NaN are false, so a check written only as "refuse when too far from the
  // quote" would let it through.
  const double nan = std::nan("");
  // With a quote of 3852 the band is 770,4 each way, from 3081,6 to 4622,4, which leaves out both
  // 3000 and 4700. The quantity 2147483648 is one more than a signed 32-bit integer holds. In the
  // long quantity the 19 digits are followed by a two-byte letter, so a cut at 20 bytes would
  // split it; the quoted reason therefore stops after the digits. The bytes C2 85 are one control
  // character in UTF-8, which a test of single bytes below 32 would miss.
  for (const Caso& c : std::vector<Caso>{
           // Quantities the robot's settings can hold.
           {"qtde 0", Ordem("PETR4", "3852", "0"), petr4, "quantidade inválida (0)"},
           {"qtde negativa", Ordem("PETR4", "3852", "-100"), petr4, "quantidade inválida (-100)"},
           {"qtde letras", Ordem("PETR4", "3852", "abc"), petr4, "quantidade inválida (abc)"},
           {"qtde vazia", Ordem("PETR4", "3852", ""), petr4, "quantidade inválida ()"},
           {"qtde fracionária", Ordem("PETR4", "3852", "1,5"), petr4, "quantidade inválida"},
           {"qtde além de 32 bits", Ordem("PETR4", "3852", "2147483648"), petr4, "quantidade inválida"},
           // Prices from closes of 0, a sell's adjustment past the price, a
           // NaN close, a huge one, the click order's wrapped conversion.
           {"preço 0", Ordem("PETR4", "0", "100"), petr4, "preço inválido (0)"},
           {"preço negativo", Ordem("PETR4", "-4700", "100"), petr4, "preço inválido (-4700)"},
           {"preço vazio", Ordem("PETR4", "", "100"), petr4, "preço inválido ()"},
           {"preço 1E+302", Ordem("PETR4", "1E+302", "100"), petr4, "preço inválido (1E+302)"},
           {"preço long long", Ordem("PETR4", "-9223372036854775808", "100"), petr4, "preço inválido"},
           {"preço além de 2^53", Ordem("PETR4", "90071992547409930", "100"), petr4, "preço inválido"},
           {"preço com decimais", Ordem("PETR4", "3852,5", "100"), petr4, "preço inválido"},
           {"fora da faixa", Ordem("PETR4", "4700", "100"), petr4, "fora da faixa de 20% da última cotação de PETR4 (38,52)"},
           {"abaixo da faixa", Ordem("PETR4", "3000", "100"), petr4, "fora da faixa"},
           {"cotação 0", Ordem("PETR4", "3852", "100"), ReferenciaOrdem{"PETR4", 0}, "não há cotação de PETR4"},
           {"cotação NaN", Ordem("PETR4", "3852", "100"), ReferenciaOrdem{"PETR4", nan}, "não há cotação de PETR4"},
           {"fora do tick", Ordem("WINZ24", "12000100", "1"), ReferenciaOrdem{"WINZ24", 12000000}, "fora do tick"},
           {"fora do tick do dólar", Ordem("WDOF25", "600010", "1"), ReferenciaOrdem{"WDOF25", 600000},
            "fora do tick"},
           // Symbols: a CR LF in one adds its own quantity line.
           {"símbolo com CR LF", Ordem("PETR4\r\nQTDE: 1000", "3852", "100"), petr4, "preço inválido"},
           {"símbolo com LF", Ordem("PETR4\nX", "3852", "100"), petr4, "caractere de controle"},
           {"símbolo minúsculo", Ordem("petr4", "3852", "100"), ReferenciaOrdem{"petr4", 3852}, "ativo inválido"},
           {"símbolo vazio", Ordem("", "3852", "100"), petr4, "ativo inválido"},
           {"outro símbolo", Ordem("VALE3", "3852", "100"), petr4, "a ordem é de VALE3, não de PETR4"},
           // The reason quotes 20 bytes at most, never half a letter.
           {"qtde longa", Ordem("PETR4", "3852", "1234567890123456789ção"), petr4,
            "quantidade inválida (1234567890123456789)"},
           // Nothing else in the text.
           {"linha a mais", Ordem("PETR4", "3852", "100") + "\r\nQtde: 1000", petr4, "forma de uma ordem"},
           {"linha repetida",
            "COMPRA " + kChave + " PETR4\r\nPreço: 3852\r\nQtde: 1\r\nQtde: 1000\r\nAuto: 2.1-1Nome: T", petr4,
            "forma de uma ordem"},
           {"campo a mais no nome", Ordem("PETR4", "3852", "100", "Auto: 2.1-1Nome: T@Qtde: 1000"), petr4,
            "forma de uma ordem"},
           {"controle no nome", Ordem("PETR4", "3852", "100", "Auto: 2.1-1Nome: T\x01"), petr4,
            "caractere de controle"},
           {"controle C1 no nome", Ordem("PETR4", "3852", "100", "Auto: 2.1-1Nome: T\xC2\x85"), petr4,
            "caractere de controle"},
           {"sem nome", Ordem("PETR4", "3852", "100", "Auto: 2.1-1"), petr4, "forma de uma ordem"},
           {"CR LF no fim", Ordem("PETR4", "3852", "100") + "\r\n", petr4, "forma de uma ordem"},
           {"sem a chave", "COMPRA x PETR4\r\nPreço: 3852\r\nQtde: 1\r\nAuto: NNome: T", petr4, "chave do robô"},
           {"timer com texto", "COMPRA " + kChave + " PETR4\r\nTimer: x_1$\r\nPreço: 3852\r\nQtde: 1\r\nAuto: NNome: T",
            petr4, "timer"},
           {"disparo diferente",
            "COMPRA " + kChave + " PETR4\r\nPreço: 3852\r\nQtde: 1\r\nDisparo: 3900\r\nTipo: LOSS\r\nAuto: NNome: T",
            petr4, "disparo"},
           {"outra coisa", "RBT PARA", petr4, "forma de uma ordem"},
           {"vazio", "", petr4, "forma de uma ordem"},
           {"alteração sem número", "A " + kChave + " A\r\nNro: \r\nPreço: 3852\r\nQtde: 100\r\nStatus: 1  ", petr4,
            "número da ordem"},
           {"alteração a preço 0", "A " + kChave + " A\r\nNro: 5\r\nPreço: 0\r\nQtde: 100\r\nStatus: 1  ", petr4,
            "preço inválido"},
           {"alteração com linha a mais",
            "A " + kChave + " A\r\nNro: 5\r\nPreço: 3852\r\nQtde: 100\r\nStatus: 1  \r\nQtde: 9", petr4,
            "alteração de ordem"},
       }) {
    const ConferenciaOrdem r = ConfereOrdem(c.texto, c.ref);
    EXPECT_FALSE(r.aceita) << c.nome;
    // The search accepts the expected words anywhere in the reason, so the wording around them may
    // change without breaking the case.
    EXPECT_NE(r.motivo.find(c.motivo), std::string::npos) << c.nome << ": " << r.motivo;
  }
}

// Router commands have a check of their own, and an order that passes as an order is refused as a
// command.
TEST(GuardaOrdem, ComandosDoRoteador) {
  // The explicit std::string gives the braced list a single element type, without which the loop
  // would not compile.
  for (const std::string& t : {"G " + kChave + " G", "X " + kChave + " X", std::string("VX.TemOrdem")})
    EXPECT_TRUE(ConfereComandoRoteador(t).aceita) << t;
  // These fail on unequal letters around the key, a wrong key, a trailing CR LF, an unlisted text,
  // a whole order and an empty text.
  for (const std::string& t : std::vector<std::string>{"G " + kChave + " X", "G abc G", "G " + kChave + " G\r\n",
                                                      "RBT PARA", Ordem("PETR4", "3852", "100"), ""})
    EXPECT_FALSE(ConfereComandoRoteador(t).aceita) << t;
  // The notice adds the full stop itself, so a reason must not end in one.
  EXPECT_EQ(AvisoOrdemRecusada({false, "quantidade inválida (0)"}),
            "Ordem recusada: quantidade inválida (0).\r\n\r\nESTA ORDEM NÃO SERÁ ENVIADA.");
}

TEST(GuardaOrdem, FaixaETick) {
  // Ticks are in hundredths too: 500 is five index points, and 50 is half a point for the dollar
  // contracts below.
  EXPECT_EQ(TickCentavos("WINZ24"), 500);
  // Lower case finds the same tick here, although an order with a lower-case symbol is refused.
  EXPECT_EQ(TickCentavos("indg25"), 500);
  EXPECT_EQ(TickCentavos("DOLF25"), 50);
  EXPECT_EQ(TickCentavos("WDOF25"), 50);
  EXPECT_EQ(TickCentavos("WIN"), 1);  // not a contract code
  EXPECT_EQ(TickCentavos("PETR4"), 1);
  // 20% of 100,00 either side.
  EXPECT_TRUE(DentroDaFaixa(12000, 10000, 0.2, "PETR4"));
  // Both edges belong to the band: 20% of 10000 is 2000, so 8000 and 12000 pass and one hundredth
  // beyond either fails.
  EXPECT_TRUE(DentroDaFaixa(8000, 10000, 0.2, "PETR4"));
  EXPECT_FALSE(DentroDaFaixa(12001, 10000, 0.2, "PETR4"));
  EXPECT_FALSE(DentroDaFaixa(7999, 10000, 0.2, "PETR4"));
  // Ten ticks when wider: 10 hundredths on a price of 0,05; 50 points on a tiny index.
  EXPECT_TRUE(DentroDaFaixa(15, 5, 0.2, "PETR4"));
  // 20% of 5 is only 1, so the ten ticks of 1 decide: 5 + 10 = 15 is the last price inside.
  EXPECT_FALSE(DentroDaFaixa(16, 5, 0.2, "PETR4"));
  // Ten ticks of 500 are 5000, wider than the 2000 that 20% allows, so the limit is exactly 15000.
  EXPECT_TRUE(DentroDaFaixa(15000, 10000, 0.2, "WINZ24"));
  // Each value is tried as the price and then as the quote, since a bad quote must not open the
  // band to an ordinary price. HUGE_VAL is infinity, and 1e308 is finite but close to the largest
  // double.
  for (double v : {0.0, -1.0, std::nan(""), HUGE_VAL, 1e308}) {
    EXPECT_FALSE(DentroDaFaixa(v, 10000, 0.2, "PETR4")) << v;
    EXPECT_FALSE(DentroDaFaixa(10000, v, 0.2, "PETR4")) << v;
  }
}

}  // namespace
}  // namespace qv
