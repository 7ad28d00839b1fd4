// The run driven by the user-interface thread's timer: the event loop keeps
// running while the jobs do, the channel holds the last step at the end,
// and the tool's STOP ends the run early.
#include "strategy/corridas/execucao_corrida.h"

#include <gtest/gtest.h>

#include "support/relogio_teste.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <QEventLoop>
#include <QTimer>

#include "progress_tool/secao_tarimba.h"
#include "progress_tool/tique_tarimba.h"
#include "strategy/corridas_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

std::unique_ptr<CorridaEstrategia> CorridaDoTimer(const CruzamentoMedias& fonte, unsigned threads) {
  const EstrategiaCorrida e = teste::EstrategiaMedias(fonte);
  std::vector<SimboloCorrida> simbolos = {teste::SimboloOnda("PETR4", 1500, 0.0),
                                          teste::SimboloOnda("VALE3", 1500, 1.0)};
  std::vector<ConjuntoParametros> grade;
  for (int p1 = 2; p1 < 12; ++p1)
    for (int p2 = 20; p2 < 25; ++p2) {
      ConjuntoParametros c{};
      c[3] = {static_cast<int16_t>(p1), static_cast<int16_t>(p2), 0, 0};
      grade.push_back(c);
    }
  OpcoesCorrida op;
  op.threads = threads;
  op.conjunto = true;
  op.nroPapeis = 2;
  return std::make_unique<CorridaEstrategia>(TipoCorrida::Otimizacao, e, simbolos, grade, op);
}

// The crossing, whose readings wait until the event loop has run once: a
// run cannot end before the user-interface thread ticks, however fast its
// jobs are.
class CruzamentoRetido : public CruzamentoMedias {
 public:
  void Solta() { solta_.store(true); }
  void Leituras(const SerieBarras& s, const std::array<int16_t, 4>& p, std::vector<LeituraBarra>& l) const override {
    Espera();
    CruzamentoMedias::Leituras(s, p, l);
  }
  void LeiturasPartilhadas(const SerieBarras& s, const std::array<int16_t, 4>& p, std::vector<LeituraBarra>& l,
                           SeriesPartilhadas& partilhadas) const override {
    Espera();
    CruzamentoMedias::LeiturasPartilhadas(s, p, l, partilhadas);
  }
  bool LeiturasSemPreco(const SerieBarras& s, const std::array<int16_t, 4>& p, std::vector<uint8_t>& l,
                        SeriesPartilhadas& partilhadas) const override {
    Espera();
    return CruzamentoMedias::LeiturasSemPreco(s, p, l, partilhadas);
  }

 private:
  void Espera() const {
    while (!solta_.load()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::atomic<bool> solta_{false};
};

// Runs the event loop until the run ends (or a minute passes).
bool EsperaFim(ExecucaoCorrida& x) {
  QEventLoop loop;
  bool terminou = false;
  QObject::connect(&x, &ExecucaoCorrida::terminou, &loop, [&] {
    terminou = true;
    loop.quit();
  });
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  if (x.EmCurso()) loop.exec();
  return terminou || !x.EmCurso();
}

TEST(ExecucaoCorrida, AteOFimPeloTimer) {
  teste::PastaTemporaria pasta;
  CruzamentoRetido fonte;
  ExecucaoCorrida x(CorridaDoTimer(fonte, 0), teste::RelogioDaMaquina());
  // No progress tool beside the test program: the run goes on without it.
  EXPECT_FALSE(x.Abre(PosicaoDaTarimba(0, 0, 12000, 9000), 1));
  ASSERT_TRUE(x.Canal().Aberto());
  int tiques = 0;
  QTimer contador;
  QObject::connect(&contador, &QTimer::timeout, [&] {
    ++tiques;
    fonte.Solta();
  });
  contador.start(0);
  x.Inicia();
  ASSERT_TRUE(EsperaFim(x));
  const ResultadoCorrida& r = x.Corrida().Resultado();
  EXPECT_FALSE(r.abortada);
  EXPECT_EQ(r.mesclados, 100u);
  EXPECT_GT(tiques, 0) << "the event loop ran while the jobs did";
  const ValoresSecao v = SecaoTarimbaConfig(x.Canal().Id()).Le();
  EXPECT_EQ(v.Conj, "True");
  EXPECT_EQ(v.NiT, "50");
  EXPECT_EQ(v.Ni, "50");
  EXPECT_EQ(v.NiPap, "2");
  EXPECT_EQ(v.NroPap, "2");
  EXPECT_EQ(v.Tarimba, "VALE3.D - 4(11, 24) ");
  EXPECT_EQ(v.TiT, "1500");
  EXPECT_EQ(v.sAPN, "1");

  // The tool's own tick over what the run left: the second symbol's last
  // set is step 100 of 100, and the close request ends it.
  InstanteTarimba agora{teste::RelogioDaMaquina().Agora(), static_cast<int64_t>(teste::RelogioDaMaquina().Tique())};
  ProgressoTarimba ferramenta(v, agora);
  EXPECT_EQ(ferramenta.Tique(v, agora), FimTique::Continua);
  EXPECT_EQ(ferramenta.ContaPapel(), 2);
  EXPECT_EQ(ferramenta.PassoGeral(), 100);
  EXPECT_EQ(ferramenta.Total(), 100);
  EXPECT_EQ(ferramenta.Visor().lblX[8], "100,0 %");
  x.Canal().PedeFechamento();
  agora.tique += 100;
  EXPECT_EQ(ferramenta.Tique(SecaoTarimbaConfig(x.Canal().Id()).Le(), agora), FimTique::Encerra);
}

TEST(ExecucaoCorrida, ParadaDaFerramenta) {
  teste::PastaTemporaria pasta;
  // The jobs wait for the event loop: the STOP is read before any of them ends.
  CruzamentoRetido fonte;
  QTimer::singleShot(0, [&] { fonte.Solta(); });
  ExecucaoCorrida x(CorridaDoTimer(fonte, 1), teste::RelogioDaMaquina());
  x.Abre(PosicaoDaTarimba(0, 0, 12000, 9000), 1);
  ASSERT_TRUE(SecaoTarimbaConfig(x.Canal().Id()).PedeParada());
  x.Inicia();
  ASSERT_TRUE(EsperaFim(x));
  const ResultadoCorrida& r = x.Corrida().Resultado();
  EXPECT_TRUE(r.abortada);
  EXPECT_LT(r.mesclados, 100u);
  const std::string id = x.Canal().Id();
  x.Canal().Encerra();
  EXPECT_TRUE(SecaoTarimbaConfig(id).Le().sAPN.empty());
}

}  // namespace
}  // namespace qv
