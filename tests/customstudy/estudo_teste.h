/*
 * Generates a repeatable price series and wraps it in a ready-to-run study context. A test builds
 * the context, stores one to four formulas as settings, runs the compiler and reads the resulting
 * texts back by line and bar. The chart object borrows the series, day aggregates and engine from
 * the struct around it, and fetches definitions through a callback into the settings map, so
 * formulas must be stored before a run.
 */
#pragma once
// A chart window's side of a custom study for the tests: bars of a fixed
// pseudo-random walk (daily or intraday), the window's script module and a
// settings map holding the study's line definitions.
#include "customstudy/compila_formula.h"
#include "customstudy/grafico_estudo_pers.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include "../support/relogio_teste.h"

namespace qv::teste {

// Bars of a walk seeded by `semente`; intraday charts have `porDia` bars of
// 15 minutes a day from 10:00.
inline SerieBarras SerieCaminhada(int n, uint32_t semente, bool intraday = false, int porDia = 4,
                                  int32_t primeiroDia = 20240102) {
  SerieBarras s;
  // Seed 0 still starts from 12345; an xorshift state of zero would stay zero forever.
  uint32_t x = semente * 2654435761u + 12345u;
  auto proximo = [&] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Yields -1000 to 1000. Each call advances the shared state, so adding or reordering calls
    // changes all later bars.
    return static_cast<int>(x % 2001) - 1000;
  };
  double preco = 20 + (semente % 7);
  int32_t dia = primeiroDia;
  auto avancaDia = [&] {
    do {
      int ano = dia / 10000, mes = dia / 100 % 100, d = dia % 100 + 1;
      // Shorter months rely on the validity check below: 20240229 steps to 20240230, which is
      // rejected, and so on until 20240301.
      if (d > 31) { d = 1; ++mes; }
      if (mes > 12) { mes = 1; ++ano; }
      dia = ano * 10000 + mes * 100 + d;
    } while (!DataBarraValida(dia) || DiaSemanaDoDia(dia) < 2);  // weekdays only
  };
  if (!DataBarraValida(dia) || DiaSemanaDoDia(dia) < 2) avancaDia();
  int noDia = 0;
  for (int i = 1; i <= n; ++i) {
    Barra b;
    b.data.dia = dia;
    if (intraday) {
      const int minutos = 600 + 15 * noDia;
      // Packed as HHMMSS: the fourth bar has noDia 3, so 645 minutes gives 104500. More than 56
      // bars a day would run past midnight.
      b.data.hora = (minutos / 60) * 10000 + (minutos % 60) * 100;
      b.data.forma = FormaData::HoraMinuto;
    }
    const double abert = preco;
    // Moves at most 1.00 per bar, in whole cents, and never below 1.00.
    preco = std::max(1.0, std::round((preco + proximo() / 1000.0) * 100) / 100);
    b.abert = abert;
    b.fech = preco;
    // Adds 0 to 0.10 above the body, so the high never falls below open or close.
    b.max = std::max(abert, preco) + (proximo() + 1000) / 20000.0;
    b.max = std::round(b.max * 100) / 100;
    b.min = std::min(abert, preco) - (proximo() + 1000) / 20000.0;
    b.min = std::round(b.min * 100) / 100;
    b.vol = 1000 + (proximo() + 1000) * 3;
    b.neg = 10 + (proximo() + 1000) / 50;
    b.reais = std::round(b.vol * preco * 100) / 100;
    s.Acrescenta(b);
    if (!intraday || ++noDia == porDia) {
      noDia = 0;
      avancaDia();
    }
  }
  return s;
}

struct EstudoTeste {
  SerieBarras serie;
  AgregadosDia dias;
  std::string ultDataPivot = "0";
  MotorFormulas motor{teste::RelogioDaMaquina()};
  std::map<std::string, std::string> config;
  GraficoEstudoPers g;

  explicit EstudoTeste(SerieBarras s) : serie(std::move(s)) {
    // These pointers and the captured this refer to this very object; a copy or move would keep
    // pointing at the old one.
    g.serie = &serie;
    g.dias = &dias;
    g.ultDataPivot = &ultDataPivot;
    g.Co = 1;
    g.Cf = serie.n();
    g.iSVC = "0";
    g.simbolo = "PETR4";
    g.periodo = "Diário";
    g.motor = &motor;
    g.LeConfig = [this](std::string_view secao, std::string_view chave) {
      const auto it = config.find(std::string(secao) + "|" + std::string(chave));
      return it == config.end() ? std::string() : it->second;
    };
  }
  explicit EstudoTeste(int n = 60, uint32_t semente = 1) : EstudoTeste(SerieCaminhada(n, semente)) {}

  // The four formulas of study "Teste" in the pane iSVC.
  void Linhas(const std::string& f1, const std::string& f2 = "", const std::string& f3 = "",
              const std::string& f4 = "") {
    const std::string fs[] = {f1, f2, f3, f4};
    for (int k = 0; k < 4; ++k) {
      const std::string chave = ":Teste:Linha" + std::to_string(k + 1) + "|" + g.iSVC;
      if (fs[k].empty()) {
        // Erasing drops a formula left by an earlier call.
        config.erase(chave);
      } else {
        config[chave] = ":Linha:Linha " + std::to_string(k + 1) + ":Tipo:Função:Func:" + fs[k] +
                        ":Cor:255:Estilo:0:Espessura:1";
      }
    }
  }

  RelatorioCompila Roda(int inicio = 1, CaminhoAvaliacao caminho = CaminhoAvaliacao::Texto) {
    RelatorioCompila r;
    CompilaFormula(g, "Teste", inicio, caminho, &r);
    return r;
  }

  // Lines count from 1, but the bar index is used as given.
  const std::string& L(int linha, int barra) const { return g.ValoresL[linha - 1][barra]; }
};

}  // namespace qv::teste
