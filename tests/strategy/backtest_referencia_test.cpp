// The back-test from the readings up: bars, one study's reading a bar on
// the price pane (the strategy's one study on both sides), the strategy's
// settings; the signal pass and the back-test run as the report runs them,
// and the trades and the capital must be the ones worked out by hand from
// the rules of the signal execution and of the back-test (each case's
// comment shows the working). Defaults: PETR4, bought, lot 100, factor 1,
// capital 10,000.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "strategy/backtest/backtest.h"
#include "strategy/report/modelo_relatorio.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "strategy/signals/passe_sinais.h"

namespace qv {
namespace {

struct B {
  const char* data;
  double a, h, l, c;
};
// A bar that opens, trades and closes at one price.
B Plana(const char* data, double p) { return {data, p, p, p, p}; }

struct Op {
  std::string de;
  double ve;
  std::string ds;
  double vs;
};

struct Ajustes {
  ConfiguracaoPasse cfg;
  EntradaBacktest e;
  SessaoPregao sessao;
};

struct Caso {
  const char* nome;
  std::vector<B> barras;
  const char* leituras;  // one a bar: 'C' buy, 'V' sell, anything else flat
  std::function<void(Ajustes&)> ajusta;
  std::vector<Op> operacoes;
  double capital;
};

struct Rodada {
  SerieBarras serie;
  std::vector<std::string> datas{""};
  std::vector<double> abe{0}, fech{0};
  ResultadoBacktest r;
};

Rodada Roda(const Caso& c) {
  Rodada t;
  for (const B& x : c.barras) {
    Barra b;
    b.data = *LeDataBarra(x.data);
    b.abert = x.a, b.max = x.h, b.min = x.l, b.fech = x.c;
    EXPECT_TRUE(t.serie.Acrescenta(b)) << x.data;
    t.datas.push_back(x.data);
    t.abe.push_back(x.a);
    t.fech.push_back(x.c);
  }
  Ajustes a;
  a.cfg.Strat = true;
  MCompVend(a.cfg.mascaras, {false, false, false, true}, {false, false, false, true}, {false, false, false, true},
            {false, false, false, true});
  a.cfg.simbolo = "PETR4";
  a.cfg.titulo = "PETR4 - D - PETROBRAS PN";
  a.e.MeuLote = 100;
  a.e.lblTit = a.cfg.titulo;
  a.e.simbolo = a.cfg.simbolo;
  if (c.ajusta) c.ajusta(a);
  a.e.CV = a.cfg.CV;
  // As the report does: the back-test fills where the signals were sent.
  a.e.DisparaProximaBarra = a.cfg.AlarmeNewBar;
  a.cfg.stops.booStop = a.cfg.stops.booStopG || a.cfg.stops.booStopL || a.cfg.stops.StopBarras ||
                        a.cfg.stops.booStopDiarioL || a.cfg.stops.booStopDiarioG || a.cfg.stops.opStop == 1;

  const SeriePasse s = PreparaSeriePasse(t.serie, a.sessao);
  ServicoPasseSinais servico;
  EstadoPasseSinais estado;
  PasseSinais passe(s, a.cfg, servico, estado);
  bool comprado = false, vendido = false, stop = false;
  const std::string leituras = c.leituras;
  for (size_t k = 0; k < leituras.size(); ++k) {
    double preco = 0;
    const char l = leituras[k];
    passe.Marca(l == 'C'   ? TipoSinalBarra::Compra
                : l == 'V' ? TipoSinalBarra::Venda
                           : TipoSinalBarra::Zera,
                static_cast<int>(k) + 1, 3, comprado, vendido, stop, preco);
  }
  t.r = Estrategia(a.e, estado.sinais, {t.datas, t.abe, t.fech});
  return t;
}

void Confere(const Caso& c) {
  SCOPED_TRACE(c.nome);
  const Rodada t = Roda(c);
  ASSERT_EQ(t.r.operacoes.size(), c.operacoes.size());
  for (size_t k = 0; k < c.operacoes.size(); ++k) {
    EXPECT_EQ(t.r.operacoes[k].DataEntrada, c.operacoes[k].de) << k;
    EXPECT_NEAR(t.r.operacoes[k].ValorEntrada, c.operacoes[k].ve, 1e-6) << k;
    EXPECT_EQ(t.r.operacoes[k].DataSaida, c.operacoes[k].ds) << k;
    EXPECT_NEAR(t.r.operacoes[k].ValorSaida, c.operacoes[k].vs, 1e-6) << k;
  }
  EXPECT_NEAR(t.r.Aplic, c.capital, 1e-6);
}

// The bars of the first two cases.
std::vector<B> CincoDias(double a4, double a5, double h4, double l4, double c4) {
  return {{"05/03/12", 10, 10.2, 9.9, 10},
          {"06/03/12", 10, 10.5, 9.9, 10.4},
          {"07/03/12", 10.5, 11, 10.4, 10.9},
          {"08/03/12", a4, h4, l4, c4},
          {"09/03/12", a5, 9.8, 9.5, 9.7}};
}

// --- The rules, setting by setting ---------------------------------------

TEST(BacktestReferencia, SinaisEOperacoes) {
  const auto quatro = [](double a, double b, double c, double d) {
    return std::vector<B>{Plana("05/03/12", a), Plana("06/03/12", b), Plana("07/03/12", c), Plana("08/03/12", d)};
  };
  const Caso casos[] = {
      // The first buy opens at its close 10; the sell closes at 12: +200.
      {"compra abre, venda fecha",
       quatro(10, 11, 12, 11.5),
       "CCVZ",
       nullptr,
       {{"05/03/12", 1000, "07/03/12", 1200}},
       10200},
      // Flat readings close nothing: bought at 10 until the sell at 13.
      {"leituras neutras não fecham",
       quatro(10, 11, 12, 13),
       "CZZV",
       nullptr,
       {{"05/03/12", 1000, "08/03/12", 1300}},
       10300},
      // With SaiCV the flat reading right after the buy closes at 11.
      {"neutra logo após a compra fecha com SaiCV",
       quatro(10, 11, 12, 13),
       "CZZZ",
       [](Ajustes& a) { a.cfg.SaiCV = true; },
       {{"05/03/12", 1000, "06/03/12", 1100}},
       10100},
      // Sold: the sell opens at 10 (1,000), the buy closes at 12 (1,200):
      // 1,000 - 1,200 = -200.
      {"estratégia vendida",
       quatro(10, 11, 12, 11.5),
       "VVCZ",
       [](Ajustes& a) { a.cfg.CV = 1; },
       {{"05/03/12", 1000, "07/03/12", 1200}},
       9800},
      // The buy at 11 has no exit: marked at the last close 12, on 08/03
      // (the last bar): +100.
      {"operação aberta no fim marcada no último fechamento",
       quatro(10, 11, 11.5, 12),
       "ZCZZ",
       nullptr,
       {{"06/03/12", 1100, "08/03/12", 1200}},
       10100},
      // Equal prices: a trade of 0 leaves the capital as it was.
      {"operação empatada", quatro(10, 10, 10, 10), "CVZZ", nullptr, {{"05/03/12", 1000, "06/03/12", 1000}}, 10000},
      // The lot from the capital: 100 x 10,000 / 1,234 = 810.4 -> 810 ->
      // 800; entry 1,234 x 8 = 9,872, exit 1,300 x 8 = 10,400 (+528). Then
      // 100 x 10,528 / 1,000 = 1,052.8 -> 1,053 -> 1,000: 10,000 -> 10,500.
      {"lote do capital, em centenas",
       quatro(12.34, 13, 10, 10.5),
       "CVCV",
       [](Ajustes& a) { a.e.MeuLote = 0; },
       {{"05/03/12", 9872, "06/03/12", 10400}, {"07/03/12", 10000, "08/03/12", 10500}},
       11028},
      // An IBOV chart trades one unit: 60,000 -> 61,000.
      {"índice à vista: lote 1",
       {Plana("05/03/12", 60000), Plana("06/03/12", 61000)},
       "CV",
       [](Ajustes& a) {
         a.e.MeuLote = 0;
         a.e.lblTit = a.cfg.titulo = "IBOV - D - IBOVESPA";
       },
       {{"05/03/12", 60000, "06/03/12", 61000}},
       11000},
      // Factor 10, lot 2: 1,000 x 0.2 = 200 -> 1,037 x 0.2 = 207.4.
      {"fator do contrato",
       {Plana("05/03/12", 10), Plana("06/03/12", 10.37)},
       "CV",
       [](Ajustes& a) {
         a.e.MeuLote = 2;
         a.e.MeuFator = 10;
       },
       {{"05/03/12", 200, "06/03/12", 207.4}},
       10007.4},
      // Compounding: each trade's 1.1 multiplies the capital, 10,000 ->
      // 11,000 -> 12,100.
      {"capital composto",
       quatro(10, 11, 11, 12.1),
       "CVCV",
       [](Ajustes& a) { a.e.Acumula = 1; },
       {{"05/03/12", 1000, "06/03/12", 1100}, {"07/03/12", 1100, "08/03/12", 1210}},
       12100},
      // Sold and compounding: (2 x 1,000 - 900) / 1,000 = 1.1: 11,000.
      {"capital composto vendido",
       quatro(10, 9, 9, 9),
       "VCZZ",
       [](Ajustes& a) {
         a.cfg.CV = 1;
         a.e.Acumula = 1;
       },
       {{"05/03/12", 1000, "06/03/12", 900}},
       11000},
      // Brokerage 10 a order and 0.1 %: 2 x 10 + (10,000 + 10,100) x 0.001
      // = 40.1 off the +100: 10,059.9.
      {"corretagem",
       quatro(10, 11, 11, 11),
       "CVZZ",
       [](Ajustes& a) {
         a.e.booCorret = true;
         a.e.CorretF = 10, a.e.CorretP = 0.1;
       },
       {{"05/03/12", 1000, "06/03/12", 1100}},
       10059.9},
      // A +20 trade paying 2 x 10 leaves the capital at 10,000.
      {"corretagem igual ao ganho",
       quatro(10, 10.2, 10.2, 10.2),
       "CVZZ",
       [](Ajustes& a) {
         a.e.booCorret = true;
         a.e.CorretF = 10;
       },
       {{"05/03/12", 1000, "06/03/12", 1020}},
       10000},
  };
  for (const Caso& c : casos) Confere(c);
}

TEST(BacktestReferencia, FuturosDoIndice) {
  const auto win = [](Ajustes& a) {
    a.cfg.simbolo = a.e.simbolo = "WINJ12";
    a.cfg.titulo = a.e.lblTit = "WINJ12 (WINJ12) - Mini Ibovespa 18/04/12 (BMF)";
    a.e.MeuLote = 1;
    a.e.MeuFator = 0.2;
  };
  const Caso casos[] = {
      // Closes 65,432 and 65,618 execute at the tick of 5: 65,430 and
      // 65,620; lot 1 x factor 0.2: 13,086 -> 13,124 (+38).
      {"preço no tick do índice",
       {Plana("05/03/12", 65432), Plana("06/03/12", 65618)},
       "CV",
       win,
       {{"05/03/12", 13086, "06/03/12", 13124}},
       10038},
      // The April contract lives from the first Wednesday from 12/02/12 on
      // (15/02) to its expiry: the trade entered on 14/02 is dropped whole,
      // the one of 17/02 stays: 13,040 -> 13,060.
      {"janela do contrato descarta a operação de antes",
       {Plana("14/02/12", 65000), Plana("16/02/12", 65100), Plana("17/02/12", 65200), Plana("20/02/12", 65300)},
       "CVCV",
       win,
       {{"17/02/12", 13040, "20/02/12", 13060}},
       10020},
  };
  for (const Caso& c : casos) Confere(c);
}

TEST(BacktestReferencia, PeriodoFiltrosEDayTrade) {
  const std::vector<B> cinco = {Plana("05/03/12", 10), Plana("06/03/12", 11), Plana("07/03/12", 12),
                                Plana("08/03/12", 13), Plana("09/03/12", 14)};
  const std::vector<B> horas = {Plana("05/03/12 10:00", 10),   Plana("05/03/12 11:00", 10.1),
                                Plana("05/03/12 12:00", 10.2), Plana("05/03/12 13:00", 10.3),
                                Plana("05/03/12 14:00", 10.4), Plana("05/03/12 15:00", 10.5)};
  const Caso casos[] = {
      // From 06/03 to 08/03: bought 06/03 at 11, sold 08/03 at 13; the buy
      // of 09/03 lies past the end.
      {"período de datas",
       cinco,
       "ZCZVC",
       [](Ajustes& a) {
         a.cfg.booData = a.e.booData = true;
         a.cfg.DataEst = 20120306, a.cfg.DataEstF = 20120308;
         a.e.DataEstF = "20120308";
       },
       {{"06/03/12", 1100, "08/03/12", 1300}},
       10200},
      // Open at the end of the range (07/03): the sell of 09/03 still
      // closes it, at 14.
      {"posição aberta após o fim do período fecha",
       cinco,
       "ZZCZV",
       [](Ajustes& a) {
         a.cfg.booData = a.e.booData = true;
         a.cfg.DataEst = 20120301, a.cfg.DataEstF = 20120307;
         a.e.DataEstF = "20120307";
       },
       {{"07/03/12", 1200, "09/03/12", 1400}},
       10200},
      // Mondays (weekday 2) filtered: the buy of Monday 05/03 is refused,
      // the next buy (Wednesday 07/03, 12) opens and the sell closes at 13.
      {"filtro de dia da semana",
       cinco,
       "CVCVZ",
       [](Ajustes& a) { a.cfg.filtros.SemanasFiltradas = "2-"; },
       {{"07/03/12", 1200, "08/03/12", 1300}},
       10100},
      // The 10 o'clock hour filtered: the 12:00 buy (10.2) is the first.
      {"filtro de hora",
       horas,
       "CVCVZZ",
       [](Ajustes& a) { a.cfg.filtros.HorasFiltradas = "10-"; },
       {{"05/03/12 12:00", 1020, "05/03/12 13:00", 1030}},
       10010},
      // The 10th day of the month filtered leaves the 05/03 trade alone.
      {"filtro de dia do mês que não casa",
       cinco,
       "CVZZZ",
       [](Ajustes& a) { a.cfg.filtros.DiasFiltradas = "10-"; },
       {{"05/03/12", 1000, "06/03/12", 1100}},
       10100},
      // Two trades a day: 10 -> 10.1 and 10.2 -> 10.3; the third buy of
      // the day is refused, and so is the sell after it.
      {"limite diário de duas operações",
       horas,
       "CVCVCV",
       [](Ajustes& a) { a.cfg.filtros.OperDia = true, a.cfg.filtros.OperDiaN = 2; },
       {{"05/03/12 10:00", 1000, "05/03/12 11:00", 1010}, {"05/03/12 12:00", 1020, "05/03/12 13:00", 1030}},
       10020},
      // Session end at 17:00: the 16:30 bar closes the 16:00 buy at its
      // open 10.1; the next day's buy repeats the run.
      {"day trade fecha na abertura da última barra",
       {Plana("05/03/12 16:00", 10), {"05/03/12 16:30", 10.1, 10.3, 10, 10.2}, Plana("06/03/12 10:00", 10.3)},
       "CCC",
       [](Ajustes& a) {
         a.cfg.filtros.booDayTrade = true;
         a.sessao.hDayTrade = 1700;
         a.sessao.intervalo = "30";
       },
       {{"05/03/12 16:00", 1000, "05/03/12 16:30", 1010}},
       10010},
      // Nothing opens on the bar that closes the session.
      {"day trade não abre na última barra",
       {Plana("05/03/12 16:00", 10), {"05/03/12 16:30", 10.1, 10.3, 10, 10.2}},
       "ZC",
       [](Ajustes& a) {
         a.cfg.filtros.booDayTrade = true;
         a.sessao.hDayTrade = 1700;
         a.sessao.intervalo = "30";
       },
       {},
       10000},
  };
  for (const Caso& c : casos) Confere(c);
}

TEST(BacktestReferencia, StopsEDisparo) {
  const auto regras = [](std::function<void(RegrasStop&)> f) { return [f](Ajustes& a) { f(a.cfg.stops); }; };
  const Caso casos[] = {
      // Entry 20; 06/03 opens at 19, below the loss 19.5: out at the open.
      {"loss com a barra abrindo além",
       {Plana("05/03/12", 20), {"06/03/12", 19, 19.2, 18.8, 19}},
       "CC",
       regras([](RegrasStop& s) { s.booStopL = true, s.Stop1 = 0.5; }),
       {{"05/03/12", 2000, "06/03/12", 1900}},
       9900},
      // Target 21 and loss 19.5 both inside 06/03's range: the loss.
      {"gain e loss na mesma barra: vale o loss",
       {Plana("05/03/12", 20), {"06/03/12", 20, 21.2, 19.4, 20}},
       "CC",
       regras([](RegrasStop& s) {
         s.booStopG = s.booStopL = true;
         s.Stop0 = 1, s.Stop1 = 0.5;
       }),
       {{"05/03/12", 2000, "06/03/12", 1950}},
       9950},
      // The high 21.3 reaches the target 21, the open 20 lies below it.
      {"gain no alvo",
       {Plana("05/03/12", 20), {"06/03/12", 20, 21.3, 19.8, 21}},
       "CC",
       regras([](RegrasStop& s) { s.booStopG = true, s.Stop0 = 1; }),
       {{"05/03/12", 2000, "06/03/12", 2100}},
       10100},
      // Percent: 5 % over 20 is 21.
      {"gain em percentual",
       {Plana("05/03/12", 20), {"06/03/12", 20, 21.3, 19.8, 21}},
       "CC",
       regras([](RegrasStop& s) {
         s.booStopPR = false;
         s.booStopG = true, s.Stop0 = 5;
       }),
       {{"05/03/12", 2000, "06/03/12", 2100}},
       10100},
      // Two bars after the entry bar: out at the open of 07/03, 21.
      {"saída em barras na abertura",
       {Plana("05/03/12", 20), Plana("06/03/12", 20.5), {"07/03/12", 21, 21.5, 20.8, 21.2}},
       "CCC",
       regras([](RegrasStop& s) { s.StopBarras = true, s.StopBarrasN = 2; }),
       {{"05/03/12", 2000, "07/03/12", 2100}},
       10100},
      // Sold at 20, loss 20.5 reached by the high 20.6: -50.
      {"loss da vendida",
       {Plana("05/03/12", 20), {"06/03/12", 20.2, 20.6, 20.1, 20.5}},
       "VV",
       [](Ajustes& a) {
         a.cfg.CV = 1;
         a.cfg.stops.booStopL = true, a.cfg.stops.Stop1 = 0.5;
       },
       {{"05/03/12", 2000, "06/03/12", 2050}},
       9950},
      // The previous bar's low 19.8 less 0.1: 19.7, reached by the low 19.6.
      {"stop da mínima anterior",
       {{"05/03/12", 20, 20.5, 19.8, 20}, {"06/03/12", 20, 20.2, 19.6, 19.8}},
       "CC",
       regras([](RegrasStop& s) { s.opStop = 1, s.Stop2 = 0.1; }),
       {{"05/03/12", 2000, "06/03/12", 1970}},
       9970},
      // Daily loss 0.3 from the day's base 10: the 11:00 sell exits at the
      // level 9.7 and ends the day; the 12:00 buy is dropped.
      {"limite diário de perda trava o dia",
       {Plana("05/03/12 10:00", 10),
        {"05/03/12 11:00", 9.9, 9.9, 9.6, 9.6},
        Plana("05/03/12 12:00", 9.7),
        Plana("05/03/12 13:00", 9.8)},
       "CVCV",
       regras([](RegrasStop& s) {
         s.booStopDiarioL = true, s.StopDiario1 = 0.3;
         s.booStopL = true, s.Stop1 = 1;
       }),
       {{"05/03/12 10:00", 1000, "05/03/12 11:00", 970}},
       9970},
      // Next bar, exits too: the buy of 06/03 fills at 07/03's open 10.5,
      // the sell of 08/03 at 09/03's open 9.6.
      {"disparo na barra seguinte, entrada e saída",
       CincoDias(10.9, 9.6, 11, 10.1, 10.2),
       "ZCCVZ",
       [](Ajustes& a) { a.cfg.AlarmeNewBar = true; },
       {{"07/03/12", 1050, "09/03/12", 960}},
       9910},
      // A buy on the newest bar waits for a bar that is not there yet.
      {"sinal da última barra espera a próxima",
       CincoDias(10.9, 9.6, 11, 10.1, 10.2),
       "ZZZZC",
       [](Ajustes& a) { a.cfg.AlarmeNewBar = true; },
       {},
       10000},
  };
  for (const Caso& c : casos) Confere(c);
}

// --- The faults once found, each with its smallest example ---------------

TEST(BacktestReferencia, SaidaImediataComDisparoNaBarraSeguinte) {
  // The buy of 06/03 is sent at the next open (07/03, 10.5 x 100); the
  // sell of 08/03 leaves at once, at that bar's close 10.2: 9,970.
  Confere(Caso{"disparo na barra seguinte com saída imediata",
               CincoDias(10.9, 9.6, 11, 10.1, 10.2),
               "ZCCVZ",
               [](Ajustes& a) { a.cfg.AlarmeNewBar = a.cfg.AlarmeNewBarEntr = true; },
               {{"07/03/12", 1050, "08/03/12", 1020}},
               9970});
}

TEST(BacktestReferencia, StopComDisparoNaBarraSeguinteSaiNaPropriaBarra) {
  // Entry sent at 07/03's open 10.4 (the signal's close 10.4 too); the
  // loss stop 10.4 - 0.5 = 9.9 is reached on 08/03 (low 9.5, open 10.5
  // above it) and fills there, at 9.9: 9,950.
  Confere(Caso{"stop com disparo na barra seguinte sai na própria barra",
               {{"05/03/12", 10, 10.2, 9.9, 10},
                {"06/03/12", 10, 10.5, 9.9, 10.4},
                {"07/03/12", 10.4, 10.6, 10.3, 10.5},
                {"08/03/12", 10.5, 10.5, 9.5, 9.6},
                {"09/03/12", 9.0, 9.1, 8.8, 8.9}},
               "ZCCCC",
               [](Ajustes& a) {
                 a.cfg.AlarmeNewBar = true;
                 a.cfg.stops.booStopL = true, a.cfg.stops.Stop1 = 0.5;
               },
               {{"07/03/12", 1040, "08/03/12", 990}},
               9950});
}

TEST(BacktestReferencia, DayTradeComDisparoNaBarraSeguinteFechaNoMesmoDia) {
  // The 15:30 buy fills at 16:00's open 10.2; the 16:30 bar ends the
  // session at 17:00 and the trade closes at its open 10.3, the same
  // day: 10,010. The next day's buys repeat the run and open nothing.
  Confere(Caso{"day trade com disparo na barra seguinte fecha no mesmo dia",
               {{"05/03/12 15:00", 10, 10.1, 9.9, 10},
                {"05/03/12 15:30", 10, 10.3, 10, 10.2},
                {"05/03/12 16:00", 10.2, 10.4, 10.1, 10.3},
                {"05/03/12 16:30", 10.3, 10.5, 10.2, 10.4},
                {"06/03/12 10:00", 9.0, 9.1, 8.9, 9.0},
                {"06/03/12 10:30", 9.0, 9.2, 8.9, 9.1}},
               "ZCCCCC",
               [](Ajustes& a) {
                 a.cfg.AlarmeNewBar = true;
                 a.cfg.filtros.booDayTrade = true;
                 a.sessao.hDayTrade = 1700;
                 a.sessao.intervalo = "30";
               },
               {{"05/03/12 16:00", 1020, "05/03/12 16:30", 1030}},
               10010});
}

TEST(BacktestReferencia, CapitalSomaOResultadoEmDinheiro) {
  // Lot 37 x factor 2.5: entry 1000 x 0.925 = 925, exit 1001 x 0.925 =
  // 925.925; each trade adds 0.925 (not its text 0.93): 10,001.85.
  Confere(Caso{"capital soma o resultado em dinheiro, não o texto",
               {Plana("05/03/12", 10), Plana("06/03/12", 10.01), Plana("07/03/12", 10), Plana("08/03/12", 10.01)},
               "CVCV",
               [](Ajustes& a) {
                 a.e.MeuLote = 37;
                 a.e.MeuFator = 2.5;
               },
               {{"05/03/12", 925, "06/03/12", 925.925}, {"07/03/12", 925, "08/03/12", 925.925}},
               10001.85});
}

TEST(BacktestReferencia, ResultadosIguaisClassificamNaFaixaMaisBaixa) {
  // Three trades of +0.01 (lot 1): the results are equal, their deviation
  // only rounding noise; the mean 0.01 over no deviation is not a rating.
  const Caso c{
      "resultados iguais",
      {Plana("05/03/12", 10), Plana("06/03/12", 10.01), Plana("07/03/12", 10), Plana("08/03/12", 10.01),
       Plana("09/03/12", 10), Plana("10/03/12", 10.01), Plana("11/03/12", 10)},
      "CVCVCVZ",
      [](Ajustes& a) { a.e.MeuLote = 1; },
      {{"05/03/12", 10, "06/03/12", 10.01}, {"07/03/12", 10, "08/03/12", 10.01}, {"09/03/12", 10, "10/03/12", 10.01}},
      10000.03};
  Confere(c);
  const Rodada t = Roda(c);
  const ValoresRelatorio v = ValoresDoResultado(t.r);
  const EstatisticasRelatorio est = Estatisticas(v);
  EXPECT_EQ(Classificacao((v.Aplic - v.Inicial) / v.OperEntr, est.s, est.n, t.r.sTotal), "< Ruim >");
}

TEST(BacktestReferencia, BarraQueAbreAlemDoAlvoSaiNaAbertura) {
  // Entry 20 (2,000); 07/03 opens at 21.5, beyond the target 21: out at
  // the open, 2,150, before the low 19.4 reaches the loss 19.5.
  Confere(Caso{"barra que abre além do alvo sai na abertura",
               {Plana("05/03/12", 20), {"06/03/12", 20, 20.1, 19.9, 20}, {"07/03/12", 21.5, 21.6, 19.4, 19.6}},
               "CCC",
               [](Ajustes& a) {
                 a.cfg.stops.booStopG = true, a.cfg.stops.Stop0 = 1.0;
                 a.cfg.stops.booStopL = true, a.cfg.stops.Stop1 = 0.5;
               },
               {{"05/03/12", 2000, "07/03/12", 2150}},
               10150});
}

TEST(BacktestReferencia, LimiteDiarioContaAOperacaoNoDiaDaSaida) {
  // 05/03 15:00 buy at 10, 06/03 10:00 sell at 10.2: the trade closed on
  // 06/03 takes that day to its limit of one, and the buy of 11:00 is
  // refused: 10,020.
  Confere(Caso{"limite diário conta a operação no dia da saída",
               {{"05/03/12 15:00", 10, 10.1, 9.9, 10},
                {"05/03/12 16:00", 10, 10.1, 9.9, 10},
                {"06/03/12 10:00", 10.2, 10.3, 10.1, 10.2},
                {"06/03/12 11:00", 10.2, 10.3, 10.1, 10.2},
                {"06/03/12 12:00", 10.3, 10.4, 10.2, 10.3},
                {"06/03/12 13:00", 10.3, 10.4, 10.2, 10.3}},
               "CCVCCV",
               [](Ajustes& a) { a.cfg.filtros.OperDia = true, a.cfg.filtros.OperDiaN = 1; },
               {{"05/03/12 15:00", 1000, "06/03/12 10:00", 1020}},
               10020});
}

}  // namespace
}  // namespace qv
