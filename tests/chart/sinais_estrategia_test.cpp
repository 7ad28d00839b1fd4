/*
 * Runs strings of buy, sell and flat readings through the signal markers of a ten-bar daily chart,
 * then checks the trade list, the marks held by pane and bar, and the resulting canvas calls.
 * NovaPintura comes before Percorre in each of those tests, because it sizes the marks to the
 * series and empties the list. Cenario owns the window and the objects the painting context works
 * on, so a test changes settings through it. The last two tests skip the readings and draw single
 * signals onto a recording canvas.
 */
#include "chart/pintura/sinais_estrategia.h"
#include "chart/pintura/parametros_estrategia.h"

#include "chart/pintura/estado_sinais_grafico.h"

#include "platform/canvas_gravador.h"
#include "platform/canvas_nulo.h"
#include "strategy/acoes_sinal.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"

#include "strategy/signals/mascaras_estrategia.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/relogio_teste.h"

namespace qv {
namespace {

// Days count up from 1 March 2012 as plain integers, so the list may hold at most 31 values: a
// 32nd would ask for 20120332, which the series refuses, and the result of Acrescenta is not
// checked here.
SerieBarras SerieDiaria(const std::vector<double>& fechs) {
  SerieBarras s;
  int dia = 20120301;
  for (double f : fechs) {
    Barra b;
    b.data = {dia++, 0, FormaData::Dia};
    b.abert = f;
    b.max = f + 1;
    b.min = f - 1;
    b.fech = f;
    s.Acrescenta(b);
  }
  return s;
}

// A study's readings, bar by bar: 'C' buy, 'V' sell, anything else flat.
void Percorre(ContextoPintura& c, const std::string& leituras, int painel = 3) {
  // These two flags start afresh on each call, while the stop state below belongs to the window
  // and carries over from one call to the next.
  bool comprado = false, vendido = false;
  int& estado = c.j.leituras.SaidaStop;
  for (int i = 1; i <= static_cast<int>(leituras.size()); ++i) {
    double preco = 0;
    switch (leituras[static_cast<size_t>(i - 1)]) {
      case 'C': MarcaSinalCompra(c, i, painel, comprado, vendido, estado, 10, preco); break;
      case 'V': MarcaSinalVenda(c, i, painel, comprado, vendido, estado, 10, preco); break;
      default: MarcaSinalZera(c, i, painel, comprado, vendido, estado, 10, preco); break;
    }
  }
}

// What the paint clears before its studies run.
void NovaPintura(ContextoPintura& c) {
  // One mark more than there are bars, because bars count from 1 and index the marks directly.
  SinaisDaPintura(c.j.partes).marcas.assign(static_cast<size_t>(c.n()) + 1, 0);
  ListaSinaisDe(c.j.partes).clear();
  SinaisDaPintura(c.j.partes).passe.reset();
}

// Member order matters: the context is built last, from the window, the services and the null
// canvas declared above it. Its initializer also fills in the window's service pointers before the
// context sees the window.
struct Cenario {
  ServicoAcoes acoes;
  JanelaPintura janela{teste::RelogioDaMaquina()};
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};
  EstadoSinaisGrafico estado;
  CanvasNulo nulo;
  ContextoPintura c;

  // comRegistro: the window has the registration state the strategy's part
  // makes.
  explicit Cenario(Canvas* canvas = nullptr, bool comRegistro = true)
      : c((janela.acoes = &acoes, janela.sessao = &SessaoAtual(), janela), canvas ? *canvas : nulo) {
    janela.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    // The third close has three decimals on purpose: the list writes prices in hundredths, and
    // 12.345 must come out as 1234.
    janela.grafico.serie = SerieDiaria({10, 11, 12.345, 13, 14, 15, 16, 17, 18, 19});
    VisaoGrafico& v = janela.grafico.visao;
    v.Co = 0;
    v.Cf = 10;
    v.Dias = 10;
    // Lows start at 9 and highs end at 20, so a range of 8 to 21 keeps every bar inside the price
    // scale.
    v.Minimo = 8;
    v.Maximo = 21;
    ParametrosDe(janela.partes).Strat = true;
    janela.sinaisGrafico = &estado;
    if (!comRegistro) return;
    // One study trades both sides on the price pane.
    MCompVend(janela.partes.De<RegistroSinais>().mascaras, {false, false, false, true}, {false, false, false, true},
                                       {false, false, false, true}, {false, false, false, true});
  }
  RegistroSinais& reg() { return janela.partes.De<RegistroSinais>(); }
  const std::string& lista() const { return ListaSinaisDe(janela.partes); }
};

TEST(SinaisEstrategia, ListaSinaisPorEstrategia) {
  struct Caso {
    const char* nome;
    // 0 opens trades on a buy and closes on a sale; 1 does the reverse.
    int cv;
    bool saiCV, unico, strat;
    const char* leituras;
    const char* lista;
  } casos[] = {
      {"comprado: abre na primeira compra, fecha na venda", 0, false, false, true, "ZCCCVVC",
       "Comp-02/03/12-1100_Vend-05/03/12-1400_Comp-07/03/12-1600_"},
      {"vendido: abre na venda, fecha na compra", 1, false, false, true, "VVCZV",
       "Vend-01/03/12-1000_Comp-03/03/12-1234_Vend-05/03/12-1400_"},
      {"sem SaiCV a leitura neutra não fecha", 0, false, false, true, "CZZ", "Comp-01/03/12-1000_"},
      {"com SaiCV a neutra logo após a compra fecha", 0, true, false, true, "CZZC",
       "Comp-01/03/12-1000_Vend-02/03/12-1100_Comp-04/03/12-1300_"},
      {"Unico: só o stop fecha", 0, false, true, true, "CVC", "Comp-01/03/12-1000_"},
      {"sem estratégia nada é registrado", 0, false, false, false, "CVCV", ""},
  };
  // In the first case, bar 2 opens at 11 (1100), the repeated buys on bars 3 and 4 add nothing,
  // bar 5 closes at 14 (1400), and bar 7 opens again at 16 (1600).
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    // A new scenario per case keeps the stop state and the masks of one case out of the next.
    Cenario s;
    ParametrosDe(s.janela.partes).CV = k.cv;
    ParametrosDe(s.janela.partes).Strat = k.strat;
    s.reg().SaiCV = k.saiCV;
    s.reg().Unico = k.unico;
    NovaPintura(s.c);
    Percorre(s.c, k.leituras);
    EXPECT_EQ(s.lista(), k.lista);
  }
}

TEST(SinaisEstrategia, CombinacaoDeSlotsNaoEntraNaLista) {
  Cenario s;
  // Buys from pane 0, sells from pane 1: the single-pane list is not kept.
  MascarasEstrategia& m = s.reg().mascaras;
  EXPECT_EQ(MCompVend(m, {true, false, false, false}, {false, true, false, false}, {true, true, false, false},
                        {true, true, false, false}),
            11);
  NovaPintura(s.c);
  Percorre(s.c, "CCV", 0);
  EXPECT_EQ(s.lista(), "");
  // The latest signal is still known to the newest-bar actions.
  EXPECT_EQ(s.janela.partes.De<FlechaDoSinal>().RbtFlechaN, 3);
}

TEST(SinaisEstrategia, CadaPinturaRecomecaAsMarcas) {
  Cenario s;
  NovaPintura(s.c);
  Percorre(s.c, "CCV");
  EXPECT_EQ(TipoDoSinal(s.c, 3, 2), TipoSinalBarra::Compra);
  EXPECT_EQ(TipoDoSinal(s.c, 3, 3), TipoSinalBarra::Venda);
  const std::string primeira = s.lista();
  // Kinds of other panes share the bar's marks without disturbing them.
  bool c0 = false, v0 = false;
  // Pane 1 gets flags of its own but the same bar 3, so both panes write to one bar's mark.
  double p = 0;
  MarcaSinalZera(s.c, 3, 1, c0, v0, s.janela.leituras.SaidaStop, 10, p);
  EXPECT_EQ(TipoDoSinal(s.c, 1, 3), TipoSinalBarra::Zera);
  EXPECT_EQ(TipoDoSinal(s.c, 3, 3), TipoSinalBarra::Venda);
  NovaPintura(s.c);
  // A cleared mark reads as Compra, so this shows that the sale is gone, not that a buy was
  // marked.
  EXPECT_EQ(TipoDoSinal(s.c, 3, 3), TipoSinalBarra::Compra);
  Percorre(s.c, "ZCCV");
  EXPECT_EQ(s.lista(), "Comp-02/03/12-1100_Vend-04/03/12-1300_");
  EXPECT_NE(s.lista(), primeira);
}

TEST(SinaisEstrategia, JanelaSemEstadoNaoRegistra) {
  Cenario s(nullptr, false);
  // The strategy switch is still on here; the masks were not set up and the window has no signal
  // state.
  s.janela.sinaisGrafico = nullptr;
  NovaPintura(s.c);
  Percorre(s.c, "CVCV");
  EXPECT_EQ(s.lista(), "");
}

TEST(SinaisEstrategia, MesmosSinaisComOuSemDesenho) {
  CanvasGravador gravador;
  Cenario tela(&gravador), cega;
  for (Cenario* s : {&tela, &cega}) {
    NovaPintura(s->c);
    Percorre(s->c, "ZCCVVCZV");
  }
  // Without this check, two empty lists would pass as equal.
  EXPECT_FALSE(tela.lista().empty());
  EXPECT_EQ(tela.lista(), cega.lista());
  EXPECT_NE(gravador.Texto().find("Imprime(\"11,00\")"), std::string::npos);
}

TEST(SinaisEstrategia, SetaDeCompraSobBarraComFecho) {
  CanvasGravador g;
  Cenario s(&g);
  // The expected heights below depend on this 0 to 100 scale. Across, the shaft takes the middle
  // third of the slot (13.3333 to 16.6667) and the head its full width.
  s.janela.grafico.visao.Minimo = 0;
  s.janela.grafico.visao.Maximo = 100;
  // Bar 2: low 10 -> y 20; slot 1 spans x 10..20, centre 15.
  DesenhaSinal(s.c, 3, false, 0x00C000, 2, false, {});
  const auto& ch = g.Chamadas();
  const std::vector<std::string> esperado = {
      "DefineCorCaneta(&H00C000)",          "DefineCorPreenchimento(&H00C000)",
      "Caixa(13.3333,15.05,16.6667,12.3,&H00C000,B)", "Linha(10,15.05,20,15.05,&H00C000)",
      "Linha(10,15.05,15,17.8,&H00C000)",  "Linha(15,17.8,20,15.05,&H00C000)",
      "DefineTamanhoFonte(7.5)",
  };
  // Stops the test before the loop could index past the recorded calls.
  ASSERT_GE(ch.size(), esperado.size());
  for (size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(ch[i], esperado[i]) << i;
  EXPECT_NE(g.Texto().find("Imprime(\"11,00\")"), std::string::npos);
  // The price is printed in a smaller font, and the size must be put back afterwards.
  EXPECT_EQ(ch.back(), "DefineTamanhoFonte(8.25)");
}

TEST(SinaisEstrategia, SinalForaDaVistaSoTrocaACor) {
  CanvasGravador g;
  Cenario s(&g);
  // Co is the last bar before the view, so bars 5 to 10 show: 4 is the near edge, just outside,
  // and 11 lies past the end.
  s.janela.grafico.visao.Co = 4;
  for (int barra : {3, 4, 11}) {
    g.ApagaChamadas();
    DesenhaSinal(s.c, 3, true, 0xFF, barra, true, {});
    EXPECT_EQ(g.Texto(), "DefineCorCaneta(&H0000FF)\nDefineCorPreenchimento(&H0000FF)\n") << barra;
  }
  // Pattern markers are off while their menu option is.
  g.ApagaChamadas();
  // Bar 6 is in view, so the silence comes from the menu option alone.
  DesenhaSinal(s.c, 1001, false, 0xFF, 6, false, {});
  EXPECT_EQ(g.Texto(), "");
  s.reg().mnuCandle3em1 = true;
  DesenhaSinal(s.c, 1001, false, 0xFF, 10, false, {});
  EXPECT_NE(g.Texto().find("Imprime(\"Pré-Comp\")"), std::string::npos);
  EXPECT_NE(g.Texto().find("Imprime(\"Envolvente Alta\")"), std::string::npos);
}

}  // namespace
}  // namespace qv
