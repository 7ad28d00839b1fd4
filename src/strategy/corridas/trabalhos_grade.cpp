/*
 * Splits a grid run's numbered jobs among ranks and runs one rank's share on several threads. Jobs
 * are numbered symbol by symbol, with all sets of a symbol side by side. Each worker writes its
 * text into the job's own slot, and the slots are joined once all workers have left.
 */
#include "strategy/corridas/trabalhos_grade.h"

#include <memory>
#include <mutex>
#include <vector>

#include "strategy/corridas/trabalhos_paralelos.h"
#include "strategy/corridas/uma_vez.h"

namespace qv {

FaixaTrabalhos FaixaDoRank(size_t total, int rank, int ranks) {
  if (ranks < 1 || rank < 0 || rank >= ranks) return {};
  const size_t r = static_cast<size_t>(rank), n = static_cast<size_t>(ranks);
  const size_t base = total / n, resto = total % n;
  // The first `resto` ranks take one extra job, and later ranks start after those extras: 10 jobs
  // on 3 ranks give [0, 4), [4, 7) and [7, 10).
  const size_t de = r * base + (r < resto ? r : resto);
  return {de, de + base + (r < resto ? 1 : 0)};
}

SimbolosLidos SimbolosDaFaixa(const DescricaoGrade& d, FaixaTrabalhos faixa) {
  const size_t porSimbolo = d.TrabalhosPorSimbolo();
  if (faixa.de >= faixa.ate || porSimbolo == 0) return {};
  // The last job is ate - 1: with 5 jobs per symbol, jobs [5, 12) need symbols [1, 3).
  return {faixa.de / porSimbolo, (faixa.ate - 1) / porSimbolo + 1};
}

namespace {

class TarefaGrade : public TarefaTrabalhos {
 public:
  TarefaGrade(const EstrategiaCorrida& e, const DescricaoGrade& d, const std::vector<ConjuntoParametros>& conjuntos,
              FaixaTrabalhos f)
      : e_(e), d_(d), conjuntos_(conjuntos), f_(f), saida_(f.ate - f.de), preparados_(d.simbolos.size()),
        preparo_(std::make_unique<UmaVez[]>(d.simbolos.size() + 1)) {}

  void Executa(size_t k) override {
    const size_t j = f_.de + k;
    // Relies on the number of sets equalling the jobs per symbol that SimbolosDaFaixa divides by.
    const size_t s = j / conjuntos_.size();
    if (!d_.simbolos[s].aberto) {
      // A symbol that is not open still yields a piece, so every job keeps its place in the
      // result.
      saida_[k] = TextoTrabalhoGrade(nullptr);
      return;
    }
    // The first worker to reach a symbol builds its preparation while others wanting it wait.
    preparo_[s].Faz([&] {
      preparados_[s] = std::make_unique<SimboloPreparado>(d_.simbolos[s], e_, conjuntos_);
    });
    preparados_[s]->Prepara();
    const ResultadoBacktest r =
        AvaliaTrabalho(e_, *preparados_[s], conjuntos_[j % conjuntos_.size()], MarcadorDaCorrida(d_.tipo));
    saida_[k] = TextoTrabalhoGrade(&r);
  }

  std::string Junta() const {
    std::string t;
    for (const std::string& p : saida_) t += p;
    return t;
  }

 private:
  const EstrategiaCorrida& e_;
  const DescricaoGrade& d_;
  const std::vector<ConjuntoParametros>& conjuntos_;
  FaixaTrabalhos f_;
  std::vector<std::string> saida_;
  std::vector<std::unique_ptr<SimboloPreparado>> preparados_;
  std::unique_ptr<UmaVez[]> preparo_;
};

}  // namespace

std::string ExecutaTrabalhosGrade(const DescricaoGrade& d, FaixaTrabalhos faixa, unsigned threads) {
  if (faixa.ate > d.TotalTrabalhos()) faixa.ate = d.TotalTrabalhos();
  if (faixa.de >= faixa.ate) return {};
  // The run's rules are applied to copies, as the description is read-only here.
  EstrategiaCorrida e = d.estrategia;
  std::vector<ConjuntoParametros> conjuntos = d.conjuntos;
  RegrasDaCorrida(d.tipo, d.MeExcel, e, conjuntos);
  TarefaGrade tarefa(e, d, conjuntos, faixa);
  // Declared after the task and the copies it refers to, so it is destroyed first and its
  // destructor waits for the workers while those still exist.
  TrabalhosParalelos trabalhos;
  trabalhos.Inicia(tarefa, faixa.ate - faixa.de, threads);
  trabalhos.Espera();
  return tarefa.Junta();
}

}  // namespace qv
