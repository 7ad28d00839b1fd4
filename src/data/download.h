#pragma once
// The download control `Download`: fetches one file over HTTP into a local
// file in parts of CHUNK bytes, reports progress, rate, time left and status
// texts through its events, can be paused and cancelled, and continues a
// partly written file with a range request.
//
// Usage, as a host window drives it: set Url and SaveLocation, call
// GetFileInformation (opens the request and reads its header), read FileSize
// if wanted, then Download (writes the body of that request). DLResume
// continues a partial SaveLocation.
//
// The methods return when their operation has ended. The transfer itself
// runs on a worker thread; while a method waits it calls its host's Cede
// (OuvinteDownload), so the host's buttons and timers can call Cancel or
// Pause in the middle. Every event runs on the caller's thread, from inside
// the method. No exception leaves the control.
//
// Named ControleDownload because a C++ class cannot have a method of its own
// name; the methods keep the control's names.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/cliente_http.h"
#include "platform/dialogos.h"

namespace qv {

class Relogio;

// Connection test result: the flag word (1 modem, 2 LAN, 4 proxy) and
// whether the machine is connected.
struct EstadoConexao {
  bool conectado = false;
  int flags = 0;
};

// The control's host: it receives the control's events and lends it the
// wait. Like any control's events, an event the host does not handle does
// nothing; the host overrides those it shows.
class OuvinteDownload {
 public:
  virtual ~OuvinteDownload() = default;
  virtual void DLComplete() {}
  virtual void DLError(const std::string& lpErrorDescription) { (void)lpErrorDescription; }
  virtual void DLECode(long lErrorCode) { (void)lErrorCode; }
  virtual void RecievedBytes(long lnumBYTES) { (void)lnumBYTES; }
  virtual void Percent(long lPercent) { (void)lPercent; }
  virtual void StatusChange(const std::string& lpStatus) { (void)lpStatus; }
  virtual void Rate(const std::string& lpRate) { (void)lpRate; }
  virtual void TimeLeft(const std::string& lpTime) { (void)lpTime; }
  virtual void ConnectionState(const std::string& strState) { (void)strState; }
  // A persisted property was set (its name: "Url", "CHUNK", ...).
  virtual void PropertyChanged(const std::string& nome) { (void)nome; }
  // Runs while a method waits: the program's local wait of 10 ms, so the
  // host's buttons and timers can call Cancel or Pause in the middle.
  virtual void Cede();
  // The system's connected-state query: a default route in /proc/net/route
  // counts as a LAN.
  virtual EstadoConexao TestaConexao();
};


// Codes of DLECode.
enum CodigoDownload : long {
  kDLFalha = 1,
  kDLNaoEncontrado = 2,
  kDLCancelado = 4,
  kDLSemConexao = 5,
  kDLSemContinuacao = 6,
  kDLContinuacaoNaoSuportada = 7,
  kDLNaoAutorizado = 401,
  kDLNegado = 403,
};

class ControleDownload {
 public:
  // `dialogos`: the missing connection and the overwrite questions;
  // `relogio`: what the transfer rate is timed with.
  ControleDownload(OuvinteDownload& ouvinte, Dialogos& dialogos, const Relogio& relogio);
  ~ControleDownload();  // cancels an open request and waits for its worker
  ControleDownload(const ControleDownload&) = delete;
  ControleDownload& operator=(const ControleDownload&) = delete;

  // Methods.
  void GetFileInformation();
  void Download();
  void DLResume();
  void Cancel();
  void Pause(bool blnPause);
  static std::string GFN(const std::string& strFileName);

  // Properties.
  bool ResumeSupported() const { return resume_; }
  bool AResume() const { return resume_; }
  bool ccancel() const { return cancela_; }
  bool CPause() const { return pausa_; }
  const std::string& Url() const { return url_; }
  void Url(const std::string& New_Url);
  // Content-Length of the last information request; 0 after a refused one
  // and when the server sent none.
  long FileSize() const { return fileSize_; }
  long CHUNK() const { return chunk_; }
  void CHUNK(long New_CHUNK);
  bool FileExists() const { return existe_; }
  const std::string& SaveLocation() const { return saveLocation_; }
  void SaveLocation(const std::string& New_Location);
  bool KeepType() const { return keepType_; }
  void KeepType(bool IsKeep);
  bool OnlineCheck() const { return onlineCheck_; }
  void OnlineCheck(bool DoCheck);
  bool PromptOverwrite() const { return promptOverwrite_; }
  void PromptOverwrite(bool DoPrompt);
  bool Connected() const { return conectado_; }
  long ROLLBACK() const { return rollback_; }
  void ROLLBACK(long lnumBYTES);
  bool InDL() const { return emTransferencia_; }
  std::string Filename() const { return GFN(url_); }
  long BytesSoFar() const { return bytesSoFar_; }

  // The host's saved form data: "URL", "CHUNK", "SaveLocation", "KeepType",
  // "OnlineCheck", "PromptOverwrite"; a missing key takes its default.
  std::map<std::string, std::string> GravaPropriedades() const;
  void LePropriedades(const std::map<std::string, std::string>& dados);

  // Texts of the rate and time-left events.
  static std::string RateText(double bytesPorSegundo);
  static std::string TimeLeftText(double segundos);
  // The path KeepType writes to; empty when Url or SaveLocation cannot
  // give one (too short, no extension, an extension holding a folder).
  static std::string KeepTypeName(const std::string& url, const std::string& saveLocation);

  struct Pedido;  // one open request (download.cpp)

 private:
  bool CheckConnection();
  void AbrePedido(int64_t deslocamento);
  void FechaPedido();
  bool EsperaCabecalhos();
  long LePedaco(std::string& pedaco);
  void AvisaSemConexao();
  // A transfer is refused before it starts when the connection check is on
  // and found no connection: the notice, the request closed; true then.
  bool RecusaSemConexao();
  // The end of a transfer whose file is already closed: cancelled by the
  // user (code kDLCancelado, "Cancelado."), or failed (the error and the
  // status text given, code kDLFalha).
  void EncerraCancelado();
  void EncerraComFalha(const std::string& erro, const std::string& estado);
  void InformaProgresso(long corrida, long recebidos, const std::string& texto);
  bool CaminhoParaGravar(std::string& caminho);
  void MudouPropriedade(const char* nome);
  double Segundos() const;  // the clock's ticks in seconds

  bool resume_ = false, cancela_ = false, pausa_ = false;
  std::string url_;
  long fileSize_ = 0;
  long chunk_ = 1024;
  bool existe_ = false;
  long bytesSoFar_ = 0;
  std::string saveLocation_;
  bool keepType_ = false, onlineCheck_ = false, promptOverwrite_ = false, conectado_ = false;
  long rollback_ = 0;
  bool emTransferencia_ = false;
  double startTime_ = 0, secondsLeft_ = 0, transferRate_ = 0;
  std::unique_ptr<Pedido> pedido_;
  OuvinteDownload& ouvinte_;
  Dialogos& dialogos_;
  const Relogio& relogio_;
};

// Defaults of a newly placed control.
std::string UrlPadraoDownload();       // the service site's normal address
std::string SaveLocationPadrao();      // "File1.tmp" in the program folder

// The proxy of the control's requests (and of anything fetched beside its
// file): the browser's proxy (ProxyIE) for the transports 1 and 3 of
// ModoInternet, else nullopt, the direct road.
std::optional<ProxyHttp> ProxyDoDownload();

}  // namespace qv
