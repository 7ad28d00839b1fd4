// The manual order panel's records for the advanced-operation screen: the
// lines of each window, the link and its clearing, and the sequences of
// entries and exits the buttons record, against keys written out here.
#include "trading/manual/linhas_zqop.h"

#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Runs the panel's record functions against a temporary store and reads the raw keys back through
// L, so a renamed key fails here. Cotacao plays the clock: the minute of the stored quote becomes
// the stamp of an entry or exit, so it has to be set before an operation is recorded. Each step of
// the long sequence builds on what the earlier ones stored, so their order matters. Replies to
// questions are queued before the call that asks.
std::string L(int linha, const std::string& chave) { return LeConfig("ZQOP-Robot", std::to_string(linha), chave); }

// The time goes last in a record whose fields are split by dashes, which is why its date is
// written with slashes.
void Cotacao(const std::string& hora) {
  GravaConfig("Quorvex", "Feeder", "PETR4", "PETR4-3245-210-3200-3300-" + hora);
}

TEST(LinhasZQOP, LinhasRotulosEPrecos) {
  teste::PastaTemporaria pasta;
  EXPECT_FALSE(LinhasDaJanela(6));
  // Each window here has a pair of lines, buy then sell: window 1 uses 90 and 91, window 3 uses 94
  // and 95.
  const auto l3 = LinhasDaJanela(3);
  ASSERT_TRUE(l3);
  EXPECT_EQ(l3->compra, 94);
  EXPECT_EQ(l3->venda, 95);
  EXPECT_EQ(LinhasDaJanela(1)->rotuloC, "¢1c");
  // A tie between two ticks goes to the even multiple: 105002,5 / 5 = 21000,5 gives 21000 ticks,
  // while 105007,5 / 5 = 21001,5 gives 21002. The bare "WIN" below is not rounded to a tick.
  EXPECT_EQ(TextoPrecoTick(105002.5, "WINZ26"), "105.000");
  EXPECT_EQ(TextoPrecoTick(105007.5, "WINZ26"), "105.010");
  EXPECT_EQ(TextoPrecoTick(5432.26, "WDOF27"), "5.432,5");
  EXPECT_EQ(TextoPrecoTick(105012, "WIN"), "105.012,00");
  Cotacao("05/03/2025 10:07:31");
  EXPECT_EQ(CarimboMinutoZQOP("petr4"), "202503051007");
  GravaVinculoZQOP(*l3, 3, "PETR4");
  EXPECT_EQ(L(94, "Nome"), "Zove_Compra3");
  EXPECT_EQ(L(95, "Nome"), "Zove_Venda3");
  EXPECT_EQ(L(95, "Sentido"), "V");
  EXPECT_EQ(L(94, "Chave"), "94");
}

TEST(LinhasZQOP, EntradasSaidasEColisao) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro d;
  const auto l = *LinhasDaJanela(1);
  Cotacao("27/12/2026 10:05:09");
  for (const char* ruim : {"abc", "0", "-5"}) {
    EXPECT_EQ(RegistraOperacaoLinha(l, true, false, false, ruim, "PETR4", d).resultado, ResultadoOperacao::Recusada);
    EXPECT_EQ(d.Mostrados().back().texto, "Preço inválido.");
  }
  EXPECT_TRUE(L(90, "HoraEntr").empty());
  // Zeroing a free line writes nothing.
  EXPECT_EQ(RegistraOperacaoLinha(l, false, true, false, "32,45", "PETR4", d).resultado, ResultadoOperacao::Nada);
  EXPECT_TRUE(L(90, "Hr-Sai-").empty());
  // A buy, then a buy again on the open line.
  EXPECT_EQ(RegistraOperacaoLinha(l, true, false, false, "32,45", "PETR4", d).resultado, ResultadoOperacao::Entrada);
  EXPECT_EQ(L(90, "HoraEntr"), "202612271005");
  EXPECT_EQ(L(90, "Hr-Entr-202612271005"), "202612271005");
  EXPECT_EQ(L(90, "Prc-Entr-202612271005"), "32,45");
  // The refused second buy hands back the price of the open entry, not the 33 just asked.
  const Operacao aberta = RegistraOperacaoLinha(l, true, false, false, "33", "PETR4", d);
  EXPECT_EQ(aberta.resultado, ResultadoOperacao::PosicaoAberta);
  EXPECT_EQ(aberta.preco, "32,45");
  // Zero the buy and reverse: the exit on the buy line, then the sell entry.
  Cotacao("27/12/2026 10:06:00");
  EXPECT_EQ(RegistraOperacaoLinha(l, false, true, true, "32,50", "PETR4", d).resultado, ResultadoOperacao::Entrada);
  // The exit's keys end in the stamp of the entry they close, 1005, while the value holds the
  // exit's own minute, 1006.
  EXPECT_EQ(L(90, "Hr-Sai-202612271005"), "202612271006");
  EXPECT_EQ(L(90, "Prc-Sai-202612271005"), "32,5");
  // HoraEntr outlives the exit, so its presence alone does not mean an open position: the 10:07
  // buy below is still accepted.
  EXPECT_EQ(L(90, "HoraEntr"), "202612271005");
  EXPECT_EQ(L(91, "HoraEntr"), "202612271006");
  // A buy, its zero and a buy again in one minute: refused, nothing blanked.
  Cotacao("27/12/2026 10:07:00");
  EXPECT_EQ(RegistraOperacaoLinha(l, true, false, false, "32,40", "PETR4", d).resultado, ResultadoOperacao::Entrada);
  // Zeroing without reversing returns Nada even when it records an exit, so only the stored keys
  // tell it from the free line above.
  EXPECT_EQ(RegistraOperacaoLinha(l, false, true, false, "32,41", "PETR4", d).resultado, ResultadoOperacao::Nada);
  // Another entry at 10:07 would share the stamp, and so the keys, of the one just closed.
  EXPECT_EQ(RegistraOperacaoLinha(l, true, false, false, "32,42", "PETR4", d).resultado, ResultadoOperacao::Recusada);
  EXPECT_EQ(d.Mostrados().back().titulo, "Problema: Repita a Operação");
  EXPECT_EQ(L(90, "HoraEntr"), "202612271007");
  EXPECT_EQ(L(90, "Prc-Entr-202612271007"), "32,4");
  EXPECT_EQ(L(90, "Prc-Sai-202612271007"), "32,41");
  // No quote time: nothing written.
  GravaConfig("Quorvex", "Feeder", "PETR4", "");
  EXPECT_EQ(RegistraOperacaoLinha(l, true, false, false, "32", "PETR4", d).resultado, ResultadoOperacao::Recusada);
  EXPECT_EQ(d.Mostrados().back().texto, "Erro na captura da cotação.");
}

TEST(LinhasZQOP, LimpezaDoVinculoAnterior) {
  struct Caso {
    const char* nome;
    bool statusCompra, statusVenda, abertaVenda;
    std::vector<RespostaMsg> respostas;
    bool ficaCompra, ficaVenda;
  } casos[] = {
      {"sem vínculo: apaga", false, false, false, {}, false, false},
      {"mantém o anterior", true, true, false, {RespostaMsg::Sim}, true, true},
      {"não mantém", true, true, false, {RespostaMsg::Nao}, false, false},
      {"só a venda: apaga sem perguntar", false, true, false, {}, false, false},
      {"venda em aberto: pergunta e fica", false, true, true, {RespostaMsg::Nao}, false, true},
  };
  for (const auto& c : casos) {
    teste::PastaTemporaria pasta;
    DialogosRoteiro d;
    for (auto r : c.respostas) d.RespondeMensagem(r);
    GravaConfig("ZQOP-Robot", "90", "Status", c.statusCompra ? "1" : "0");
    GravaConfig("ZQOP-Robot", "91", "Status", c.statusVenda ? "1" : "0");
    if (c.abertaVenda) GravaConfig("ZQOP-Robot", "91", "HoraEntr", "202612271000");
    // "Não" clears both lines when neither is open, but an open sell line survives it. Status is
    // written as "0" rather than left empty so that an empty read proves the erasure.
    ZeraZQOPRobot(*LinhasDaJanela(1), d);
    EXPECT_EQ(!L(90, "Status").empty(), c.ficaCompra) << c.nome;
    EXPECT_EQ(!L(91, "Status").empty(), c.ficaVenda) << c.nome;
    EXPECT_EQ(d.Mostrados().size(), c.respostas.size()) << c.nome;
  }
}

}  // namespace
}  // namespace qv
