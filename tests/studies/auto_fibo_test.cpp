#include "studies/auto_fibo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

struct CamadaGravada : CamadaFiboAuto {
  std::vector<std::string> chamadas;
  bool fibo = false;
  void Limpa() override { chamadas.push_back("limpa"), fibo = false; }
  void SubstituiFibo(const PivoAuto& a, const PivoAuto& b) override {
    chamadas.push_back("fibo " + a.data + " " + b.data);
    fibo = true;
  }
  void Espelha(bool alemDoSegundo) override { chamadas.push_back(alemDoSegundo ? "espelho C" : "espelho B"); }
  void Leque(bool seis) override { chamadas.push_back(seis ? "leque 7" : "leque 3"); }
  void ApagaFibo() override { chamadas.push_back("apaga"), fibo = false; }
  bool TemFibo() const override { return fibo; }
};

QuadroFiboAuto Quadro(double maximo, double minimo, bool log = false) {
  QuadroFiboAuto q;
  q.ligada = true;
  q.ConfigAnal = "A10000";
  q.escala.Maximo = maximo;
  q.escala.Minimo = minimo;
  q.escala.log = log;
  return q;
}

TEST(FiboAutomatico, AceitacaoPorSequenciaTamanhoEDirecao) {
  struct Caso {
    const char* seq;
    double inicio, fim;
    bool aceita;
  } casos[] = {
      {"011", 10, 20, true},    {"0111", 10, 20, true},  {"100", 20, 10, true},  {"1000", 20, 10, true},
      {"0101", 10, 20, false},  {"010", 10, 20, false},  {"01", 10, 20, false},  {"00111", 10, 20, false},
      {"011", 20, 10, false},   // the last high below the first low
      {"100", 10, 20, false},   // a fall that rose
      {"100", 15, 15, false},   // equal anchors are no move at all (15 % of the range not covered)
      {"011", 10, 11.5, true},  // exactly 15 % of 10
      {"011", 10, 11.49, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.seq) + " " + std::to_string(c.inicio) + " -> " + std::to_string(c.fim));
    EXPECT_EQ(AceitaFiboAuto(Quadro(20, 10), c.seq, c.inicio, c.fim), c.aceita);
  }
  // Equal anchors of a fall pass when the range is flat (the size rule holds).
  EXPECT_TRUE(AceitaFiboAuto(Quadro(15, 15), "100", 15, 15));
  // The analysis switched off: nothing, whatever the sequence.
  QuadroFiboAuto desligada = Quadro(20, 10);
  desligada.ligada = false;
  EXPECT_FALSE(AceitaFiboAuto(desligada, "011", 10, 20));
}

TEST(FiboAutomatico, EscalaLogComparaLogaritmos) {
  // Range ln 10 .. ln 100 (2,30); a rise from 10 to 12 is ln 1,2 = 0,18 < 0,35.
  QuadroFiboAuto q = Quadro(std::log(100.0), std::log(10.0), true);
  EXPECT_FALSE(AceitaFiboAuto(q, "011", 10, 12));
  EXPECT_TRUE(AceitaFiboAuto(q, "011", 10, 15));  // ln 1,5 = 0,41
  // The same rise on the linear scale of 10 to 100 is too small either way.
  EXPECT_FALSE(AceitaFiboAuto(Quadro(100, 10), "011", 10, 15));
}

TEST(FiboAutomatico, EspelhoDoLadoDoFechamento) {
  struct Caso {
    double inicio, fim, fech;
    char espelho;
  } casos[] = {
      {10, 20, 25, 'C'}, {10, 20, 8, 'B'}, {10, 20, 15, 0}, {10, 20, 20, 0}, {10, 20, 10, 0},
      {20, 10, 25, 'B'}, {20, 10, 8, 'C'}, {20, 10, 15, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.inicio) + " " + std::to_string(c.fim) + " " + std::to_string(c.fech));
    EXPECT_EQ(EspelhoFiboAuto(c.inicio, c.fim, c.fech), c.espelho);
  }
}

TEST(FiboAutomatico, OpcoesDeEspelhoELequePorJanelaAceita) {
  CamadaGravada camada;
  QuadroFiboAuto q = Quadro(20, 10);
  q.ConfigAnal = "A1110T";
  q.fechamentoUltimo = 25;
  EXPECT_TRUE(FiboAutomatico(camada, q, "011", {"01/01/20", 10}, {"05/01/20", 20}));
  EXPECT_FALSE(FiboAutomatico(camada, q, "0101", {"06/01/20", 10}, {"09/01/20", 20}));
  EXPECT_TRUE(FiboAutomatico(camada, q, "0111", {"10/01/20", 10}, {"15/01/20", 20}));
  const std::vector<std::string> esperado = {"fibo 01/01/20 05/01/20", "espelho C", "leque 3",
                                             "fibo 10/01/20 15/01/20", "espelho C", "leque 3"};
  EXPECT_EQ(camada.chamadas, esperado);

  CamadaGravada semOpcoes;
  q.ConfigAnal = "31000";
  q.fechamentoUltimo = 15;
  EXPECT_TRUE(FiboAutomatico(semOpcoes, q, "011", {"01/01/20", 10}, {"05/01/20", 20}));
  EXPECT_EQ(semOpcoes.chamadas, std::vector<std::string>{"fibo 01/01/20 05/01/20"});
  // Mirror on but the close between the anchors: no mirror.
  CamadaGravada entre;
  q.ConfigAnal = "31100";
  EXPECT_TRUE(FiboAutomatico(entre, q, "011", {"01/01/20", 10}, {"05/01/20", 20}));
  EXPECT_EQ(entre.chamadas, std::vector<std::string>{"fibo 01/01/20 05/01/20"});
}

}  // namespace
}  // namespace qv
