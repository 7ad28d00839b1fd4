#include "strategy/corridas/corrida_estrategia.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>
#include <tuple>
#include "strategy/lista_mlp.h"
#include "strategy/corridas/linha_tempo_corrida.h"

#include "common/conversoes.h"
#include "strategy/backtest/legenda_estrategia.h"

namespace qv {

namespace {

// What the run keeps of a job's back-test once it has reached the report,
// the sums and the table: its last trade (whether one is still open), the
// losses among the trades' results (all the report counts of them); a long
// run would otherwise hold every trade of every job. The same however often
// it is applied.
void CompactaTrabalho(ResultadoBacktest& res) {
  if (res.operacoes.size() > 1) res.operacoes.erase(res.operacoes.begin(), res.operacoes.end() - 1);
  res.operacoes.shrink_to_fit();
  res.horasEntrada = {};
  std::erase_if(res.resultados, [](double x) { return !(x < 0); });
  res.resultados.shrink_to_fit();
  res.NomesEstudos = {};
  res.sDataF = {};
}

// What CompactaTrabalho leaves of `r`, copied into `c`: `r` keeps its
// lists' room for its thread's next job, and `c` takes only the room it
// holds. semLegendas: the captions the merge reads (Nomes, the parameter
// text) are left out too, their line and cache name being made.
void CopiaCompacta(ResultadoBacktest& r, ResultadoBacktest& c, bool semLegendas) {
  std::vector<OperacaoBacktest> operacoes = std::move(r.operacoes);
  std::vector<double> resultados = std::move(r.resultados);
  std::vector<int> horas = std::move(r.horasEntrada);
  std::vector<std::string> registros = std::move(r.RegistrosMLP);
  std::string nomesEstudos = std::move(r.NomesEstudos), sDataF = std::move(r.sDataF);
  std::string nomes, parametros;
  if (semLegendas) nomes = std::move(r.Nomes), parametros = std::move(r.TextoParametros);
  c = r;
  if (!operacoes.empty()) c.operacoes.assign(operacoes.end() - 1, operacoes.end());
  const auto perdas = std::count_if(resultados.begin(), resultados.end(), [](double x) { return x < 0; });
  c.resultados.reserve(static_cast<size_t>(perdas));
  for (double x : resultados)
    if (x < 0) c.resultados.push_back(x);
  r.operacoes = std::move(operacoes);
  r.resultados = std::move(resultados);
  r.horasEntrada = std::move(horas);
}

// Below this many jobs a run's holdings are freed where they are let go.
constexpr size_t kJobsParaDescartarAoLado = 256;

// Frees `coisas` on a thread of its own: a run's results and shared series
// are tens of thousands of blocks, most of them made by the workers, and
// the thread that lets them go (the user's, at the run's end) need not walk
// them. Without a thread to spare they are freed here. The thread runs only
// on a core nobody else wants: a run started meanwhile keeps every core.
template <class... T>
void DescartaAoLado(T&&... coisas) {
  auto pacote = std::make_unique<std::tuple<std::decay_t<T>...>>(std::move(coisas)...);
  try {
    std::thread([p = std::move(pacote)]() mutable {
      const sched_param prioridade{};
      pthread_setschedparam(pthread_self(), SCHED_IDLE, &prioridade);
      linha_tempo::Anota(linha_tempo::Marca::DescartaInicio);
      p.reset();
      linha_tempo::Anota(linha_tempo::Marca::DescartaFim);
    }).detach();
  } catch (const std::system_error&) {
  }
}

}  // namespace

// A job's back-test as its worker hands it to the merge, with what the
// merge takes of it in an optimisation made beforehand on the worker, so
// that the owner's thread only appends.
struct CorridaEstrategia::Feito {
  ResultadoBacktest res;
  bool pronto = false;           // linha and chaves made (an optimisation)
  bool compacto = false;         // res holds only what the run keeps
  LinhaRelatorioConjunto linha;  // the job's report line, when it had signals
  CacheParametros::Chaves chaves;  // what the sums file it by
};

// How many boxes a worker takes back at a time: one lock for several jobs.
constexpr size_t kCaixasPorVez = 16;

std::unique_ptr<CorridaEstrategia::Feito> CorridaEstrategia::TomaCaixa(std::vector<std::unique_ptr<Feito>>& reserva) {
  if (reserva.empty()) {
    std::lock_guard<std::mutex> trava(caixasM_);
    const size_t n = std::min(kCaixasPorVez, caixas_.size());
    for (size_t k = 0; k < n; ++k) {
      reserva.push_back(std::move(caixas_.back()));
      caixas_.pop_back();
    }
  }
  if (reserva.empty()) return std::make_unique<Feito>();
  std::unique_ptr<Feito> f = std::move(reserva.back());
  reserva.pop_back();
  return f;
}

void CorridaEstrategia::DevolveCaixas() {
  if (devolvidas_.empty()) return;
  std::lock_guard<std::mutex> trava(caixasM_);
  for (std::unique_ptr<Feito>& f : devolvidas_) caixas_.push_back(std::move(f));
  devolvidas_.clear();
}

void CorridaEstrategia::DescartaPreparados() {
  std::vector<std::unique_ptr<SimboloPreparado>> v;
  {
    std::lock_guard<std::mutex> trava(caixasM_);
    v.swap(descartados_);
  }
}

// How many symbols ahead of the one whose sets run are prepared.
constexpr size_t kSimbolosAdiante = 4;

class CorridaEstrategia::Tarefa : public TarefaTrabalhos {
 public:
  explicit Tarefa(CorridaEstrategia& c) : c_(c) {}
  void Executa(size_t j) override {
    const size_t s = j / c_.conjuntos_.size(), k = j % c_.conjuntos_.size();
    if (!c_.simbolos_[s].aberto) return;
    std::unique_ptr<Feito> f;
    // The worker's one back-test, written over by each of its jobs, and
    // the boxes it holds for its next jobs (both end with its thread).
    thread_local ResultadoBacktest rascunho;
    thread_local std::vector<std::unique_ptr<Feito>> reserva;
    if (!c_.prontos_.empty()) {
      if (j >= c_.prontos_.size() || !c_.prontos_[j]) return;
      f = c_.TomaCaixa(reserva);
      rascunho = std::move(*c_.prontos_[j]);
    } else {
      f = c_.TomaCaixa(reserva);
      AvaliaTrabalhoEm(c_.e_, c_.Preparado(s), c_.conjuntos_[k], MarcadorDaCorrida(c_.tipo_), rascunho);
      // The threads of a symbol's first sets prepare the next symbols, one
      // each, while the others run this one's sets: a symbol of few sets
      // runs its sets faster over many threads than one thread prepares the
      // next, so several are prepared side by side ahead of the jobs.
      if (k < kSimbolosAdiante && !c_.trabalhos_.Parado()) {
        const size_t adiante = s + 1 + k;
        bool abertos = adiante < c_.simbolos_.size();
        for (size_t t = s + 1; abertos && t <= adiante; ++t) abertos = c_.simbolos_[t].aberto;
        if (abertos) c_.Preparado(adiante);
      }
    }
    ResultadoBacktest& r = rascunho;
    if (c_.tipo_ == TipoCorrida::Otimizacao) {
      if (!r.semSinais) {
        f->linha = LinhaDoResultado(r);
        f->chaves = CacheParametros::ChavesDe(r, CacheParametros::NomeCache(r.TextoParametros, c_.op_.prefixo));
      }
      f->pronto = true;
    }
    // Only the table of a list search reads a job's trades at the merge,
    // and only the run that writes the simulator's trade list its records:
    // for any other job the worker keeps only what the run keeps, so the
    // merge on the owner's thread stays short however many threads feed it.
    if (!r.modoTabela && !c_.GravaListaMLP()) {
      CopiaCompacta(r, f->res, f->pronto);
      f->compacto = f->pronto;
    } else {
      f->res = std::move(r);
      if (!c_.GravaListaMLP()) std::vector<std::string>().swap(f->res.RegistrosMLP);
      if (!f->res.modoTabela) CompactaTrabalho(f->res);
    }
    if (f->pronto) {
      f->res.Nomes = {};
      f->res.TextoParametros = {};
    }
    c_.porTrabalho_[j] = std::move(f);
    // The symbols the merge is done with are freed here, not on the
    // owner's thread.
    if (c_.haDescartados_.load(std::memory_order_relaxed)) {
      c_.haDescartados_.store(false, std::memory_order_relaxed);
      c_.DescartaPreparados();
    }
  }

 private:
  CorridaEstrategia& c_;
};

CorridaEstrategia::CorridaEstrategia(TipoCorrida tipo, EstrategiaCorrida estrategia,
                                     std::vector<SimboloCorrida> simbolos, std::vector<ConjuntoParametros> conjuntos,
                                     OpcoesCorrida opcoes)
    : tipo_(tipo),
      e_(std::move(estrategia)),
      simbolos_(std::move(simbolos)),
      conjuntos_(std::move(conjuntos)),
      op_(std::move(opcoes)) {
  RegrasDaCorrida(tipo_, op_.MeExcel, e_, conjuntos_);
}

void RegrasDaCorrida(TipoCorrida tipo, int MeExcel, EstrategiaCorrida& e, std::vector<ConjuntoParametros>& conjuntos) {
  if (tipo == TipoCorrida::BuscaLista) {
    conjuntos = {e.parametros};
    e.backtest.MeExcel = MeExcel;
  } else {
    // An optimisation's lines are parameter lines, never table rows.
    e.backtest.MeExcel = 0;
  }
  // Only a list search writing the simulator's trade list reads the pass's
  // per-bar records of each trade; any other run never has them made.
  e.passe.registrosMLP = tipo == TipoCorrida::BuscaLista && MeExcel == 2;
}

double MarcadorDaCorrida(TipoCorrida tipo) {
  return tipo == TipoCorrida::BuscaLista ? kAplicBuscaLista : kAplicOtimizacao;
}

CorridaEstrategia::~CorridaEstrategia() {
  trabalhos_.Para();
  trabalhos_.Espera();
  if (TotalTrabalhos() >= kJobsParaDescartarAoLado)
    DescartaAoLado(std::move(r_), std::move(simbolos_), std::move(porTrabalho_), std::move(caixas_),
                   std::move(preparados_), std::move(descartados_), std::move(prontos_));
}

const SimboloPreparado& CorridaEstrategia::Preparado(size_t s) {
  preparo_[s].Faz([&] {
    preparados_[s] = std::make_unique<SimboloPreparado>(simbolos_[s], e_, conjuntos_);
  });
  const SimboloPreparado& p = *preparados_[s];
  p.Prepara();
  return p;
}

void CorridaEstrategia::Inicia() {
  if (iniciada_) return;
  iniciada_ = true;
  linha_tempo::Anota(linha_tempo::Marca::IniciaInicio);
  porTrabalho_.clear();
  porTrabalho_.resize(TotalTrabalhos());
  preparados_.clear();
  preparados_.resize(simbolos_.size());
  preparo_ = std::make_unique<UmaVez[]>(simbolos_.size() == 0 ? 1 : simbolos_.size());
  tarefa_ = std::make_unique<Tarefa>(*this);
  trabalhos_.Inicia(*tarefa_, TotalTrabalhos(), op_.threads);
  // What only the merge writes is made while the first jobs run. Every
  // merged job adds a result and at most one line: room for them all at
  // once, so the merge never moves what it holds.
  r_ = ResultadoCorrida{};
  r_.tabela.ModoMLP = op_.ModoMLP;
  r_.tabela.PrimoMLP = op_.PrimoMLP;
  r_.resultados.reserve(TotalTrabalhos());
  r_.relatorio.linhas.reserve(TotalTrabalhos());
  if (tipo_ == TipoCorrida::Otimizacao) r_.cache.Reserva(TotalTrabalhos(), conjuntos_.size());
  linha_tempo::Anota(linha_tempo::Marca::IniciaFim);
}

void CorridaEstrategia::UsaResultadosProntos(std::vector<std::optional<ResultadoBacktest>> prontos) {
  prontos_ = std::move(prontos);
}

void CorridaEstrategia::AbortaAntesDeIniciar() {
  prontos_.assign(TotalTrabalhos(), std::nullopt);
  Inicia();
  trabalhos_.Para();
  trabalhos_.Espera();
  // The jobs that slipped through hold nothing: none is merged.
  semMescla_ = true;
  r_.abortada = true;
}

void CorridaEstrategia::Para() { trabalhos_.Para(); }

void CorridaEstrategia::Mescla() {
  if (semMescla_) return;
  linha_tempo::Anota(linha_tempo::Marca::MesclaInicio, static_cast<uint32_t>(r_.mesclados));
  const size_t total = TotalTrabalhos();
  const size_t porSimbolo = conjuntos_.size();
  // A tick merges for a bounded time: on many threads the jobs can finish
  // faster than one thread merges them, and the user-interface thread that
  // merges must still read the tool's STOP and repaint. The clock is read
  // every few jobs: a merged job takes microseconds.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(40);
  for (size_t feitos = 0; r_.mesclados < total && r_.simboloFalho < 0 && trabalhos_.Concluido(r_.mesclados) &&
                          (feitos % 16 != 0 || std::chrono::steady_clock::now() < limite);
       ++feitos) {
    const size_t j = r_.mesclados;
    const size_t s = j / porSimbolo;
    if (!simbolos_[s].aberto) {
      // The symbol did not open: the run ends here, with what came before.
      r_.simboloFalho = static_cast<int>(s);
      trabalhos_.Para();
      break;
    }
    std::unique_ptr<Feito> feito = std::move(porTrabalho_[j]);
    // A job of a symbol that opened always leaves its back-test.
    if (!feito) feito = std::make_unique<Feito>();
    ResultadoBacktest& res = feito->res;
    if (GravaListaMLP())
      for (const std::string& linha : res.RegistrosMLP)
        GravaSinalMLP(linha, "OK.", simbolos_[s].titulo, *op_.listaMLP, op_.arquivoMLP);
    res.RegistrosMLP = {};
    if (tipo_ == TipoCorrida::BuscaLista)
      EntregaBuscaLista(res, r_.relatorio, r_.tabela, simbolos_[s].simbolo, op_.resumo);
    else if (feito->pronto)
      EntregaOtimizacaoPronta(res, std::move(feito->linha), std::move(feito->chaves), r_.cache, r_.relatorio);
    else
      EntregaOtimizacao(res, r_.cache, op_.prefixo, r_.relatorio);
    // What the report reads of a job is kept; its trades went to the table
    // and the sums already.
    if (!feito->compacto) {
      CompactaTrabalho(res);
      res.Nomes = {};
      res.TextoParametros = {};
    }
    r_.resultados.push_back(std::move(res));
    feito->pronto = feito->compacto = false;
    devolvidas_.push_back(std::move(feito));
    ++r_.mesclados;
    // The last set of a symbol merged: no job reads its shared state again.
    // A worker frees it (every job that reads it, and every job that
    // prepared it ahead, came before and is merged).
    if (r_.mesclados % porSimbolo == 0 && preparados_[s]) {
      std::lock_guard<std::mutex> trava(caixasM_);
      descartados_.push_back(std::move(preparados_[s]));
      haDescartados_.store(true, std::memory_order_relaxed);
    }
  }
  DevolveCaixas();
  linha_tempo::Anota(linha_tempo::Marca::MesclaFim, static_cast<uint32_t>(r_.mesclados));
}

bool CorridaEstrategia::Tique(CanalCorrida* canal, uint64_t tique) {
  if (!iniciada_) Inicia();
  if (acabou_) return false;
  if (canal && !trabalhos_.Parado() && canal->PedidaParada()) {
    r_.abortada = true;
    trabalhos_.Para();
  }
  // Read before merging: a run is over only when what was done when the
  // threads had ended is merged.
  const bool terminou = trabalhos_.Terminou();
  Mescla();
  // Every job merged ends the run at once: its threads have only their exit
  // left, which Espera waits for; waiting a tick (or looking again and
  // again) for them to be gone would keep a core from them.
  const bool fim = r_.mesclados == TotalTrabalhos() ||
                   (terminou && (trabalhos_.Parado() || r_.simboloFalho >= 0));
  if (canal) canal->Publica(PassoAtual(), tique, fim);
  if (fim) {
    trabalhos_.Espera();
    // The last symbols' shared series, and the boxes no job fills again.
    if (TotalTrabalhos() >= kJobsParaDescartarAoLado)
      DescartaAoLado(std::move(descartados_), std::move(caixas_));
    DescartaPreparados();
    caixas_.clear();
    acabou_ = true;
  }
  return !fim;
}

void CorridaEstrategia::ExecutaAteOFim() {
  Inicia();
  // Merged while the jobs run, as the owner's timer merges them. Between
  // ticks the owner sleeps until a batch of the next jobs is done, and at
  // most a channel interval, the cadence the tool's keys and STOP are read
  // at. A batch of some tens of jobs per thread: a job may take only tens of
  // microseconds, and each wake-up costs the worker that gives it a call to
  // the system. Near the end the batches shrink to a quarter of what is
  // left: what is still unmerged when the last job ends is merged while
  // every other core is idle.
  const size_t threads = op_.threads == 0 ? TrabalhosParalelos::ThreadsPadrao() : op_.threads;
  while (Tique(nullptr, 0)) {
    const size_t j = r_.mesclados;
    const size_t lote = std::clamp((TotalTrabalhos() - j) / 4, threads, 32 * threads);
    if (!trabalhos_.Terminou() && j < TotalTrabalhos() && !trabalhos_.Concluido(j))
      trabalhos_.EsperaConcluidos(j, j + lote, std::chrono::milliseconds(kIntervaloCanal));
  }
}

PassoCanal CorridaEstrategia::PassoAtual() const {
  PassoCanal p;
  const size_t total = TotalTrabalhos();
  const size_t porSimbolo = conjuntos_.size();
  if (tipo_ == TipoCorrida::BuscaLista) {
    p.Conj = "False";
    p.NiT = std::to_string(op_.linhasLista);
    p.NroPap = std::to_string(op_.linhasLista);
  } else {
    p.Conj = op_.conjunto ? "True" : "False";
    p.NiT = std::to_string(porSimbolo);
    p.NroPap = std::to_string(op_.nroPapeis);
  }
  if (total == 0) return p;
  const size_t j = r_.mesclados < total ? r_.mesclados : total - 1;
  const size_t s = j / porSimbolo, k = j % porSimbolo;
  const SimboloCorrida& sim = simbolos_[s];
  p.NiPap = std::to_string(s + 1);
  if (tipo_ == TipoCorrida::BuscaLista) {
    p.Ni = std::to_string(sim.linha);
    // The title up to a bracket looked for from its tenth character on (a
    // long name may hold a bracket of its own); a short symbol's period
    // bracket comes sooner, and then that one ends it. A title without any
    // names the step whole: it never ends the run.
    size_t par = sim.titulo.size() > 9 ? sim.titulo.find('(', 9) : std::string::npos;
    if (par == std::string::npos) par = sim.titulo.find('(');
    p.Tarimba = par == std::string::npos ? sim.titulo : sim.titulo.substr(0, par);
  } else {
    p.Ni = std::to_string(k + 1);
    p.Tarimba = CodigoPosicao(sim) + " - " + RotuloConjunto(conjuntos_[k]);
  }
  // A job walks its bars in one go: the step in hand is either all to do
  // or done.
  p.TiT = std::to_string(sim.serie.n());
  p.Ti = trabalhos_.Concluido(j) ? p.TiT : "0";
  return p;
}

int CorridaEstrategia::MelhorLinha(const RelatorioConjunto& r) {
  int melhor = -1;
  for (size_t k = 0; k < r.linhas.size(); ++k)
    if (melhor < 0 || r.linhas[k].Aplic > r.linhas[static_cast<size_t>(melhor)].Aplic) melhor = static_cast<int>(k);
  return melhor;
}

std::vector<LinhaLista> LinhasDaLista(const std::string& texto, int* totalLinhas) {
  std::vector<LinhaLista> r;
  int linha = 0;
  size_t inicio = 0;
  if (texto.empty()) {
    if (totalLinhas) *totalLinhas = 0;
    return r;
  }
  for (;;) {
    const size_t fim = texto.find('\n', inicio);
    std::string l = texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
    ++linha;
    std::string simbolo;
    for (char ch : l)
      if (ch != ' ' && ch != '\r' && ch != '\t') simbolo += ch;
    simbolo = Maiusculas(simbolo);
    if (!simbolo.empty()) r.push_back({linha, simbolo});
    // The line break after the last line opens no line of its own.
    if (fim == std::string::npos || fim + 1 == texto.size()) break;
    inicio = fim + 1;
  }
  if (totalLinhas) *totalLinhas = linha;
  return r;
}

std::string CodigoPosicao(const SimboloCorrida& s) {
  EntradaBacktest e;
  e.simbolo = s.simbolo;
  e.cboPeriodo = s.cboPeriodo;
  e.cboIntra = s.cboIntra;
  return PapelDoGrafico(e);
}

}  // namespace qv
