#include "progress_tool/tique_tarimba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv {
namespace {

// ---- the figures as the formulas give them, written out here

// x with `casas` decimals, halves away from zero, "." grouping and ","
// decimals.
std::string Brasil(double x, int casas) {
  const double escala = std::pow(10.0, casas);
  const double r = std::round(x * escala) / escala;
  char t[64];
  std::snprintf(t, sizeof t, "%.*f", casas, std::fabs(r));
  std::string s(t);
  const size_t ponto = s.find('.');
  std::string inteiro = s.substr(0, ponto), resto = ponto == std::string::npos ? "" : "," + s.substr(ponto + 1);
  std::string agrupado;
  for (size_t i = 0; i < inteiro.size(); ++i) {
    if (i > 0 && (inteiro.size() - i) % 3 == 0) agrupado += '.';
    agrupado += inteiro[i];
  }
  return (r < 0 ? "-" : "") + agrupado + resto;
}

std::string Hms(double segundos) {
  const long long s = std::llround(segundos);
  char t[32];
  std::snprintf(t, sizeof t, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return t;
}

// ---- a run that writes its section and a tool that ticks every 100 ms

class Simulacao {
 public:
  explicit Simulacao(ValoresSecao carga = Carga()) : progresso_(carga, Instante()) {}

  static ValoresSecao Carga() {
    ValoresSecao c;
    c.sAPN = "7";
    c.Inicio = "19/12/2026 10:00:00";
    return c;
  }
  static DataHora Partida() { return {2026, 12, 19, 10, 0, 0, 0}; }

  InstanteTarimba Instante() const { return {relogio_.Agora(), static_cast<int64_t>(relogio_.Tique())}; }
  FimTique Tique() { return progresso_.Tique(secao, Instante()); }
  void Avanca(int64_t ms) { relogio_.Avanca(ms); }
  // Ticks every 100 ms for `ms`, the first tick at once.
  void Decorre(int64_t ms) {
    for (int64_t t = 0; t < ms; t += 100) {
      Tique();
      Avanca(100);
    }
  }
  const VisorTarimba& Visor() const { return progresso_.Visor(); }
  const ProgressoTarimba& Progresso() const { return progresso_; }

  ValoresSecao secao = Carga();

 private:
  RelogioFixo relogio_{Partida(), 5000000};
  ProgressoTarimba progresso_;
};

// ---- the table of runs against the figures worked out from the formulas

struct Execucao {
  const char* nome;
  bool conjunto;
  int NiT;
  int NroPap;               // symbols of a set run (1 otherwise)
  bool numeraPapeis;        // the run writes NiPap
  std::vector<int> duracoes;  // ms of each step, repeated over the run
};

TEST(TiqueTarimba, ExecucoesConferemComAsFormulas) {
  const Execucao execucoes[] = {
      {"simples de 8", false, 8, 1, false, {1300, 2600, 700, 4100, 900}},
      {"simples de 3 passos longos", false, 3, 1, false, {12000, 9500}},
      {"conjunto 3 x 4", true, 4, 3, false, {1100, 2300, 800}},
      {"conjunto 2 x 5 numerado", true, 5, 2, true, {1700, 600, 2900}},
      {"conjunto de um passo por ativo", true, 1, 4, true, {2100, 1500}},
  };
  for (const Execucao& e : execucoes) {
    SCOPED_TRACE(e.nome);
    Simulacao sim;
    sim.secao.Conj = e.conjunto ? "True" : "False";
    sim.secao.NiT = std::to_string(e.NiT);
    sim.secao.NroPap = std::to_string(e.NroPap);
    const int T = e.conjunto ? e.NroPap * e.NiT : e.NiT;
    // What the model keeps: the first sight of each overall step, in ms
    // since the tool's load.
    std::map<int, int64_t> vistoEm;
    int64_t agora = 0, inicio = -1;
    int passo = 0;
    double segPorPasso = 0, max3 = 100, valor3 = 0.0001;
    int64_t inicioPasso = -1;
    for (int papel = 1; papel <= e.NroPap; ++papel) {
      for (int ni = 1; ni <= e.NiT; ++ni, ++passo) {
        const char* simbolos[] = {"PETR4", "VALE3", "ITUB4", "BBDC4"};
        sim.secao.Tarimba = std::string(simbolos[papel - 1]) + " - " + std::to_string(ni) + "(" + std::to_string(ni * 3) + ") ";
        sim.secao.Ni = std::to_string(ni);
        if (e.numeraPapeis) sim.secao.NiPap = std::to_string(papel);
        const int duracao = e.duracoes[static_cast<size_t>(passo) % e.duracoes.size()];
        const int k = (papel - 1) * e.NiT + ni;
        for (int t = 0; t < duracao; t += 100, agora += 100) {
          ASSERT_EQ(sim.Tique(), FimTique::Continua);
          // The model's tick.
          if (!vistoEm.count(k)) {
            if (k == 1) inicio = agora;
            vistoEm[k] = agora;
            inicioPasso = agora;
            valor3 = 0.0001;
          }
          const int64_t tempoPasso = (vistoEm[k] - inicio) / 1000;
          if (std::round(segPorPasso * 100) > 0.0001) max3 = std::round(segPorPasso * 100);
          const double e3 = std::round((agora - inicioPasso) / 10.0);
          if (e3 >= 0.0001) valor3 = std::min(e3, max3);
          if (valor3 > max3) valor3 = max3;
          const VisorTarimba& v = sim.Visor();
          EXPECT_EQ(v.lblX[3], Hms(static_cast<double>((agora - inicio) / 1000))) << k;
          std::string percentual;
          if (e.conjunto) {
            EXPECT_EQ(v.lblX[4], std::to_string(papel) + " de " + std::to_string(e.NroPap));
            EXPECT_EQ(v.lblX[5], Brasil(k - 1, 0) + " de " + Brasil(T, 0));
            percentual = Brasil(k * 100.0 / T, 1);
            EXPECT_TRUE(v.imagemConjunto);
          } else {
            EXPECT_EQ(v.lblX[4], "");
            EXPECT_EQ(v.lblX[5], Brasil(ni, 0) + " de " + Brasil(e.NiT, 0));
            percentual = Brasil((ni - 1) * 100.0 / e.NiT + (valor3 / max3) * 100 / e.NiT, 1);
            EXPECT_FALSE(v.imagemConjunto);
          }
          EXPECT_EQ(v.lblX[8], percentual + " %") << k << " em " << agora;
          EXPECT_EQ(v.legenda, percentual + " % - Tarimbação de Estudos - Graf 7");
          if (k > 1) {
            const double s = static_cast<double>(tempoPasso) / (k - 1);
            EXPECT_EQ(v.lblX[6], Brasil(s, 2) + " seg") << k;
            EXPECT_EQ(v.lblX[7], Hms((T - k + 1) * s)) << k;
            segPorPasso = std::round(s * 100) / 100;
            EXPECT_DOUBLE_EQ(sim.Progresso().SegPorPasso(), segPorPasso);
          } else {
            EXPECT_EQ(v.lblX[6], "0,00 seg");
            EXPECT_EQ(v.lblX[7], "XX:XX:XX");
          }
          sim.Avanca(100);
        }
      }
    }
  }
}

// ---- the cases the figures are known for

TEST(TiqueTarimba, ConjuntoDe3AtivosNoSegundo) {
  for (bool numerado : {false, true}) {
    SCOPED_TRACE(numerado ? "NiPap" : "seis caracteres");
    Simulacao sim;
    sim.secao.Conj = "True";
    sim.secao.NiT = "10";
    sim.secao.NroPap = "3";
    sim.secao.Ni = "10";
    sim.secao.Tarimba = "PETR4 - 1(10) ";
    if (numerado) sim.secao.NiPap = "1";
    sim.Decorre(300);
    sim.secao.Tarimba = "VALE3 - 1(10) ";
    sim.secao.Ni = "4";
    if (numerado) sim.secao.NiPap = "2";
    sim.Decorre(100);
    EXPECT_EQ(sim.Progresso().ContaPapel(), 2);
    EXPECT_EQ(sim.Progresso().PassoGeral(), 14);
    EXPECT_EQ(sim.Progresso().Total(), 30);
    const VisorTarimba& v = sim.Visor();
    EXPECT_EQ(v.lblX[5], "13 de 30");
    EXPECT_EQ(v.lblX[4], "2 de 3");
    EXPECT_EQ(v.lblX[8], "46,7 %");
    EXPECT_EQ(v.legenda, "46,7 % - Tarimbação de Estudos - Graf 7");
    EXPECT_DOUBLE_EQ(v.pgbPerc.maximo, 30);
    EXPECT_DOUBLE_EQ(v.pgbPerc.valor, 14);
  }
}

TEST(TiqueTarimba, Passo5De8VistoAos40Segundos) {
  Simulacao sim;
  sim.secao.Conj = "False";
  sim.secao.NiT = "8";
  for (int ni = 1; ni <= 4; ++ni) {
    sim.secao.Ni = std::to_string(ni);
    sim.Decorre(10000);
  }
  sim.secao.Ni = "5";
  sim.Tique();
  const VisorTarimba& v = sim.Visor();
  EXPECT_EQ(v.lblX[6], "10,00 seg");
  EXPECT_EQ(v.lblX[7], "00:00:40");
  EXPECT_DOUBLE_EQ(sim.Progresso().SegPorPasso(), 10);
  // The in-step gauge measures against the 10 s average: half after 5 s,
  // full after 10 s, and it stays full.
  sim.Avanca(5000);
  sim.Tique();
  EXPECT_DOUBLE_EQ(v.pgbPerc3.maximo, 1000);
  EXPECT_DOUBLE_EQ(v.pgbPerc3.valor, 500);
  EXPECT_EQ(v.lblX[8], Brasil(4 * 100.0 / 8 + 0.5 * 100 / 8, 1) + " %");
  sim.Avanca(5000);
  sim.Tique();
  EXPECT_DOUBLE_EQ(v.pgbPerc3.Fracao(), 1);
  sim.Avanca(7000);
  sim.Tique();
  EXPECT_DOUBLE_EQ(v.pgbPerc3.Fracao(), 1);
  EXPECT_EQ(v.lblX[8], "62,5 %");
}

TEST(TiqueTarimba, AlgumasHorasEstimandoEmExecucoesGrandes) {
  struct Caso {
    int NiT, Ni;
    bool estimando;
  } const casos[] = {
      {200000, 2, true}, {200000, 1001, true}, {200000, 1002, false}, {200000, 5000, false},
      {100000, 2, false}, {100000, 400, false}, {100001, 2, true}, {0, 5, true},
      // Steps past a million are timed like any other.
      {3000000, 2500000, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.NiT) + " / " + std::to_string(c.Ni));
    Simulacao sim;
    sim.secao.Conj = "False";
    sim.secao.NiT = std::to_string(c.NiT);
    sim.secao.Ni = "1";
    sim.Decorre(3000);
    sim.secao.Ni = std::to_string(c.Ni);
    sim.Tique();
    const std::string& l7 = sim.Visor().lblX[7];
    if (c.estimando)
      EXPECT_EQ(l7, "Algumas horas...estimando...");
    else
      EXPECT_EQ(l7, Hms((c.NiT - c.Ni + 1) * 3.0 / (c.Ni - 1)));
  }
}

TEST(TiqueTarimba, SemMediaNemTotalOsRotulosFicam) {
  // Step 1: no average yet; NiT not written: no percentage.
  Simulacao sim;
  sim.secao.Conj = "False";
  sim.secao.Ni = "1";
  sim.Decorre(2500);
  const VisorTarimba& v = sim.Visor();
  EXPECT_EQ(v.lblX[6], "0,00 seg");
  EXPECT_EQ(v.lblX[7], "Algumas horas...estimando...");
  EXPECT_EQ(v.lblX[8], "0,0 %");
  EXPECT_EQ(v.legenda, "Tarimbação de Estudos - Graf 7");
  EXPECT_EQ(v.lblX[5], "1 de 0");
  // The gauge keeps its maximum of 100 hundredths: full after one second.
  EXPECT_DOUBLE_EQ(v.pgbPerc3.maximo, 100);
  EXPECT_DOUBLE_EQ(v.pgbPerc3.Fracao(), 1);
  EXPECT_DOUBLE_EQ(sim.Progresso().SegPorPasso(), 0);
  // With NiT known, step 1 still has no average and keeps label 7.
  sim.secao.NiT = "20";
  sim.Tique();
  EXPECT_EQ(v.lblX[6], "0,00 seg");
  EXPECT_EQ(v.lblX[7], "Algumas horas...estimando...");
  EXPECT_EQ(v.lblX[8], "5,0 %");

  // A set run without NroPap leaves the percentage and the caption.
  Simulacao conj;
  conj.secao.Conj = "True";
  conj.secao.NiT = "5";
  conj.secao.Ni = "2";
  conj.secao.Tarimba = "PETR4 - 2(4) ";
  conj.Decorre(300);
  EXPECT_EQ(conj.Visor().lblX[8], "0,0 %");
  EXPECT_EQ(conj.Visor().legenda, "Tarimbação de Estudos - Graf 7");
  EXPECT_EQ(conj.Visor().lblX[4], "1 de 0");
}

TEST(TiqueTarimba, FimDaExecucao) {
  struct Caso {
    const char* nome;
    const char* Fecha;
    const char* sAPNCarga;
    const char* sAPN;
    FimTique fim;
  } const casos[] = {
      {"Fecha S", "S", "7", "7", FimTique::Encerra},
      {"Fecha s", "s", "7", "7", FimTique::Continua},
      {"Fecha com branco", "S ", "7", "7", FimTique::Continua},
      {"seção apagada", "", "7", "", FimTique::Encerra},
      {"sAPN nunca lido", "", "", "", FimTique::Continua},
      {"sAPN lido no tique", "", "", "3", FimTique::Continua},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ValoresSecao carga = Simulacao::Carga();
    carga.sAPN = c.sAPNCarga;
    Simulacao sim(carga);
    sim.secao = carga;
    sim.secao.Conj = "False";
    sim.secao.NiT = "9";
    sim.secao.Ni = "3";
    sim.secao.sAPN = c.sAPN;
    sim.secao.Fecha = c.Fecha;
    EXPECT_EQ(sim.Tique(), c.fim);
  }
  // A section read once and then gone (a run that ended without Fecha).
  Simulacao sim;
  sim.secao.Ni = "2";
  EXPECT_EQ(sim.Tique(), FimTique::Continua);
  sim.secao = ValoresSecao{};
  EXPECT_EQ(sim.Tique(), FimTique::Encerra);
}

TEST(TiqueTarimba, TextoQueNaoConverteMantemACopia) {
  struct Caso {
    const char* texto;
    int esperado;  // Ni after the tick, from 6
  } const casos[] = {
      {"", 6}, {"abc", 6}, {"99999999999", 6}, {"1.5", 6}, {"7", 7}, {" 8 ", 8}, {"8,5", 8}, {"9,5", 10}, {"1.234", 1234},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    Simulacao sim;
    sim.secao.Conj = "False";
    sim.secao.NiT = "2000";
    sim.secao.Ni = "6";
    sim.Tique();
    sim.secao.Ni = c.texto;
    sim.Tique();
    EXPECT_EQ(sim.Progresso().PassoGeral(), c.esperado);
  }
  // NroPap above 32 767 and a Conj that is no truth value keep theirs.
  Simulacao sim;
  sim.secao.Conj = "True";
  sim.secao.NiT = "10";
  sim.secao.NroPap = "4";
  sim.secao.Ni = "1";
  sim.Tique();
  sim.secao.NroPap = "40000";
  sim.secao.Conj = "talvez";
  sim.Tique();
  EXPECT_EQ(sim.Progresso().Total(), 40);
  sim.secao.Conj = "false";
  sim.Tique();
  EXPECT_EQ(sim.Progresso().Total(), 10);
}

TEST(TiqueTarimba, ContagemDosAtivos) {
  // The first tick counts (label 0 starts with X's); an empty text shows
  // the placeholder and counts at every tick; six equal first characters
  // are the same symbol.
  Simulacao sim;
  sim.secao.Tarimba = "PETR4 - 1(2) ";
  sim.Tique();
  EXPECT_EQ(sim.Progresso().ContaPapel(), 1);
  sim.secao.Tarimba = "PETR4 - 2(2) ";
  sim.Tique();
  EXPECT_EQ(sim.Progresso().ContaPapel(), 1);
  sim.secao.Tarimba = "";
  sim.Tique();
  sim.Tique();
  sim.Tique();
  EXPECT_EQ(sim.Progresso().ContaPapel(), 4);
  EXPECT_EQ(sim.Visor().lblX[0], "Calculando tempo necessário");
  // Six characters, not bytes: "AÇÚCAR1" and "AÇÚCAR2" are one symbol.
  sim.secao.Tarimba = "AÇÚCAR1";
  sim.Tique();
  sim.secao.Tarimba = "AÇÚCAR2";
  sim.Tique();
  EXPECT_EQ(sim.Progresso().ContaPapel(), 5);

  // Where the run numbers its symbols, two sharing six characters count
  // apart and an empty text counts nothing.
  Simulacao numerado;
  numerado.secao.NiPap = "1";
  numerado.secao.Tarimba = "PETR4F - 1(2) ";
  numerado.Tique();
  numerado.secao.Tarimba = "";
  numerado.Tique();
  numerado.secao.NiPap = "2";
  numerado.secao.Tarimba = "PETR4F2 - 1(2) ";
  numerado.Tique();
  EXPECT_EQ(numerado.Progresso().ContaPapel(), 2);
  // Emptied between symbols, it keeps its count.
  numerado.secao.NiPap = "";
  numerado.secao.Tarimba = "OUTRO - 1";
  numerado.Tique();
  EXPECT_EQ(numerado.Progresso().ContaPapel(), 2);
}

TEST(TiqueTarimba, DuracoesAlemDeUmDiaEDaMeiaNoite) {
  // Started at 23:59:00 the day before; 25:03:10 later the time used shows
  // the hours past 24, and the current time is a time of day.
  ValoresSecao carga = Simulacao::Carga();
  Simulacao sim(carga);
  sim.secao.Conj = "False";
  sim.secao.NiT = "4";
  sim.secao.Ni = "1";
  sim.Tique();
  sim.Avanca((25 * 3600 + 3 * 60 + 10) * 1000LL);
  sim.secao.Ni = "2";
  sim.Tique();
  EXPECT_EQ(sim.Visor().lblX[3], "25:03:10");
  EXPECT_EQ(sim.Visor().lblX[1], "11:03:10");
  EXPECT_EQ(sim.Visor().lblX[2], "10:00:00");
  EXPECT_EQ(sim.Visor().lblX[7], "75:09:30");  // 3 steps of 25:03:10
}

TEST(TiqueTarimba, MeiaNoiteNaoParaABarraDoPasso) {
  // Steps of 10 s; step 3 begins at 23:59:55 and the gauge goes on growing
  // past midnight until it is full 10 s into the step.
  ValoresSecao carga = Simulacao::Carga();
  carga.Inicio = "19/12/2026 23:59:30";
  Simulacao sim(carga);
  sim.Avanca((13 * 3600 + 59 * 60 + 35) * 1000LL);
  sim.secao.Conj = "False";
  sim.secao.NiT = "5";
  for (int ni = 1; ni <= 2; ++ni) {
    sim.secao.Ni = std::to_string(ni);
    sim.Decorre(10000);
  }
  sim.secao.Ni = "3";
  double antes = -1;
  for (int t = 0; t <= 10000; t += 100) {
    sim.Tique();
    EXPECT_GE(sim.Visor().pgbPerc3.valor, antes) << t;
    antes = sim.Visor().pgbPerc3.valor;
    sim.Avanca(100);
  }
  EXPECT_EQ(sim.Visor().lblX[1], "00:00:05");
  EXPECT_DOUBLE_EQ(sim.Visor().pgbPerc3.Fracao(), 1);
  EXPECT_EQ(sim.Visor().lblX[3], "00:00:30");
}

TEST(TiqueTarimba, CargaSemInicioOuComInicioDaExecucao) {
  // Inicio 40 s before the load: the time used counts from it until step 1
  // is seen, then from step 1.
  ValoresSecao carga = Simulacao::Carga();
  carga.Inicio = "19/12/2026 09:59:20";
  Simulacao sim(carga);
  sim.Tique();
  EXPECT_EQ(sim.Visor().lblX[2], "09:59:20");
  EXPECT_EQ(sim.Visor().lblX[3], "00:00:40");
  EXPECT_EQ(sim.Visor().legenda, "Tarimbação de Estudos - Graf 7");
  sim.Avanca(2000);
  sim.secao.Ni = "1";
  sim.Tique();
  EXPECT_EQ(sim.Visor().lblX[2], "10:00:02");
  EXPECT_EQ(sim.Visor().lblX[3], "00:00:00");

  // No readable Inicio: no start time and no time used until step 1.
  for (const char* inicio : {"", "ontem", "32/13/2026 10:00:00"}) {
    SCOPED_TRACE(inicio);
    carga.Inicio = inicio;
    Simulacao semInicio(carga);
    semInicio.secao.Ni = "3";
    semInicio.Tique();
    EXPECT_EQ(semInicio.Visor().lblX[2], "XX:XX:XX");
    EXPECT_EQ(semInicio.Visor().lblX[3], "XX:XX:XX");
    EXPECT_EQ(semInicio.Visor().lblX[1], "10:00:00");
  }
}

TEST(TiqueTarimba, BarraDoPassoDeBarras) {
  // First tick of a step: half of Ti of TiT; from the second on, Ti of TiT.
  Simulacao sim;
  sim.secao.Conj = "False";
  sim.secao.NiT = "3";
  sim.secao.Ni = "1";
  sim.secao.TiT = "400";
  sim.secao.Ti = "100";
  sim.Tique();
  EXPECT_DOUBLE_EQ(sim.Visor().pgbPerc2.maximo, 800);
  // The first value came before the new maximum, within the old one.
  EXPECT_DOUBLE_EQ(sim.Visor().pgbPerc2.valor, 100);
  sim.Tique();
  EXPECT_DOUBLE_EQ(sim.Visor().pgbPerc2.valor, 200);
  EXPECT_DOUBLE_EQ(sim.Visor().pgbPerc2.Fracao(), (200 - 0.0001) / (800 - 0.0001));
  sim.secao.Ni = "2";
  sim.secao.Ti = "300";
  sim.Tique();
  EXPECT_DOUBLE_EQ(sim.Visor().pgbPerc2.valor, 300);
  sim.Tique();
  EXPECT_DOUBLE_EQ(sim.Visor().pgbPerc2.valor, 600);
  // Missing keys read as zero: refused, the bar keeps its value.
  sim.secao.TiT = "";
  sim.secao.Ti = "";
  sim.Tique();
  EXPECT_DOUBLE_EQ(sim.Visor().pgbPerc2.valor, 600);
  EXPECT_DOUBLE_EQ(sim.Visor().pgbPerc2.maximo, 800);
}

TEST(BarraTarimba, RecusaForaDaFaixa) {
  struct Caso {
    double maximo, valor;
    double fimMaximo, fimValor;
  } const casos[] = {
      {50, 20, 50, 20},        {0, 20, 100, 20},         {0.0001, 20, 100, 20}, {-5, 20, 100, 20},
      {50, 0, 50, 0.0001},     {50, 60, 50, 0.0001},     {50, 50, 50, 50},      {NAN, 20, 100, 20},
      {50, NAN, 50, 0.0001},   {200, 150, 200, 150},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.maximo) + " / " + std::to_string(c.valor));
    BarraTarimba b;
    b.DefineMaximo(c.maximo);
    b.DefineValor(c.valor);
    EXPECT_DOUBLE_EQ(b.maximo, c.fimMaximo);
    EXPECT_DOUBLE_EQ(b.valor, c.fimValor);
  }
}

}  // namespace
}  // namespace qv
