#include "strategy/corridas/execucao_corrida.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/arquivo_texto.h"
#include "platform/caminhos.h"
#include "platform/execucao.h"
#include "platform/relogio.h"
#include "strategy/corridas/arquivo_grade.h"

namespace qv {

ExecucaoCorrida::ExecucaoCorrida(std::unique_ptr<CorridaEstrategia> corrida, const Relogio& relogio, QObject* pai)
    : QObject(pai), corrida_(std::move(corrida)), relogio_(relogio) {
  timer_.setInterval(static_cast<int>(kIntervaloCanal));
  connect(&timer_, &QTimer::timeout, this, [this] { Tique(); });
}

ExecucaoCorrida::~ExecucaoCorrida() {
  timer_.stop();
  corrida_->Para();
  // Its threads end while this object is whole: the last one posts a tick
  // to it.
  corrida_.reset();
  lancamento_.Para();
  if (grade_) {
    std::remove(grade_->descricao.c_str());
    std::remove(grade_->resultado.c_str());
  }
}

void ExecucaoCorrida::UsaGrade(PedidoGrade pedido) { grade_ = std::move(pedido); }

void ExecucaoCorrida::VigiaResultado() {
  pasta_ = new QFileSystemWatcher(this);
  // The folder, not the file, which is not there yet. Every change in it
  // (the result's temporary file too) looks for the result once more, as a
  // tick does; the tick stays for a folder that cannot be watched.
  connect(pasta_, &QFileSystemWatcher::directoryChanged, this, [this] {
    if (aguardaGrade_) Tique();
  });
  pasta_->addPath(QString::fromStdString(std::filesystem::path(grade_->resultado).parent_path().string()));
}

void ExecucaoCorrida::DeixaDeVigiar() {
  if (!pasta_) return;
  // Its own signal may be what called here.
  pasta_->disconnect(this);
  pasta_->deleteLater();
  pasta_ = nullptr;
}

void ExecucaoCorrida::FalhaGrade(std::string erro) {
  erroGrade_ = std::move(erro);
  DeixaDeVigiar();
  aguardaGrade_ = false;
  corrida_->AbortaAntesDeIniciar();
}

std::string ExecucaoCorrida::ProgramaTarimba() {
  const std::string pasta = PastaExecutavel();
  return pasta.empty() ? std::string() : pasta + "/tarimba55";
}

bool ExecucaoCorrida::Abre(const PosicaoTarimba& posicao, int numJanela) {
  canal_.Abre(relogio_.Agora(), posicao, numJanela);
  const std::string programa = ProgramaTarimba();
  struct stat st {};
  if (programa.empty() || ::stat(programa.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return IniciaPrograma(programa, {canal_.Id()}) != 0;
}

void ExecucaoCorrida::Inicia() {
  if (grade_) {
    timer_.start();
    aguardaGrade_ = true;
    // The run's files in the program's private run folder, named by the
    // run id (or the process when no channel is open).
    const std::string base = PastaExecucao() + "/grade-" +
                             (canal_.Aberto() ? canal_.Id() : std::to_string(::getpid()));
    grade_->descricao = base + ".desc";
    grade_->resultado = base + ".res";
    std::remove(grade_->resultado.c_str());
    std::string erro;
    const std::optional<std::string> texto = TextoDescricaoGrade(DescricaoDaCorrida(*corrida_), &erro);
    if (!texto) return FalhaGrade(erro);
    std::ofstream f(grade_->descricao, std::ios::binary | std::ios::trunc);
    f << *texto;
    f.close();
    if (!f) return FalhaGrade("Não foi possível gravar a descrição da corrida em " + grade_->descricao + ".");
    // The end of the merge ticks at once too; the watch is in place before
    // mpirun could put the result there.
    corrida_->AoTerminarTrabalhos(*this);
    VigiaResultado();
    if (!lancamento_.Inicia(*grade_))
      return FalhaGrade("Não foi possível iniciar o mpirun (" + grade_->mpirun + ").");
    return;
  }
  // The jobs' end ticks at once: a run shorter than a tick, or the end of a
  // long one, is not left waiting for the timer.
  corrida_->AoTerminarTrabalhos(*this);
  corrida_->Inicia();
  timer_.start();
  // The first keys go out at once, not a tick later.
  Tique();
}

void ExecucaoCorrida::Para() {
  if (aguardaGrade_) {
    // Ended by its pid: mpirun takes its ranks with it.
    lancamento_.Para();
    DeixaDeVigiar();
    aguardaGrade_ = false;
    corrida_->AbortaAntesDeIniciar();
    return;
  }
  corrida_->Para();
}

bool ExecucaoCorrida::TiqueGrade() {
  if (canal_.Aberto() && canal_.PedidaParada()) {
    Para();
    return false;
  }
  // borvel-grade renames its result file into place whole before the
  // ranks' MPI shutdown and mpirun's own, a good part of a short run: the
  // file is taken as soon as it is there, and mpirun left to end by
  // itself. Whether mpirun still runs is asked before the file is looked
  // for, so a result written just before its end is not missed.
  const bool emCurso = lancamento_.EmCurso();
  // Read whole in one buffer of the file's size: the result runs to tens
  // of megabytes, and the user waits for it.
  const std::optional<std::string> texto = LeArquivoBytes(grade_->resultado);
  if (!texto && emCurso) return true;
  lancamento_.Solta();
  DeixaDeVigiar();
  aguardaGrade_ = false;
  if (!texto) {
    FalhaGrade("A grade não devolveu o resultado da corrida (veja a saída do mpirun).");
    return false;
  }
  LeituraResultadosGrade l = LeResultadosGrade(*texto, corrida_->TotalTrabalhos());
  if (!l.resultados) {
    FalhaGrade(l.mensagem);
    return false;
  }
  corrida_->UsaResultadosProntos(std::move(*l.resultados));
  corrida_->Inicia();
  return false;
}

void ExecucaoCorrida::TrabalhosTerminaram() {
  QMetaObject::invokeMethod(this, [this] { Tique(); }, Qt::QueuedConnection);
}

void ExecucaoCorrida::Tique() {
  if (!timer_.isActive()) return;
  if (aguardaGrade_ && TiqueGrade()) return;
  if (corrida_->Tique(canal_.Aberto() ? &canal_ : nullptr, relogio_.Tique())) return;
  timer_.stop();
  emit terminou();
}

}  // namespace qv
