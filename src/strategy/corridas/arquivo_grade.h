#pragma once
// The two files of a run that goes beyond one machine. The program writes
// the run description (the strategy with each slot named by its study and
// its setting, the symbols with their bars, the parameter sets) for
// borvel-grade; borvel-grade writes back every job's back-test in job order,
// and the program merges them as the jobs of its own run.
//
// Both files are text: a first line naming the file and its version, then
// tokens separated by blanks and line breaks; a text is its byte count, ":"
// and its bytes, so any byte may be in it. A reader gives the whole file or
// the offset of the first token it could not take, and keeps nothing of a
// refused file.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "strategy/corridas/avaliacao_corrida.h"
#include "strategy/corridas/corrida_estrategia.h"

namespace qv {

struct DescricaoGrade {
  TipoCorrida tipo = TipoCorrida::Otimizacao;
  int MeExcel = 0;  // list search: the trade collection the jobs make
  EstrategiaCorrida estrategia;
  std::vector<SimboloCorrida> simbolos;
  std::vector<ConjuntoParametros> conjuntos;  // an optimisation's grid
  // A symbol's jobs are neighbours: job j runs symbol j / TrabalhosPorSimbolo().
  size_t TrabalhosPorSimbolo() const;
  size_t TotalTrabalhos() const;
};

// The description of what `c` would run here.
DescricaoGrade DescricaoDaCorrida(const CorridaEstrategia& c);

// The description's text, or no value when a slot's study has no name to
// rebuild it by on the other side (`erro` then says which).
std::optional<std::string> TextoDescricaoGrade(const DescricaoGrade& d, std::string* erro = nullptr);

struct LeituraDescricaoGrade {
  std::optional<DescricaoGrade> descricao;
  size_t erro = 0;       // offset of the first bad spot
  std::string mensagem;  // in the system's words
};
// The slots' sources are rebuilt from their studies' names and settings; a
// study this program cannot rebuild refuses the file.
LeituraDescricaoGrade LeDescricaoGrade(std::string_view texto);

// The symbols [de, ate) whose bars a reading takes.
struct SimbolosLidos {
  size_t de = 0, ate = 0;
};
// The same reading with only the bars of the symbols `quais` names, asked
// once the rest of the file is read (every symbol is there, the others
// without bars). Those bars' own faults are left to whoever reads them; any
// other fault is refused at the same spot as the whole reading's.
LeituraDescricaoGrade LeDescricaoGrade(std::string_view texto,
                                       const std::function<SimbolosLidos(const DescricaoGrade&)>& quais);

// One job's back-test (null: a job of a symbol that did not open), as a
// piece of the result file; the pieces of the jobs in order, after
// CabecalhoResultadosGrade(total), make the file.
std::string TextoTrabalhoGrade(const ResultadoBacktest* r);
std::string CabecalhoResultadosGrade(size_t total);
std::string TextoResultadosGrade(const std::vector<std::optional<ResultadoBacktest>>& r);

struct LeituraResultadosGrade {
  std::optional<std::vector<std::optional<ResultadoBacktest>>> resultados;
  size_t erro = 0;
  std::string mensagem;
};
// `esperados`: the jobs of the description the file answers; a file with
// another count is refused.
LeituraResultadosGrade LeResultadosGrade(std::string_view texto, size_t esperados);

}  // namespace qv
