// The daily reset as the quote tick runs it, and the switch-on that a
// remote zeroing put off until the next day's reset.
#include <gtest/gtest.h>

#include "dia_vx.h"

namespace qv::teste {
namespace {

const std::string kZeraVX = "HTTP/1.0 200 OK\r\n\r\nZeraVX";

TEST(ReinicioVX, NovoDiaDoFluxoLimpaODia) {
  DiaVX d;
  d.Liga();
  d.Robo(0, "WIN", "1", "VX1N16A0G900");
  d.Robo(5, "WIN", "1", "VX3N16A0G900");
  d.e.grupos[0] = GrupoStopVX{true, "A"};
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0930"));
  d.Tique(2);
  ASSERT_EQ(d.R(0).lStatus, "Ativo");
  ASSERT_EQ(d.R(0).venda.num, "1001");
  // What the day left on screen besides the position.
  d.Desliga();
  EstadoGerenciadorVX& e = d.e;
  e.robos[5].emUso = false;  // a deleted robot keeps its last status
  e.robos[5].lStatus = "Fora";
  e.robos[0].Altera12Feito = true;
  e.robos[0].HoraExecEntrada = "0930";
  e.grupos[0].l2Financ = "R$ 50";
  e.grupos[1].l2Financ = "R$ 9";  // not configured: left as it is
  e.EscudoMercado = 1;
  e.escudoVisivel = true;
  e.lblEscudo = "1.500";
  e.lblMaxRS = "900";
  e.lblMinRS = "-300";
  e.lblFinGlobal = "R$ 120";
  e.lblPos = "ALL-IN";
  e.rplFinanc = {"77", "1", "2", "250", "4", "5"};
  e.variantes[1].SinalEncerrado = true;
  e.variantes[1].HoraMaxSinal = "10:12";
  d.config.Grava("VX.TemOrdem", "Ordem", "C", "registro de ontem");
  d.config.Grava("oID", "TimerBloq", "x", "1");
  d.config.Grava("RoboGrafico", "TimerBloq", "x", "1");
  d.config.Grava("RoboGrafico", "outra", "OK", "1001");

  // The next morning the stream's first sell record is of series 2: the day
  // test sees 20261216 against 20261215 and resets before the tick reads
  // the new day's signals and quotes.
  d.relogio.Define({2026, 12, 16, 9, 40, 0, 0});
  d.Cotacoes(125500, 125600);
  d.Sinal("Z26#" + DiaVX::Item(2, 'V', "125500", "20261216", "0935"));
  d.Tique();

  EXPECT_EQ(e.DiaSinal, "20261216");
  EXPECT_EQ(d.config.Le("VX.TemOrdem", "Ordem", "C"), "");
  EXPECT_EQ(d.config.Le("oID", "TimerBloq", "x"), "");
  EXPECT_EQ(d.config.Le("RoboGrafico", "TimerBloq", "x"), "");
  EXPECT_EQ(d.config.Le("RoboGrafico", "outra", "OK"), "1001");
  const LinhaRoboVX& r = e.robos[0];
  EXPECT_EQ(r.lStatus, "OFF");
  EXPECT_EQ(r.venda.num + r.venda.status + r.venda.preco + r.venda.hora + r.venda.qtde + r.venda.exec, "");
  EXPECT_EQ(r.compra.num + r.compra.status + r.compra.preco + r.compra.hora + r.compra.qtde + r.compra.exec, "");
  EXPECT_EQ(r.HoraEntrada, 0);
  EXPECT_EQ(r.HoraExecEntrada, "");
  EXPECT_FALSE(r.Altera12Feito);
  EXPECT_EQ(r.DataEntrada, "15/12/2026");  // voided by the new DataHoje, not cleared
  EXPECT_EQ(e.robos[5].lStatus, "Fora");
  for (const ContratoVX* k : {&e.win, &e.ind}) {
    EXPECT_EQ(k->Qtde + k->Vend + k->Robos + k->lQtde, "0000");
    EXPECT_EQ(k->Cyborg, "...");
    EXPECT_EQ(k->Financ, "R$ -");
  }
  // The tick goes on with the new day's contract names and quotes.
  EXPECT_EQ(e.win.lblContrato, "WINZ26");
  EXPECT_EQ(e.win.cotacao, "125.500");
  for (int k = 1; k <= kVariantesVX; ++k) {
    const VarianteVX& v = e.variantes[k];
    EXPECT_EQ(v.lvxQt + v.lvxVend + v.lvxRobos, "000") << k;
    EXPECT_EQ(v.lvxFinanc, "R$ -") << k;
    EXPECT_EQ(v.lvxCyborg, "...") << k;
  }
  EXPECT_EQ(e.rplFinanc, (std::array<std::string, 6>{"77", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(e.lblFinGlobal, "R$ -");
  EXPECT_EQ(e.lblPos, "0 %");
  EXPECT_EQ(e.lblMaxRS + e.lblMinRS, "00");
  EXPECT_FALSE(e.escudoVisivel);
  EXPECT_EQ(e.lblEscudo, "0");
  EXPECT_EQ(e.EscudoMercado, 0);
  const VarianteVX& v1 = e.variantes[1];
  EXPECT_EQ(v1.PrecoSinalV + v1.PrecoSinalC + v1.MaxSinal + v1.MinSinal, "");
  EXPECT_EQ(v1.lblSinalCompra.texto, "-");
  EXPECT_FALSE(v1.SinalEncerrado);
  EXPECT_EQ(v1.HoraMaxSinal, "10:12");
  EXPECT_EQ(e.variantes[2].PrecoSinalV, "125500");
  EXPECT_EQ(e.grupos[0].l2Financ, "R$ -");
  EXPECT_EQ(e.grupos[1].l2Financ, "R$ 9");
  EXPECT_FALSE(e.ZeradoRemoto);
  EXPECT_EQ(e.PrecoZerado, "0");
  EXPECT_EQ(e.HoraZerado, "");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

// Zeroed on the 15th: the switch-on of that day is put off; the 16th's
// first reset switches on without the router question; zeroed again on
// the 16th, a second reset that day does not switch on, and the schedule
// waits for the 17th.
TEST(ReinicioVX, LigaAgendadaUmaVezEDepoisDoDiaDoZeramento) {
  DiaVX d;
  d.Liga();
  d.Robo(0, "WIN", "1", "VX1N16A0G900");
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0930"));
  d.Tique(2);
  d.Monitor(kZeraVX);
  d.Tique(3);
  d.Desliga();
  d.Liga();
  EXPECT_EQ(d.e.cmdON, kAgendadoVX);
  EXPECT_EQ(d.dialogos.Mostrados().back().titulo, "Advertência");
  d.Tique(3);
  EXPECT_EQ(d.e.lblON, kVXDesligado);

  // Before 09:00 of the 16th, a stream without a suffix on a new day: the
  // leftover test resets, and the schedule switches on.
  d.relogio.Define({2026, 12, 16, 8, 30, 0, 0});
  const size_t dialogos = d.dialogos.Mostrados().size();
  d.Sinal("#");
  d.Tique();
  EXPECT_EQ(d.e.cmdON, kDesligarVX);
  EXPECT_EQ(d.e.lblON, kVXLigado);
  EXPECT_EQ(d.dialogos.Mostrados().size(), dialogos);  // no question asked
  EXPECT_EQ(d.e.tagTimer2, "");
  EXPECT_FALSE(d.e.ZeradoRemoto);

  // Zeroed again on the 16th and the switch-on put off again.
  d.relogio.Define({2026, 12, 16, 10, 0, 0, 0});
  d.Cotacoes(125500, 125500);
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125500", "20261216", "0935"));
  d.Tique(2);
  d.Monitor(kZeraVX);
  d.Desliga();
  d.Liga();
  ASSERT_EQ(d.e.cmdON, kAgendadoVX);
  // The stream's sell records change date again the same day: a second
  // reset, and no switch-on on the day of a zeroing.
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125500", "20261217", "0935"));
  d.Tique();
  EXPECT_FALSE(d.e.ZeradoRemoto);
  EXPECT_EQ(d.e.cmdON, kAgendadoVX);
  EXPECT_EQ(d.e.lblON, kVXDesligado);
  // The service's "ZeraVX" again that day is not obeyed a second time.
  d.Monitor(kZeraVX);
  EXPECT_FALSE(d.e.ZeradoRemoto);
  // The 17th's first reset (before 09:00, no suffix yet) switches on.
  d.relogio.Define({2026, 12, 17, 8, 0, 0, 0});
  d.Sinal("#");
  d.Tique();
  EXPECT_EQ(d.e.cmdON, kDesligarVX);
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

// A scheduled switch-on that the router's absence refuses uses up the
// schedule, and the user's next click asks the router question again.
TEST(ReinicioVX, LigaAgendadaRecusadaNaoPulaAPerguntaDepois) {
  DiaVX d;
  d.e.ZeradoRemoto = true;
  d.e.DiaZerado = "20261215";
  d.Liga();
  ASSERT_EQ(d.e.cmdON, kAgendadoVX);
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125400", "20261215", "0930"));
  d.Tique();
  d.relogio.Define({2026, 12, 16, 9, 40, 0, 0});
  d.presenca.processo = false;
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125500", "20261216", "0935"));
  d.Tique();
  EXPECT_EQ(d.e.cmdON, kLigarVX);
  EXPECT_EQ(d.dialogos.Mostrados().back().titulo, "Informação");
  EXPECT_EQ(d.e.tagTimer2, "");
  const size_t antes = d.dialogos.Mostrados().size();
  d.Liga();
  ASSERT_GT(d.dialogos.Mostrados().size(), antes);
  EXPECT_EQ(d.dialogos.Mostrados()[antes].titulo, "Pergunta Importante");
}

}  // namespace
}  // namespace qv::teste
