// The signal pass with nothing around it: the stop rules, the registration
// of readings under the strategy's rules, the executed price, the masks and
// the new-bar rule, each against its worked examples.
#include "chart/pintura/parametros_estrategia.h"
#include "strategy/estado_acoes_janela.h"
#include "strategy/passe_gravado.h"
#include "strategy/signals/lista_sinais.h"
#include "strategy/signals/mascaras_estrategia.h"
#include "strategy/signals/passe_sinais.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

struct B {
  const char* data;
  double a, h, l, c;
};

SerieBarras Serie(const std::vector<B>& barras) {
  SerieBarras s;
  for (const B& x : barras) {
    Barra b;
    b.data = *LeDataBarra(x.data);
    b.abert = x.a, b.max = x.h, b.min = x.l, b.fech = x.c;
    EXPECT_TRUE(s.Acrescenta(b)) << x.data;
  }
  return s;
}

// Daily bars from Monday 05/03/2012 on, each opening at its close.
SerieBarras Diarias(int n, double preco = 20) {
  std::vector<B> b;
  std::vector<std::string> datas;
  for (int k = 0; k < n; ++k) {
    int dia = 5 + k, mes = 3;
    if (dia > 31) dia -= 31, mes = 4;
    datas.push_back((dia < 10 ? "0" : "") + std::to_string(dia) + "/0" + std::to_string(mes) + "/12");
  }
  for (const std::string& d : datas) b.push_back({d.c_str(), preco, preco + 1, preco - 1, preco});
  return Serie(b);
}

struct RegistroMaster {
  int barra;
  TipoSinalBarra tipo;
  bool operator==(const RegistroMaster&) const = default;
};

class ServicoGravado : public ServicoPasseSinais {
 public:
  std::vector<RegistroMaster> registros;
  void GravaSinalMaster(int, bool, bool, double, int barra, TipoSinalBarra tipo) override {
    registros.push_back({barra, tipo});
  }
};

struct Passe {
  SerieBarras serie;
  SessaoPregao sessao;
  SeriePasse s;
  ConfiguracaoPasse cfg;
  ServicoGravado servico;
  EstadoPasseSinais e;
  std::unique_ptr<PasseSinais> p;
  bool comprado = false, vendido = false, stop = false;

  explicit Passe(SerieBarras b) : serie(std::move(b)) {
    cfg.Strat = true;
    cfg.registrosMLP = true;  // the trade-filter records too, as a list search asks
    MCompVend(cfg.mascaras, {false, false, false, true}, {false, false, false, true}, {false, false, false, true},
              {false, false, false, true});
  }
  PasseSinais& Inicia() {
    s = PreparaSeriePasse(serie, sessao);
    p = std::make_unique<PasseSinais>(s, cfg, servico, e);
    return *p;
  }
  // One reading a bar from bar `de`: 'C' buy, 'V' sell, anything else flat.
  void Le(const std::string& leituras, int painel = 3, int de = 1) {
    if (!p) Inicia();
    for (size_t k = 0; k < leituras.size(); ++k) {
      double preco = 0;
      const int barra = de + static_cast<int>(k);
      const char l = leituras[k];
      p->Marca(l == 'C' ? TipoSinalBarra::Compra : l == 'V' ? TipoSinalBarra::Venda : TipoSinalBarra::Zera, barra,
               painel, comprado, vendido, stop, preco);
    }
  }
  std::string Lista() const { return TextoListaSinais(e.sinais); }
  int Filtradas() const {
    int n = 0;
    for (const MarcadorSinal& m : e.marcadores) n += m.legenda == kEntradaFiltrada;
    return n;
  }
};

// --- Stop rules ------------------------------------------------------------

struct CasoStop {
  const char* nome;
  bool vendido;
  double E, X;             // entry price, the day's result so far
  RegrasStop r;
  B anterior, barra;
  bool dispara;
  double preco;            // exit price when it fires
  bool travaDia;
};

RegrasStop Regras(std::initializer_list<void (*)(RegrasStop&)> ajustes) {
  RegrasStop r;
  r.booStop = true;
  for (auto a : ajustes) a(r);
  return r;
}

TEST(StopsDaBarra, ExemplosDasRegras) {
  const B ant{"01/03/12", 20, 20.5, 19.8, 20};
  const CasoStop casos[] = {
      {"desligado: nada, mesmo com tudo alcançado", false, 20, 0,
       [] {
         RegrasStop r = Regras({[](RegrasStop& r) { r.booStopG = r.booStopL = true, r.Stop0 = 1, r.Stop1 = 0.5; }});
         r.booStop = false;
         return r;
       }(),
       ant, {"02/03/12", 20, 21.2, 19.4, 20}, false, 0, false},
      {"gain e loss na mesma barra: vale o loss", false, 20, 0,
       Regras({[](RegrasStop& r) { r.booStopG = r.booStopL = true, r.Stop0 = 1, r.Stop1 = 0.5; }}), ant,
       {"02/03/12", 20, 21.2, 19.4, 20}, true, 19.5, false},
      {"abre além do alvo e toca o loss: sai na abertura", false, 20, 0,
       Regras({[](RegrasStop& r) { r.booStopG = r.booStopL = true, r.Stop0 = 1, r.Stop1 = 0.5; }}), ant,
       {"02/03/12", 21.5, 21.6, 19.4, 19.6}, true, 21.5, false},
      {"vendida abre abaixo do alvo e toca o loss: sai na abertura", true, 20, 0,
       Regras({[](RegrasStop& r) { r.booStopG = r.booStopL = true, r.Stop0 = 1, r.Stop1 = 0.5; }}), ant,
       {"02/03/12", 18.5, 20.6, 18.4, 20.4}, true, 18.5, false},
      {"gain exatamente na máxima", false, 20, 0,
       Regras({[](RegrasStop& r) { r.booStopG = r.booStopL = true, r.Stop0 = 1, r.Stop1 = 0.5; }}), ant,
       {"02/03/12", 20, 21, 19.6, 20}, true, 21, false},
      {"gain diário: base 19,20, nível 20,20, trava o dia", false, 20, 0.8,
       Regras({[](RegrasStop& r) { r.booStopDiarioG = true, r.StopDiario0 = 1; }}), ant,
       {"02/03/12", 20, 20.3, 19.9, 20}, true, 20.2, true},
      {"gain diário pulado pelo gain fixo menor", false, 20, 0.8,
       Regras({[](RegrasStop& r) { r.booStopDiarioG = r.booStopG = true, r.StopDiario0 = 1, r.Stop0 = 0.1; }}), ant,
       {"02/03/12", 20, 20.3, 19.9, 20}, true, 20.1, false},
      {"mínima anterior: alcançada", false, 20, 0,
       Regras({[](RegrasStop& r) { r.opStop = 1, r.Stop2 = 0.3; }}), ant, {"02/03/12", 19.9, 20.2, 19.5, 20}, true,
       19.5, false},
      {"mínima anterior: um centavo acima não", false, 20, 0,
       Regras({[](RegrasStop& r) { r.opStop = 1, r.Stop2 = 0.3; }}), ant, {"02/03/12", 19.9, 20.2, 19.51, 20}, false,
       0, false},
      {"opStop 2: nenhum stop de preço", false, 20, 0,
       Regras({[](RegrasStop& r) { r.opStop = 2, r.booStopL = true, r.Stop1 = 0.5; }}), ant,
       {"02/03/12", 20, 20.2, 10, 20}, false, 0, false},
      {"opStop 3: nenhum stop de preço", false, 20, 0,
       Regras({[](RegrasStop& r) { r.opStop = 3, r.booStopL = true, r.Stop1 = 0.5; }}), ant,
       {"02/03/12", 20, 20.2, 10, 20}, false, 0, false},
      {"percentual: gain 5% de 20 é 21", false, 20, 0,
       Regras({[](RegrasStop& r) { r.booStopPR = false, r.booStopG = true, r.Stop0 = 5; }}), ant,
       {"02/03/12", 20, 21, 19.9, 20}, true, 21, false},
      {"percentual: loss 2,5% de 20 é 19,50", false, 20, 0,
       Regras({[](RegrasStop& r) { r.booStopPR = false, r.booStopL = true, r.Stop1 = 2.5; }}), ant,
       {"02/03/12", 20, 20.1, 19.5, 20}, true, 19.5, false},
      {"abertura abaixo do loss: sai na abertura", false, 20, 0,
       Regras({[](RegrasStop& r) { r.booStopL = true, r.Stop1 = 0.5; }}), ant, {"02/03/12", 19, 19.2, 18.9, 19.1},
       true, 19, false},
      {"vendido: abertura acima do loss sai na abertura", true, 20, 0,
       Regras({[](RegrasStop& r) { r.booStopL = true, r.Stop1 = 0.5; }}), ant, {"02/03/12", 21, 21.3, 20.9, 21.1},
       true, 21, false},
      {"vendido: abertura abaixo do gain sai na abertura", true, 20, 0,
       Regras({[](RegrasStop& r) { r.booStopG = true, r.Stop0 = 1; }}), ant, {"02/03/12", 18.5, 18.7, 18.4, 18.6},
       true, 18.5, false},
      {"vendido: loss diário sobre a base 19,70", true, 20, -0.3,
       Regras({[](RegrasStop& r) { r.booStopDiarioL = true, r.StopDiario1 = 0.5; }}), ant,
       {"02/03/12", 20, 20.2, 19.9, 20}, true, 20.2, true},
      {"vendido: máxima anterior mais 0,30", true, 20, 0,
       Regras({[](RegrasStop& r) { r.opStop = 1, r.Stop2 = 0.3; }}), ant, {"02/03/12", 20.5, 20.8, 20.4, 20.6}, true,
       20.8, false},
  };
  for (const CasoStop& k : casos) {
    SCOPED_TRACE(k.nome);
    Passe t(Serie({k.anterior, k.barra}));
    t.cfg.stops = k.r;
    PasseSinais& p = t.Inicia();
    t.e.i = 2;
    t.e.PrecoEntradaPainel[3] = k.E;
    t.e.ResultadoDia[static_cast<size_t>(t.s.dia[2])] = k.X;
    double preco = 0;
    bool saida = false;
    const bool disparou = k.vendido ? p.StopsVendido(3, preco, saida) : p.StopsComprado(3, preco, saida);
    EXPECT_EQ(disparou, k.dispara);
    EXPECT_EQ(saida, k.dispara);
    EXPECT_DOUBLE_EQ(preco, k.dispara ? k.preco : 0);
    EXPECT_EQ(t.e.TravaDia[static_cast<size_t>(t.s.dia[2])], k.travaDia ? 2 : 0);
  }
}

TEST(StopsDaBarra, SaidaEmBarrasNaAberturaDaBarraContada) {
  for (int N : {3, 0}) {
    SCOPED_TRACE(N);
    std::vector<B> b;
    std::vector<std::string> datas;
    for (int k = 1; k <= 14; ++k) datas.push_back((k < 10 ? "0" : "") + std::to_string(k) + "/03/12");
    for (int k = 0; k < 14; ++k) b.push_back({datas[static_cast<size_t>(k)].c_str(), 30.0 + k + 0.004, 50, 1, 30});
    Passe t(Serie(b));
    t.cfg.stops.booStop = t.cfg.stops.StopBarras = true;
    t.cfg.stops.StopBarrasN = N;
    PasseSinais& p = t.Inicia();
    t.e.BarraEntrada = 10;
    for (int i = 10; i <= 14; ++i) {
      t.e.i = i;
      double preco = 0;
      bool saida = false;
      const bool dispara = i == 10 + N;
      EXPECT_EQ(p.StopsComprado(3, preco, saida), dispara) << i;
      // The open, to the hundredth.
      if (dispara) {
        EXPECT_DOUBLE_EQ(preco, 30.0 + (i - 1)) << i;
      }
    }
  }
}

// --- Registration ------------------------------------------------------------

TEST(PasseSinais, CorridaDeCompraAbreNaPrimeiraEVendaFecha) {
  Passe t(Diarias(8));
  t.Le("CCCCCVZZ");
  EXPECT_EQ(t.Lista(), "Comp-05/03/12-2000_Vend-10/03/12-2000_");
  EXPECT_EQ(t.e.sinais[0].barra, 1);
  EXPECT_EQ(t.e.sinais[1].barra, 6);
  EXPECT_EQ(t.Filtradas(), 0);
  ASSERT_EQ(t.e.marcadores.size(), 2u);
  // Executed signals: captioned with their executed price, no stop.
  auto executado = [](bool venda, Cor cor, int barra) {
    MarcadorSinal m{3, venda, cor, barra, false, {}};
    m.execucao = true;
    m.precoCentavos = 2000;
    return m;
  };
  EXPECT_EQ(t.e.marcadores[0], executado(false, kCorSinalAFavor, 1));
  EXPECT_EQ(t.e.marcadores[1], executado(true, kCorSinalContra, 6));
  EXPECT_EQ(t.e.RegistrosEstrat[3], (std::vector<std::string>{"Compra-05/03/12-False-2000", "Venda-10/03/12-False-2000"}));
  EXPECT_FALSE(t.comprado);
  // A buy at bar 1 hands no record (the kind before it reads as a buy);
  // the sell and the flat runs do.
  EXPECT_EQ(t.servico.registros, (std::vector<RegistroMaster>{{6, TipoSinalBarra::Venda}, {7, TipoSinalBarra::Zera}}));
}

TEST(PasseSinais, VendaNaBarra1EntregaORegistro) {
  Passe t(Diarias(2));
  t.Le("VC");
  EXPECT_EQ(t.servico.registros, (std::vector<RegistroMaster>{{1, TipoSinalBarra::Venda}, {2, TipoSinalBarra::Compra}}));
}

// Monday 05/03/2012 is weekday 2, Tuesday 3: both filtered. The run's
// first bar gets the grey marker; Wednesday does not open (the run's colour
// is already green); the run must be broken first.
TEST(PasseSinais, FiltroDeDiaDaSemanaMarcaOPrimeiroDaCorrida) {
  Passe t(Diarias(6));
  t.cfg.filtros.SemanasFiltradas = "2-3-";
  t.Le("CCCZCC");
  EXPECT_EQ(t.Filtradas(), 1);
  EXPECT_EQ(t.e.marcadores.front(), (MarcadorSinal{3, false, kCorFiltrada, 1, false, kEntradaFiltrada}));
  EXPECT_EQ(t.Lista(), "Comp-09/03/12-2000_");
  // A refused entry is no operation of the day.
  EXPECT_EQ(t.e.ContaOperDia[0], 0);
}

TEST(PasseSinais, FiltrosDeHoraMinutoEDia) {
  struct Caso {
    const char* nome;
    std::string FiltrosEstrategia::*lista;
    const char* itens;
    bool filtra;
  } casos[] = {
      {"hora", &FiltrosEstrategia::HorasFiltradas, "10-", true},
      {"hora de outra", &FiltrosEstrategia::HorasFiltradas, "11-", false},
      {"hora e minuto", &FiltrosEstrategia::HoraMinsFiltradas, "1015-", true},
      {"minuto", &FiltrosEstrategia::MinutosFiltradas, "15-", true},
      {"dia do mês", &FiltrosEstrategia::DiasFiltradas, "05-", true},
      {"texto depois do último traço não conta", &FiltrosEstrategia::DiasFiltradas, "05", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    Passe t(Serie({{"05/03/12 10:15", 20, 21, 19, 20}}));
    t.cfg.filtros.*k.lista = k.itens;
    t.Le("C");
    EXPECT_EQ(t.Filtradas(), k.filtra ? 1 : 0);
    EXPECT_EQ(t.e.sinais.empty(), k.filtra);
  }
}

TEST(PasseSinais, CombinacaoQueRecusaZeraOPreco) {
  Passe t(Diarias(4));
  // Buys from pane 0, sells from pane 1.
  EXPECT_EQ(MCompVend(t.cfg.mascaras, {true, false, false, false}, {false, true, false, false},
                      {true, true, false, false}, {true, true, false, false}),
            11);
  t.cfg.filtros.SemanasFiltradas = "2-";
  PasseSinais& p = t.Inicia();
  for (int barra : {1, 2}) {
    double preco = 21;
    p.MarcaSinalCompra(barra, 0, t.comprado, t.vendido, t.stop, preco);
    EXPECT_EQ(preco, 0);
    EXPECT_EQ(t.e.PrecoSinal[static_cast<size_t>(barra)], 0) << "the refusal leaves no price at the bar";
  }
  // A filtered refused reading draws no marker.
  EXPECT_EQ(t.Filtradas(), 0);
  // The flat routine refuses only a price of its own.
  double zero = 0;
  p.MarcaSinalZera(3, 0, t.comprado, t.vendido, t.stop, zero);
  EXPECT_EQ(t.e.PrecoSinal[3], 0);
  EXPECT_TRUE(t.e.sinais.empty());
}

// Locked at bar 3 of its day: the later bars of that day change nothing.
TEST(PasseSinais, DiaTravadoNaoMudaMaisNada) {
  Passe t(Serie({{"05/03/12 10:00", 20, 21, 19, 20},
                 {"05/03/12 10:15", 20, 21, 19, 20},
                 {"05/03/12 10:30", 20, 21, 19, 20},
                 {"05/03/12 10:45", 20, 21, 19, 20},
                 {"05/03/12 11:00", 20, 21, 19, 20},
                 {"06/03/12 10:00", 20, 21, 19, 20},
                 {"06/03/12 10:15", 20, 21, 19, 20}}));
  t.Inicia();
  t.e.TravaDia[0] = 3;
  t.Le("ZZVVV", 0);
  EXPECT_EQ(t.e.TipoSinal[0][3], 1);  // bar 3 itself is treated
  EXPECT_EQ(t.e.TipoSinal[0][4], 0);
  EXPECT_EQ(t.e.TipoSinal[0][5], 0);
  EXPECT_EQ(t.e.corAnterior[0], CorPainel::Venda);  // the colour of bar 3
}

// A day locked by a stop exit at bar 3: the auxiliary panes read no colour
// from before at the first bar of the next day, so a buy run that went on
// over the locked bars opens again there; the price pane keeps its colour.
TEST(PasseSinais, CorridaRecomecaDepoisDoDiaTravado) {
  for (int painel : {0, 3}) {
    SCOPED_TRACE(painel);
    Passe t(Serie({{"05/03/12 10:00", 20, 21, 19, 20},
                   {"05/03/12 10:15", 20, 21, 19, 20},
                   {"05/03/12 10:30", 20, 21, 19, 20},
                   {"05/03/12 10:45", 20, 21, 19, 20},
                   {"06/03/12 10:00", 20, 21, 19, 20}}));
    MCompVend(t.cfg.mascaras, {painel == 0, false, false, painel == 3}, {painel == 0, false, false, painel == 3},
              {true, true, true, true}, {true, true, true, true});
    t.Le("ZZC", painel);
    ASSERT_TRUE(t.comprado);
    t.comprado = false;  // as the stop exit leaves it
    t.e.TravaDia[0] = 3;
    t.Le("CC", painel, 4);
    EXPECT_EQ(t.Lista(), painel == 0 ? "Comp-05/03/12 10:30-2000_Comp-06/03/12 10:00-2000_"
                                     : "Comp-05/03/12 10:30-2000_");
  }
}

TEST(PasseSinais, PeriodoDeDatas) {
  // 08/03, 09/03, 12/03 (Monday); the range ends on 10/03/2012.
  const SerieBarras barras = Serie({{"08/03/12", 20, 21, 19, 20}, {"09/03/12", 21, 22, 20, 21},
                                    {"12/03/12", 22, 23, 21, 22}});
  {
    Passe t(barras);
    t.cfg.booData = true, t.cfg.DataEst = 20120301, t.cfg.DataEstF = 20120310;
    t.Le("ZZC");
    EXPECT_EQ(t.Lista(), "") << "no opening after the range";
  }
  {
    Passe t(barras);
    t.cfg.booData = true, t.cfg.DataEst = 20120301, t.cfg.DataEstF = 20120310;
    t.Le("ZCV");
    EXPECT_EQ(t.Lista(), "Comp-09/03/12-2100_Vend-12/03/12-2200_") << "a position still open may close";
  }
}

// Intraday bars of 15 minutes with the day-trade close at 11:00: the 10:45
// bar reaches it.
Passe DayTrade() {
  Passe t(Serie({{"05/03/12 10:15", 20, 21, 19, 20.5},
                 {"05/03/12 10:30", 20.5, 21, 19, 20.7},
                 {"05/03/12 10:45", 20.8, 21, 19, 20.9},
                 {"06/03/12 10:15", 21, 22, 20, 21.5}}));
  t.sessao.intervalo = "15";
  t.sessao.hDayTrade = 1100;
  t.cfg.filtros.booDayTrade = true;
  return t;
}

TEST(PasseSinais, FechamentoDoDayTrade) {
  {
    SCOPED_TRACE("lista vazia: a posição cai sem execução, preço na abertura");
    Passe t = DayTrade();
    PasseSinais& p = t.Inicia();
    EXPECT_EQ(t.s.fechamentoDayTrade, (std::vector<uint8_t>{0, 0, 0, 1, 0, 0}));
    t.comprado = true;
    double preco = 0;
    p.MarcaSinalCompra(3, 3, t.comprado, t.vendido, t.stop, preco);
    EXPECT_FALSE(t.comprado);
    EXPECT_FALSE(t.vendido);
    EXPECT_EQ(preco, 20.8);
    EXPECT_TRUE(t.e.sinais.empty());
    EXPECT_TRUE(t.e.CompraTratada);
  }
  {
    SCOPED_TRACE("lista com compra: sai na abertura pela execução");
    Passe t = DayTrade();
    t.Le("CCC");
    EXPECT_EQ(t.Lista(), "Comp-05/03/12 10:15-2050_Vend-05/03/12 10:45-2080_");
    EXPECT_TRUE(t.vendido);  // as the exit leaves the study
  }
  {
    SCOPED_TRACE("nada abre na barra do fechamento");
    Passe t = DayTrade();
    t.Le("ZZCC");
    EXPECT_EQ(t.Lista(), "") << "the close bar does not open; the next day's bar continues the run";
  }
  {
    SCOPED_TRACE("barras diárias nunca fecham o day trade");
    Passe t(Diarias(3));
    t.cfg.filtros.booDayTrade = true;
    t.sessao.hDayTrade = 1100;
    t.Le("CCC");
    EXPECT_EQ(t.Lista(), "Comp-05/03/12-2000_");
  }
}

TEST(PasseSinais, LimiteDiarioDeEntradas) {
  Passe t(Serie({{"05/03/12 10:00", 20, 21, 19, 20},
                 {"05/03/12 10:15", 20, 21, 19, 20.1},
                 {"05/03/12 10:30", 20, 21, 19, 20.2},
                 {"05/03/12 10:45", 20, 21, 19, 20.3},
                 {"06/03/12 10:00", 20, 21, 19, 20.4}}));
  t.cfg.filtros.OperDia = true;
  t.cfg.filtros.OperDiaN = 1;
  t.Le("CVCVC");
  // The trade closed at 10:15 takes the day to its limit: the rest of the
  // day gives no signal; the next day opens again. The count is of closed
  // trades, on the exit's day.
  EXPECT_EQ(t.Lista(), "Comp-05/03/12 10:00-2000_Vend-05/03/12 10:15-2010_Comp-06/03/12 10:00-2040_");
  EXPECT_EQ(t.e.ContaOperDia, (std::vector<int>{1, 0}));
  EXPECT_TRUE(t.comprado);
}

// An entry the study filtered out itself (a flat reading at its bar) is
// one of the day's operations: with one a day, the buy later that day is
// refused; the next day's is taken. Without the filtered one, the day's
// buy opens.
TEST(PasseSinais, EntradaFiltradaContaNoLimiteDoDia) {
  for (const bool filtrada : {false, true}) {
    SCOPED_TRACE(filtrada ? "com a entrada filtrada" : "sem");
    Passe t(Serie({{"05/03/12 10:00", 20, 21, 19, 20},
                   {"05/03/12 10:15", 20, 21, 19, 20.1},
                   {"05/03/12 10:30", 20, 21, 19, 20.2},
                   {"06/03/12 10:00", 20, 21, 19, 20.4},
                   {"06/03/12 10:15", 20, 21, 19, 20.5}}));
    t.cfg.filtros.OperDia = true;
    t.cfg.filtros.OperDiaN = 1;
    t.Inicia();
    if (filtrada) t.p->ContaOperacaoDia(1);
    t.Le("ZZCZC");
    EXPECT_EQ(t.Lista(), filtrada ? "Comp-06/03/12 10:15-2050_" : "Comp-05/03/12 10:30-2020_");
    // The buy taken is still open: only the filtered entry counts.
    EXPECT_EQ(t.e.ContaOperDia, filtrada ? (std::vector<int>{1, 0}) : (std::vector<int>{0, 0}));
  }
}

TEST(PasseSinais, ExecucaoGuardaPrecosResultadoDoDiaEBarraDeEntrada) {
  Passe t(Serie({{"05/03/12", 20, 21, 19, 20}, {"05/03/12 10:00", 20, 21, 19, 20}}));
  t.serie = Serie({{"05/03/12 10:00", 20, 21, 19, 20}, {"05/03/12 10:15", 20, 23, 19, 22.5},
                   {"05/03/12 10:30", 22, 23, 19, 21}});
  t.Le("CZV");
  EXPECT_EQ(t.e.BarraEntrada, 1);
  EXPECT_EQ(t.e.UltPrecoVenda, 21);
  EXPECT_EQ(t.e.UltPrecoCompra, 0);
  EXPECT_DOUBLE_EQ(t.e.ResultadoDia[0], 21.0 - 20.0);
  EXPECT_EQ(t.e.PrecoEntradaPainel[3], 0);
}

TEST(PasseSinais, NeutraLogoAposACompraFechaComSaiCV) {
  for (bool saiCV : {false, true}) {
    Passe t(Diarias(4));
    t.cfg.SaiCV = saiCV;
    t.Le("CZZC");
    EXPECT_EQ(t.Lista(), saiCV ? "Comp-05/03/12-2000_Vend-06/03/12-2000_Comp-08/03/12-2000_" : "Comp-05/03/12-2000_");
  }
}

// The stops measure from the executed entry price: an opening at a study's
// own price of 21 over a close of 20 stops 0.50 under 21.
TEST(PasseSinais, StopMedeDoPrecoExecutado) {
  Passe t(Serie({{"05/03/12", 20, 21, 19, 20}, {"06/03/12", 20.8, 21, 20.45, 20.6}}));
  t.cfg.stops.booStop = t.cfg.stops.booStopL = true;
  t.cfg.stops.Stop1 = 0.5;
  PasseSinais& p = t.Inicia();
  double preco = 21;
  p.MarcaSinalCompra(1, 3, t.comprado, t.vendido, t.stop, preco);
  EXPECT_EQ(t.e.PrecoEntradaPainel[3], 21);
  preco = 0;
  p.MarcaSinalCompra(2, 3, t.comprado, t.vendido, t.stop, preco);
  EXPECT_EQ(t.Lista(), "Comp-05/03/12-2100_Vend-06/03/12-2050_");
  EXPECT_FALSE(t.comprado);
  EXPECT_FALSE(t.stop) << "handed to the execution and cleared";
}

// The price a study placed its signal at, kept per bar: the executed price
// when it lies in the bar; nothing where it does not, where a stop closed,
// or where the reading came from another pane's study.
TEST(PasseSinais, PrecoDoSinalPorBarra) {
  struct Leitura {
    int barra, painel;
    TipoSinalBarra tipo;
    double preco;
  };
  struct Caso {
    const char* nome;
    bool comStop;
    std::vector<Leitura> leituras;
    std::vector<double> PrecoSinal;  // bars 1 and 2
    const char* lista;
  };
  const auto C = TipoSinalBarra::Compra;
  const Caso casos[] = {
      {"o preço do estudo dentro da barra", false, {{1, 3, C, 20.5}}, {20.5, 0}, "Comp-05/03/12-2050_"},
      {"fora da barra vale o fechamento", false, {{1, 3, C, 30}}, {0, 0}, "Comp-05/03/12-2000_"},
      {"um estudo fora da estratégia não dá preço ao sinal", false, {{1, 1, C, 20.5}, {1, 3, C, 0}}, {0, 0},
       "Comp-05/03/12-2000_"},
      {"a saída pelo stop não leva o preço do estudo", true, {{1, 3, C, 21}, {2, 3, C, 20.9}}, {21, 0},
       "Comp-05/03/12-2100_Vend-06/03/12-2050_"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    Passe t(Serie({{"05/03/12", 20, 21, 19, 20}, {"06/03/12", 20.8, 21, 20.45, 20.6}}));
    t.cfg.stops.booStop = t.cfg.stops.booStopL = k.comStop;
    t.cfg.stops.Stop1 = 0.5;
    PasseSinais& p = t.Inicia();
    // Pane 1's study has its own position flags.
    bool comprado1 = false, vendido1 = false;
    for (const Leitura& l : k.leituras) {
      double preco = l.preco;
      if (l.painel == 3)
        p.Marca(l.tipo, l.barra, l.painel, t.comprado, t.vendido, t.stop, preco);
      else
        p.Marca(l.tipo, l.barra, l.painel, comprado1, vendido1, t.stop, preco);
    }
    ASSERT_EQ(t.e.PrecoSinal.size(), 4u) << "bars 0 to n + 1";
    EXPECT_EQ(t.e.PrecoSinal[1], k.PrecoSinal[0]);
    EXPECT_EQ(t.e.PrecoSinal[2], k.PrecoSinal[1]);
    EXPECT_EQ(t.Lista(), k.lista);
    // The next pass starts with no price at any bar.
    t.p.reset();
    t.Inicia();
    for (double v : t.e.PrecoSinal) EXPECT_EQ(v, 0);
  }
}

TEST(PasseSinais, SinalDaBarraNovaEsperaAProxima) {
  for (bool alarme : {false, true}) {
    Passe t(Diarias(3));
    t.cfg.AlarmeNewBar = alarme;
    t.Le("ZZC");
    EXPECT_EQ(t.Lista(), alarme ? "" : "Comp-07/03/12-2000_");
    EXPECT_TRUE(t.comprado) << "the study holds its reading";
  }
}

TEST(PasseSinais, CadaPasseRecomecaDoNada) {
  Passe t(Diarias(12));
  t.cfg.SaiCV = true;
  t.cfg.stops.booStop = t.cfg.stops.booStopDiarioL = true;
  t.cfg.stops.StopDiario1 = 0.1;
  t.Le("CCVZCVVCZCCV");
  const std::string primeira = teste::DescrevePasse(t.e);
  EXPECT_FALSE(t.e.sinais.empty());
  // Another pass over the same state object, with the study's flags afresh.
  t.comprado = t.vendido = t.stop = false;
  t.p.reset();
  t.Le("CCVZCVVCZCCV");
  EXPECT_EQ(teste::DescrevePasse(t.e), primeira);
}

// A run reuses one state object for pass after pass and zeroes only what
// the pass before wrote: a pass with other readings, on other panes, over
// another series of the same length, after one that traded, locked days and
// filled two panes, ends exactly as on a fresh state.
TEST(PasseSinais, PasseAposOutroDiferenteComoNumEstadoNovo) {
  const auto configura = [](Passe& t) {
    t.cfg.SaiCV = true;
    t.cfg.filtros.OperDia = true;
    t.cfg.filtros.OperDiaN = 3;
    t.cfg.stops.booStop = t.cfg.stops.booStopDiarioL = true;
    t.cfg.stops.StopDiario1 = 0.1;
  };
  Passe antes(Diarias(12));
  configura(antes);
  antes.Le("CCVZCVVCZCCV");
  antes.Le("VVCCZZVC", 0, 2);
  ASSERT_FALSE(antes.e.sinais.empty());
  Passe novo(Diarias(12, 30));
  configura(novo);
  novo.Le("ZCVVZZCCVZ", 3, 2);
  // The second pass on the first one's state object.
  Passe depois(Diarias(12, 30));
  configura(depois);
  depois.e = antes.e;
  depois.Le("ZCVVZZCCVZ", 3, 2);
  EXPECT_EQ(teste::DescrevePasse(depois.e), teste::DescrevePasse(novo.e));
}

// A run notes a repeated reading by the quick route before the full
// routine (MarcaRepetida): the pass must end exactly as the full routine
// alone leaves it, with the strategy's rules on or off.
TEST(PasseSinais, LeituraRepetidaDeixaOPasseComoARotinaInteira) {
  // Eight days of 15-minute bars, the close wandering so that trades win and lose.
  std::vector<std::string> datas;
  std::vector<B> barras;
  for (int d = 0; d < 8; ++d)
    for (int k = 0; k < 24; ++k) {
      const int minutos = 10 * 60 + 15 * k;
      char t[32];
      std::snprintf(t, sizeof t, "%02d/03/12 %02d:%02d", 5 + d, minutos / 60, minutos % 60);
      datas.push_back(t);
    }
  for (size_t k = 0; k < datas.size(); ++k) {
    const double c = std::round((20 + 2 * std::sin(0.21 * static_cast<double>(k)) + 0.1 * static_cast<double>(k % 7)) * 100) / 100;
    barras.push_back({datas[k].c_str(), c - 0.05, c + 0.3, c - 0.3, c});
  }
  const SerieBarras serie = Serie(barras);

  using Ajuste = void (*)(Passe&);
  // rapida: the quick route is taken (nothing else to decide at a repeat);
  // executa: the pass itself executes signals (a combined strategy's are
  // decided afterwards, not here); trava: a day gets locked; travaAntes:
  // every day locked from its bar of that number on before the readings
  // (0 none).
  const struct {
    const char* nome;
    Ajuste ajusta;
    bool rapida, executa, trava;
    int travaAntes = 0;
  } casos[] = {
      {"price pane alone", [](Passe&) {}, true, true, false},
      {"traded sold", [](Passe& t) { t.cfg.CV = 1; }, true, true, false},
      {"stop only, flat closes", [](Passe& t) { t.cfg.Unico = true, t.cfg.SaiCV = true; }, true, true, false},
      {"daily loss limit locks days", [](Passe& t) {
         t.cfg.stops.booStopL = t.cfg.stops.booStopDiarioL = true;
         t.cfg.stops.StopDiario1 = 0.2;
       }, true, true, true},
      {"auxiliary pane", [](Passe& t) {
         MCompVend(t.cfg.mascaras, {true, false, false, false}, {true, false, false, false},
                   {true, false, false, false}, {true, false, false, false});
         t.cfg.stops.booStopL = t.cfg.stops.booStopDiarioL = true;
         t.cfg.stops.StopDiario1 = 0.2;
       }, true, true, true},
      {"buys on one pane, sells on another", [](Passe& t) {
         MCompVend(t.cfg.mascaras, {true, false, false, false}, {false, false, false, true},
                   {true, false, false, false}, {false, false, false, true});
       }, false, false, false},
      {"stop rules on", [](Passe& t) {
         t.cfg.stops.booStop = t.cfg.stops.booStopL = true;
         t.cfg.stops.Stop1 = 1;
       }, false, true, false},
      {"no strategy", [](Passe& t) { t.cfg.Strat = false; }, false, false, false},
      {"days locked beforehand, price pane", [](Passe&) {}, true, true, true, 6},
      {"days locked beforehand, auxiliary pane", [](Passe& t) {
         MCompVend(t.cfg.mascaras, {true, false, false, false}, {true, false, false, false},
                   {true, false, false, false}, {true, false, false, false});
       }, true, true, true, 6},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Passe inteira(serie), rapida(serie);
    caso.ajusta(inteira);
    caso.ajusta(rapida);
    inteira.Inicia();
    rapida.Inicia();
    if (caso.travaAntes)
      for (Passe* t : {&inteira, &rapida})
        for (int barra = caso.travaAntes; barra <= serie.n(); barra += 24)
          t->e.TravaDia[static_cast<size_t>(t->s.dia[static_cast<size_t>(barra)])] = barra;
    int notadas = 0;
    uint32_t semente = 12345;
    for (int painel : {0, 3}) {
      // Runs of one reading 1 to 12 bars long; a study's price every fifth bar.
      std::vector<TipoSinalBarra> tipos(static_cast<size_t>(serie.n()) + 1);
      for (int barra = 1, restam = 0; barra <= serie.n(); ++barra) {
        if (restam-- == 0) {
          semente = semente * 1103515245u + 12345u;
          tipos[static_cast<size_t>(barra)] = static_cast<TipoSinalBarra>((semente >> 16) % 3);
          restam = static_cast<int>((semente >> 8) % 12);
        } else {
          tipos[static_cast<size_t>(barra)] = tipos[static_cast<size_t>(barra) - 1];
        }
      }
      const auto precoEstudo = [&](int barra) { return barra % 5 == 0 ? serie.Fech(barra) + 0.1 : 0.0; };
      for (int barra = 1; barra <= serie.n(); ++barra) {
        double preco = precoEstudo(barra);
        inteira.p->Marca(tipos[static_cast<size_t>(barra)], barra, painel, inteira.comprado, inteira.vendido,
                         inteira.stop, preco);
      }
      // As a run replays them: a bar alone by the quick route, then the rest
      // of its run in one go, the full routine where they stop.
      for (int barra = 1; barra <= serie.n();) {
        const TipoSinalBarra t = tipos[static_cast<size_t>(barra)];
        int fim = barra;
        while (fim < serie.n() && tipos[static_cast<size_t>(fim) + 1] == t) ++fim;
        const int depois = barra % 2 ? rapida.p->MarcaRepetidas(t, barra, fim, painel, precoEstudo)
                                     : barra + rapida.p->MarcaRepetida(t, barra, painel, precoEstudo(barra));
        if (depois > barra) {
          notadas += depois - barra;
          barra = depois;
          continue;
        }
        double preco = precoEstudo(barra);
        rapida.p->Marca(t, barra, painel, rapida.comprado, rapida.vendido, rapida.stop, preco);
        ++barra;
      }
    }
    EXPECT_EQ(rapida.comprado, inteira.comprado);
    EXPECT_EQ(rapida.vendido, inteira.vendido);
    EXPECT_EQ(rapida.stop, inteira.stop);
    const EstadoPasseSinais &a = inteira.e, &b = rapida.e;
    EXPECT_EQ(!a.sinais.empty(), caso.executa);
    EXPECT_EQ(teste::DescrevePasse(b), teste::DescrevePasse(a));
    EXPECT_EQ(b.barraFaixa, a.barraFaixa);
    EXPECT_EQ(b.posicaoExecutada, a.posicaoExecutada);
    EXPECT_EQ(b.precoPosicao, a.precoPosicao);
    EXPECT_EQ(b.RegistrosEstrat, a.RegistrosEstrat);
    EXPECT_EQ(b.RegistrosMLP, a.RegistrosMLP);
    EXPECT_EQ(b.marcadores, a.marcadores);
    EXPECT_EQ(rapida.servico.registros, inteira.servico.registros);
    EXPECT_EQ(notadas > 0, caso.rapida) << notadas;
    EXPECT_EQ(std::count(a.TravaDia.begin(), a.TravaDia.end(), 0) < static_cast<long>(a.TravaDia.size()), caso.trava);
  }
}

// --- Executed price ----------------------------------------------------------

TEST(PasseSinais, PrecoNoTickDoContrato) {
  struct Caso {
    const char* simbolo;
    const char* titulo;
    double preco, fech, esperado;
  } casos[] = {
      {"PETR4", "PETR4 (D) - PETROBRAS PN", 0, 12.345, 12.34},  // the close, halves to even
      {"PETR4", "PETR4 (D) - PETROBRAS PN", 12.355, 0, 12.36},
      {"WINJ12", "WINJ12 (D) - MINI INDICE 18/04/12 (BMF)", 112.4, 0, 110},
      {"WINJ12", "WINJ12 (D) - MINI INDICE 18/04/12 (BMF)", 112.5, 0, 115},
      {"WINJ12", "WINJ12 (D) - MINI INDICE", 112.4, 0, 112.4},
      {"DOLJ12", "DOLJ12 (D) - DOLAR 02/04/12 (BMF)", 5123.3, 0, 5123.5},
      {"DOLJ12", "DOLJ12 (D) - DOLAR 02/04/12 (BMF)", 5123.2, 0, 5123.0},
      {"INDJ12", "INDJ12 (D) - INDICE (BMF)", 0, 64212.5, 64215},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.titulo) + " " + std::to_string(k.preco));
    Passe t(Serie({{"05/03/12", k.fech, k.fech, k.fech, k.fech}}));
    t.cfg.simbolo = k.simbolo;
    t.cfg.titulo = k.titulo;
    EXPECT_DOUBLE_EQ(t.Inicia().PrecoExecucao(1, k.preco), k.esperado);
  }
}

// A signal without a price of its own executes at the close rounded to the
// hundredth and then taken to the hundredth again (PrecoNoTick of a plain
// symbol): the same bits whichever way the pass gets there, over halves,
// signed zeros, subnormals, prices near and past the bounds where a
// hundredth stops being exact, infinities, NaN and random bit patterns.
TEST(PasseSinais, PrecoDoFechamentoIgualAoArredondadoDuasVezes) {
  std::vector<double> fechs = {12.345,  10.005,  0.125,   0.005,   -12.345, 0.0,     -0.0,    4.9e-324,
                               -1e-310, 0.0049,  1e12 + 0.005, 9.99e12, 1e13,   -1e13,   2.2e13,  2.26e13,
                               1e14,    2.2e15,  4.6e15,  9.1e15,  1e300,   -1e300,  1.7976931348623157e308,
                               INFINITY, -INFINITY, NAN};
  uint64_t semente = 0x9e3779b97f4a7c15u;
  for (int k = 0; k < 4000; ++k) {
    semente = semente * 6364136223846793005u + 1442695040888963407u;
    double bits;
    const uint64_t x = semente ^ (semente >> 29);
    std::memcpy(&bits, &x, sizeof bits);
    fechs.push_back(bits);
    // Cents and half-cents of everyday prices, and values a unit in the
    // last place off them.
    const double centavos = static_cast<double>(semente >> 40) / 2;
    fechs.push_back(centavos / 100);
    fechs.push_back(std::nextafter(centavos / 100, 0.0));
    fechs.push_back(std::nextafter(centavos / 100, 1e300));
  }
  Passe t(Diarias(50));
  PasseSinais& p = t.Inicia();
  const std::span<double> fech = t.serie.AlteraFechs();
  for (size_t k = 0; k < fechs.size(); ++k) {
    const int barra = 1 + static_cast<int>(k % 50);
    fech[static_cast<size_t>(barra)] = fechs[k];
    const double antigo = PrecoNoTick(false, false, PrecoNoTick(false, false, fechs[k]));
    const double novo = p.PrecoExecucao(barra, 0);
    uint64_t a, b;
    std::memcpy(&a, &antigo, sizeof a);
    std::memcpy(&b, &novo, sizeof b);
    EXPECT_EQ(b, a) << std::hexfloat << fechs[k];
  }
}

// --- Masks -------------------------------------------------------------------

TEST(MascarasEstrategia, MCompVendEMCV) {
  using M = Marca3;
  constexpr M V = M::Verdadeiro, F = M::Falso, O = M::Outro;
  struct Caso {
    const char* nome;
    std::array<M, 4> cm, vm, ce, ve;
    int resultado;
    const char* mcv;
    int compra, venda;
  } casos[] = {
      {"um de cada lado", {V, F, F, F}, {V, F, F, F}, {V, V, F, F}, {V, V, F, F}, 11, "1-0-2-2-1-0-2-2-", 1, 1},
      {"dois de compra, nenhum de venda", {V, V, F, F}, {F, F, F, F}, {V, V, F, F}, {V, V, F, F}, 20,
       "1-1-2-2-0-0-2-2-", 2, 0},
      {"só venda", {F, F, F, F}, {F, V, F, F}, {V, V, F, F}, {V, V, F, F}, 1, "0-0-2-2-0-1-2-2-", 0, 1},
      {"três e dois", {V, V, V, F}, {V, V, F, F}, {V, V, V, V}, {V, V, V, V}, 32, "1-1-1-0-1-1-0-0-", 3, 2},
      {"nenhum estudo", {F, F, F, F}, {F, F, F, F}, {F, F, F, F}, {F, F, F, F}, 0, "2-2-2-2-2-2-2-2-", 0, 0},
      // Slot 0 was 1: a checked box that is not enabled keeps it, uncounted;
      // a value that is neither True nor False leaves slot 1's code.
      {"marcada sem habilitar mantém", {V, O, F, F}, {F, F, F, F}, {F, V, F, F}, {F, F, F, F}, 0, "1-1-2-2-2-2-2-2-", 2, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    MascarasEstrategia m;
    m.MascaraCompra = {1, 1, 2, 2};
    EXPECT_EQ(MCompVend(m, k.cm, k.vm, k.ce, k.ve), k.resultado);
    EXPECT_EQ(MCV(m), k.mcv);
    EXPECT_EQ(MCV(m).size(), 16u);
    EXPECT_EQ(m.NumEstratCompra * 10 + m.NumEstratVenda, k.resultado);
    int umCompra = 0;
    for (int c : m.MascaraCompra) umCompra += c == 1;
    EXPECT_EQ(umCompra, k.compra);
    (void)k.venda;
  }
}

// --- New-bar rule --------------------------------------------------------------

TEST(RegraNovaBarra, ComoOUltimoSinalDecide) {
  struct Caso {
    bool entrada, naBarraNova, soEntrada, esperado;
  } casos[] = {
      {true, true, true, true},   {true, false, true, false}, {true, true, false, false},
      {true, false, false, true}, {false, true, false, false}, {false, false, false, true},
      {false, true, true, false}, {false, false, true, true},
  };
  for (const Caso& k : casos)
    EXPECT_EQ(RegraNovaBarra(k.entrada, k.naBarraNova, k.soEntrada), k.esperado)
        << k.entrada << k.naBarraNova << k.soEntrada;
}

TEST(RegraNovaBarra, ListaIlegivelDaFalso) {
  const SerieBarras s = Diarias(5);
  EstadosDasPartes e;
  AlarmesDe(e).AlarmeNewBar = true;
  for (const char* lista : {"_", "CompSemTraco_"}) {
    ListaSinaisDe(e) = lista;
    int barra = 0;
    EXPECT_FALSE(ChecaAlarmeNovaBarra(barra, s, e)) << lista;
    EXPECT_EQ(barra, 5);
  }
  ListaSinaisDe(e).clear();
  int barra = 2;
  EXPECT_FALSE(ChecaAlarmeNovaBarra(barra, s, e)) << "n - 3";
  barra = 3;
  EXPECT_TRUE(ChecaAlarmeNovaBarra(barra, s, e)) << "n - 2";
}

}  // namespace
}  // namespace qv
