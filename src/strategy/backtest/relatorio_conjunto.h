#pragma once
// What the strategy runs take from each back-test: one line of the
// set-of-assets or parameter-set report, and the sums that an optimisation
// keeps per parameter set over the symbols of one run.
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "strategy/backtest/backtest.h"

namespace qv {

// One line of a set-of-results report.
struct LinhaRelatorioConjunto {
  std::string Papel, Nomes, UltDataCompr;
  int OperEntr = 0, OperSaida = 0, OperGanha = 0;
  double MaiorGanho = 0, MaiorPerda = 0;
  int MaxGanhoX = 0, MaxPerdaX = 0;
  double Aplic = 0, CorrEmo = 0;
};

LinhaRelatorioConjunto LinhaDoResultado(const ResultadoBacktest& r);

// The lines of a set-of-results report (the set of assets of a list
// search, the parameter sets of an optimisation) as the runs collect them;
// its window shows them.
struct RelatorioConjunto {
  std::vector<LinhaRelatorioConjunto> linhas;
  // A line whose Papel holds "-" names parameter sets: the first column
  // reads "Parâmetro" from then on.
  std::string tituloPrimeiraColuna = "Papel";
  void AddLine(const LinhaRelatorioConjunto& l);
  void AddLine(LinhaRelatorioConjunto&& l);
};

// The four sums of one parameter set: back-tests, entries, money result,
// final capital.
struct SomasParametros {
  int testes = 0;
  long long entradas = 0;
  double resultado = 0;
  double capital = 0;
  // "1;4;500;10500": as the list search reads them.
  std::string Texto() const;
};

// The optimisation's memory of one run: which lines already entered the
// sums (exact Papel texts) and the sums per cache name (parameter text, ".",
// run prefix). The list search empties it when a run starts.
class CacheParametros {
 public:
  // Adds the back-test of an optimisation to its parameter set, unless its
  // Papel already entered this run. True when the sums changed.
  bool Registra(const ResultadoBacktest& r, const std::string& prefixo);
  // The same with the cache name made beforehand (NomeCache).
  bool RegistraComNome(const ResultadoBacktest& r, const std::string& nomeCache);
  const SomasParametros* Somas(const std::string& nomeCache) const;
  const std::map<std::string, SomasParametros>& Todas() const { return somas_; }
  void Esvazia();
  // Room for `linhas` more lines entering this run's memory.
  void Reserva(size_t linhas) { relatados_.reserve(relatados_.size() + linhas); }

  static std::string NomeCache(const std::string& textoParametros, const std::string& prefixo) {
    return textoParametros + "." + prefixo;
  }

 private:
  // Only asked whether a Papel is in: a hash set, as a run of many
  // thousand sets enters one on the owner's thread per merged job.
  std::unordered_set<std::string> relatados_;
  std::map<std::string, SomasParametros> somas_;
};

struct TabelaOperMLP;
struct ResumoEstrategia;

// What a list search does with one symbol's back-test: its line, and in
// table mode its trades in the simulator's table. Nothing for an empty
// signal list.
void EntregaBuscaLista(const ResultadoBacktest& r, RelatorioConjunto& relatorio,
                       TabelaOperMLP& tabela, const std::string& simbolo, const ResumoEstrategia& resumo);

// What an optimisation does with one parameter set's back-test: its sums
// (once per Papel in a run) and its line.
void EntregaOtimizacao(const ResultadoBacktest& r, CacheParametros& cache,
                       const std::string& prefixo, RelatorioConjunto& relatorio);
// The same with its line (LinhaDoResultado) and cache name (NomeCache) made
// beforehand, away from the thread that merges.
void EntregaOtimizacaoPronta(const ResultadoBacktest& r, LinhaRelatorioConjunto&& linha, const std::string& nomeCache,
                             CacheParametros& cache, RelatorioConjunto& relatorio);

}  // namespace qv
