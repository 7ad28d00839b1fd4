// The plain rules behind the chart-analysis, order-book, click-order and
// night-analysis commands.
#include "menus/analise_noturna.h"
#include "menus/menu_analises.h"
#include "menus/menu_livro.h"
#include "menus/ordem_click.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Lista = std::vector<std::string>;

// Both arguments are lists of names, each closed by ";". The analyses start with a separator; the
// robots get a help item on top, and another separator parts XPTO from the two ROBO names.
TEST(MenuAnalises, SimbolosERobosPorGrupo) {
  const ItensAnalises a = MontaItensAnalises("PETR4;VALE3;", "ROBO1;ROBO2;XPTO;");
  EXPECT_EQ(a.analises, (Lista{"-", "PETR4", "VALE3"}));
  EXPECT_EQ(a.robos, (Lista{"Ajuda: Descrição completa dos Robôs Prontos", "-", "ROBO1", "ROBO2", "-", "XPTO"}));
  // A name without its closing ";" is no item; no robots: the submenu stays hidden.
  const ItensAnalises b = MontaItensAnalises("PETR4;VALE3", "");
  EXPECT_EQ(b.analises, (Lista{"-", "PETR4"}));
  EXPECT_TRUE(b.robos.empty());
}

// The name ends up as a file name, so path separators, a leading dot, control characters and the
// empty name are refused. The ";" is refused too: it would split the name in the lists above.
TEST(MenuAnalises, SoNomesQueFormamUmArquivoDaPasta) {
  for (const char* bom : {"PETR4", "IBOV$", "Robo Tendencia-2", "WINFUT_1"}) EXPECT_TRUE(NomeAnaliseValido(bom)) << bom;
  for (const char* mau : {"", "../borvel", "a/b", ".oculto", "x\\y", "nome\n", "a;b"})
    EXPECT_FALSE(NomeAnaliseValido(mau)) << mau;
}

TEST(MenuLivro, ResumoNumerosENomesSeExcluem) {
  // Starts with the summary, item 8, ticked. Items 9 and 10 are the broker numbers and names,
  // which cannot be on together with it.
  EstadoMenuLivro e = EstadoMenuLivro::Inicial(true);
  // Broker numbers while the summary is on: the summary goes off and that is stored.
  EfeitoMenuLivro f = ClicaItemLivro(e, 9, "Ver &número da Corretora");
  EXPECT_FALSE(e.marcado[8]);
  EXPECT_TRUE(e.marcado[9]);
  EXPECT_TRUE(f.gravaResumo);
  EXPECT_TRUE(f.limpaSequencia);
  // The summary back on: numbers and names off, the picture back at the top.
  f = ClicaItemLivro(e, 8, "Ver &resumo com os melhores preços");
  EXPECT_TRUE(e.marcado[8]);
  EXPECT_FALSE(e.marcado[9] || e.marcado[10]);
  EXPECT_TRUE(f.rolaAoTopo && f.gravaResumo && f.limpaCache);
  // Numbers off again touch neither the store nor the cache.
  ClicaItemLivro(e, 9, {});
  // The click before this one put the numbers on and the summary off; this second one only takes
  // the numbers off, and it is the effect checked here.
  f = ClicaItemLivro(e, 9, {});
  EXPECT_FALSE(e.marcado[9]);
  EXPECT_FALSE(f.gravaResumo || f.limpaCache);
}

// Items 4, 5 and 6 are layouts of which one is ticked at a time, starting here at 5. Layout 6
// disables items 8 and 10 but leaves 9 enabled, and going to layout 4 enables them again.
TEST(MenuLivro, LayoutsEJanelasDeMercado) {
  EstadoMenuLivro e = EstadoMenuLivro::Inicial(false);
  EXPECT_TRUE(e.marcado[5]);
  ClicaItemLivro(e, 6, "&Times && Trades do Ativo");
  EXPECT_TRUE(e.marcado[6] && !e.marcado[5] && !e.marcado[4]);
  EXPECT_FALSE(e.habilitado[8] || e.habilitado[10]);
  EXPECT_TRUE(e.habilitado[9]);
  ClicaItemLivro(e, 4, {});
  EXPECT_TRUE(e.habilitado[8] && e.habilitado[10] && e.marcado[4] && !e.marcado[6]);
  // The window number is not the item index: item 1 gives window 0 and item 0 gives window 2.
  EXPECT_EQ(ClicaItemLivro(e, 1, "R&anking de Corretoras do Ativo").janelaMercado, 0);
  EXPECT_EQ(ClicaItemLivro(e, 0, "Ver &Livro de Ofertas Completo").janelaMercado, 2);
  // A copy taken before the click on the separator, to show that the click changes no tick.
  const EstadoMenuLivro antes = e;
  ClicaItemLivro(e, 7, "-");
  EXPECT_EQ(e.marcado, antes.marcado);
}

// The index composition and click trading share the panel, so entering one leaves the other.
// ClicaComposicaoIbov and ClicaBoletaClick go on and off with each click, while ClicaBook2 turns
// both views off.
TEST(MenuLivro, VistasDoPainel) {
  EstadoMenuLivro e = EstadoMenuLivro::Inicial(true);
  ClicaComposicaoIbov(e);
  EXPECT_TRUE(e.ibov);
  EXPECT_TRUE(ClicaComposicaoIbov(e).limpaCache);
  EXPECT_FALSE(e.ibov || e.bolClick);
  ClicaBoletaClick(e);
  EXPECT_TRUE(e.bolClick);
  ClicaIbov2(e);
  EXPECT_TRUE(e.ibov && !e.bolClick);
  ClicaBook2(e);
  EXPECT_FALSE(e.ibov || e.bolClick);
  ClicaBoletaClick(e);
  EXPECT_TRUE(ClicaBoletaClick(e).enviaBoletaClick);  // leaving click trading tells the router
  EXPECT_FALSE(e.bolClick);
}

TEST(OrdemClick, LegendaPrecoEBotao) {
  // The order holds its price twice: the text goes into the caption and the number into the step
  // sent to the panel.
  OrdemClick compra{AcaoClick::Comprar, 12.5, "12,50", "100"};
  EXPECT_EQ(LegendaOrdemClick(compra), "Comprar - Preço: 12,50 (Lote: 100)");
  EXPECT_EQ(LegendaOrdemClick({AcaoClick::ZerarVenda, 3, "3,00", "1"}), "Zerar Venda - Preço: 3,00 (Lote: 1)");
  // A cancel has no use for price or lot, so the caption drops both; its step below likewise
  // carries 0 although the order says 9.
  EXPECT_EQ(LegendaOrdemClick({AcaoClick::CancelarStartVenda, 9, "9,00", "1"}), "Cancelar Start Venda");

  // The first argument is the side of the menu item, 0 for buying and 1 for selling. An action of
  // the other side gives no step at all.
  const auto passo = PassoDaOrdem(0, compra);
  ASSERT_TRUE(passo);
  EXPECT_EQ(passo->botao, BotaoPainel::Compra);
  EXPECT_DOUBLE_EQ(passo->preco, 12.5);
  EXPECT_EQ(PassoDaOrdem(0, {AcaoClick::ZerarCompra, 7, "7,00", "1"})->botao, BotaoPainel::ZeraCompra);
  const auto cancela = PassoDaOrdem(1, {AcaoClick::CancelarStartVenda, 9, "", ""});
  EXPECT_EQ(cancela->botao, BotaoPainel::CancelaStartVenda);
  EXPECT_DOUBLE_EQ(cancela->preco, 0);
  EXPECT_FALSE(PassoDaOrdem(1, compra));  // the sell item never buys
}

// The panel's buttons choose each side's offer, the first rule that holds.
TEST(OrdemClick, AcoesSeguemOPainelDeOrdens) {
  using A = AcaoClick;
  // Read as three flags for buying and three for selling, the rows show the priority: the first
  // flag of a half gives the cancel, then the second the plain order, then the third the closing
  // of the position. In the fifth row the buying half false, true, true gives Comprar, and the
  // selling half true, false, true gives CancelarStartVenda. With no flag set, or no panel, the
  // plain orders are offered.
  struct Caso {
    std::optional<BotoesPainelOrdens> painel;
    A compra, venda;
  } casos[] = {
      {std::nullopt, A::Comprar, A::Vender},
      {BotoesPainelOrdens{}, A::Comprar, A::Vender},
      {BotoesPainelOrdens{true, false, true, false, true, false}, A::CancelarStartCompra, A::Vender},
      {BotoesPainelOrdens{false, false, true, false, false, true}, A::ZerarCompra, A::ZerarVenda},
      {BotoesPainelOrdens{false, true, true, true, false, true}, A::Comprar, A::CancelarStartVenda},
      {BotoesPainelOrdens{false, false, false, false, false, false}, A::Comprar, A::Vender},
  };
  for (const Caso& c : casos) {
    const AcoesClick a = AcoesDoClick(c.painel);
    EXPECT_EQ(a.compra, c.compra);
    EXPECT_EQ(a.venda, c.venda);
  }
}

TEST(OrdemClick, PrecoNoTickDoContrato) {
  // WIN and IND go to the nearest multiple of 5: 125432.4 becomes 125430 and 125433 becomes
  // 125435. WDO and DOL go to the nearest half: 5123.26 is 0.24 from 5123,5 and 0.26 from 5123,0.
  // The last row shows that the symbol alone does not decide: with bmf false, WINZ26 gets two
  // decimals like a stock.
  struct Caso {
    const char* simbolo;
    bool bmf;
    double preco;
    const char* texto;
  } casos[] = {
      {"WINZ26", true, 125432.4, "125430"}, {"INDZ26", true, 125433, "125435"}, {"WDOF27", true, 5123.26, "5123,5"},
      {"DOLF27", true, 5123.1, "5123,0"},   {"PETR4", false, 12.499, "12,50"},  {"WINZ26", false, 12.3, "12,30"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoPrecoOrdem(c.simbolo, c.bmf, c.preco), c.texto) << c.simbolo;
}

// Hours 23, 1 and 6 give a date, while 22 and 7 lie just outside the window. At 23h the target is
// the same day; after midnight it is two days back, which the last case carries across the year's
// end.
TEST(AnaliseNoturna, DataAlvoEJanelaDeHoras) {
  EXPECT_FALSE(DataAlvoAnalise({2026, 12, 15, 22}));
  EXPECT_FALSE(DataAlvoAnalise({2026, 12, 15, 7}));
  EXPECT_EQ(DataAlvoAnalise({2026, 12, 15, 23}), "15/12/26");
  EXPECT_EQ(DataAlvoAnalise({2026, 12, 15, 1}), "13/12/26");  // the day before yesterday
  EXPECT_EQ(DataAlvoAnalise({2027, 1, 1, 6}), "30/12/26");
}

TEST(AnaliseNoturna, TabelaDeDecisao) {
  // In the rows below, a recorded date equal to the target starts the cycle without opening IBOV.
  // Otherwise IBOV is opened and the date it gives, or the recorded one if it does not open, is
  // compared with the last concluded day: 14/12/26 and 20261214 are the same day, so the step is
  // to wait, while 20261211 starts a cycle.
  const DataHora terca01h{2026, 12, 15, 1};  // target: Sunday 13/12/26
  struct Caso {
    std::string dataAnal;
    std::optional<std::string> ibov;  // the last IBOV bar when IBOV opens
    std::string concluida;
    PassoAnalise esperado;
    bool abreIbov;
  } casos[] = {
      {"13/12/26", "14/12/26", "", PassoAnalise::IniciaCiclo, false},
      {"", "14/12/26", "20261214", PassoAnalise::Espera, true},
      {"", "14/12/26", "20261211", PassoAnalise::IniciaCiclo, true},
      {"14/12/26", std::nullopt, "20261214", PassoAnalise::Espera, true},
      {"11/12/26", std::nullopt, "20261214", PassoAnalise::IniciaCiclo, true},
      {"", std::nullopt, "", PassoAnalise::Espera, true},  // nothing recorded and IBOV not loadable
  };
  for (const Caso& c : casos) {
    // A copy, since TickAnalise writes the date of the IBOV bar back into this argument.
    std::string dataAnal = c.dataAnal;
    bool abriu = false;
    const PassoAnalise p = TickAnalise(terca01h, dataAnal, c.concluida, [&] {
      abriu = true;
      return c.ibov;
    });
    EXPECT_EQ(p, c.esperado) << c.dataAnal << " " << c.concluida;
    EXPECT_EQ(abriu, c.abreIbov) << c.dataAnal;
    // The recorded date is replaced when IBOV was opened and gave a date, so other rows have
    // nothing to compare here.
    if (c.ibov && c.abreIbov) {
      EXPECT_EQ(dataAnal, *c.ibov);
    }
  }
  std::string dataAnal;
  // At 22h the tick ends before IBOV is opened; had it been, the "x" would show up in dataAnal.
  EXPECT_EQ(TickAnalise({2026, 12, 15, 22}, dataAnal, "", [] { return std::optional<std::string>("x"); }),
            PassoAnalise::Nada);
  EXPECT_TRUE(dataAnal.empty());
}

}  // namespace
}  // namespace qv
