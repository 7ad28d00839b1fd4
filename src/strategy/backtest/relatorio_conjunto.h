#pragma once
// What the strategy runs take from each back-test: one line of the
// set-of-assets or parameter-set report, and the sums that an optimisation
// keeps per parameter set over the symbols of one run.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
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

// A text with its hash, made where the text is made (a run's worker) so
// that the thread that files it only compares.
struct TextoComHash {
  std::string texto;
  size_t hash = 0;
  TextoComHash() = default;
  explicit TextoComHash(std::string t);
};

// Texts filed once each, each with a value, in the order they came, by a
// hash made beforehand: a run files one per merged job on the owner's
// thread, which then only probes a flat table and appends.
template <class Valor>
class IndiceTextos {
 public:
  static constexpr size_t kNenhum = static_cast<size_t>(-1);
  // The place of the text, kNenhum when it is not filed.
  size_t Procura(std::string_view texto, size_t hash) const {
    if (casas_.empty()) return kNenhum;
    const uint32_t v = casas_[Casa(texto, hash)];
    return v == 0 ? kNenhum : v - 1;
  }
  // The place of `t`, filed at the end with a value-initialised value when
  // new (second: it was new).
  std::pair<size_t, bool> Insere(TextoComHash&& t) {
    if (2 * (itens_.size() + 1) > casas_.size()) Refaz(std::max<size_t>(16, 2 * casas_.size()));
    const size_t c = Casa(t.texto, t.hash);
    if (casas_[c] != 0) return {casas_[c] - 1, false};
    itens_.emplace_back(std::move(t.texto), Valor{});
    hashes_.push_back(t.hash);
    casas_[c] = static_cast<uint32_t>(itens_.size());
    return {itens_.size() - 1, true};
  }
  const std::vector<std::pair<std::string, Valor>>& Itens() const { return itens_; }
  Valor& ValorEm(size_t i) { return itens_[i].second; }
  const Valor& ValorEm(size_t i) const { return itens_[i].second; }
  size_t size() const { return itens_.size(); }
  void Reserva(size_t n) {
    itens_.reserve(n);
    hashes_.reserve(n);
    size_t casas = 16;
    while (casas < 2 * n) casas *= 2;
    if (casas > casas_.size()) Refaz(casas);
  }
  void Esvazia() {
    itens_.clear();
    hashes_.clear();
    casas_.clear();
  }

 private:
  // The slot of the text in casas_: where it is, or the empty one it would
  // take.
  size_t Casa(std::string_view texto, size_t hash) const {
    const size_t mascara = casas_.size() - 1;
    for (size_t c = hash & mascara;; c = (c + 1) & mascara) {
      const uint32_t v = casas_[c];
      if (v == 0 || (hashes_[v - 1] == hash && itens_[v - 1].first == texto)) return c;
    }
  }
  void Refaz(size_t casas) {
    casas_.assign(casas, 0);
    for (size_t i = 0; i < itens_.size(); ++i) casas_[Casa(itens_[i].first, hashes_[i])] = static_cast<uint32_t>(i + 1);
  }
  std::vector<std::pair<std::string, Valor>> itens_;
  std::vector<size_t> hashes_;
  // Open addressing with linear probes, never more than half full: 0 an
  // empty slot, else the text's place + 1.
  std::vector<uint32_t> casas_;
};

// The optimisation's memory of one run: which lines already entered the
// sums (exact Papel texts) and the sums per cache name (parameter text, ".",
// run prefix). The list search empties it when a run starts.
class CacheParametros {
 public:
  // What a back-test is filed by, made away from the thread that merges:
  // its Papel and its cache name (NomeCache), each with its hash.
  struct Chaves {
    TextoComHash papel, nome;
  };
  static Chaves ChavesDe(const ResultadoBacktest& r, std::string nomeCache);

  // Adds the back-test of an optimisation to its parameter set, unless its
  // Papel already entered this run. True when the sums changed.
  bool Registra(const ResultadoBacktest& r, const std::string& prefixo);
  // The same with its keys made beforehand (ChavesDe), which it takes.
  bool RegistraComChaves(const ResultadoBacktest& r, Chaves&& chaves);
  const SomasParametros* Somas(const std::string& nomeCache) const;
  // Every parameter set's sums, by cache name, in the order the sets first
  // entered.
  const std::vector<std::pair<std::string, SomasParametros>>& Todas() const { return somas_.Itens(); }
  void Esvazia();
  // Room for `linhas` more lines entering this run's memory, of at most
  // `conjuntos` more parameter sets.
  void Reserva(size_t linhas, size_t conjuntos) {
    relatados_.Reserva(relatados_.size() + linhas);
    somas_.Reserva(somas_.size() + conjuntos);
  }

  static std::string NomeCache(const std::string& textoParametros, const std::string& prefixo) {
    return textoParametros + "." + prefixo;
  }

 private:
  struct Nada {};
  IndiceTextos<Nada> relatados_;
  IndiceTextos<SomasParametros> somas_;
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
// The same with its line (LinhaDoResultado) and keys (CacheParametros::
// ChavesDe) made beforehand, away from the thread that merges.
void EntregaOtimizacaoPronta(const ResultadoBacktest& r, LinhaRelatorioConjunto&& linha,
                             CacheParametros::Chaves&& chaves, CacheParametros& cache, RelatorioConjunto& relatorio);

}  // namespace qv
