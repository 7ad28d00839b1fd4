#pragma once
// A random trade list as the simulator window loads it: the trade table and
// the trade-list text with each trade's bar records (highs and lows), over
// a few years, priced as the contract class trades (index points in steps
// of 5, dollar futures in halves, stocks in cents), so stops, adjustments
// and the yearly quality table all have something to work on.
#include <algorithm>
#include <random>
#include <string>

#include "platform/numeros.h"
#include "simulator/nucleo/modelo_mlp.h"

namespace qv::teste_mlp {

inline EstadoMLP ListaAleatoriaMLP(unsigned semente, int operacoes, int classe) {
  EstadoMLP e;
  e.DecimaisAtivo = classe;
  e.ModoDisparo = 1;
  e.LogOperacoes = "WINJ21 (5) - Op. Comprado\r\n";
  std::mt19937 g(semente);
  const double tique = classe == 0 ? 5 : classe == 1 ? 0.5 : 0.01;
  const double base = classe == 0 ? 100000 : classe == 1 ? 5000 : 20;
  // A bar moves up to 60 ticks: about a stop's range of each class.
  std::uniform_int_distribution<int> passo(-60, 60), barras(1, 8), pula(0, 40);
  const auto dois = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  int dia = 1, mes = 1, ano = 2019;
  for (int t = 0; t < operacoes; ++t) {
    dia += pula(g) / 10 + 1;
    if (dia > 28) dia = 1, mes = mes == 12 ? (++ano, 1) : mes + 1;
    const std::string data = dois(dia) + "/" + dois(mes) + "/" + dois(ano % 100);
    const std::string amd = std::to_string(ano) + dois(mes) + dois(dia);
    double p = base + tique * passo(g);
    LinhaTabOperMLP l;
    l[0] = data + " 10:00";
    l[1] = TextoNumero(p);
    const int n = barras(g);
    for (int b = 0; b < n; ++b) {
      const double a = p + tique * passo(g), c = a + tique * passo(g) / 2;
      const double h = std::max(a, c) + tique, lo = std::min(a, c) - tique;
      const int minuto = 10 * 60 + 5 * b;
      const std::string carimbo = amd + dois(minuto / 60) + dois(minuto % 60);
      const char* marca = b == 0 ? "_E(" : b == n - 1 ? "_S(" : "_M(";
      e.TextoMLP += std::string(marca) + carimbo + ")[" + std::to_string(t + 1) + "]Ma" + TextoNumero(h) + "Mi" +
                    TextoNumero(lo) + (b == n - 1 ? "#" : "");
      p = c;
    }
    const int fim = 10 * 60 + 5 * (n - 1);
    l[2] = data + " " + dois(fim / 60) + ":" + dois(fim % 60);
    l[3] = TextoNumero(p);
    l[8] = "WINJ21";
    e.TabOperMLP.push_back(l);
  }
  return e;
}

}  // namespace qv::teste_mlp
