// The router stand-in's scripts, the robot order records it takes, and the
// answers a script leaves in the settings store, on a clock of its own.
#include "roteiro_roteador.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

TEST(RoteiroRoteador, LeOsPassosERecusaOQueNaoConhece) {
  // The text has seven line ends but gives only four scripts: the `#` line and the two-line gap
  // after `dup` add none, and the CR before the LF is not taken as part of `dup`.
  const auto r = LeRoteiro("# comentário\nok 3:2 +500 4 dup\r\n\nnok\nok 7 silencio\nok x9 lixo fecha\n");
  ASSERT_EQ(r.erro, "");
  ASSERT_EQ(r.linhas.size(), 4u);
  using T = PassoRoteiro::Tipo;
  const auto& a = r.linhas[0];
  ASSERT_EQ(a.size(), 5u);
  EXPECT_EQ(a[0].tipo, T::Ok);
  EXPECT_EQ(a[1].tipo, T::Status);
  EXPECT_EQ(a[1].codigo, "3");
  EXPECT_EQ(a[1].qtde, 2);
  EXPECT_EQ(a[2].tipo, T::Espera);
  EXPECT_EQ(a[2].ms, 500);
  EXPECT_EQ(a[3].codigo, "4");
  // A code without `:n` carries -1 instead of a quantity; further down, a bare 4 fills an order of
  // 5 completely.
  EXPECT_EQ(a[3].qtde, -1);
  EXPECT_EQ(a[4].tipo, T::Duplica);
  EXPECT_EQ(r.linhas[1][0].tipo, T::Nok);
  EXPECT_EQ(r.linhas[2][2].tipo, T::Silencio);
  EXPECT_EQ(r.linhas[3][1].codigo, "x9");  // an unknown code is written as it stands
  EXPECT_EQ(r.linhas[3][3].tipo, T::Fecha);
  for (const char* ruim : {"ok +", "ok +5a", "4:2", "3:", "3:-1", ":5"}) {
    const auto e = LeRoteiro(std::string("ok\n") + ruim);
    EXPECT_TRUE(e.linhas.empty()) << ruim;
    EXPECT_NE(e.erro.find("linha 2"), std::string::npos) << ruim << " -> " << e.erro;
  }
}

TEST(RoteiroRoteador, LeORegistroDeUmRobo) {
  // Row 5's entry of VX1N16A10G1100 on 15/12/2026 at 125437 - 10 points.
  const std::string venda =
      "VENDA abc123 WINZ26\r\nPreço: 12542500\r\nQtde: 5\r\nAuto: 5V#VX1N16A10G1100-5@15/12/2026Nome: VX1N16A10G1100";
  // The record has no break between the order key and `Nome:`, so the key has to end where that
  // label starts.
  const auto l = LeRegistroRobo(venda);
  ASSERT_TRUE(l.registro) << l.erro;
  EXPECT_TRUE(l.registro->venda);
  EXPECT_EQ(l.registro->chave, "abc123");
  EXPECT_EQ(l.registro->simbolo, "WINZ26");
  EXPECT_EQ(l.registro->preco, 12542500);
  EXPECT_EQ(l.registro->qtde, 5);
  EXPECT_EQ(l.registro->chaveOrdem, "5V#VX1N16A10G1100-5@15/12/2026");
  EXPECT_EQ(l.registro->nome, "VX1N16A10G1100");
  struct Caso {
    const char* texto;
    const char* erro;
  };
  // Each text goes wrong at one field and the error names it. Twenty nines do not fit in 64 bits
  // and are refused rather than wrapped, and so is a quantity of 0.
  for (const Caso& c : std::vector<Caso>{
           {"", "lado"},
           {"VEND abc WINZ26\r\nPreço: 1\r\nQtde: 1\r\nAuto: kNome: n", "lado"},
           {"COMPRA abc\r\nPreço: 1\r\nQtde: 1\r\nAuto: kNome: n", "chave e papel"},
           {"COMPRA abc WINZ26\r\nPreço: 1,5\r\nQtde: 1\r\nAuto: kNome: n", "Preço"},
           {"COMPRA abc WINZ26\r\nPreço: 99999999999999999999\r\nQtde: 1\r\nAuto: kNome: n", "Preço"},
           {"COMPRA abc WINZ26\r\nPreço: 100\r\nQtde: 0\r\nAuto: kNome: n", "Qtde"},
           {"COMPRA abc WINZ26\r\nPreço: 100\r\nQtde: 2\r\n", "Auto"},
           {"COMPRA abc WINZ26\r\nPreço: 100\r\nQtde: 2\r\nAuto: k", "Nome"},
       }) {
    const auto r = LeRegistroRobo(c.texto);
    EXPECT_FALSE(r.registro) << c.texto;
    EXPECT_EQ(r.erro, c.erro) << c.texto;
  }
}

struct Atendimento : ::testing::Test {
  teste::PastaTemporaria pasta;
  const std::string chave = "5V#VX1N16A10G-5@15/12/2026";  // a name holding "-"
  // An order with no status written reads as "", which the `silencio ok` case below depends on.
  std::string Status() { return LeConfig("GetExecStatus", "700001", "Status"); }
};

TEST_F(Atendimento, SemRoteiroConfirmaEExecutaTudoNaHora) {
  AtendeRoteiro a({});
  // The last argument is the current time in ms; the script's waits are counted from it.
  a.Nova(chave, "700001", 12542500, 5, 0);
  // The acknowledgement is filed under the order key cut at its last "-": what comes before is the
  // section, what comes after is the entry.
  EXPECT_EQ(LeConfig("EnvioOrdemRbt", "5V#VX1N16A10G", "5@15/12/2026"), "OK");
  EXPECT_EQ(LeConfig("RoboGrafico", chave, "OK"), "700001");
  EXPECT_EQ(Status(), "4");
  EXPECT_EQ(LeConfig("GetExec", "700001", "4"), "12542500");
  EXPECT_EQ(LeConfig("GetExecQt", "700001", "4"), "5");
  EXPECT_NE(LeConfig("GetExecHr", "700001", "Hora"), "");
  EXPECT_EQ(a.ProximaEspera(0), -1);
}

TEST_F(Atendimento, ParciaisTardiasDuplicadasELinhaFinalRepetida) {
  // Quantities are running totals, not increments: for 5 contracts taken at 1000, `3:2` leaves 2,
  // `3:4` leaves 4 at 1400, and the bare 4 leaves 5 at 1500.
  AtendeRoteiro a(LeRoteiro("ok 3:2 +400 3:4 dup +100 4\nnok\n").linhas);
  a.Nova(chave, "700001", 12542500, 5, 1000);
  // Before the wait: acknowledged and two of five executed.
  EXPECT_EQ(Status(), "3");
  EXPECT_EQ(LeConfig("GetExecQt", "700001", "3"), "2");
  EXPECT_EQ(a.ProximaEspera(1000), 400);
  // A wait ends exactly at its due time: 1399 changes nothing, while 1400 runs the next steps.
  a.Avanca(1399);
  EXPECT_EQ(LeConfig("GetExecQt", "700001", "3"), "2");
  a.Avanca(1400);
  EXPECT_EQ(LeConfig("GetExecQt", "700001", "3"), "4");
  EXPECT_EQ(Status(), "3");
  a.Avanca(1500);
  EXPECT_EQ(Status(), "4");
  EXPECT_EQ(LeConfig("GetExecQt", "700001", "4"), "5");
  EXPECT_EQ(a.ProximaEspera(1500), -1);
  // The second and third orders take the last line: not acknowledged.
  for (const char* k : {"7V#VX2-7@15/12/2026", "8V#VX3-8@15/12/2026"}) {
    a.Nova(k, "x", 100, 1, 2000);
    const std::string s(k);
    EXPECT_EQ(LeConfig("EnvioOrdemRbt", s.substr(0, s.rfind('-')), s.substr(s.rfind('-') + 1)), "ERRO") << k;
    // A refused order gets no number under its key.
    EXPECT_EQ(LeConfig("RoboGrafico", k, "OK"), "") << k;
  }
}

TEST_F(Atendimento, CodigosSilencioLixoEFechamento) {
  struct Caso {
    const char* roteiro;
    const char* status;
    bool vivo;
  };
  // `silencio` drops the steps after it, so `ok silencio 4` stays at the "0" that `ok` wrote.
  // `fecha` does the same and also makes Avanca return false.
  for (const Caso& c : std::vector<Caso>{{"ok 9", "9", true},
                                          {"ok 5", "5", true},
                                          {"ok 7 +10 8", "8", true},
                                          {"ok 6", "6", true},
                                          {"ok silencio 4", "0", true},
                                          {"silencio ok", "", true},
                                          {"ok lixo", "\x7f?", true},
                                          {"ok fecha 4", "0", false}}) {
    // The cases share order 700001, so a status left by the previous one would hide that `silencio
    // ok` writes none.
    ApagaConfig("GetExecStatus");
    AtendeRoteiro a(LeRoteiro(c.roteiro).linhas);
    a.Nova(chave, "700001", 100, 1, 0);
    // 50 ms is past the +10 wait, so `ok 7 +10 8` has already reached 8.
    EXPECT_EQ(a.Avanca(50), c.vivo) << c.roteiro;
    EXPECT_EQ(Status(), c.status) << c.roteiro;
  }
}

}  // namespace
}  // namespace qv
