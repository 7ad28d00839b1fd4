// The robot panel's values without the window: what the opener puts in
// the lists from a stored row (a value a list does not hold leaves its
// preset), the stored timer of a list item, and the saving's refusals of a
// quantity.
#include "robos/janela/painel_robo_vx.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PainelRoboVX, AbridorUsaOGuardadoOndeAListaOTem) {
  EstadoGerenciadorVX e;
  e.grupos[0].configurado = true;
  e.grupos[0].l2Nome = "A";
  LinhaRoboVX& r = e.robos[3];
  r.emUso = true;
  r.rEstudo = "VX 4";
  r.rNome = "VX4N12A5G350";
  r.rSG = "350";
  r.rSL = "999";  // not in the native list
  r.rPapel = "INDZ26";
  r.rSF = "C";    // a group no longer configured
  r.r16h = "Talvez";
  r.rTimer = "15";
  r.rAjusteT = "10";
  PainelRoboVX p = PainelDoRoboVX(e, 3);
  EXPECT_EQ(p.cboEstudo, "VX 4");
  EXPECT_FALSE(p.personalizado);
  EXPECT_EQ(p.cboSG, "350");
  EXPECT_EQ(p.cboSL, "705");
  EXPECT_EQ(p.cboContrato, "IND");
  EXPECT_EQ(p.cboSF, "Nenhum");
  EXPECT_EQ(p.cbo16h, "Sim");
  EXPECT_EQ(p.cboTimer, "15 min");
  EXPECT_EQ(p.txtPontosTimer, "10");
  // The custom stops' lists take any text; a timer the list lacks is none,
  // and then its adjustment is emptied.
  r.rNome = "VX4P12A5G777";
  r.rSG = "777";
  r.rSL = "999";
  r.rSF = "A";
  r.rTimer = "45";
  r.rEstudo = "VX 9";
  p = PainelDoRoboVX(e, 3);
  EXPECT_TRUE(p.personalizado);
  EXPECT_EQ(p.cboSG, "777");
  EXPECT_EQ(p.cboSL, "999");
  EXPECT_EQ(p.cboSF, "A");
  EXPECT_EQ(p.cboTimer, "Nenhum");
  EXPECT_EQ(p.txtPontosTimer, "");
  EXPECT_EQ(p.cboEstudo, "");
}

TEST(PainelRoboVX, TimerGuardadoDoItem) {
  const std::pair<const char*, const char*> casos[] = {
      {"Nenhum", ""}, {"1 min", "1"}, {"5 min", "5"}, {"10 min", "10"}, {"15 min", "15"}, {"60 min", "60"}};
  for (auto [item, guardado] : casos) EXPECT_EQ(TimerDoItemVX(item), guardado) << item;
}

TEST(PainelRoboVX, QuantidadeQueNaoCabe) {
  struct Caso {
    const char *contrato, *qtde;
    bool ok;
    const char* titulo;
  };
  const Caso casos[] = {
      {"WIN", "7", true, ""},
      {"IND", "7", false, "Lote/Quantidade Inválidos"},
      {"IND", "10", true, ""},
      {"IND", "0", false, "Quantidade Inválida"},
      {"WIN", "abc", false, "Digitar Quantidade"},
      {"WIN", "2,5", false, "Quantidade Inválida"},
      {"WIN", "2147483648", false, "Quantidade Inválida"},
  };
  for (const Caso& c : casos) {
    EstadoGerenciadorVX e;
    e.robos[0].emUso = true;
    PainelRoboVX p;
    p.cboEstudo = "VX 1";
    p.cboContrato = c.contrato;
    p.txtQtde = c.qtde;
    p.txtPontos = "0";
    p.txtPontosSaida = "0";
    const InclusaoRoboVX r = IncluiRoboVX(e, 0, p, "Z26");
    EXPECT_EQ(r.ok, c.ok) << c.contrato << " " << c.qtde;
    EXPECT_EQ(r.titulo, c.titulo) << c.contrato << " " << c.qtde;
    EXPECT_EQ(e.robos[0].rNome, c.ok ? "VX1N16A0G-" : "") << c.qtde;
    if (c.ok) {
      EXPECT_EQ(e.robos[0].lAtQt, std::string(c.contrato).substr(0, 1) + c.qtde);
    }
  }
  // No contract: the message names both with the series in force.
  EstadoGerenciadorVX e;
  e.robos[0].emUso = true;
  PainelRoboVX p;
  p.cboEstudo = "VX 1";
  p.txtQtde = "1";
  EXPECT_EQ(IncluiRoboVX(e, 0, p, "Z26").mensagem, "Escolha qual Contrato (WINZ26 ou INDZ26) será usado neste Robô.");
}

}  // namespace
}  // namespace qv
