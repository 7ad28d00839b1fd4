// The signal execution's own stages: the stop rules that price an exit,
// the signal records, the marker's caption and colours, and how the pass
// uses them for an exit, a price outside the bar and the newest bar.
#include "chart/carga/sinais_janela.h"
#include "strategy/execucao/hora_cotacao.h"
#include "strategy/execucao/lista_operacoes.h"
#include "strategy/execucao/registro_sinal.h"
#include "strategy/execucao/rotulo_sinal.h"
#include "strategy/execucao/stops_saida.h"
#include "strategy/signals/lista_sinais.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "strategy/signals/passe_sinais.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

using RS = ResultadoStop;

// --- Stop rules ---------------------------------------------------------------

struct ExecCasoStop {
  const char* nome;
  void (*regras)(RegrasStop&);
  // Filled in order: sold side or not, entry price, a flag that is true in every row, the day's
  // result so far, and bars since the entry.
  TradeDoStop trade;
  // Filled in order: open, high, low, then optionally whether there is a previous bar and its high
  // and low. Rows that leave the last three out have no previous bar for the moving stop to use.
  BarraDoStop barra;
  RS resultado;
  // Stays 0 when no rule fires.
  double preco;
  // Expected only where a daily limit priced the exit; a plain gain or loss leaves the day open.
  bool travaDia;
};

// Each row switches on a few rules and gives one trade and one bar. A level inside the bar is the
// exit price, but a bar that opens beyond it exits at the open: a loss at 9.50 with an open of
// 9.20 gives 9.20. When gain and loss are both reached, the loss wins. Levels and lows meet at two
// decimals, so a low of 9.504 reaches 9.50 while 9.506 counts as 9.51 and does not. The bar-count
// exit is rounded too, from 19.004 to 19.
TEST(ExecucaoStops, CadaRegraPeloSeuExemplo) {
  // Levels worked out from the rules: long E + Stop0 / E - Stop1; the daily
  // base B = E - R (long); the previous-bar stop Min(P) - Stop2.
  const ExecCasoStop casos[] = {
      {"gain 11 e loss 9,50 na mesma barra: o loss", [](RegrasStop& r) { r.booStopG = r.booStopL = true, r.Stop0 = 1, r.Stop1 = 0.5; },
       {false, 10, true, 0, 1}, {10, 11.2, 9.4}, RS::Perda, 9.5, false},
      {"comprado abre acima do gain 10,00: sai na abertura", [](RegrasStop& r) { r.booStopG = true, r.Stop0 = 1; },
       {false, 9, true, 0, 1}, {10.4, 10.6, 10.3}, RS::Ganho, 10.4, false},
      {"comprado abre abaixo do loss 9,50: sai na abertura", [](RegrasStop& r) { r.booStopL = true, r.Stop1 = 0.5; },
       {false, 10, true, 0, 1}, {9.2, 9.4, 9.0}, RS::Perda, 9.2, false},
      {"vendido abre acima do loss 10,00: sai na abertura", [](RegrasStop& r) { r.booStopL = true, r.Stop1 = 0.5; },
       {true, 9.5, true, 0, 1}, {10.4, 10.6, 10.3}, RS::Perda, 10.4, false},
      {"vendido: gain 9,00 dentro da barra", [](RegrasStop& r) { r.booStopG = true, r.Stop0 = 0.5; },
       {true, 9.5, true, 0, 1}, {9.3, 9.4, 8.9}, RS::Ganho, 9.0, false},
      {"mínima 9,504 alcança o loss 9,50", [](RegrasStop& r) { r.booStopL = true, r.Stop1 = 0.5; },
       {false, 10, true, 0, 1}, {9.8, 9.9, 9.504}, RS::Perda, 9.5, false},
      {"mínima 9,506 fica acima do loss 9,50", [](RegrasStop& r) { r.booStopL = true, r.Stop1 = 0.5; },
       {false, 10, true, 0, 1}, {9.8, 9.9, 9.506}, RS::Nenhum, 0, false},
      {"móvel 9,50 numa barra de 9,30 a 9,00 aberta na máxima", [](RegrasStop& r) { r.opStop = 1, r.Stop2 = 0.3; },
       {false, 10, true, 0, 1}, {9.3, 9.3, 9.0, true, 10, 9.8}, RS::BarrasOuAnterior, 9.3, false},
      {"móvel 9,50 numa barra de 9,30 a 9,00 aberta a 9,10: a abertura", [](RegrasStop& r) { r.opStop = 1, r.Stop2 = 0.3; },
       {false, 10, true, 0, 1}, {9.1, 9.3, 9.0, true, 10, 9.8}, RS::BarrasOuAnterior, 9.1, false},
      {"móvel 9,50 numa barra de 9,80 a 9,40", [](RegrasStop& r) { r.opStop = 1, r.Stop2 = 0.3; },
       {false, 10, true, 0, 1}, {9.6, 9.8, 9.4, true, 10, 9.8}, RS::BarrasOuAnterior, 9.5, false},
      {"móvel sem barra anterior: nada", [](RegrasStop& r) { r.opStop = 1, r.Stop2 = 0.3; },
       {false, 10, true, 0, 1}, {9.6, 9.8, 9.4}, RS::Nenhum, 0, false},
      // Stop1 2, StopDiario1 5: a day at +8 skips the daily loss (8 - 5 > 2),
      // a day at +6 tests it first (B = 94, level 89).
      {"dia +8: o loss diário é pulado, vale o loss 98 na abertura 95",
       [](RegrasStop& r) { r.booStopL = r.booStopDiarioL = true, r.Stop1 = 2, r.StopDiario1 = 5; },
       {false, 100, true, 8, 1}, {95, 96, 88}, RS::Perda, 95, false},
      {"dia +6: o loss diário 89 vem antes e trava o dia",
       [](RegrasStop& r) { r.booStopL = r.booStopDiarioL = true, r.Stop1 = 2, r.StopDiario1 = 5; },
       {false, 100, true, 6, 1}, {95, 96, 88}, RS::Perda, 89, true},
      {"percentual, dia zerado: loss diário de 2 % de 50 é 49,00",
       [](RegrasStop& r) { r.booStopPR = false, r.booStopDiarioL = true, r.StopDiario1 = 2; },
       {false, 50, true, 0, 1}, {49.8, 50.2, 48.9}, RS::Perda, 49, true},
      {"gain diário: base 19,20, nível 20,20", [](RegrasStop& r) { r.booStopDiarioG = true, r.StopDiario0 = 1; },
       {false, 20, true, 0.8, 1}, {20, 20.3, 19.9}, RS::Ganho, 20.2, true},
      {"barras: 3 depois da entrada, na abertura, antes do limite diário",
       [](RegrasStop& r) { r.StopBarras = true, r.StopBarrasN = 3, r.booStopDiarioL = true, r.StopDiario1 = 0.1; },
       {false, 20, true, 0, 3}, {19.004, 19.5, 18}, RS::BarrasOuAnterior, 19, false},
      {"barras: 2 depois da entrada, nada", [](RegrasStop& r) { r.StopBarras = true, r.StopBarrasN = 3; },
       {false, 20, true, 0, 2}, {19, 19.5, 18}, RS::Nenhum, 0, false},
      {"Parabólico SAR: nenhum stop de preço", [](RegrasStop& r) { r.opStop = 2, r.booStopL = true, r.Stop1 = 0.5; },
       {false, 10, true, 0, 1}, {9, 9.2, 8}, RS::Nenhum, 0, false},
      {"stops desligados", [](RegrasStop& r) { r.booStop = false, r.booStopL = true, r.Stop1 = 0.5; },
       {false, 10, true, 0, 1}, {9, 9.2, 8}, RS::Nenhum, 0, false},
  };
  for (const ExecCasoStop& k : casos) {
    SCOPED_TRACE(k.nome);
    // A fresh rule set for each row, so no switch leaks from one case into the next.
    RegrasStop r;
    // The main switch goes on before the row's own rules run, because the last row has to be able
    // to turn it off again.
    r.booStop = true;
    k.regras(r);
    const SaidaDoStop s = AvaliaStopsSaida(r, k.trade, k.barra);
    EXPECT_EQ(s.resultado, k.resultado);
    EXPECT_DOUBLE_EQ(s.preco, k.preco);
    EXPECT_EQ(s.travaDia, k.travaDia);
  }
}

// --- Records ------------------------------------------------------------------

TEST(ExecucaoRegistro, EscritoELidoDeVolta) {
  // The price is written in hundredths without a separator and padded to three digits: 1117.5
  // becomes 111750 and 0.05 becomes 005. A negative price adds its own sign after the separator,
  // hence the double hyphen in "--007".
  struct {
    bool venda;
    const char* data;
    bool stop;
    double preco;
    const char* texto;
  } casos[] = {
      {false, "05/03/13 10:15", true, 1117.5, "Compra-05/03/13 10:15-True-111750"},
      {true, "05/03/13", false, 1234.5, "Venda-05/03/13-False-123450"},
      {true, "05/03/13", false, 0.5, "Venda-05/03/13-False-050"},
      {false, "05/03/13", false, 0.05, "Compra-05/03/13-False-005"},
      {false, "05/03/13", false, 0, "Compra-05/03/13-False-000"},
      {true, "05/03/13", false, -0.07, "Venda-05/03/13-False--007"},
      {true, "05/03/13 09:00", true, -1234.56, "Venda-05/03/13 09:00-True--123456"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.texto);
    EXPECT_EQ(TextoRegistroSinal(k.venda, k.data, k.stop, k.preco), k.texto);
    // Reading back must take that second hyphen as the sign and not as one more separator, or
    // -0.07 would not return.
    const LeituraRegistroSinal l = LePrecoRegistro(k.texto);
    EXPECT_TRUE(l.ok);
    EXPECT_DOUBLE_EQ(l.preco, k.preco);
  }
}

// The reading without the text is the reading of the text, whatever the
// date and the price hold.
TEST(ExecucaoRegistro, LidoSemEscreverOTexto) {
  // The rows aim at the places where the two routes could part: dates that contain hyphens or are
  // empty, a negative zero, prices that round to nothing, and sizes around the digit limit.
  // 9999999999999.99 has fifteen digits in hundredths, 10000000000000.0 has sixteen.
  struct {
    bool venda;
    const char* data;
    bool stop;
    double preco;
  } casos[] = {
      {false, "05/03/13 10:15", true, 1117.5},   {true, "05/03/13", false, -0.07},
      {false, "05/03/13", false, 0},             {true, "05/03/13", true, -0.0},
      {false, "2013-03-05", false, 12.34},       {true, "05-03", true, -5},
      {false, "05/03/13", false, 9999999999999.99}, {false, "05/03/13", false, 10000000000000.0},
      {true, "05/03/13", false, -123456789012345.0}, {false, "05/03/13", false, 1e300},
      {false, "05/03/13", false, std::nan("")},  {true, "", false, 0.004},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.data) + " " + std::to_string(k.preco));
    const LeituraRegistroSinal texto = LePrecoRegistro(TextoRegistroSinal(k.venda, k.data, k.stop, k.preco));
    const LeituraRegistroSinal direto = LeituraDoRegistroSinal(k.venda, k.data, k.stop, k.preco);
    EXPECT_EQ(direto.ok, texto.ok);
    // Compared exactly, with no tolerance. NaN equals nothing, itself included, so for the NaN row
    // both readings must also come back with an ordinary number.
    EXPECT_EQ(direto.preco, texto.preco);
    EXPECT_EQ(direto.erro, texto.erro);
  }
}

// The error is a zero-based position in the text. In the first row the letter a stands at 23;
// where the text ends too early the position is its length, as with 21 and 14. In the last row it
// points at the sixteenth digit, index 21.
TEST(ExecucaoRegistro, PrimeiroPontoRuim) {
  struct {
    const char* texto;
    size_t erro;
  } casos[] = {
      {"Venda-05/03/13-False-12a4", 23},
      {"Venda-05/03/13-False-", 21},
      {"Venda-05/03/13", 14},
      {"", 0},
      {"a-b-c-1234567890123456", 21},  // sixteen digits are no price
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.texto);
    const LeituraRegistroSinal l = LePrecoRegistro(k.texto);
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.erro, k.erro);
    // A refused record gives price 0, which a valid "000" record gives as well, so callers have to
    // look at ok.
    EXPECT_EQ(l.preco, 0);
  }
}

// The date starts after the last hyphen, since the symbol part may hold hyphens of its own. A good
// record gives twelve digits, year to minute with seconds dropped, and an erro equal to the text's
// length. A bad one points at the field or character that fails: 2 for day 32, 5 for month 13, 13
// for hour 24, 15 for the h in 10h00.
TEST(ExecucaoHoraCotacao, HoraDoRegistroAoVivo) {
  struct {
    const char* registro;
    const char* amdhm;  // "" for a record that does not read
    size_t erro;
  } casos[] = {
      {"PETR4-3852-15/03/2024 10:00:00", "202403151000", 30},
      {"x-15/03/20 10:00:00", "202003151000", 19},  // a two-digit year stays
      {"x-20/03/2020 10:00:00", "202003201000", 21},
      {"x-5/3/24 9:05:00", "202403050905", 16},
      {"x-15/03/99 23:59", "199903152359", 16},
      {"semtraco", "", 0},
      {"x-32/03/2024 10:00:00", "", 2},
      {"x-15/13/2024 10:00:00", "", 5},
      {"x-15/03/2024 10h00", "", 15},
      {"x-15/03/2024", "", 12},
      {"x-15/03/2024 24:00", "", 13},
      // A year before 2000 reads the same in either typed form.
      {"x-5/6/97 0:00", "199706050000", 13},
      {"x-05/06/1997 00:00:00", "199706050000", 21},
      {"x-5/6/1997 0:00", "199706050000", 15},
      {"x-05/06/199 00:00", "", 11},
      {"x-05/06/0097 10:00", "", 8},
      // A four-digit year outside the two-digit years' 1981-1999 is no time.
      {"x-5/6/9703 10:00:00", "", 6},
      {"x-5/6/1980 10:00", "", 6},
      {"x-5/6/1981 10:00", "198106051000", 16},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.registro);
    const LeituraHoraCotacao l = LeHoraCotacao(k.registro);
    // The empty expected text doubles as the mark for a record that must fail, so one column
    // covers both outcomes.
    EXPECT_EQ(l.ok, *k.amdhm != 0);
    EXPECT_EQ(l.amdhm, k.amdhm);
    EXPECT_EQ(l.erro, k.erro);
  }
}

// --- Marker caption and colours --------------------------------------------------

TEST(ExecucaoRotulo, LegendaPorStopELado) {
  // The prefix names the rule that fired: SG for gain, SL for loss, SB for the bar count.
  // BarrasOuAnterior gets SB when the bar rule is on alone, and with the gain rule on as well it
  // falls back to a plain S. A rule that is on but did not fire leaves the caption without a
  // prefix.
  struct {
    const char* nome;
    void (*regras)(RegrasStop&);
    bool venda, stop;
    RS resultado;
    bool nova;
    const char* texto;
    // Unlike texto, this carries S- as soon as a stop exit has some rule switched on, whether or
    // not the rule fired.
    const char* centro;
    // True for just one row: a sale marked as a stop exit while no rule is on.
    bool desfaz;
  } casos[] = {
      {"gain de uma compra", [](RegrasStop& r) { r.booStopG = true; }, true, true, RS::Ganho, false, "SG-Vend", "S-Vend", false},
      {"loss de uma venda", [](RegrasStop& r) { r.booStopL = true; }, false, true, RS::Perda, false, "SL-Comp", "S-Comp", false},
      {"barras com gain ligado", [](RegrasStop& r) { r.booStopG = r.StopBarras = true; }, true, true, RS::BarrasOuAnterior, false, "S-Vend", "S-Vend", false},
      {"barras sozinho", [](RegrasStop& r) { r.StopBarras = true; }, true, true, RS::BarrasOuAnterior, false, "SB-Vend", "S-Vend", false},
      {"stop ligado que não disparou", [](RegrasStop& r) { r.booStopL = true; }, true, true, RS::Nenhum, false, "Vend", "S-Vend", false},
      {"sem regra: a legenda comum logo abaixo do preço", [](RegrasStop&) {}, true, true, RS::Nenhum, false, "Vend", "Vend", true},
      {"sem regra numa compra", [](RegrasStop&) {}, false, true, RS::Nenhum, false, "Comp", "Comp", false},
      {"barra nova", [](RegrasStop&) {}, true, false, RS::Nenhum, true, "Pré-Vend", "Pré-Vend", false},
      {"stop na barra nova", [](RegrasStop& r) { r.booStopG = true; }, true, true, RS::Ganho, true, "SG-Vend", "S-Vend", false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    // Only the individual rule switches are set by the rows; booStop keeps its default, so the
    // captions do not depend on a test turning it on.
    RegrasStop r;
    k.regras(r);
    const RotuloSinal s = RotuloDoSinal(r, k.venda, k.stop, k.resultado, k.nova);
    EXPECT_EQ(s.texto, k.texto);
    EXPECT_EQ(s.centro, k.centro);
    EXPECT_EQ(s.desfazSubida, k.desfaz);
  }
  // Without a stop, pen and fill both take the side's own colour. A stop exit ignores it and uses
  // fixed ones: 32896 is 0x008080 for the pen and 49344 is 0x00C0C0 for the fill, and with the
  // last flag on the pen becomes 0x00FFFF.
  const Cor verde = 0x00C000;
  EXPECT_EQ(CoresDoMarcador(verde, false, false).caneta, verde);
  EXPECT_EQ(CoresDoMarcador(verde, false, true).preenchimento, verde);
  EXPECT_EQ(CoresDoMarcador(verde, true, false).caneta, 32896);
  EXPECT_EQ(CoresDoMarcador(verde, true, false).preenchimento, 49344);
  EXPECT_EQ(CoresDoMarcador(verde, true, true).caneta, 0x00FFFF);
}

// --- The pass ---------------------------------------------------------------------

struct ExecB {
  const char* data;
  double a, h, l, c;
};

// Holds everything one pass needs, so a test can feed signals bar by bar and then read the results
// in e. Change serie and cfg before the first Le, because that call prepares the series and builds
// the pass that later calls reuse. The pass is declared after the objects it is built from, so it
// is destroyed before them.
struct ExecPasse {
  SerieBarras serie;
  SessaoPregao sessao;
  SeriePasse s;
  ConfiguracaoPasse cfg;
  ServicoPasseSinais servico;
  EstadoPasseSinais e;
  std::unique_ptr<PasseSinais> p;
  // Kept here and not inside Le, so the values carry over from one signal to the next.
  bool comprado = false, vendido = false, stop = false;

  explicit ExecPasse(const std::vector<ExecB>& barras) {
    for (const ExecB& x : barras) {
      Barra b;
      // The result is dereferenced at once, so every date in a bar list has to be one that
      // LeDataBarra can read.
      b.data = *LeDataBarra(x.data);
      b.abert = x.a, b.max = x.h, b.min = x.l, b.fech = x.c;
      EXPECT_TRUE(serie.Acrescenta(b)) << x.data;
    }
    cfg.Strat = true;
    cfg.registrosMLP = true;  // the trade-filter records too, as a list search asks
    // Only the last of the four slots is on in each mask. That matches the 3 passed to Marca below
    // and is why the tests look in RegistrosEstrat[3].
    MCompVend(cfg.mascaras, {false, false, false, true}, {false, false, false, true}, {false, false, false, true},
              {false, false, false, true});
  }
  // Bars are numbered from 1. A preco of 0 stands for no study price, and the signal is then
  // priced at the bar's close unless a stop prices it.
  void Le(TipoSinalBarra tipo, int barra, double preco = 0) {
    if (!p) {
      s = PreparaSeriePasse(serie, sessao);
      p = std::make_unique<PasseSinais>(s, cfg, servico, e);
    }
    p->Marca(tipo, barra, 3, comprado, vendido, stop, preco);
  }
};

// The third bar keeps the second from being the newest one, which is treated differently when
// signals wait for the next bar.
const std::vector<ExecB> kExecBarras = {
    {"05/03/12", 20, 20.5, 19.8, 20},
    {"06/03/12", 20, 20.2, 19.4, 19.8},  // reaches the loss 19.50 of an entry at 20
    {"07/03/12", 19.8, 20.1, 19.6, 19.9},
};

// Five-minute bars of 05/03/2012 from 10:00: bar k opens and closes at 20,
// its high 20 + k / 100, its low 19.
SerieBarras ExecIntraday(int n) {
  // The rising highs make every bar recognisable in a record: a high of 21.22 can only come from
  // bar 122.
  SerieBarras s;
  for (int k = 1; k <= n; ++k) {
    Barra b;
    // Bar 120 falls at 600 + 5 * 119 = 1195 minutes, that is 19:55, stored as 195500. Up to 168
    // bars fit before midnight; one more would give hour 24.
    const int minutos = 600 + 5 * (k - 1);
    b.data = {20120305, (minutos / 60) * 10000 + (minutos % 60) * 100, FormaData::HoraMinuto};
    b.abert = b.fech = 20;
    b.max = 20 + k / 100.0;
    b.min = 19;
    EXPECT_TRUE(s.Acrescenta(b)) << k;
  }
  return s;
}

// A record line carries its bar's time, the entry bar in brackets, and the high and low the trade
// could have seen. The entry line starts with _E, the bars between with _M and the exit with _S,
// closed by a #. The bracket keeps the entry bar on every line, so it joins the lines of one
// trade. An entry at its signal bar's close shows the price 20 as the high, not the bar's 21.20,
// while an entry at the next open shows that whole bar.
TEST(ExecucaoListaOperacoes, RegistrosDaEntradaASaida) {
  struct {
    const char* nome;
    bool AlarmeNewBar, AlarmeNewBarEntr;
    std::vector<std::string> linhas;
  } casos[] = {
      {"saídas imediatas", false, false,
       {"_E(201203051955)[120]Ma20Mi19", "_M(201203052000)[120]Ma21,21Mi19", "_M(201203052005)[120]Ma21,22Mi19",
        "_S(201203052010)[120]Ma20Mi20#"}},
      // Filled at 121's open and left at 124's: bars 121 to 123 whole, then
      // 124's open (20) alone.
      {"entrada e saída na barra seguinte", true, false,
       {"_E(201203052000)[121]Ma21,21Mi19", "_M(201203052005)[121]Ma21,22Mi19", "_M(201203052010)[121]Ma21,23Mi19",
        "_S(201203052015)[121]Ma20Mi20#"}},
      // Filled at 121's open, left on 123 at its signal price.
      {"só a entrada na barra seguinte", true, true,
       {"_E(201203052000)[121]Ma21,21Mi19", "_M(201203052005)[121]Ma21,22Mi19", "_S(201203052010)[121]Ma20Mi20#"}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    ExecPasse t({});
    // Starts with no bars and receives the series afterwards, which works because the pass is not
    // built until the first Le.
    t.serie = ExecIntraday(130);
    t.cfg.AlarmeNewBar = k.AlarmeNewBar;
    t.cfg.AlarmeNewBarEntr = k.AlarmeNewBarEntr;
    t.Le(TipoSinalBarra::Compra, 120);
    // The two Zera bars between entry and exit hold no signal of their own, yet the trade is open
    // through them and they must appear in the records.
    t.Le(TipoSinalBarra::Zera, 121);
    t.Le(TipoSinalBarra::Zera, 122);
    t.Le(TipoSinalBarra::Venda, 123);
    // The same for all three settings: the list keeps the signal bars and prices, and only the
    // records move to the bars where the orders fill.
    EXPECT_EQ(TextoListaSinais(t.e.sinais), "Comp-05/03/12 19:55-2000_Vend-05/03/12 20:10-2000_");
    EXPECT_EQ(t.e.RegistrosMLP, k.linhas);
  }
  // Opened and closed on one bar: the entry record alone.
  const SerieBarras serie = ExecIntraday(3);
  // Times are indexed by bar number, so slot 0 is unused and five slots cover the three bars with
  // one to spare.
  std::vector<int64_t> amdhm(5, 0);
  amdhm[2] = 201203051005;
  const auto um = RegistrosDaOperacao(serie, amdhm, EntradaDaLista(serie, 2, false, 20, false), 2, 20, false);
  EXPECT_EQ(um, (std::vector<std::string>{"_E(201203051005)[2]Ma20Mi19"}));
  // A sold entry's record: its high, then the price.
  const auto vendido = RegistrosDaOperacao(serie, amdhm, EntradaDaLista(serie, 2, true, 20, false), 2, 20, false);
  // For a sale the price 20 takes the place of the low and the bar's own high, 20.02, stays; for
  // the purchase above it was the other way round.
  EXPECT_EQ(vendido, (std::vector<std::string>{"_E(201203051005)[2]Ma20,02Mi20"}));
  // Fired on the next bar, over bars 1 to 3 (each opens at 20; bar 2's high
  // is 20.02, bar 3's 20.03, every low 19).
  amdhm[1] = 201203051000;
  amdhm[3] = 201203051010;
  struct {
    const char* nome;
    // The bars that gave the signals, not those that filled them: with 1 and 2 the trade runs from
    // bar 2's open to bar 3's.
    int entrada, saida;
    std::vector<std::string> linhas;
  } proxima[] = {
      // Signalled on 1 and 2: in at 2's open, out at 3's.
      {"um bar inteiro", 1, 2, {"_E(201203051005)[2]Ma20,02Mi19", "_S(201203051010)[2]Ma20Mi20#"}},
      // An exit signalled on the newest bar has no bar to fill on: the trade
      // is still open through bar 3.
      {"saída na barra mais nova", 1, 3, {"_E(201203051005)[2]Ma20,02Mi19", "_S(201203051010)[2]Ma20,03Mi19#"}},
      // In and out at 2's open: that price alone.
      {"entra e sai na mesma abertura", 1, 1, {"_E(201203051005)[2]Ma20Mi20"}},
      // An entry signalled on the newest bar never fills.
      {"entrada na barra mais nova", 3, 3, {}},
  };
  for (const auto& k : proxima) {
    SCOPED_TRACE(k.nome);
    // The final true asks for fills on the next bar. It is given both to the entry and to the
    // record builder, and the two have to agree.
    EXPECT_EQ(RegistrosDaOperacao(serie, amdhm, EntradaDaLista(serie, k.entrada, false, 20, true), k.saida, 20, true),
              k.linhas);
  }
}

// The limits 2 and 1.5 are reached by a 2 % loss and 2.5 is not, so a result exactly on the limit
// already closes the day.
TEST(ExecucaoPasse, TradeFechadoNoLimiteDiarioEncerraODia) {
  // Bought at 25.50, sold at 25.00 on the same day: the day's result, -0.50,
  // is -2 % of the exit price.
  struct {
    double StopDiario1;
    bool trava;
  } casos[] = {{2, true}, {1.5, true}, {2.5, false}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.StopDiario1);
    ExecPasse t({{"05/03/12 10:00", 25.5, 25.5, 25.5, 25.5},
                 {"05/03/12 10:05", 25, 25.2, 25, 25},
                 {"05/03/12 10:10", 25, 25.2, 25, 25},
                 {"05/03/12 10:15", 25, 25.2, 25, 25}});
    RegrasStop& r = t.cfg.stops;
    r.booStop = r.booStopL = r.booStopDiarioL = true;
    // With this off, the stop distances are percentages of the price, not amounts.
    r.booStopPR = false;
    // So wide that the plain loss stays out of the way: half of 25.50 is far below every low here.
    r.Stop1 = 50;
    // With 2 the daily level from the entry is 25.50 * 0.98 = 24.99, just under the second bar's
    // low of 25. No stop fires inside the bar, so the lock has to come from the result of the
    // closed trade, 0.50 / 25 = 2 %.
    r.StopDiario1 = k.StopDiario1;
    t.Le(TipoSinalBarra::Compra, 1);
    t.Le(TipoSinalBarra::Venda, 2);
    // A purchase on the same day shows the effect of the lock: it is refused when the day is
    // closed, leaving two signals, and accepted as a third otherwise.
    t.Le(TipoSinalBarra::Compra, 3);
    EXPECT_EQ(t.e.TravaDia[0], k.trava ? 2 : 0);
    EXPECT_EQ(t.e.sinais.size(), k.trava ? 2u : 3u);
  }
}

// The sell signal falls on a bar that opens at 20 and goes down to 19.40, through the loss level
// 20 - 0.50 = 19.50. The stop therefore replaces the close of 19.80 as the exit price and turns
// the record's flag to True.
TEST(ExecucaoPasse, SaidaNumaBarraQueAlcancouOStopSaiNoStop) {
  struct {
    const char* nome;
    bool stops;
    const char* lista;
    const char* registro;
    RS resultado;
  } casos[] = {
      {"com o loss de 0,50", true, "Comp-05/03/12-2000_Vend-06/03/12-1950_", "Venda-06/03/12-True-1950", RS::Perda},
      {"sem stops: no fechamento", false, "Comp-05/03/12-2000_Vend-06/03/12-1980_", "Venda-06/03/12-False-1980",
       RS::Nenhum},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    ExecPasse t(kExecBarras);
    // One value drives both the main switch and the loss rule, so the second case runs with
    // neither.
    t.cfg.stops.booStop = t.cfg.stops.booStopL = k.stops;
    t.cfg.stops.Stop1 = 0.5;
    t.Le(TipoSinalBarra::Compra, 1);
    t.Le(TipoSinalBarra::Venda, 2);
    EXPECT_EQ(TextoListaSinais(t.e.sinais), k.lista);
    // The sizes are asserted because the next checks index the exit, the second entry after the
    // purchase's.
    ASSERT_EQ(t.e.RegistrosEstrat[3].size(), 2u);
    EXPECT_EQ(t.e.RegistrosEstrat[3][1], k.registro);
    ASSERT_EQ(t.e.marcadores.size(), 2u);
    EXPECT_EQ(t.e.marcadores[1].resultadoStop, k.resultado);
    // The marker is flagged as a stop exit exactly when the stops were on, in step with the
    // record's True or False.
    EXPECT_EQ(t.e.marcadores[1].saidaStop, k.stops);
  }
}

TEST(ExecucaoPasse, StopNaBarraNovaNaoEspera) {
  // The exit's stop fires on the newest bar: it never waits for the next.
  ExecPasse t({kExecBarras[0], kExecBarras[1]});
  // Signals on the newest bar would now wait for the next one. The purchase on bar 1 is not
  // affected, since bar 2 already follows it.
  t.cfg.AlarmeNewBar = true;
  t.cfg.stops.booStop = t.cfg.stops.booStopL = true;
  t.cfg.stops.Stop1 = 0.5;
  // Has to come before the direct call below, because t.p is empty until Le has run once.
  t.Le(TipoSinalBarra::Compra, 1);
  ASSERT_EQ(t.e.sinais.size(), 1u);
  double preco = 0;
  // Called directly, without Marca, to see the outcome itself: slot 3, a sale, on bar 2. Executado
  // means it was carried out at once, at the stop's 19.50.
  EXPECT_EQ(t.p->ExecutaSinal(3, false, true, 2, preco), PasseSinais::Execucao::Executado);
  EXPECT_EQ(TextoListaSinais(t.e.sinais), "Comp-05/03/12-2000_Vend-06/03/12-1950_");
}

// The first bar runs from 19.80 to 20.50 and both ends count as inside. A price of 25 falls back
// to the close, 20, unless mnuManuFlecha is on, which keeps it as given.
TEST(ExecucaoPasse, PrecoDoEstudoForaDaBarra) {
  struct {
    double preco;
    bool manipula;
    const char* lista;
  } casos[] = {
      {25, false, "Comp-05/03/12-2000_"},   // above the high: the close
      {20.5, false, "Comp-05/03/12-2050_"}, // at the high: kept
      {19.8, false, "Comp-05/03/12-1980_"}, // at the low: kept
      {25, true, "Comp-05/03/12-2500_"},    // the menu lets it lie outside
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.lista);
    ExecPasse t(kExecBarras);
    t.cfg.mnuManuFlecha = k.manipula;
    t.Le(TipoSinalBarra::Compra, 1, k.preco);
    EXPECT_EQ(TextoListaSinais(t.e.sinais), k.lista);
  }
}

// The study's price 20.30 lies inside the bar, so being out of range cannot be the reason it is
// dropped. The record shows the close, 2000, instead of 2030.
TEST(ExecucaoPasse, EstrategiaCombinadaNaoMarcaNemGuardaPreco) {
  // Two buy slots: the entries execute without a marker of their own and
  // without the study's price.
  ExecPasse t(kExecBarras);
  // Turns on the third slot beside the fourth in three of the four masks, which makes this a
  // combined strategy. The call replaces the single-slot masks set by the constructor and must
  // come before the first Le.
  MCompVend(t.cfg.mascaras, {false, false, true, true}, {false, false, false, true}, {false, false, true, true},
            {false, false, true, true});
  t.Le(TipoSinalBarra::Compra, 1, 20.3);
  EXPECT_TRUE(t.e.marcadores.empty());
  // The signal is still recorded under slot 3, so the missing marker does not mean that the entry
  // was refused.
  ASSERT_EQ(t.e.RegistrosEstrat[3].size(), 1u);
  EXPECT_EQ(t.e.RegistrosEstrat[3][0], "Compra-05/03/12-False-2000");
}

}  // namespace
}  // namespace qv
