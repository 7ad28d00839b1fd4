#pragma once
// Stand-ins for the automatic test's tests: a channel kept in a map (with
// a clock that moves a little at every look) and runs whose figures come
// from a function of the boxes, so every best value is worked by hand.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/numeros.h"
#include "simulator/nucleo/autoteste_mlp.h"
#include "simulator/nucleo/textos_mlp.h"

namespace qv::teste_mlp {

struct AmbienteFalso : AmbienteTesteMLP {
  std::map<std::string, std::string> chaves;
  std::vector<std::pair<std::string, std::string>> gravadas;  // every write, in order
  int ids = 0, aberturas = 0;
  // "Aborta" reads "OK" from this read on (counted from 1; 0: never).
  int abortaNaLeitura = 0, leituras = 0;
  bool otimizado = true;  // the answer to the coarse-to-fine question
  int perguntas = 0;
  uint64_t tique = 1000;
  uint64_t passoTique = 30;
  double segundos = 100;

  void Grava(const std::string& c, const std::string& v) override {
    chaves[c] = v;
    gravadas.emplace_back(c, v);
  }
  std::string Le(const std::string& c) override {
    if (c == "Aborta" && abortaNaLeitura > 0 && ++leituras >= abortaNaLeitura) return "OK";
    const auto i = chaves.find(c);
    return i == chaves.end() ? "" : i->second;
  }
  void GravaID() override { ++ids; }
  void AbreTarimba() override { ++aberturas; }
  double Segundos() override { return segundos += 0.5; }
  uint64_t Tique() override { return tique += passoTique; }
  void PerguntaOtimizado(double& passo, double minimo) override {
    ++perguntas;
    if (passo > minimo && !otimizado) passo = minimo;
  }
  std::vector<std::string> Valores(const std::string& c) const {
    std::vector<std::string> v;
    for (const auto& g : gravadas)
      if (g.first == c) v.push_back(g.second);
    return v;
  }
};

// The figures one run shows.
struct FigurasFalsas {
  double total = 0, sqn = 0, R2 = 0, DD = 0, pct = 0, mesesNeg = 0;
  int trades = 10;
  bool semAnos = false;  // the year table left without rows
};

// A run that writes those figures as the window's tables show them: one
// year row (and the "Total" row), one quality row.
inline SimulacaoMLP SimulacaoFalsa(std::function<FigurasFalsas(const OpcoesMLP&)> f,
                                   std::vector<OpcoesMLP>* rodadas = nullptr) {
  return [f, rodadas](EstadoMLP& e, OpcoesMLP& o) {
    if (rodadas) rodadas->push_back(o);
    const FigurasFalsas x = f(o);
    ResultadoRodadaMLP r;
    r.tabelas[kTabAno] = TabelaDeDesenhoMLP(kTabAno);
    r.sqn = TabelaSQNDeDesenho();
    e.R2Evolucao = x.R2;
    e.MaiorDrawDown = x.DD;
    e.PctAcertoMLP = x.pct;
    e.MaxMesesNegSeq = x.mesesNeg;
    if (x.semAnos) return r;
    const std::string n = TextoNumero(x.trades);
    r.tabelas[kTabAno].linhas.push_back({"A2020", "2020", false, false, {Formatado(x.total, 2), n, "0"}});
    r.tabelas[kTabAno].linhas.push_back({"ATotal", "Total", false, false, {Formatado(x.total, 2), n, "0"}});
    std::vector<std::string> q(10, "0");
    q[6] = x.trades ? n : "0";
    q[9] = Formatado(x.sqn, 1);
    r.sqn.linhas.push_back({"A2020", "2020", false, false, q});
    return r;
  };
}

inline double Val(const std::string& t) { return LeNumero(t).value_or(0); }

}  // namespace qv::teste_mlp
