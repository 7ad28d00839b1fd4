#pragma once
// One run of the quote-file update: the release list, the choice of what is
// pending, the download and import of each daily file, the history swap, and
// the end the run reached. Plain C++: what the user sees goes through
// AmbienteAgente, the web through WebAgente.
#include <string>
#include <vector>

#include "agent/busca_agente.h"
#include "app/relatorio_sistema.h"

namespace qv {

// Icon states of the tray.
inline constexpr int kEstadoBaixando = 1, kEstadoNormal = 2, kEstadoProcurando = 3, kEstadoFalha = 4;

class AmbienteAgente {
 public:
  virtual ~AmbienteAgente() = default;
  virtual void Aviso(const std::string& texto, int estado) = 0;  // a balloon
  virtual void Dica(const std::string& texto, int estado) = 0;   // the tip only
  virtual void AvisaAtualizado(const std::string& data) = 0;     // dd/mm/yyyy
  // While busy the agent takes no commands (its message window is away).
  virtual void Ocupado(bool ocupado) = 0;
  virtual void EnviaAviso(const std::string& texto) = 0;         // to "BorvelAgt2"
  virtual void Registra(const std::string& linha) = 0;           // the agent's log
  virtual void Espera(int milissegundos) = 0;                    // between fetch attempts
};

enum class FimAtualizacaoCot {
  SemBanco,             // the main database did not open
  SemLista,             // no release list came
  NadaPendente,
  HistoricoNoPrograma,  // the history must come through the chart program first
  Concluida,
  FalhaImportacao,
  BaseEmUso,            // "SF11": waiting for "BaseOK"
  // The swapped-in database never took the place of the installation one,
  // three retries over: the agent has switched itself off (Pref\Agente
  // "SemAgt", no start at logon) and ends after telling the user.
  AgenteDesativado,
};

// The newest day of the database delivered with the installation.
inline constexpr const char* kDataBaseInstalacao = "20041230";
inline constexpr int kTentativasBase = 3;

inline constexpr int kTentativasDiario = 3;
inline constexpr int kEsperasDiarioMs[kTentativasDiario - 1] = {5000, 30000};
inline constexpr uint64_t kMaxCotBdi = 256ull << 20;
inline constexpr uint64_t kMaxHistorico = 4ull << 30;

struct EstadoAgente {
  std::string satad;          // the release list at hand; emptied at the ends that use it up
  bool pedidoUsuario = false; // the command "2" asked for this run
  std::string dataUltCot;     // newest IBOV daily date, yyyymmdd
  std::string carimboServidor;  // the server's date + "00", from the last clock reading
  std::string cpf;              // the user's code, sent only over https
  std::string nomeUsuario;      // from the access reply, for the error record
  DadosSistema sistema;         // the machine, for the usage report
};

class AtualizacaoCotacoes {
 public:
  AtualizacaoCotacoes(WebAgente& web, AmbienteAgente& ambiente, std::string siteServico, std::string sitePublico,
                      std::string pasta)
      : web_(web), amb_(ambiente), siteServico_(std::move(siteServico)), sitePublico_(std::move(sitePublico)),
        pasta_(std::move(pasta)) {}

  // The service site chosen at each check, and the public site.
  void DefineSites(std::string siteServico, std::string sitePublico) {
    siteServico_ = std::move(siteServico);
    sitePublico_ = std::move(sitePublico);
  }

  FimAtualizacaoCot Executa(EstadoAgente& estado);
  // "BaseOK": the swap again, only when a checked history file waits.
  FimAtualizacaoCot ContinuaTroca(EstadoAgente& estado);

 private:
  FimAtualizacaoCot Instala(EstadoAgente& e, const std::vector<std::string>& itens);
  FimAtualizacaoCot InstalaDe(EstadoAgente& e, size_t inicio);
  bool BaixaDiario(const std::string& item, std::string& bdi);
  FimAtualizacaoCot Troca(EstadoAgente& e, const std::string& item);
  FimAtualizacaoCot Conclui(EstadoAgente& e);
  FimAtualizacaoCot FalhaImport(const std::string& porque);
  void PedeEventos(EstadoAgente& e);
  bool ConfereTroca(EstadoAgente& e);
  FimAtualizacaoCot Desativa();

  WebAgente& web_;
  AmbienteAgente& amb_;
  std::string siteServico_, sitePublico_, pasta_;
  std::vector<std::string> datasInstaladas_;
  std::string pendenteTroca_;  // the history item whose swap waits for "BaseOK"
  std::vector<std::string> itens_;  // the run's pending items
  size_t indiceTroca_ = 0;          // the history item's place among them
  std::string marcaHistorico_;      // "X" when this run brought a history, else "N"
  int64_t inicioMs_ = 0;            // when the installation began
  bool recomecou_ = false;          // the install record cleared once for a delivered database
  // Retries on a database still the installation one after a swap; back to
  // 0 only by the final failure, so a later failing swap of the same process
  // gets the retries left.
  int tentativasBase_ = 0;
};

// Opens the main connection on borvel.mdb; a main database missing beside
// the copy a swap set aside (borvel2.mdb) gets that copy back first.
bool AbreBancoAgente(std::string& erro);

// The newest IBOV daily date of the open main database, yyyymmdd, or "".
std::string DataUltimaCotacao();

}  // namespace qv
