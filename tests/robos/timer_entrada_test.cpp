// The entry timer replayed: sell orders resting in the book for the
// configured minutes are forced to the signal's price less the adjustment,
// on the tick, with one "G" for the whole tick.
#include <gtest/gtest.h>

#include "dia_vx.h"

namespace qv::teste {
namespace {

// The entry records go out at 09:30:00 (HoraEntrada 34200) and rest in the
// book (the router answers "0").
struct DiaTimer : DiaVX {
  explicit DiaTimer(const std::string& sinal = "125437") {
    Liga();
    e.cboTimerEnt = "5 Min";
    e.tagTimerEnt = "1";
    e.txtAjusteTimerEnt = "10";
    for (int i : {2, 3, 4}) {
      Robo(i, "WIN", "2", "VX1N16A10G900", "10");
      Roteiro(i, {false, {{"0", "0", ""}}});
    }
    Sinal("Z26#" + DiaVX::Item(1, 'V', sinal, "20261215", "0935"));
    Tique(2);
  }
  SaidasRobosVX Minuto() {
    SaidasRobosVX s;
    TimerEntradaVX(e, c, s);
    return s;
  }
  static int Gs(const SaidasRobosVX& s) {
    int n = 0;
    for (const ComandoRoteadorVX& k : s.comandos) n += k.texto.starts_with("G ");
    return n;
  }
  static std::vector<std::string> As(const SaidasRobosVX& s) {
    std::vector<std::string> v;
    for (const ComandoRoteadorVX& k : s.comandos)
      if (k.texto.starts_with("A ")) v.push_back(k.texto);
    return v;
  }
  // To `segundos` after the entries were prepared.
  void Ate(double segundos) { Avanca(static_cast<int64_t>((34200 + segundos - relogio.SegundosDesdeMeiaNoite()) * 1000)); }
};

TEST(TimerEntradaVX, ForcaNoMinutoArredondado) {
  // 4 min 56 s = 4.93 min, 4.9: waits. 4 min 58 s = 4.97, 5.0: forced.
  DiaTimer d;
  ASSERT_EQ(d.R(3).lStatus, "Book.V");
  ASSERT_EQ(d.R(3).lCyborg, "FORÇAR");
  ASSERT_DOUBLE_EQ(d.R(3).HoraEntrada, 34200);
  d.Ate(296);
  EXPECT_TRUE(d.Minuto().comandos.empty());
  d.Ate(298);
  const SaidasRobosVX s = d.Minuto();
  // Signal 125437 to the tick 125435, adjustment 10: 125425; the sells'
  // numbers 1001..1003, the configured quantity, their status "0".
  const std::string a = std::string("A ") + kDigestTesteVX + " A\r\nNro: 1001\r\nPreço: 12542500\r\nQtde: 2\r\nStatus: 0  ";
  const std::vector<std::string> as = DiaTimer::As(s);
  ASSERT_EQ(as.size(), 3u);
  EXPECT_EQ(as[0], a);
  EXPECT_EQ(DiaTimer::Gs(s), 1) << "one G for the three forced rows";
  EXPECT_EQ(s.comandos.back().texto, std::string("G ") + kDigestTesteVX + " G");
  for (int i : {2, 3, 4}) {
    EXPECT_DOUBLE_EQ(d.R(i).HoraEntrada, 0);
    EXPECT_EQ(d.R(i).lCyborg, "...");
  }
  EXPECT_FALSE(d.e.ForcaTimerEnt);
  int disparos = 0;
  for (const ArquivoVX& a : s.arquivos)
    if (a.caminho.find("/Disparo automático de Timer de Entrada no Robô 3 - VX1N16A10G900 - Varelux . ") !=
        std::string::npos) {
      ++disparos;
      EXPECT_TRUE(a.texto.starts_with("Disparo automático de Timer de Entrada no Robô 3 - VX1N16A10G900 - Varelux\r\n\r\n"));
    }
  EXPECT_EQ(disparos, 1);
  // Forced once: the next minute finds nothing to do.
  d.Tique();
  d.Ate(400);
  EXPECT_TRUE(d.Minuto().comandos.empty());
}

TEST(TimerEntradaVX, PrecoDoSinalEAjusteNoTick) {
  // 125432.5 / 5 = 25086.5, to the even 25086: 125430; adjustment 7 / 5 =
  // 1.4 -> 5 points: 125425. Unrounded, 125425.5 would be off the tick.
  DiaTimer d("125432.5");
  d.e.txtAjusteTimerEnt = "7";
  d.Ate(600);
  const std::vector<std::string> as = DiaTimer::As(d.Minuto());
  ASSERT_EQ(as.size(), 3u);
  EXPECT_NE(as[0].find("\r\nPreço: 12542500\r\n"), std::string::npos) << as[0];
}

TEST(TimerEntradaVX, QuemNaoEhForcado) {
  struct Caso {
    const char* nome;
    void (*prepara)(DiaTimer&);
  };
  const Caso casos[] = {
      {"desligado", [](DiaTimer& d) { d.Desliga(); }},
      {"Nenhum", [](DiaTimer& d) { d.e.cboTimerEnt = "Nenhum"; }},
      {"Tag 0", [](DiaTimer& d) { d.e.tagTimerEnt = "0"; }},
      {"ignora o timer", [](DiaTimer& d) { d.e.robos[3].rIgnoraE = 1; }},
      {"parcial", [](DiaTimer& d) { d.e.robos[3].lStatus = "Parc.V"; }},
      {"oferece SAIR", [](DiaTimer& d) { d.e.robos[3].lCyborg = "SAIR"; }},
      {"entrada de ontem", [](DiaTimer& d) { d.e.robos[3].HoraEntrada = 86000; }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    DiaTimer d;
    k.prepara(d);
    d.Ate(3600);
    const SaidasRobosVX s = d.Minuto();
    for (const std::string& a : DiaTimer::As(s)) EXPECT_EQ(a.find("Nro: 1002\r\n"), std::string::npos);
  }
}

TEST(TimerEntradaVX, CentoEVinteMinutos) {
  DiaTimer d;
  d.e.cboTimerEnt = "120 Min";
  d.Ate(119 * 60);
  EXPECT_TRUE(d.Minuto().comandos.empty());
  d.Ate(120 * 60);
  EXPECT_EQ(DiaTimer::As(d.Minuto()).size(), 3u);
}

}  // namespace
}  // namespace qv::teste
