// A pass's candidates on every core. Each candidate runs on a copy of the
// window's state, given what the serial order would give it: the boxes as
// the last accepted run left them with its own value in its box, the same
// baseline, and the first series a test run leaves (none: a test run fills
// no series table). The merge takes the candidates in order on the calling
// thread, writes their keys and scores them; one whose guess proves wrong
// (a run before it changed a box or met a new year) is run again, with the
// rest of the pass, from the state it should have had.
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/numeros.h"
#include "simulator/nucleo/autoteste_mlp.h"
#include "simulator/nucleo/autoteste_rastro_mlp.h"
#include "simulator/nucleo/preparo_mlp.h"
#include "strategy/corridas/trabalhos_paralelos.h"

namespace qv {

RastroEstadoMLP RastroDe(const EstadoMLP& e) {
  return {e.BaseQtd, e.BaseSoma, e.BaseQuad, e.BaseSQN, e.PrimeiraSerie, e.PctAcertoMLP, e.MaiorDrawDown,
          e.MaxMesesNegSeq, e.R2Evolucao};
}

void PoeRastro(EstadoMLP& e, const RastroEstadoMLP& r) {
  e.BaseQtd = r.BaseQtd;
  e.BaseSoma = r.BaseSoma;
  e.BaseQuad = r.BaseQuad;
  e.BaseSQN = r.BaseSQN;
  e.PrimeiraSerie = r.PrimeiraSerie;
  e.PctAcertoMLP = r.PctAcertoMLP;
  e.MaiorDrawDown = r.MaiorDrawDown;
  e.MaxMesesNegSeq = r.MaxMesesNegSeq;
  e.R2Evolucao = r.R2Evolucao;
}

bool MesmaEntrada(const RastroEstadoMLP& a, const RastroEstadoMLP& b) {
  return a.BaseQtd == b.BaseQtd && a.BaseSoma == b.BaseSoma && a.BaseQuad == b.BaseQuad && a.BaseSQN == b.BaseSQN &&
         a.PrimeiraSerie == b.PrimeiraSerie;
}

bool MesmasCaixas(const OpcoesMLP& a, const OpcoesMLP& b) {
  return a.txtGain == b.txtGain && a.txtLoss == b.txtLoss && a.txtAjuste == b.txtAjuste && a.txtGainF == b.txtGainF &&
         a.txtLossF == b.txtLossF && a.txtCorret == b.txtCorret && a.txtGainHabilitado == b.txtGainHabilitado &&
         a.txtLossHabilitado == b.txtLossHabilitado && a.optLP == b.optLP;
}

unsigned ThreadsDoTesteMLP() { return TrabalhosParalelos::ThreadsPadrao(); }

namespace {

struct CandidatoMLP {
  double v = 0;
  bool pulado = false;
  OpcoesMLP entrada;  // the boxes it is run with
  RastroEstadoMLP rastro;
  // What the run gave.
  OpcoesMLP saida;
  RastroEstadoMLP depois;
  std::optional<FigurasTesteMLP> figuras;
};

// The runs of one batch of candidates, each on one of the test's state
// copies, taken from a stock and given back.
class LoteMLP : public TarefaTrabalhos {
 public:
  LoteMLP(std::vector<std::unique_ptr<EstadoMLP>>& copias, const SimulacaoMLP& simula, std::vector<CandidatoMLP>& c,
          std::vector<size_t>& rodam)
      : simula_(simula), c_(c), rodam_(rodam) {
    for (auto& e : copias) estoque_.push_back(e.get());
  }
  void Executa(size_t trabalho) override {
    CandidatoMLP& c = c_[rodam_[trabalho]];
    EstadoMLP* e = Toma();
    PoeRastro(*e, c.rastro);
    c.saida = c.entrada;
    const ResultadoRodadaMLP r = simula_(*e, c.saida);
    c.figuras = FigurasDoTesteMLP(r, *e);
    c.depois = RastroDe(*e);
    Devolve(e);
  }

 private:
  EstadoMLP* Toma() {
    std::lock_guard<std::mutex> t(m_);
    EstadoMLP* e = estoque_.back();
    estoque_.pop_back();
    return e;
  }
  void Devolve(EstadoMLP* e) {
    std::lock_guard<std::mutex> t(m_);
    estoque_.push_back(e);
  }
  const SimulacaoMLP& simula_;
  std::vector<CandidatoMLP>& c_;
  std::vector<size_t>& rodam_;
  std::mutex m_;
  std::vector<EstadoMLP*> estoque_;  // never more takers than copies: one per thread
};

// The state copies the threads run on, made side by side from the
// window's state, which nothing writes while they are made.
class CopiasMLP : public TarefaTrabalhos {
 public:
  CopiasMLP(const EstadoMLP& estado, std::vector<std::unique_ptr<EstadoMLP>>& copias, size_t primeira)
      : estado_(estado), copias_(copias), primeira_(primeira) {}
  void Executa(size_t trabalho) override { copias_[primeira_ + trabalho] = std::make_unique<EstadoMLP>(estado_); }

 private:
  const EstadoMLP& estado_;
  std::vector<std::unique_ptr<EstadoMLP>>& copias_;
  size_t primeira_;
};

}  // namespace

void AutoTesteMLP::PassaParalela(PassadaTesteMLP& p, unsigned threads) {
  if (copias_.size() < threads) {
    // The prepared trades are made once, here, and shared by the copies.
    PreparaMLP(estado_);
    const size_t primeira = copias_.size();
    copias_.resize(threads);
    CopiasMLP copias(estado_, copias_, primeira);
    TrabalhosParalelos feitas;
    feitas.Inicia(copias, threads - primeira, threads);
    feitas.Espera();
  }
  TrabalhosParalelos trabalhos;
  // A batch keeps every thread busy while the merge catches up, and bounds
  // what a pass of many candidates holds at once.
  const size_t maximo = 32 * static_cast<size_t>(threads);
  std::vector<CandidatoMLP> c;
  std::vector<size_t> rodam;
  LoteMLP lote(copias_, simula_, c, rodam);
  std::vector<OpcoesMLP> rodadas;
  // The candidates, as the serial loop adds the step, not yet merged.
  std::deque<double> pendentes;
  double proximo = p.inicio;
  bool semMais = false;
  for (;;) {
    while (!semMais && pendentes.size() < maximo) {
      // The end plus one step: the last candidate may lie past the end.
      if (proximo <= p.fim + p.passo) {
        pendentes.push_back(proximo);
        proximo += p.passo;
      } else {
        semMais = true;
      }
    }
    if (pendentes.empty()) break;
    // The batch, guessed from the state as it stands.
    const size_t n = pendentes.size();
    c.assign(n, {});
    rodam.clear();
    RastroEstadoMLP rastro = RastroDe(estado_);
    for (size_t j = 0; j < n; ++j) {
      CandidatoMLP& x = c[j];
      x.v = pendentes[j];
      x.entrada = opcoes_;
      CaixaTesteMLP(x.entrada, p.parametro) = TextoNumero(x.v);
      x.entrada.testeAutomatico = true;
      x.pulado = PuladoTesteMLP(x.entrada, p.parametro);
      x.rastro = rastro;
      if (x.pulado) continue;
      rodam.push_back(j);
      rastro.PrimeiraSerie.clear();
    }
    trabalhos.Inicia(lote, rodam.size(), threads);
    size_t proxima = 0;  // position in rodam of the next run to merge
    size_t j = 0;
    for (; j < n; ++j) {
      CandidatoMLP& x = c[j];
      // The state this candidate meets in the serial order; a wrong guess
      // sends it and the rest back to a new batch.
      OpcoesMLP real = opcoes_;
      CaixaTesteMLP(real, p.parametro) = TextoNumero(x.v);
      real.testeAutomatico = true;
      if (!MesmasCaixas(real, x.entrada) || !MesmaEntrada(RastroDe(estado_), x.rastro)) break;
      if (Abortou()) {
        p.abortada = true;
        break;
      }
      ++p.contador;
      ijT_ = TextoNumero(p.contador);
      valor_ = TextoNumero(x.v);
      pendente_ = true;
      Caixa(p.parametro) = TextoNumero(x.v);
      if (x.pulado) {
        GravaPendentes(false);
        continue;
      }
      tipo_ = TipoTesteMLP(p.parametro);
      GravaPendentes(false);
      const size_t t = proxima++;
      while (!trabalhos.Concluido(t)) trabalhos.EsperaConcluidos(t, t + 1, std::chrono::milliseconds(100));
      if (aoPasso) rodadas.push_back(x.entrada);
      opcoes_ = x.saida;
      opcoes_.testeAutomatico = false;
      PoeRastro(estado_, x.depois);
      ++estado_.Rodadas;
      if (x.figuras) Pontua(p, x.v, *x.figuras);
    }
    trabalhos.Para();
    trabalhos.Espera();
    if (p.abortada) return;
    pendentes.erase(pendentes.begin(), pendentes.begin() + static_cast<std::ptrdiff_t>(j));
  }
  if (aoPasso) aoPasso(rodadas, true);
}

}  // namespace qv
