/*
 * Feeds hyphen-separated quote records to FazQM through a fake chart window and checks the bars,
 * readouts, day cache and requests that result. FqJanela holds a real bar series and readout state
 * but only logs repaints, timer restarts and full updates. A typical test loads bars with Barra1,
 * builds a record with FqRegistro, calls FazQM and reads the outcome from the window and from
 * LeConfig. Session settings are global, so they have to be cleared between tests. The last part
 * covers the readout line itself, through ConfereLeitura, MontaLeitura and RefazLeituraDiaria.
 */
#include "feeds/faz_qm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/carga/atualiza_cotacao.h"
#include "chart/carga/serie_barras.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// A chart window as FazQM sees it, recording what it is asked to do.
class FqJanela : public JanelaAoVivo {
 public:
  SerieBarras serie;
  // Number of the last bar on screen, counted from 1. When it is below serie.n() the user is
  // looking at older bars and FazQM leaves the series alone.
  int cf = 0;
  std::string chave = "PETR4", intervalo = "15", titulo = "PETR4 (D) - PETROBRAS PN", base;
  // The tests use 'D' for daily, 'S' for weekly and 'I' for intraday; with 'I' the length of a bar
  // in minutes comes from intervalo.
  char periodo = 'D';
  bool dolarUlt = false, cursor = false;
  EstadoAtualizacao leituras;
  // Stands at 11:00:05, which the rescale test counts as 11 * 3600 + 5 = 39605 seconds into the
  // day.
  RelogioFixo relogio{DataHora{2013, 7, 15, 11, 0, 5, 0}};
  // A full update has shown a quote: a daily chart takes records.
  FqJanela() { leituras.legendaQM = "\xC3\x9Alt Cot: 15/07/13 10:00:00"; }
  std::vector<std::string> pedidos;  // "timer 900", "atualiza", "maxmin", "zoom", "marcador"

  SerieBarras& Serie() override { return serie; }
  int Cf() const override { return cf; }
  void DefineCf(int c) override { cf = c; }
  std::string SimboloChave() const override { return chave; }
  char Periodo() const override { return periodo; }
  std::string Intervalo() const override { return intervalo; }
  std::string Titulo() const override { return titulo; }
  std::string BasePeriodo() const override { return base; }
  bool DolarUlt() const override { return dolarUlt; }
  bool Cursor() const override { return cursor; }
  EstadoAtualizacao& Leituras() override { return leituras; }
  void ReiniciaTimerQM(int ms) override { pedidos.push_back("timer " + std::to_string(ms)); }
  // Logs the request and reloads nothing, so the bars a test sees afterwards are the ones FazQM
  // wrote itself.
  void AtualizaCotacao() override { pedidos.push_back("atualiza"); }
  void MaxMin() override { pedidos.push_back("maxmin"); }
  void AplicaZoomQM() override { pedidos.push_back("zoom"); }
  void DesenhaUltimoPreco() override { pedidos.push_back("marcador"); }
  const Relogio& RelogioJanela() const override { return relogio; }
  double AvaliaFormula(const std::string&) override { return 0; }

  // Appends a bar and moves cf to it, so the newest bar is on screen unless a test sets cf back.
  // The date must parse, as its result is dereferenced unchecked. A failed ASSERT in here leaves
  // this helper and not the calling test.
  void Barra1(const std::string& data, double a, double mx, double mn, double f) {
    Barra b;
    b.data = *LeDataBarra(data);
    b.abert = a;
    b.max = mx;
    b.min = mn;
    b.fech = f;
    ASSERT_TRUE(serie.Acrescenta(b)) << data;
    cf = serie.n();
  }
  // Compares the whole text, so "timer 900" does not count a restart with another delay.
  int Conta(const std::string& p) const {
    int k = 0;
    for (const auto& x : pedidos) k += x == p;
    return k;
  }
};

// Field order is symbol, last, variation, open, high, low, volume, trades, money, time. Prices and
// money are in hundredths, so the fixed 3245000 is 32450,00. The hyphen separates fields, so a
// negative number is marked with a leading m, as in "m125".
std::string FqRegistro(const std::string& simbolo, long ultimo, const std::string& variacao, long abert, long max,
                       long min, const std::string& hora) {
  return simbolo + "-" + std::to_string(ultimo) + "-" + variacao + "-" + std::to_string(abert) + "-" +
         std::to_string(max) + "-" + std::to_string(min) + "-1000-12-3245000-" + hora;
}

class FazQMTeste : public ::testing::Test {
 protected:
  // Tests set the dollar rate and the summer-time hour in the global session; left there, they
  // would alter the prices or the cut-off in later tests.
  void SetUp() override { SessaoAtual() = Sessao{}; }
  void TearDown() override { SessaoAtual() = Sessao{}; }
  teste::PastaTemporaria pasta_;
};

TEST(FazQMCampos, VariacaoCarimboEDolar) {
  struct {
    const char* campo;
    const char* texto;
  } variacoes[] = {{"m125", "-1,25%"}, {"40", "+0,40%"}, {"0", "+0,00%"}, {"m5", "-0,05%"}, {"x", ""}};
  // The field is in hundredths of a percent: "m5" is -0,05% and "40" is +0,40%. A zero takes the
  // plus sign, and text that is no number gives an empty string.
  for (const auto& v : variacoes) EXPECT_EQ(TextoVariacao(v.campo), v.texto) << v.campo;
  EXPECT_EQ(CarimboCotacao("05/07/2013 10:31:02"), "05/07/13 10:31:02");
  EXPECT_EQ(CarimboCotacao("05/07/20 10:31:02"), "05/07/20 10:31:02") << "a two-digit year 20 stays";
  // The length 21 counts one blank, 19 characters of date and time and the NUL, which a plain
  // literal would drop. The blank and the NUL both have to go.
  EXPECT_EQ(CarimboCotacao(std::string(" 05/07/2013 10:31:02\0", 21)), "05/07/13 10:31:02");
  // 3245 hundredths of a real at 5,2000 reais per dollar.
  const double esperado = std::nearbyint(3245 / 5.2 * 100) / 100;
  // 3245 / 5,2 is 624,038, rounded to 624,04. The result is still in hundredths, so the price is
  // 6,2404 dollars.
  EXPECT_DOUBLE_EQ(EmDolares(3245, "52000", false), esperado);
  EXPECT_DOUBLE_EQ(EmDolares(3245, "52000", false), 624.04);
  EXPECT_DOUBLE_EQ(EmDolares(3245, "52000", true), 3245) << "mnuDolarUlt leaves the prices";
  // With no rate known the price goes through unconverted.
  EXPECT_DOUBLE_EQ(EmDolares(3245, "", false), 3245);
}

// The cut falls at 17:30 when the summer-time argument is "10" and at 18:30 when it is "11", that
// minute included. An empty argument, a semAfter of "off" or a title without LOTE PADRAO means no
// cut.
TEST(FazQMCampos, CorteDoAfterPeloHorarioDeVerao) {
  const std::string lote = "PETR4 (I) - PETROBRAS PN (LOTE PADRAO)";
  struct {
    int h, m;
    const char* verao;
    const char* semAfter;
    const char* titulo;
    bool corta;
  } casos[] = {
      {17, 29, "10", "", lote.c_str(), false}, {17, 30, "10", "", lote.c_str(), true},
      {18, 29, "11", "", lote.c_str(), false}, {18, 30, "11", "", lote.c_str(), true},
      {17, 45, "10", "off", lote.c_str(), false}, {17, 45, "10", "", "IND (I) - INDICE FUTURO", false},
      {19, 0, "", "", lote.c_str(), false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CortaAfterQM("20170714", c.h, c.m, c.titulo, c.semAfter, c.verao), c.corta)
        << c.h << ":" << c.m << " " << c.verao << " " << c.semAfter;
  EXPECT_FALSE(CortaAfterQM("20160311", 17, 45, lote, "", "10")) << "not after the cut-over date";
}

TEST_F(FazQMTeste, RegistroSemDadosOutroPapelEBarrasAntigas) {
  FqJanela j;
  j.Barra1("12/07/13", 32, 33, 31, 32.5);
  j.Barra1("15/07/13", 32, 33, 31, 32.5);
  const std::string hoje = FqRegistro("PETR4", 3250, "40", 3200, 3300, 3100, "15/07/2013 10:31:02");
  FazQM(j, "PETR4-err", false);
  FazQM(j, FqRegistro("VALE3", 3250, "40", 3200, 3300, 3100, "15/07/2013 10:31:02"), false);
  // Neither the error reply nor another symbol's record may cause a request, and the empty cache
  // below shows that neither was stored.
  EXPECT_TRUE(j.pedidos.empty());
  EXPECT_EQ(LeConfig("Quorvex", "Cotacoes", "PETR4"), "");

  // Two bars are loaded, so a last visible bar of 1 means the chart is scrolled back.
  j.cf = 1;
  j.leituras.legendaQM = "\xC3\x9Alt Cot: x";
  FazQM(j, hoje, false);
  EXPECT_EQ(j.leituras.legendaQM, " ") << "older bars on screen: the label only is suspended";
  EXPECT_DOUBLE_EQ(j.serie.Fech(2), 32.5);

  // A dollarised key takes the record of its symbol in any case; its bars
  // are in dollars.
  Barra dolar = j.serie.Le(2);
  // Puts the reference close near the 6,2404 about to arrive. Against 32,50 that price would be
  // under half the close, and such prices are refused.
  dolar.fech = 6.3;
  j.serie.Grava(2, dolar);
  j.cf = 2;
  // The scrolled-back record blanked this label, and a daily chart needs a quote in it before it
  // takes records.
  j.leituras.legendaQM = "\xC3\x9Alt Cot: 15/07/13 10:00:00";
  j.chave = "PETR4$";
  SessaoAtual().DolarServidor = "52000";
  FazQM(j, FqRegistro("petr4", 3245, "40", 3200, 3300, 3100, "15/07/2013 10:31:02"), false);
  EXPECT_DOUBLE_EQ(j.serie.Fech(2), 6.2404);
  // The cache key is the chart's own, dollar sign included, and not the symbol as the record
  // spells it. Finding the stamp at position 0 means the entry starts with it.
  EXPECT_EQ(LeConfig("Quorvex", "Cotacoes", "PETR4$").rfind("15/07/13 10:31:02|", 0), 0u);
}

TEST_F(FazQMTeste, DiarioDentroDaFaixaGravaABarraEOCacheDoDia) {
  FqJanela j;
  j.Barra1("12/07/13", 32, 33, 31, 32.5);
  j.Barra1("15/07/13", 32, 33, 31, 32.5);
  FazQM(j, FqRegistro("PETR4", 3250, "m125", 3200, 3290, 3110, "15/07/2013 10:31:02"), false);
  EXPECT_EQ(j.Conta("atualiza"), 0);
  EXPECT_DOUBLE_EQ(j.serie.Fech(2), 32.5);
  // The record's high and low replace the bar's: the loaded 33 and 31 become 32,90 and 31,10, a
  // narrower range.
  EXPECT_DOUBLE_EQ(j.serie.Max(2), 32.9);
  EXPECT_DOUBLE_EQ(j.serie.Min(2), 31.1);
  EXPECT_DOUBLE_EQ(j.serie.Vol(2), 1000);
  EXPECT_DOUBLE_EQ(j.serie.Neg(2), 12);
  EXPECT_DOUBLE_EQ(j.serie.Reais(2), 32450);
  EXPECT_EQ(j.serie.Data(2), "15/07/13 10:31:02");
  // The cache keeps the raw hundredths in the order open, last, high, low, whereas the record puts
  // the last price ahead of the open.
  EXPECT_EQ(LeConfig("Quorvex", "Cotacoes", "PETR4"), "15/07/13 10:31:02|3200|3250|3290|3110|1000|12|3245000|");
  EXPECT_EQ(j.leituras.legendaQM, "\xC3\x9Alt Cot: 15/07/13 10:31:02");
  // Yellow marks a quote that has just changed; the repeat below turns the label grey.
  EXPECT_EQ(j.leituras.corQM, kCorAmarela);
  EXPECT_EQ(j.leituras.txtDados,
            "PETR4 (D) - 15/07/13 10:31:02 (-1,25%) - Ult: 32,50 - Abert: 32,00 - Max: 32,90 - Min: 31,10 - "
            "Neg: 12 - Vol: 1.000 - R$: 32.450,00");
  EXPECT_EQ(j.Conta("marcador"), 1);
  EXPECT_EQ(j.Conta("maxmin"), 0) << "a record inside the bar's range repaints no whole chart";

  // The same record again: the label and the box go back to grey and white.
  FazQM(j, FqRegistro("PETR4", 3250, "m125", 3200, 3290, 3110, "15/07/2013 10:31:02"), false);
  EXPECT_EQ(j.leituras.corQM, kCorCinzaClaro);
  EXPECT_EQ(j.leituras.corUlt, kCorBranca);
  EXPECT_EQ(j.leituras.corON, kCorVerde) << "the lamp stays green";
  // An older record of the same day changes nothing after the freshness test.
  FazQM(j, FqRegistro("PETR4", 3260, "m125", 3200, 3290, 3110, "15/07/2013 10:31:01"), false);
  // 10:31:01 is a second older than the quote shown, so its price of 32,60 is dropped.
  EXPECT_DOUBLE_EQ(j.serie.Fech(2), 32.5);
}

// A live price that is no quote of the symbol never becomes the close:
// 1e308 (a close of 300 digits and a blank price pane), 0, a negative one,
// ten times the close; the bars, the day cache and the readouts stay, and the
// refusal is recorded once per price. The robot's order price, the close,
// stays with them.
TEST_F(FazQMTeste, PrecoAbsurdoNaoViraFechamento) {
  struct Caso {
    const char* nome;
    const char* ultimo;  // the record's last price field
  };
  // The lower bound is half the close: half of 32,49 is 16,245, so 16,24 is refused here and 16,25
  // is accepted further down.
  const std::vector<Caso> casos = {
      {"1e308", "1e308"}, {"zero", "0"}, {"negativo", "m3250"},
      {"dez vezes o fechamento", "32500"}, {"a metade menos um centavo", "1624"},
  };
  for (const bool intraday : {false, true}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nome) + (intraday ? " intraday" : " diário"));
      // The temporary folder lasts for the whole test, so the error log and cache of one case
      // would otherwise be counted in the next.
      ApagaConfig("Quorvex", "Error", "Error");
      ApagaConfig("Quorvex", "Cotacoes", "PETR4");
      FqJanela j;
      j.periodo = intraday ? 'I' : 'D';
      j.Barra1(intraday ? "15/07/13 10:30" : "12/07/13", 32, 33, 31, 32.5);
      j.Barra1(intraday ? "15/07/13 10:45" : "15/07/13", 32, 33, 31, 32.49);
      const std::string antes = j.leituras.txtDados;
      // Built by hand because FqRegistro takes the last price as a long, which cannot hold "1e308"
      // or "m3250".
      const std::string registro =
          std::string("PETR4-") + c.ultimo + "-40-3200-3300-3100-1000-12-3245000-15/07/2013 10:50:02";
      FazQM(j, registro, intraday);
      FazQM(j, registro, intraday);
      EXPECT_DOUBLE_EQ(j.serie.Fech(2), 32.49);
      EXPECT_EQ(j.serie.n(), 2);
      EXPECT_EQ(LeConfig("Quorvex", "Cotacoes", "PETR4"), "");
      EXPECT_EQ(j.leituras.txtDados, antes);
      EXPECT_EQ(j.Conta("atualiza"), 0);
      EXPECT_EQ(j.Conta("marcador"), 0);
      const std::string erros = LeConfig("Quorvex", "Error", "Error");
      EXPECT_NE(erros, "");
      // Each logged error ends in an underscore. If the first one found is also the last
      // character, there is a single entry, although the record was sent twice.
      EXPECT_EQ(erros.find('_'), erros.size() - 1) << "one record for the same price";
    }
  }
  // Half the close either side is a quote: 16,25 on a close of 32,49.
  FqJanela j;
  j.Barra1("12/07/13", 32, 33, 31, 32.5);
  // The low of 16 keeps 16,25 inside the bar's range, so the case turns on the half-close bound
  // alone.
  j.Barra1("15/07/13", 16, 33, 16, 32.49);
  FazQM(j, FqRegistro("PETR4", 1625, "m5000", 1600, 3300, 1600, "15/07/2013 10:31:02"), false);
  EXPECT_DOUBLE_EQ(j.serie.Fech(2), 16.25);
  // A bar without a close takes the one before as the reference; 0 in both:
  // any price above 0 is taken.
  FqJanela k;
  k.Barra1("12/07/13", 0, 0, 0, 0);
  k.Barra1("15/07/13", 0, 33, 0, 0);
  FazQM(k, FqRegistro("PETR4", 3250, "40", 3200, 3300, 0, "15/07/2013 10:31:02"), false);
  EXPECT_DOUBLE_EQ(k.serie.Fech(2), 32.5);
}

TEST_F(FazQMTeste, GatilhosDaAtualizacaoCompleta) {
  struct Caso {
    const char* nome;
    char periodo;
    std::string ultimaData;
    std::string hora;
    long ultimo;
    int atualizacoes;
    int barras;
  };
  // A price outside the bar's range asks for one full update and a new day for two. The bar count
  // stays at 2 in each case, as an ordinary symbol leaves the new day's bar to the update.
  const std::vector<Caso> casos = {
      {"a new high", 'D', "15/07/13", "15/07/2013 10:31:02", 3400, 1, 2},
      {"a new low", 'D', "15/07/13", "15/07/2013 10:31:02", 3000, 1, 2},
      {"the next trading day of a normal symbol", 'D', "12/07/13", "15/07/2013 10:00:00", 3250, 2, 2},
      {"3 July after 28 June: days apart and a month", 'D', "28/06/13", "03/07/2013 10:00:00", 3250, 2, 2},
  };
  for (const Caso& c : casos) {
    FqJanela j;
    j.periodo = c.periodo;
    j.Barra1("11/06/13", 32, 33, 31, 32.5);
    j.Barra1(c.ultimaData, 32, 33, 31, 32.5);
    FazQM(j, FqRegistro("PETR4", c.ultimo, "40", 3200, 3300, 3100, c.hora), false);
    EXPECT_EQ(j.Conta("atualiza"), c.atualizacoes) << c.nome;
    EXPECT_EQ(j.serie.n(), c.barras) << c.nome;
  }
}

TEST_F(FazQMTeste, FormulaAbreBarraNoDiaSeguinte) {
  FqJanela j;
  j.chave = "FORMULA";
  j.Barra1("11/07/13", 32, 33, 31, 32.5);
  j.Barra1("12/07/13", 32, 33, 31, 32.5);
  FazQM(j, FqRegistro("FORMULA", 3250, "0", 3200, 3300, 3100, "15/07/2013 10:00:00"), false);
  // Unlike an ordinary symbol, a formula gets its new day's bar from FazQM itself, and cf moves
  // along so that the bar is on screen.
  EXPECT_EQ(j.serie.n(), 3);
  EXPECT_EQ(j.cf, 3);
  EXPECT_DOUBLE_EQ(j.serie.Fech(3), 32.5);
  EXPECT_EQ(LeConfig("Quorvex", "Cotacoes", "FORMULA"), "") << "a formula keeps no day cache";
}

TEST_F(FazQMTeste, IntradayFimDaBarraEPrecoForaDaFaixa) {
  struct Caso {
    const char* nome;
    std::string intervalo, inicio, hora;
    long ultimo;
    bool fim;
  };
  // A bar ends at its start plus the interval, that instant included: 10:45 plus 15 minutes is
  // 11:00, so 11:00:05 asks for the full update and 10:59:59 does not.
  const std::vector<Caso> casos = {
      {"15 minutes from 10:45 at 11:00:05", "15", "15/07/13 10:45", "15/07/2013 11:00:05", 3250, true},
      {"15 minutes from 10:45 at 10:59:59", "15", "15/07/13 10:45", "15/07/2013 10:59:59", 3250, false},
      {"120 minutes from 10:00 at 12:00:00", "120", "15/07/13 10:00", "15/07/2013 12:00:00", 3250, true},
      {"120 minutes from 10:00 at 11:59:59", "120", "15/07/13 10:00", "15/07/2013 11:59:59", 3250, false},
      {"60 minutes from 10:30 at 11:30:00", "60", "15/07/13 10:30", "15/07/2013 11:30:00", 3250, true},
  };
  for (const Caso& c : casos) {
    FqJanela j;
    j.periodo = 'I';
    j.intervalo = c.intervalo;
    j.Barra1("15/07/13 10:00", 32, 33, 31, 32.5);
    // Skips the second bar when it would start at the same time as the first; the checks then use
    // serie.n() because the count varies.
    if (c.inicio != "15/07/13 10:00") j.Barra1(c.inicio, 32, 33, 31, 32.5);
    FazQM(j, FqRegistro("PETR4", c.ultimo, "40", 3200, 3300, 3100, c.hora), true);
    EXPECT_DOUBLE_EQ(j.serie.Fech(j.serie.n()), 32.5) << c.nome;
    EXPECT_EQ(j.Conta("atualiza"), c.fim ? 1 : 0) << c.nome;
    EXPECT_EQ(j.Conta("timer 900"), 0) << c.nome;
  }
  // Above the bar's high: the timer is brought forward and the full update
  // runs once.
  FqJanela j;
  j.periodo = 'I';
  j.Barra1("15/07/13 10:45", 32, 33, 31, 32.5);
  FazQM(j, FqRegistro("PETR4", 3400, "40", 3200, 3400, 3100, "15/07/2013 10:50:00"), true);
  EXPECT_EQ(j.Conta("timer 900"), 1);
  EXPECT_EQ(j.Conta("atualiza"), 1);
  // The close is written at once, 34 against a loaded high of 33, without waiting for the update.
  EXPECT_DOUBLE_EQ(j.serie.Fech(1), 34);
}

TEST_F(FazQMTeste, IntradayCortaOAfterDoLotePadrao) {
  // With "10" the cut comes at 17:30, so of two records one second apart the first is applied and
  // the second is not.
  SessaoAtual().Log_HVerao = "10";
  for (const auto& [hora, aplica] : std::vector<std::pair<std::string, bool>>{
           {"14/07/2017 17:29:59", true}, {"14/07/2017 17:30:00", false}}) {
    FqJanela j;
    j.periodo = 'I';
    j.intervalo = "60";
    j.titulo = "PETR4 (60) - PETROBRAS PN (LOTE PADRAO)";
    // This 60-minute bar runs until 18:00, so a record refused at 17:30 is down to the cut and not
    // to the end of the bar.
    j.Barra1("14/07/17 17:00", 32, 33, 31, 32.5);
    FazQM(j, FqRegistro("PETR4", 3270, "40", 3200, 3300, 3100, hora), true);
    EXPECT_DOUBLE_EQ(j.serie.Fech(1), aplica ? 32.7 : 32.5) << hora;
  }
}

// Weeks of July 2013: Thursday 11, Friday 12, Monday 15; the week starts on
// the Saturday on or before the day.
TEST_F(FazQMTeste, SemanalNovaSemanaAbreBarra) {
  FqJanela j;
  j.periodo = 'S';
  j.Barra1("05/07/13", 32, 33, 31, 32.5);
  j.Barra1("12/07/13", 32, 33, 31, 32.5);
  // The loaded week as text: date, open, close, high, low, trades, volume, money. FazQM adds the
  // live day to these figures.
  j.base = "12-07-13/32/32,5/33/31/10/100/1000";
  FazQM(j, FqRegistro("PETR4", 3250, "40", 3200, 3300, 3100, "15/07/2013 10:00:00"), false);
  EXPECT_EQ(j.Conta("atualiza"), 1) << "the days of the month differ by 3";
  // Monday 15 belongs to the week of Saturday 13 and the loaded Friday 12 to that of Saturday 6,
  // so the record cannot go into bar 2.
  ASSERT_EQ(j.serie.n(), 3) << "bar n was the loaded one: a new bar opens";
  EXPECT_EQ(j.serie.Data(3), "15/07/13 10:00:00");
  // A later record of that week writes over the new bar (shown by then:
  // the rescale makes it the last visible one).
  j.cf = j.serie.n();
  FazQM(j, FqRegistro("PETR4", 3260, "40", 3200, 3300, 3100, "16/07/2013 10:00:00"), false);
  // The 16th falls in the same week as the 15th, so bar 3 is rewritten and no fourth one opens.
  EXPECT_EQ(j.serie.n(), 3);
  EXPECT_DOUBLE_EQ(j.serie.Fech(3), 32.6);
}

TEST_F(FazQMTeste, SemanalMesmaSemanaSomaABaseAoDia) {
  FqJanela j;
  j.periodo = 'S';
  j.Barra1("04/07/13", 32, 33, 31, 32.5);
  j.Barra1("11/07/13", 32, 33, 31, 32.5);
  j.base = "11-07-13/32/32,5/33/31/10/100/1000";
  FazQM(j, FqRegistro("PETR4", 3250, "40", 3200, 3320, 3150, "11/07/2013 15:00:00"), false);
  // The base is dated the 11th, the same day as this record, so adding the record would count that
  // day twice.
  EXPECT_DOUBLE_EQ(j.serie.Fech(2), 32.5) << "the loaded bar already holds the day";
  FazQM(j, FqRegistro("PETR4", 3280, "40", 3200, 3320, 3050, "12/07/2013 15:00:00"), false);
  EXPECT_DOUBLE_EQ(j.serie.Abert(2), 32);
  EXPECT_DOUBLE_EQ(j.serie.Fech(2), 32.8);
  // The week's high is the greater of the base's 33 and the day's 33,20; the low is likewise the
  // smaller of 31 and 30,50.
  EXPECT_DOUBLE_EQ(j.serie.Max(2), 33.2);
  EXPECT_DOUBLE_EQ(j.serie.Min(2), 30.5);
  // Totals are the base plus the day's running figures, so a later record of the same day must
  // start again from the base and not from the bar.
  EXPECT_DOUBLE_EQ(j.serie.Neg(2), 10 + 12);
  EXPECT_DOUBLE_EQ(j.serie.Vol(2), 100 + 1000);
  EXPECT_DOUBLE_EQ(j.serie.Reais(2), 1000 + 32450);
}

TEST_F(FazQMTeste, ReescalaNoMaximoACada20SegundosMesmoAposAMeiaNoite) {
  FqJanela j;
  j.Barra1("15/07/13", 32, 33, 31, 32.5);
  // The tag holds the second of the day of the last rescale, here 39585, exactly 20 seconds before
  // the window's clock.
  j.leituras.tagTimerQM = std::to_string(11 * 3600 + 5 - 20);
  FazQM(j, FqRegistro("PETR4", 3250, "40", 3200, 3300, 3100, "15/07/2013 10:31:02"), false);
  EXPECT_EQ(j.Conta("zoom"), 0) << "20 s is not more than 20";
  j.leituras.tagTimerQM = std::to_string(11 * 3600 + 5 - 21);
  // Price and time both move on a little so that FazQM takes this as a new record and not as a
  // repeat.
  FazQM(j, FqRegistro("PETR4", 3251, "40", 3200, 3300, 3100, "15/07/2013 10:31:03"), false);
  EXPECT_EQ(j.Conta("zoom"), 1);
  // The rescale stamps the current time, which starts the next 20-second wait.
  EXPECT_EQ(j.leituras.tagTimerQM, std::to_string(11 * 3600 + 5));
  // A stamp of the evening before: ten seconds before midnight is fifteen
  // seconds old at 00:00:05.
  j.relogio.Define(DataHora{2013, 7, 16, 0, 0, 5, 0});
  j.leituras.tagTimerQM = std::to_string(86400 - 10);
  FazQM(j, FqRegistro("PETR4", 3252, "40", 3200, 3300, 3100, "15/07/2013 10:31:04"), false);
  // The count is still the one from before midnight. The plain difference, 5 - 86390, is negative;
  // with a day of 86400 added it is 15 seconds, not more than 20.
  EXPECT_EQ(j.Conta("zoom"), 1);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Builds a reading with the totals as raw text, as they come in a record, and money in hundredths.
// The default totals of 1 suit cases decided by time, symbol or period before the totals matter.
LeituraQM FqLeitura(const std::string& carimbo, const std::string& neg = "1", const std::string& qtd = "1",
                    const std::string& reais = "1") {
  LeituraQM l;
  l.carimbo = carimbo;
  l.neg = neg;
  l.qtd = qtd;
  l.reais = reais;
  l.ultimo = 3245;
  l.variacao = "+1,25%";
  return l;
}

TEST(LeiturasQM, ConfereLeituraPelaHoraEPelosTotais) {
  // The shown totals carry group separators and the reading's do not: "1.234" has to compare as
  // 1234, and "1.000,00" as 100000 hundredths.
  const std::string linha =
      "PETR4 (15) - 15/07/13 10:31:02 (+1,25%) - Ult: 32,45 - Abert: 32,00 - Max: 32,90 - Min: 31,10 - "
      "Neg: 1.234 - Vol: 5.000 - R$: 1.000,00";
  struct Caso {
    const char* nome;
    std::string linha;
    char periodo;
    LeituraQM l;
    // True when the line on screen is more recent than the reading, which therefore must not
    // replace it.
    bool mostraMaisNovo;
  };
  // At equal seconds the totals decide, since they only grow during a day: 1233 trades against
  // 1234 shown, or 99999 hundredths against 100000, mark the reading as the older one. Equal
  // totals do not.
  const std::vector<Caso> casos = {
      {"an older second", linha, 'I', FqLeitura("15/07/13 10:31:01"), true},
      {"a newer second", linha, 'I', FqLeitura("15/07/13 10:31:03"), false},
      {"the same second, fewer trades", linha, 'I', FqLeitura("15/07/13 10:31:02", "1233", "5000", "100000"), true},
      {"the same second, as many trades", linha, 'I', FqLeitura("15/07/13 10:31:02", "1234", "5000", "100000"),
       false},
      {"the same second, more money shown", linha, 'I', FqLeitura("15/07/13 10:31:02", "1234", "5000", "99999"),
       true},
      {"another symbol", "VALE3 (15) - 15/07/13 10:31:02 (+1,25%) - Neg: 1", 'I', FqLeitura("15/07/13 10:31:01"),
       false},
      {"another period label", "PETR4 (5) - 15/07/13 10:31:02 (+1,25%) - Neg: 1", 'I', FqLeitura("15/07/13 10:31:01"),
       false},
      {"another day", linha, 'I', FqLeitura("16/07/13 10:31:01"), false},
      {"a weekly chart skips the time", "PETR4 (S) - 15/07/13 10:31:02 (+1,25%) - Neg: 1", 'S',
       FqLeitura("15/07/13 10:31:01"), false},
      {"a daily chart compares the time too", "PETR4 (D) - 15/07/13 10:31:02 (+1,25%) - Neg: 1", 'D',
       FqLeitura("15/07/13 10:31:01"), true},
  };
  for (const Caso& c : casos) {
    FqJanela j;
    j.periodo = c.periodo;
    j.leituras.txtDados = c.linha;
    EXPECT_EQ(ConfereLeitura(j, c.l), c.mostraMaisNovo) << c.nome;
  }
}

TEST(LeiturasQM, VariacaoSemanalEDiariaFora) {
  struct {
    double anterior, ultimo;
    const char* variacao;
  } semanas[] = {{10.0, 10.5, "(+5,00%)"}, {10.5, 10.0, "(-4,76%)"}};
  // A weekly chart works out the variation from its last two closes, 10,5 / 10 being +5,00%, and
  // does not use the +1,25% that came with the reading.
  for (const auto& w : semanas) {
    FqJanela j;
    j.periodo = 'S';
    j.Barra1("05/07/13", 10, 11, 9, w.anterior);
    j.Barra1("12/07/13", 10, 11, 9, w.ultimo);
    MontaLeitura(j, FqLeitura("12/07/13 10:00:00"));
    const double pct = 100 * (w.ultimo / w.anterior - 1);
    EXPECT_NE(j.leituras.txtDados.find(w.variacao), std::string::npos) << j.leituras.txtDados << " " << pct;
  }
  SessaoAtual().ModoTeste = "Teste";
  struct {
    double anterior, ultimo;
    const char* cabeca;
  } dias[] = {{20, 21, "PETR4 (D) - 12/07/13 (5,0%) - Ult: 21,00 - "}, {0, 21, "PETR4 (D) - 12/07/13 (0,0%) - Ult: 21,00"}};
  // The rebuilt daily line shows one decimal and no plus sign, 21 / 20 giving 5,0%. A previous
  // close of 0 gives 0,0% instead of a division by zero.
  for (const auto& d : dias) {
    FqJanela j;
    j.Barra1("11/07/13", 20, 22, 19, d.anterior);
    j.Barra1("12/07/13", 20, 22, 19, d.ultimo);
    j.leituras.txtDados = "PETR4 (D) - qualquer";
    RefazLeituraDiaria(j);
    EXPECT_EQ(j.leituras.txtDados.rfind(d.cabeca, 0), 0u) << j.leituras.txtDados;
    EXPECT_NE(j.leituras.txtDados.find(" - Ult: 21,00 - Neg: "), std::string::npos) << "Ult appears twice";
  }
  // These tests run without the fixture, so the session has to be put back by hand for whichever
  // test comes next.
  SessaoAtual() = Sessao{};
}

}  // namespace
}  // namespace qv
