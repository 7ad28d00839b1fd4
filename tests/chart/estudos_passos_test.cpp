// The trend-study steps of the paint over a recording canvas: what each
// draws, in which colour and pen, what it leaves for the legends and which
// strategy signals it registers.
#include "chart/escala/escala_preco.h"
#include "chart/pintura/contexto_pintura.h"
#include "indicadores/estudo_sar.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/sinais_estrategia.h"
#include "platform/canvas_gravador.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "support/relogio_teste.h"
#include "chart/pintura/parametros_estrategia.h"

namespace qv {
namespace {

std::string N(double v) { return NumeroGravado(v); }
std::string Linha(double x1, double y1, double x2, double y2) {
  return "Linha(" + N(x1) + "," + N(y1) + "," + N(x2) + "," + N(y2) + ")";
}
std::string Linha(double x1, double y1, double x2, double y2, Cor cor) {
  return "Linha(" + N(x1) + "," + N(y1) + "," + N(x2) + "," + N(y2) + "," + CorGravada(cor) + ")";
}
std::string Caneta(Cor cor) { return "DefineCorCaneta(" + CorGravada(cor) + ")"; }

// One chart window with bars (open, high, low, close) and the view the study
// steps see, the scale fixed by hand: y = 10 + (price - minimo) * fator.
struct Pintura {
  ServicoAcoes acoes;
  JanelaPintura j{teste::RelogioDaMaquina()};
  CanvasGravador P{1000, 600};
  EstadoEstudosTendencia estado;
  EstadoSinaisGrafico sinaisGrafico;
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};
  std::map<std::string, std::string> config;  // "section|key"
  std::unique_ptr<ContextoPintura> c;

  Pintura(const std::vector<std::array<double, 4>>& barras, int Co, int Cf, double minimo, double maximo) {
    j.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    j.acoes = &acoes;
    j.sessao = &SessaoAtual();
    int dia = 1, mes = 1;
    for (const auto& b : barras) {
      Barra barra;
      barra.data = {20240000 + mes * 100 + dia, 0, FormaData::Dia};
      barra.abert = b[0], barra.max = b[1], barra.min = b[2], barra.fech = b[3];
      EXPECT_TRUE(j.grafico.serie.Acrescenta(barra));
      if (++dia > 28) dia = 1, ++mes;
    }
    j.config.le = [this](std::string_view, std::string_view secao, std::string_view chave) {
      auto it = config.find(std::string(secao) + "|" + std::string(chave));
      return it == config.end() ? std::string() : it->second;
    };
    j.estudosTendencia = &estado;
    j.sinaisGrafico = &sinaisGrafico;
    j.partes.De<RegistroSinais>();
    VisaoGrafico& v = j.grafico.visao;
    v.Co = Co, v.Cf = Cf, v.Dias = Cf - Co;
    v.Minimo = minimo, v.Maximo = maximo, v.Fator = FatorEscala(maximo, minimo);
    c = std::make_unique<ContextoPintura>(j, P);
    c->W = 100.0 / v.Dias;
    P.DefineEscala(-1, 111, 102, -122);
    P.ApagaChamadas();
  }

  // A bought strategy applied to the chart that trades the study of the
  // price pane's own slot alone: its executed signals go to ListaSinais.
  void Estrategia() {
    ParametrosDe(j.partes).Strat = true;
    ParametrosDe(j.partes).CV = 0;
    MascarasEstrategia& m = j.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra[3] = m.MascaraVenda[3] = 1;
    m.NumEstratCompra = m.NumEstratVenda = 1;
  }
  // Kinds registered on the own-signal slot at bars de..ate.
  std::vector<TipoSinalBarra> Tipos(int de, int ate) const {
    std::vector<TipoSinalBarra> r;
    for (int k = de; k <= ate; ++k) r.push_back(TipoDoSinal(*c, 3, k));
    return r;
  }
  bool NadaRegistrado() const {
    for (int8_t m : SinaisDaPintura(j.partes).marcas)
      if (m != 0) return false;
    return ListaSinaisDe(j.partes).empty();
  }
  std::string Item(int barra, bool venda, double preco) const {
    return ItemListaSinais(venda, j.grafico.serie.Data(barra), preco);
  }

  double Y(double preco) const { return PrecoParaY(preco, EscalaDaVisao(j.grafico.visao, false, 1)); }
  const std::vector<std::string>& Chamadas() const { return P.Chamadas(); }
};

std::vector<std::array<double, 4>> Subida(int n) {
  std::vector<std::array<double, 4>> b;
  for (int i = 1; i <= n; ++i) b.push_back({100.0 + i, 101.0 + i, 99.0 + i, 100.5 + i});
  return b;
}

// --- Parabolic SAR -------------------------------------------------------

// The first levels of this rise lie far under the bars: with the range from
// 0 every dot shows at its level; with the range from 20 the two under it are
// left out instead of lying on the bottom edge.
TEST(PassoParabolico, AsteriscoMagentaNoNivelDeCadaBarraEmVista) {
  for (const double minimo : {0.0, 20.0}) {
    Pintura p(Subida(14), 11, 14, minimo, 120);
    p.config["Pref|ParabolicoAFs"] = "0,03";
    p.config["Pref|ParabolicoAFm"] = "abc";     // not a number: the value in force stays
    p.config["Pref|ParabolicoSuave"] = "1";
    p.estado.sar.AFm = 0.25;
    DesenhaParabolico(*p.c);

    std::vector<double> marca(15), rev(15);
    std::vector<DirecaoSar> dir(15);
    const double stop = CalculaSar(p.j.grafico.serie.Maximos(), p.j.grafico.serie.Minimos(), 14, {0.03, 0.25, 1},
                                   {marca, dir, rev});
    EXPECT_EQ(p.estado.sar.AFs, 0.03);
    EXPECT_EQ(p.estado.sar.AFm, 0.25);
    EXPECT_EQ(p.j.resultados.SarStop, stop);

    const double meia = p.P.AlturaTexto("*") / 2;
    // The dots go to the canvas as one run of bold marks in magenta.
    std::vector<std::string> esperado = {Caneta(0xFF00FF), Caneta(0xFF00FF), "DefineNegrito(1)"};
    int fora = 0;
    for (int i = 11; i <= 14; ++i) {
      const double y = 10 + (marca[i] - minimo) * 100 / (120 - minimo);
      if (y < 10) {
        ++fora;
        continue;
      }
      esperado.push_back("DefinePontoAtualX(" + N((i - 11 - 0.5) * p.c->W) + ")");
      esperado.push_back("DefinePontoAtualY(" + N(y - meia) + ")");
      esperado.push_back("Imprime(\"*\")");
    }
    EXPECT_EQ(fora, minimo > 0 ? 2 : 0);
    esperado.insert(esperado.end(), {"DefineNegrito(0)", Caneta(0)});
    EXPECT_EQ(p.Chamadas(), esperado) << minimo;
    EXPECT_TRUE(p.NadaRegistrado());  // the strategy does not trade the SAR
  }
}

TEST(PassoParabolico, SinaisDaEstrategiaEmCadaBarraCaminhada) {
  auto barras = Subida(14);
  barras.push_back({110, 111, 1, 5});  // bar 15 falls through the level
  Pintura p(barras, 13, 15, 90, 120);
  ParametrosDe(p.j.partes).MCompVendParab = true;
  ParametrosDe(p.j.partes).Sintonia = true;  // the optimisation's trial: 2 % step, 20 % maximum, smoothing off
  ParametrosDe(p.j.partes).fVar1_4 = 2, ParametrosDe(p.j.partes).fVar2_4 = 20, ParametrosDe(p.j.partes).fVar3_4 = 2.5;
  p.config["Pref|ParabolicoAFs"] = "0,5";  // not read while optimising
  p.Estrategia();
  DesenhaParabolico(*p.c);
  EXPECT_EQ(p.estado.sar.AFs, 0.02);
  EXPECT_EQ(p.estado.sar.SarSuave, 2);  // 2.5 rounds to the even 2
  // Bars 10 to 15 register, whatever the view: a buy at every rising bar,
  // the sell at bar 15.
  using T = TipoSinalBarra;
  EXPECT_EQ(p.Tipos(10, 15), (std::vector<T>{T::Compra, T::Compra, T::Compra, T::Compra, T::Compra, T::Venda}));
  // The first buy carries the reversal level 0 (the registration takes the
  // close); the sell the level the move reversed from.
  std::vector<double> marca(16), rev(16);
  std::vector<DirecaoSar> dir(16);
  CalculaSar(p.j.grafico.serie.Maximos(), p.j.grafico.serie.Minimos(), 15, {0.02, 0.2, 2}, {marca, dir, rev});
  EXPECT_EQ(ListaSinaisDe(p.j.partes), p.Item(10, false, p.j.grafico.serie.Fech(10)) + p.Item(15, true, rev[15]));
  EXPECT_FALSE(p.c->comprado);  // closed: left so for the HiLo step of the same paint
}

TEST(PassoParabolico, SemBarrasSuficientesNadaDesenhaEOStopFica) {
  Pintura p(Subida(9), 0, 9, 90, 120);
  p.j.resultados.SarStop = 42;
  p.j.zqBlack = 0xFFFFFF;
  p.config["Pref|ParabolicoSuave"] = "7";  // neither 1 nor 2: becomes 2
  p.estado.sar.SarSuave = 1;
  DesenhaParabolico(*p.c);
  EXPECT_EQ(p.estado.sar.SarSuave, 2);
  EXPECT_EQ(p.Chamadas(), (std::vector<std::string>{Caneta(0xFF00FF), Caneta(0xFFFFFF)}));
  EXPECT_EQ(p.j.resultados.SarStop, 42);
}

// --- HiLo Activator -------------------------------------------------------

// Period 1, so the averages are each bar's own high (11) and low (9); the
// line is bought, sold, sold, bought over bars 1 to 4.
std::vector<std::array<double, 4>> BarrasHiLo() {
  return {{10, 11, 9, 9}, {10, 11, 9, 11}, {10, 11, 9, 11.01}, {10, 11, 9, 10}};
}

TEST(PassoHiLo, DegrausVermelhosEAzuisSemJuntaNaVirada) {
  for (Cor fundo : {Cor{0}, Cor{0xFFFFFF}}) {
    Pintura p(BarrasHiLo(), 0, 4, 8, 13);  // W = 25, y = 10 + 20 (price - 8)
    p.j.zqBlack = fundo;
    p.config["Pref|HiLoP"] = "1";
    p.config["Pref|HiLoR"] = "9";  // outside 1..3: becomes 1
    DesenhaHiLo(*p.c);
    const Cor comprado = fundo ? 0xFFFF00 : 0xFF0000, vendido = 0x0000FF;
    const std::vector<std::string> esperado = {
        "DefineLarguraTraco(1)",
        Linha(0, 30, 25, 30, comprado),   // bar 1 turns: no joint
        Linha(50, 70, 50, 70, vendido),   // bar 2 stays sold: joint to bar 3's average
        Linha(25, 70, 50, 70, vendido),
        Linha(50, 70, 75, 70, vendido),   // bar 3 turns
        Linha(75, 30, 100, 30, comprado), // bar 4, the last in view: no joint
        Caneta(fundo), "DefineLarguraTraco(1)"};
    EXPECT_EQ(p.Chamadas(), esperado);
    EXPECT_EQ(p.estado.HiLoRomp, 1);
    EXPECT_TRUE(p.NadaRegistrado());
  }
}

TEST(PassoHiLo, SinaisDoModo1NaAberturaDaBarraSeguinteAVirada) {
  Pintura p(BarrasHiLo(), 2, 4, 8, 13);
  ParametrosDe(p.j.partes).MCompVendHiLo = true;
  p.Estrategia();  // signals from bar 1, drawing only from bar 3
  p.estado.HiLo = 1;
  p.c->comprado = true;  // as the SAR step left it: the buy of bar 1 opens nothing
  DesenhaHiLo(*p.c);
  using T = TipoSinalBarra;
  EXPECT_EQ(p.Tipos(1, 4), (std::vector<T>{T::Compra, T::Venda, T::Venda, T::Compra}));
  // The sell at bar 2's open closes the position; bar 4's buy at its open
  // opens it again.
  EXPECT_EQ(ListaSinaisDe(p.j.partes), p.Item(2, true, 10) + p.Item(4, false, 10));
}

// With the range from 10 the bought steps (at 9) lie under the price area:
// they are left out instead of being drawn along its bottom edge.
TEST(PassoHiLo, DegrausAbaixoDaEscalaNaoSaoDesenhadosNaBorda) {
  Pintura p(BarrasHiLo(), 0, 4, 10, 15);  // W = 25, y = 10 + 20 (price - 10)
  p.config["Pref|HiLoP"] = "1";
  DesenhaHiLo(*p.c);
  const Cor vendido = 0x0000FF;
  std::vector<std::string> linhas;
  for (const std::string& c : p.Chamadas())
    if (c.rfind("Linha(", 0) == 0) linhas.push_back(c);
  EXPECT_EQ(linhas, (std::vector<std::string>{Linha(50, 30, 50, 30, vendido), Linha(25, 30, 50, 30, vendido),
                                              Linha(50, 30, 75, 30, vendido)}));
}

TEST(PassoHiLo, ParametrosDoAjusteEPeriodoInvalido) {
  Pintura p(BarrasHiLo(), 0, 4, 8, 13);
  ParametrosDe(p.j.partes).MCompVendHiLo = true;
  ParametrosDe(p.j.partes).Sintonia = true;
  ParametrosDe(p.j.partes).fVar1_4 = 0;  // a period below 1: no line, no signal
  ParametrosDe(p.j.partes).fVar2_4 = 2;
  p.config["Pref|HiLoP"] = "3";
  DesenhaHiLo(*p.c);
  EXPECT_EQ(p.estado.HiLo, 0);
  EXPECT_EQ(p.estado.HiLoRomp, 2);
  EXPECT_EQ(p.Chamadas(), (std::vector<std::string>{"DefineLarguraTraco(1)", Caneta(0), "DefineLarguraTraco(1)"}));
  EXPECT_TRUE(p.NadaRegistrado());
}

// --- Moving averages ----------------------------------------------------

std::vector<std::array<double, 4>> Fechamentos(const std::vector<double>& f) {
  std::vector<std::array<double, 4>> b;
  for (double x : f) b.push_back({x, x + 1, x - 1, x});
  return b;
}

TEST(PassoMedias, SimplesComACanetaDosAjustes) {
  Pintura p(Fechamentos({10, 12, 14, 16, 18}), 0, 5, 0, 100);  // W = 20, y = 10 + price
  p.j.menus.mnuMA[2] = true;
  p.estado.PMM[2] = 2;
  p.config["CorMMs|Média Móvel Simples 2"] = "Vermelho";
  p.config["EstiloMMs|Média Móvel Simples 2"] = "2";
  p.config["EspessuraMMs|Média Móvel Simples 2"] = "x";  // not a number: the pen's own width
  DesenhaMediasMoveis(*p.c);
  // Bar 0 (the view starts at the first bar) averages the first close; bar 1
  // too (bar 0 repeats it); then (10+12)/2, (12+14)/2...
  const std::vector<std::string> esperado = {
      Caneta(0x0000FF), "DefineEstiloTraco(Pontilhado)",
      Linha(0, 20, 20, 20),  Linha(20, 20, 40, 21), Linha(40, 21, 60, 23), Linha(60, 23, 80, 25),
      Linha(80, 25, 100, 27), Caneta(0), "DefineEstiloTraco(Solido)", "DefineLarguraTraco(1)"};
  EXPECT_EQ(p.Chamadas(), esperado);
  EXPECT_EQ(p.j.resultados.UltMMS[2], 17);
}

// An average under the visible range leaves the pane at the bottom of the
// price area: the segments under it are left out and the one that crosses
// it starts on it, none runs along the edge.
TEST(PassoMedias, MediaAbaixoDaEscalaCortadaNaBorda) {
  Pintura p(Fechamentos({10, 12, 14, 16, 18}), 0, 5, 14, 114);  // W = 20, y = price - 4
  p.j.menus.mnuMA[2] = true;
  p.estado.PMM[2] = 2;
  DesenhaMediasMoveis(*p.c);
  // The averages 10, 10, 11, 13, 15, 17 stand at y 6, 6, 7, 9, 11, 13.
  std::vector<std::string> linhas;
  for (const std::string& c : p.Chamadas())
    if (c.rfind("Linha(", 0) == 0) linhas.push_back(c);
  EXPECT_EQ(linhas, (std::vector<std::string>{Linha(70, 10, 80, 11), Linha(80, 11, 100, 13)}));
}

TEST(PassoMedias, ExponencialAtrasadaSemCorDefinidaEmPreto) {
  Pintura p(Fechamentos({10, 12, 14, 16, 18, 20}), 0, 6, 0, 100);
  p.j.menus.mnuME[3] = true;
  p.j.menus.mnuCiclo = true;
  p.estado.PMME[3] = 3;
  p.estado.CicloMMe[3] = 1;
  p.j.zqBlack = 0xFFFFFF;
  DesenhaMediasMoveis(*p.c);
  // Seed at bar 4: (12+14+16)/3 = 14; bar 5: 14 + (18-14)/2 = 16; bar 6: 18.
  const double W = 100.0 / 6;
  const std::vector<std::string> esperado = {Caneta(0), "DefineEstiloTraco(Solido)", "DefineLarguraTraco(1)",
                                             Linha(3 * W, 24, 4 * W, 26), Linha(4 * W, 26, 5 * W, 28),
                                             Caneta(0xFFFFFF), "DefineEstiloTraco(Solido)",
                                             "DefineLarguraTraco(1)"};
  EXPECT_EQ(p.Chamadas(), esperado);
  EXPECT_EQ(p.j.resultados.UltMME[3], 18);
}

// With the view at the end of the series the exponential average still runs
// from its seed on: its first segment starts from the value of the bar
// before the view, with or without the Didi series kept for every bar.
TEST(PassoMedias, ExponencialComAVisaoNoFimSegueDaBarraAnterior) {
  for (bool didi : {false, true}) {
    SCOPED_TRACE(didi);
    Pintura p(Fechamentos({10, 12, 14, 16, 18, 20, 22, 24}), 5, 8, 0, 100);
    p.j.menus.mnuME[3] = true;
    p.j.menus.mnuDidi[1] = didi;
    p.estado.PMME[3] = 3;
    DesenhaMediasMoveis(*p.c);
    // Seed at bar 4: (12+14+16)/3 = 14; then halfway to each close: the
    // average at bar i is the close of bar i - 1, 2i + 6, at y = price + 10.
    const double W = p.c->W;
    std::vector<std::string> linhas;
    for (const std::string& c : p.Chamadas())
      if (c.rfind("Linha(", 0) == 0) linhas.push_back(c);
    EXPECT_EQ(linhas, (std::vector<std::string>{Linha(0, 26, W, 28), Linha(W, 28, 2 * W, 30), Linha(2 * W, 30, 3 * W, 32)}));
    EXPECT_EQ(p.j.resultados.UltMME[3], 22);
    if (didi) {
      EXPECT_EQ(p.estado.SeriesDidi[2][5], 16);
    }
  }
}

// A repaint after the closes, the periods or the view changed draws what a
// first paint of the changed chart draws, for every kind of average and band.
TEST(PassoMedias, RepinturaSegueOQueMudouDesdeAAnterior) {
  struct Caso {
    const char* nome;
    void (*muda)(Pintura&);
  };
  const Caso casos[] = {
      {"nada", [](Pintura&) {}},
      {"ultimo fechamento", [](Pintura& p) { p.j.grafico.serie.AlteraFechs()[12] = 31; }},
      {"fechamento do meio", [](Pintura& p) { p.j.grafico.serie.AlteraFechs()[5] = 2; }},
      {"barra nova",
       [](Pintura& p) {
         Barra b = p.j.grafico.serie.Le(12);
         b.data.dia += 1;
         b.fech = 40;
         ASSERT_TRUE(p.j.grafico.serie.Acrescenta(b));
         p.j.grafico.visao.Cf = 13;
       }},
      {"periodos", [](Pintura& p) { p.estado.PMM[2] = 3, p.estado.PMME[2] = 4; }},
      {"envelope", [](Pintura& p) { p.estado.Envelopes = 5; }},
      {"visao", [](Pintura& p) { p.j.grafico.visao.Co = 4; }},
  };
  const auto monta = [] {
    auto p = std::make_unique<Pintura>(Fechamentos({10, 12, 11, 15, 18, 16, 20, 22, 21, 25, 24, 27}), 2, 12, 0, 100);
    for (int k : {1, 2}) p->j.menus.mnuMA[k] = p->j.menus.mnuME[k] = true;
    p->j.menus.mnuEnvMM = {true, true};
    p->estado.PMM[1] = p->estado.PMME[1] = 2;
    p->estado.PMM[2] = p->estado.PMME[2] = 3;
    return p;
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto repintada = monta();
    DesenhaMediasMoveis(*repintada->c);
    repintada->P.ApagaChamadas();
    caso.muda(*repintada);
    DesenhaMediasMoveis(*repintada->c);
    auto nova = monta();
    caso.muda(*nova);
    DesenhaMediasMoveis(*nova->c);
    EXPECT_EQ(repintada->Chamadas(), nova->Chamadas());
    EXPECT_EQ(repintada->j.resultados.UltMMS, nova->j.resultados.UltMMS);
    EXPECT_EQ(repintada->j.resultados.UltMME, nova->j.resultados.UltMME);
  }
}

TEST(PassoMedias, EscalaLogaritmicaDaPintura) {
  Pintura p(Fechamentos({10, 20, 40}), 0, 3, 0, 100);
  VisaoGrafico& v = p.j.grafico.visao;
  v.Minimo = std::log(10.0), v.Maximo = std::log(40.0), v.Fator = 100 / (v.Maximo - v.Minimo);
  p.c->escalaLog = true;
  p.j.menus.mnuMA[1] = true;
  p.estado.PMM[1] = 1;
  DesenhaMediasMoveis(*p.c);
  std::vector<std::string> linhas;
  for (const auto& ch : p.Chamadas())
    if (ch.starts_with("Linha(")) linhas.push_back(ch);
  // 10, 20 and 40 lie at the bottom, the middle and the top of the range.
  const double W = 100.0 / 3;
  EXPECT_EQ(linhas, (std::vector<std::string>{Linha(0, 10, W, 10), Linha(W, 10, 2 * W, 60),
                                              Linha(2 * W, 60, 3 * W, 110)}));
}

TEST(PassoMedias, EnvelopesDesenhamAsBandasENaoAMedia) {
  Pintura p(Fechamentos({10, 10, 10, 10, 10}), 0, 5, 0, 100);
  p.j.menus.mnuEnvMM = {true, true};
  p.estado.PMM[1] = 2, p.estado.PMME[1] = 1;
  p.estado.Envelopes = 10;
  p.j.resultados.UltMMS[1] = p.j.resultados.UltMME[1] = -1;
  DesenhaMediasMoveis(*p.c);
  std::vector<std::string> linhas;
  for (const auto& ch : p.Chamadas())
    if (ch.starts_with("Linha(")) linhas.push_back(ch);
  // Simple: bars 1..5 at 11 and at 9 (y 21 and 19); exponential: seed at
  // bar 2, lines from bar 2 to 5, at the same bands.
  std::vector<std::string> esperado;
  for (double y : {21.0, 19.0})
    for (int i = 1; i <= 5; ++i) esperado.push_back(Linha((i - 1) * 20, y, i * 20, y));
  for (double y : {21.0, 19.0})
    for (int i = 3; i <= 5; ++i) esperado.push_back(Linha((i - 1) * 20, y, i * 20, y));
  EXPECT_EQ(linhas, esperado);
  EXPECT_TRUE(p.j.menus.mnuMA[1]);
  EXPECT_TRUE(p.j.menus.mnuME[1]);
  EXPECT_DOUBLE_EQ(p.j.resultados.UltMMS[1], 9);   // the lower band, drawn last
  EXPECT_DOUBLE_EQ(p.j.resultados.UltMME[1], 10);  // the middle average
}

TEST(PassoMedias, PeriodosDidiDoAjusteOuDosAjustesDaJanela) {
  Pintura p(Fechamentos({10, 11}), 0, 2, 0, 100);
  p.j.grafico.valores.janela = 2;
  p.config["Pref|2DidiIndex1PMME"] = "5";
  p.config["Pref|2DidiIndex1PMMEb"] = "abc";
  p.config["Pref|2DidiIndex1PMMEc"] = "30,5";
  p.config["Pref|1DidiIndex1PMME"] = "99";  // another window's
  DefinePeriodosDidi(*p.c);
  EXPECT_EQ(p.estado.PMME[1], 4);  // the strategy does not trade the needles
  ParametrosDe(p.j.partes).MCompVendDidi = true;
  DefinePeriodosDidi(*p.c);
  EXPECT_EQ(p.estado.PMME[1], 5);
  EXPECT_EQ(p.estado.PMME[2], 7);   // kept
  EXPECT_EQ(p.estado.PMME[3], 30);  // 30.5 to the even 30
  p.j.menus.mnuMA[1] = true;
  ParametrosDe(p.j.partes).Sintonia = true;
  ParametrosDe(p.j.partes).fVar1_4 = 3, ParametrosDe(p.j.partes).fVar2_4 = 8.5, ParametrosDe(p.j.partes).fVar3_4 = 21;
  DefinePeriodosDidi(*p.c);
  EXPECT_EQ(p.estado.PMM[1], 3);
  EXPECT_EQ(p.estado.PMM[2], 8);
  EXPECT_EQ(p.estado.PMM[3], 21);
}

// --- Didi needles ----------------------------------------------------------

TEST(PassoDidi, AgulhadaCircundadaESinaisBarraABarra) {
  // Averages of periods 1, 1, 1 over the closes: each bar's body holds its
  // own close, so every bar is a needle; a bar closing at or above the
  // previous high confirms a buy (the averages are equal: a rising fan).
  Pintura p({{10, 11, 9, 10.5}, {10.5, 12, 10, 11}, {11, 11.5, 10.5, 11.2}, {11.2, 12.5, 11, 12.2}}, 0, 4, 0, 100);
  p.j.menus.mnuDidi[0] = true;
  p.j.menus.mnuMA = {false, true, true, true};
  p.estado.PMM[1] = p.estado.PMM[2] = p.estado.PMM[3] = 1;
  ParametrosDe(p.j.partes).MCompVendDidi = true;
  ParametrosDe(p.j.partes).MCompX = 1;
  DesenhaMediasMoveis(*p.c);
  p.P.ApagaChamadas();
  DesenhaAgulhadasDidi(*p.c);
  // Bar 2 closes 11 >= bar 1's high 11: buy, circle around bar 1. Bar 3
  // (11.2 < 12) confirms nothing.
  // Bar 4 closes 12.2 >= bar 3's 11.5: buy around bar 3.
  const double W = 25;
  const std::vector<std::string> circulo1 = {
      "DefineEstiloPreench(Transparente)", "DefineLarguraTraco(2)", Caneta(0x00FF00),
      "Circulo(" + N(1 * W - W / 2) + "," + N(p.Y(10)) + "," + N(2.5 * W) + ",&H00FF00,2)",
      "DefineEstiloPreench(Solido)", "DefineLarguraTraco(1)", Caneta(0)};
  std::vector<std::string> esperado = circulo1;
  const std::vector<std::string> circulo3 = {
      "DefineEstiloPreench(Transparente)", "DefineLarguraTraco(2)", Caneta(0x00FF00),
      "Circulo(" + N(3 * W - W / 2) + "," + N(p.Y(11)) + "," + N(2.5 * W) + ",&H00FF00,2)",
      "DefineEstiloPreench(Solido)", "DefineLarguraTraco(1)", Caneta(0)};
  esperado.insert(esperado.end(), circulo3.begin(), circulo3.end());
  EXPECT_EQ(p.Chamadas(), esperado);
  // Without a strategy applied nothing opens, so bar 3 registers a flat.
  using T = TipoSinalBarra;
  EXPECT_EQ(p.Tipos(1, 4), (std::vector<T>{T::Zera, T::Compra, T::Zera, T::Compra}));

  // A bought strategy with a single buy study: after the buy of bar 2, the
  // bar without a needle registers the buy again; with two buy studies, a flat.
  for (int estudos : {1, 2}) {
    Pintura q({{10, 11, 9, 10.5}, {10.5, 12, 10, 11}, {11, 11.5, 10.5, 11.2}, {11.2, 12.5, 11, 12.2}}, 0, 4, 0, 100);
    q.Estrategia();
    q.j.menus.mnuDidi[0] = true;
    q.j.menus.mnuMA = {false, true, true, true};
    q.estado.PMM[1] = q.estado.PMM[2] = q.estado.PMM[3] = 1;
    ParametrosDe(q.j.partes).MCompVendDidi = true;
    ParametrosDe(q.j.partes).MCompX = estudos;
    DesenhaMediasMoveis(*q.c);
    DesenhaAgulhadasDidi(*q.c);
    EXPECT_EQ(q.Tipos(1, 4), (std::vector<T>{T::Zera, T::Compra, estudos == 1 ? T::Compra : T::Zera, T::Compra}))
        << estudos;
    EXPECT_EQ(ListaSinaisDe(q.j.partes), q.Item(2, false, q.j.grafico.serie.Fech(2)));
  }

  // Off the strategy: the needles are circled, nothing is registered.
  Pintura r({{10, 11, 9, 10.5}, {10.5, 12, 10, 11}}, 0, 2, 0, 100);
  r.j.menus.mnuDidi[0] = true;
  r.j.menus.mnuMA = {false, true, true, true};
  r.estado.PMM[1] = r.estado.PMM[2] = r.estado.PMM[3] = 1;
  DesenhaMediasMoveis(*r.c);
  r.P.ApagaChamadas();
  DesenhaAgulhadasDidi(*r.c);
  EXPECT_TRUE(r.NadaRegistrado());
  EXPECT_EQ(r.Chamadas().size(), 7u);  // one marker
}

}  // namespace
}  // namespace qv
