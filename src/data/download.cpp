#include "data/download.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/numeros.h"
#include "common/sessao.h"
#include "data/pega_url.h"
#include "platform/caminhos.h"
#include "platform/cliente_http.h"
#include "platform/descritor.h"
#include "platform/dialogos.h"
#include "platform/espera_local.h"
#include "platform/relogio.h"

namespace qv {

namespace {

// Body bytes the worker may hold ahead of the reader; beyond it the worker
// waits, so a paused or slow host slows the server down instead of filling
// memory.
constexpr size_t kLimiteBuffer = 1 << 20;
constexpr size_t kLimiteCorpoErro = 1 << 20;

// Characters `inicio` (1-based) to `inicio + n - 1` of a text, as the old
// Mid function took them.
std::string Meio(const std::string& s, size_t inicio, size_t n) {
  return inicio - 1 < s.size() ? s.substr(inicio - 1, n) : std::string();
}

double ArredondaPar(double x, int casas) {
  const double f = std::pow(10.0, casas);
  return std::nearbyint(x * f) / f;
}

bool ExisteArquivoRegular(const std::string& caminho) {
  struct stat st {};
  return ::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Thrown inside the control only, caught by the method that owns the step.
struct FalhaDownload {};

}  // namespace

struct ControleDownload::Pedido {
  std::thread trabalhador;
  std::mutex m;
  std::condition_variable cv;
  std::atomic<bool> cancela{false};
  // Guarded by m.
  bool temCabecalhos = false, terminou = false, ok = false;
  RespostaHttp cabecalhos;  // status line and headers of the final reply
  std::string buffer;
  size_t lidos = 0;         // bytes of buffer already handed to the reader

  ~Pedido() {
    cancela = true;
    cv.notify_all();
    if (trabalhador.joinable()) trabalhador.join();
  }

  size_t Disponiveis() const { return buffer.size() - lidos; }
};

void OuvinteDownload::Cede() { EsperaComEventos(10); }

ControleDownload::ControleDownload(OuvinteDownload& ouvinte, Dialogos& dialogos, const Relogio& relogio)
    : url_(UrlPadraoDownload()),
      saveLocation_(SaveLocationPadrao()),
      ouvinte_(ouvinte),
      dialogos_(dialogos),
      relogio_(relogio) {}

ControleDownload::~ControleDownload() { FechaPedido(); }

std::string UrlPadraoDownload() { return SiteServicoPadrao(); }

std::optional<ProxyHttp> ProxyDoDownload() {
  const int modo = SessaoAtual().ModoInternet[0];
  if (modo != 1 && modo != 3) return std::nullopt;
  return ProxyIE();
}

std::string SaveLocationPadrao() { return CaminhoPrograma("File1.tmp"); }

// ---- properties -----------------------------------------------------------

void ControleDownload::MudouPropriedade(const char* nome) {
  ouvinte_.PropertyChanged(nome);
}

void ControleDownload::Url(const std::string& New_Url) {
  url_ = New_Url;
  MudouPropriedade("Url");
}
void ControleDownload::CHUNK(long New_CHUNK) {
  chunk_ = New_CHUNK;
  MudouPropriedade("CHUNK");
}
void ControleDownload::SaveLocation(const std::string& New_Location) {
  saveLocation_ = New_Location;
  MudouPropriedade("SaveLocation");
}
void ControleDownload::KeepType(bool IsKeep) {
  keepType_ = IsKeep;
  MudouPropriedade("KeepType");
}
void ControleDownload::OnlineCheck(bool DoCheck) {
  onlineCheck_ = DoCheck;
  MudouPropriedade("OnlineCheck");
}
void ControleDownload::PromptOverwrite(bool DoPrompt) {
  promptOverwrite_ = DoPrompt;
  MudouPropriedade("PromptOverwrite");
}
void ControleDownload::ROLLBACK(long lnumBYTES) {
  rollback_ = lnumBYTES;
  MudouPropriedade("ROLLBACK");
}

std::map<std::string, std::string> ControleDownload::GravaPropriedades() const {
  auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
  return {{"URL", url_},
          {"CHUNK", std::to_string(chunk_)},
          {"SaveLocation", saveLocation_},
          {"KeepType", flag(keepType_)},
          {"OnlineCheck", flag(onlineCheck_)},
          {"PromptOverwrite", flag(promptOverwrite_)}};
}

void ControleDownload::LePropriedades(const std::map<std::string, std::string>& dados) {
  auto valor = [&dados](const char* chave) -> const std::string* {
    const auto it = dados.find(chave);
    return it == dados.end() ? nullptr : &it->second;
  };
  auto flag = [&](const char* chave) {
    const std::string* v = valor(chave);
    return v && *v == "True";
  };
  const std::string* url = valor("URL");
  url_ = url ? *url : UrlPadraoDownload();
  const std::string* chunk = valor("CHUNK");
  const auto n = chunk ? LeInteiro(*chunk) : std::nullopt;
  chunk_ = n && *n > 0 && *n <= (1 << 30) ? static_cast<long>(*n) : 1024;
  const std::string* local = valor("SaveLocation");
  saveLocation_ = local ? *local : SaveLocationPadrao();
  keepType_ = flag("KeepType");
  onlineCheck_ = flag("OnlineCheck");
  promptOverwrite_ = flag("PromptOverwrite");
}

// ---- texts ----------------------------------------------------------------

std::string ControleDownload::GFN(const std::string& strFileName) {
  const size_t barra = strFileName.rfind('/');
  return barra == std::string::npos ? strFileName : strFileName.substr(barra + 1);
}

std::string ControleDownload::RateText(double r) {
  if (r >= 0 && r <= 1023) return TextoNumero(std::nearbyint(r)) + " Bytes/S";
  if (r >= 1024 && r <= 1048575) return TextoNumero(ArredondaPar(r / 1024, 2)) + " KB/S";
  return {};
}

std::string ControleDownload::TimeLeftText(double t) {
  if (t >= 0 && t <= 59) return FormataNumero(t, 0) + " seg";
  if (t >= 60 && t <= 3599)
    return FormataNumero(std::floor(t / 60), 0) + " min " +
           std::to_string(static_cast<long long>(std::nearbyint(t)) % 60) + " seg";
  if (!std::isfinite(t)) return {};
  return FormataNumero(std::floor(t / 3600), 0) + " hr " +
         std::to_string(static_cast<long long>(std::nearbyint(t / 60)) % 60) + " min";
}

std::string ControleDownload::KeepTypeName(const std::string& url, const std::string& saveLocation) {
  if (url.size() < 6 || saveLocation.size() < 6) return {};
  const size_t pontoUrl = url.find('.', url.size() - 6);
  // Without a dot the old rule took the whole address as the extension,
  // which is no file name; an extension holding a folder is none either.
  if (pontoUrl == std::string::npos) return {};
  const std::string extensao = url.substr(pontoUrl + 1);
  if (extensao.find_first_of("/\\") != std::string::npos) return {};
  const size_t pontoLocal = saveLocation.find('.', saveLocation.size() - 6);
  if (pontoLocal == std::string::npos) return {};
  return saveLocation.substr(0, pontoLocal + 1) + extensao;
}

// ---- the request ----------------------------------------------------------

double ControleDownload::Segundos() const { return static_cast<double>(relogio_.Tique()) / 1000.0; }

void ControleDownload::FechaPedido() { pedido_.reset(); }

void ControleDownload::AbrePedido(int64_t deslocamento) {
  FechaPedido();
  auto pedido = std::make_unique<Pedido>();
  Pedido* p = pedido.get();
  OpcoesHttp op;
  op.msConexao = 15000;
  op.msTotal = 0;  // a program archive may take long; the host cancels
  // A pause holds the transfer still for as long as the user likes: the
  // client's silence limit would end it, so the host's cancel is the limit.
  op.msSilencio = 0;
  op.proxy = ProxyDoDownload();
  op.limiteBytes = kLimiteCorpoErro;
  if (deslocamento >= 0) op.inicioIntervalo = deslocamento;
  op.progresso = [p](int64_t, int64_t) { return !p->cancela.load(); };
  op.aoCabecalhos = [p](const RespostaHttp& r) {
    std::lock_guard<std::mutex> trava(p->m);
    p->cabecalhos.status = r.status;
    p->cabecalhos.linhaStatus = r.linhaStatus;
    p->cabecalhos.cabecalhos = r.cabecalhos;
    p->cabecalhos.tamanhoTotal = r.tamanhoTotal;
    p->temCabecalhos = true;
    p->cv.notify_all();
    return !p->cancela.load();
  };
  op.aoCorpo = [p](const char* dados, size_t n) {
    std::unique_lock<std::mutex> trava(p->m);
    while (p->Disponiveis() >= kLimiteBuffer && !p->cancela)
      p->cv.wait_for(trava, std::chrono::milliseconds(100));
    if (p->cancela) return false;
    if (p->lidos > 0 && p->lidos >= p->buffer.size() / 2) {
      p->buffer.erase(0, p->lidos);
      p->lidos = 0;
    }
    p->buffer.append(dados, n);
    p->cv.notify_all();
    return true;
  };
  const std::string url = url_;
  p->trabalhador = std::thread([p, url, op = std::move(op)] {
    RespostaHttp r = BuscaUrl(url, op);
    std::lock_guard<std::mutex> trava(p->m);
    if (!p->temCabecalhos && r.status != 0) {
      p->cabecalhos.status = r.status;
      p->cabecalhos.linhaStatus = r.linhaStatus;
      p->cabecalhos.cabecalhos = r.cabecalhos;
      p->cabecalhos.tamanhoTotal = r.tamanhoTotal;
      p->temCabecalhos = true;
    }
    p->ok = r.ok;
    p->terminou = true;
    p->cv.notify_all();
  });
  pedido_ = std::move(pedido);
}

// Waits, letting the host run, until the reply's header is in or the request
// ended. False when a cancel came first.
bool ControleDownload::EsperaCabecalhos() {
  Pedido* p = pedido_.get();
  for (;;) {
    {
      std::unique_lock<std::mutex> trava(p->m);
      p->cv.wait_for(trava, std::chrono::milliseconds(20), [p] { return p->temCabecalhos || p->terminou; });
      if (p->temCabecalhos || p->terminou) return true;
    }
    ouvinte_.Cede();
    if (cancela_) return false;
  }
}

// The next part of the body, at most CHUNK bytes: a full part unless the
// body has ended. Returns its length, kCanceladoNaEspera when a cancel came
// while waiting, or -1 when the transfer broke off (no request, connection
// lost, body shorter than announced).
constexpr long kCanceladoNaEspera = -2;

long ControleDownload::LePedaco(std::string& pedaco) {
  pedaco.clear();
  Pedido* p = pedido_.get();
  if (!p) return -1;
  const size_t quer = static_cast<size_t>(chunk_ > 0 ? chunk_ : 1);
  for (;;) {
    {
      std::unique_lock<std::mutex> trava(p->m);
      auto pronto = [&] { return p->Disponiveis() >= quer || p->terminou; };
      p->cv.wait_for(trava, std::chrono::milliseconds(20), pronto);
      if (pronto()) {
        const size_t n = std::min(quer, p->Disponiveis());
        if (n == 0 && !p->ok) return -1;
        pedaco.assign(p->buffer, p->lidos, n);
        p->lidos += n;
        p->cv.notify_all();
        return static_cast<long>(n);
      }
    }
    ouvinte_.Cede();
    if (cancela_) return kCanceladoNaEspera;
  }
}

// ---- connection test ------------------------------------------------------

EstadoConexao OuvinteDownload::TestaConexao() {
  EstadoConexao e;
  std::ifstream rotas("/proc/net/route");
  std::string interface, destino, linha;
  std::getline(rotas, linha);  // column names
  while (rotas >> interface >> destino) {
    if (destino == "00000000" && interface != "lo") {
      e.conectado = true;
      e.flags = 2;
    }
    std::getline(rotas, linha);
  }
  return e;
}

bool ControleDownload::CheckConnection() {
  const EstadoConexao e = ouvinte_.TestaConexao();
  if (e.flags & 1) ouvinte_.ConnectionState("Conectado Via Modem.");
  if (e.flags & 2) ouvinte_.ConnectionState("Conectado Via LAN.");
  if (e.flags & 4) ouvinte_.ConnectionState("Conectado Através de um Servidor Proxy.");
  return e.conectado;
}

void ControleDownload::AvisaSemConexao() {
  ouvinte_.DLECode(kDLSemConexao);
  ouvinte_.DLError("Nenhuma conexão encontrada!");
  ouvinte_.StatusChange("Download cancelado, sem conexão com a internet!");
}

// ---- methods --------------------------------------------------------------

void ControleDownload::Cancel() {
  cancela_ = true;
  ouvinte_.StatusChange("Cancelando..");
}

void ControleDownload::Pause(bool blnPause) {
  pausa_ = blnPause;
  if (!blnPause) ouvinte_.StatusChange("Saindo da pausa");
}

void ControleDownload::GetFileInformation() {
  auto status = [this](const std::string& t) {
    ouvinte_.StatusChange(t);
  };
  try {
    cancela_ = false;
    if (onlineCheck_) {
      if (CheckConnection()) {
        conectado_ = true;
      } else {
        dialogos_.Mensagem(SessaoAtual().ERRORNC, "", BotoesMsg::Ok);
        conectado_ = false;
        AvisaSemConexao();
        return;
      }
    }
    AbrePedido(-1);
    status("Iniciando Conexão...");
    const bool esperou = EsperaCabecalhos();
    if (esperou) status("Conexão Aceita, Reenviando Informações do Arquivo.");
    if (!cancela_) {
      RespostaHttp cab;
      {
        std::lock_guard<std::mutex> trava(pedido_->m);
        cab = pedido_->cabecalhos;
      }
      const std::string codigo = Meio(cab.linhaStatus, 10, 3);
      if (codigo == "401") {
        status("Acesso Não Autorizado, Download Encerrado!");
        ouvinte_.DLECode(kDLNaoAutorizado);
        ouvinte_.DLError("Acesso Não Autorizado!");
        resume_ = false;
        FechaPedido();
        existe_ = true;
        fileSize_ = 0;
        return;
      }
      if (codigo == "403") {
        status("Acesso Negado, Download Encerrado!");
        ouvinte_.DLECode(kDLNegado);
        ouvinte_.DLError("Acesso Negado!");
        resume_ = false;
        existe_ = true;
        fileSize_ = 0;
        FechaPedido();
        return;
      }
      if (codigo == "404") {
        ouvinte_.DLError("Arquivo Não Encontrado!");
        status("Arquivo Não Encontrado!");
        ouvinte_.DLECode(kDLNaoEncontrado);
        existe_ = false;
        fileSize_ = 0;
        FechaPedido();
        return;
      }
      if (!cancela_) {
        // No status line at all: nothing answered.
        if (cab.status == 0) throw FalhaDownload{};
        resume_ = Meio(cab.linhaStatus, 6, 3) == "1.1";
        existe_ = true;
        startTime_ = Segundos() - 1;
        // A server that sends no length still serves the file; its size is
        // then unknown (0). A length that is not a number is a broken header.
        if (cab.Cabecalho("Content-Length").empty()) {
          fileSize_ = 0;
        } else {
          const auto n = LeInteiro(cab.Cabecalho("Content-Length"));
          if (!n || *n < 0 || *n > 0x7fffffffLL) throw FalhaDownload{};
          fileSize_ = static_cast<long>(*n);
        }
        status("Reenvio de Informações do Arquivo Completa!");
        return;
      }
    }
    cancela_ = false;
    ouvinte_.DLECode(kDLCancelado);
    status("Cancelado.");
  } catch (...) {
    ouvinte_.DLError("Erro Lendo os Cabeçalhos do Arquivo.");
    status("Erro Lendo os Cabeçalhos do Arquivo!");
    ouvinte_.DLECode(kDLFalha);
  }
}

// The path Download writes to, after the overwrite question. False when the
// user gave up choosing a name.
bool ControleDownload::CaminhoParaGravar(std::string& caminho) {
  caminho = keepType_ ? KeepTypeName(url_, saveLocation_) : saveLocation_;
  if (caminho.empty()) throw FalhaDownload{};
  if (!ExisteArquivoRegular(caminho) || !promptOverwrite_) return true;
  Dialogos& d = dialogos_;
  if (d.Mensagem("Você gostaria de sobrescrever o arquivo em: " + caminho + " ?", "Sobrescrever?",
                 BotoesMsg::SimNao, IconeMsg::Informacao) == RespostaMsg::Sim)
    return true;
  for (;;) {
    const auto novo = d.Entrada(
        "Por favor, digite um novo caminho e nome para o arquivo.\r\nExemplo: /home/usuario/arquivo2.txt",
        "Novo Arquivo...", caminho);
    if (!novo) return false;  // the user closed the box: nothing to write
    if (novo->empty()) {
      d.Mensagem("Você não especificou um arquivo!", "Erro!", BotoesMsg::Ok, IconeMsg::Exclamacao);
      continue;
    }
    if (*novo == caminho) {
      if (d.Mensagem("Você digitou o mesmo arquivo! Você gostaria de digitar um arquivo diferente?",
                     "Tentar novamente?", BotoesMsg::SimNao, IconeMsg::Critico) == RespostaMsg::Sim)
        continue;
      return true;
    }
    caminho = *novo;
    return true;
  }
}

namespace {

// Closes a descriptor when the scope ends, however it ends.
struct ArquivoAberto {
  int fd = -1;
  ~ArquivoAberto() { Fecha(); }
  bool Fecha() {
    const bool ok = fd < 0 || ::close(fd) == 0;
    fd = -1;
    return ok;
  }
};

}  // namespace

// The rate counts only what this run received; the time left and the
// percentage count the whole file, including a resumed file's first part.
// While paused the transfer waits here, yielding to the window.
void ControleDownload::InformaProgresso(long corrida, long recebidos, const std::string& texto) {
  transferRate_ = corrida / (Segundos() - startTime_);
  secondsLeft_ = transferRate_ > 0 ? (fileSize_ - recebidos) / transferRate_ : 0;
  ouvinte_.Rate(RateText(transferRate_));
  if (fileSize_ > 0) ouvinte_.TimeLeft(TimeLeftText(secondsLeft_));
  ouvinte_.RecievedBytes(recebidos);
  if (fileSize_ > 0)
    ouvinte_.Percent(static_cast<long>(std::nearbyint(static_cast<double>(recebidos) / fileSize_ * 100)));
  ouvinte_.StatusChange(texto);
  while (pausa_ && !cancela_) {
    ouvinte_.Cede();
    ouvinte_.StatusChange("Pausado.");
  }
}

bool ControleDownload::RecusaSemConexao() {
  if (!onlineCheck_ || conectado_) return false;
  AvisaSemConexao();
  FechaPedido();
  return true;
}

void ControleDownload::EncerraCancelado() {
  emTransferencia_ = false;
  FechaPedido();
  ouvinte_.DLECode(kDLCancelado);
  ouvinte_.StatusChange("Cancelado.");
}

void ControleDownload::EncerraComFalha(const std::string& erro, const std::string& estado) {
  emTransferencia_ = false;
  ouvinte_.DLError(erro);
  ouvinte_.StatusChange(estado);
  ouvinte_.DLECode(kDLFalha);
  FechaPedido();
}

void ControleDownload::Download() {
  if (cancela_) return;
  auto status = [this](const std::string& t) {
    ouvinte_.StatusChange(t);
  };
  ArquivoAberto arquivo;
  try {
    if (RecusaSemConexao()) return;
    // The reply must be a file: an error page never goes into it.
    {
      if (!pedido_) throw FalhaDownload{};
      std::lock_guard<std::mutex> trava(pedido_->m);
      const int s = pedido_->cabecalhos.status;
      if (s < 200 || s > 299) throw FalhaDownload{};
    }
    std::string caminho;
    if (!CaminhoParaGravar(caminho)) {
      EncerraCancelado();
      return;
    }
    arquivo.fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (arquivo.fd < 0) throw FalhaDownload{};
    status("Baixando arquivos...");
    emTransferencia_ = true;
    bytesSoFar_ = 0;
    std::string pedaco;
    for (;;) {
      if (cancela_) {
        cancela_ = false;
        arquivo.Fecha();
        EncerraCancelado();
        return;
      }
      const long n = LePedaco(pedaco);
      if (n == kCanceladoNaEspera) continue;
      if (n < 0) throw FalhaDownload{};
      if (!GravaTudo(arquivo.fd, pedaco.data(), pedaco.size())) throw FalhaDownload{};
      bytesSoFar_ += n;
      InformaProgresso(bytesSoFar_, bytesSoFar_, "Baixando arquivos.");
      if (n < 2 && !cancela_) break;
    }
    if (!arquivo.Fecha()) throw FalhaDownload{};
    emTransferencia_ = false;
    ouvinte_.DLComplete();
    status("Checagem por Update Completa!");
    FechaPedido();
  } catch (...) {
    arquivo.Fecha();
    EncerraComFalha("Erro baixando arquivo de : " + url_, SessaoAtual().ERRORUE);
  }
}

void ControleDownload::DLResume() {
  if (cancela_) return;
  auto status = [this](const std::string& t) {
    ouvinte_.StatusChange(t);
  };
  ArquivoAberto arquivo;
  try {
    if (RecusaSemConexao()) return;
    struct stat st {};
    if (::stat(saveLocation_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      ouvinte_.DLError("Continuação do Arquivo Não Encontrada!");
      ouvinte_.DLECode(kDLSemContinuacao);
      status("Continuação do Arquivo Não Encontrada, Cancelando Download!");
      return;
    }
    if (!resume_) {
      ouvinte_.DLError("Continuação Não Suportada!");
      ouvinte_.DLECode(kDLContinuacaoNaoSuportada);
      status("Continuação Não Suportada, Cancelando Download!");
      return;
    }
    GetFileInformation();
    FechaPedido();
    ouvinte_.Cede();

    if (::stat(saveLocation_.c_str(), &st) != 0) throw FalhaDownload{};
    const int64_t deslocamento = std::max<int64_t>(0, st.st_size - rollback_);
    AbrePedido(deslocamento);
    EsperaCabecalhos();
    RespostaHttp cab;
    {
      std::lock_guard<std::mutex> trava(pedido_->m);
      cab = pedido_->cabecalhos;
    }
    // Only a part that starts where the file is cut may be written there.
    const std::string faixa = cab.Cabecalho("Content-Range");
    const std::string inicio = "bytes " + std::to_string(deslocamento) + "-";
    if (Meio(cab.linhaStatus, 10, 3) != "206" || faixa.compare(0, inicio.size(), inicio) != 0) {
      FechaPedido();
      status("Continuação Falhou.");
      return;
    }
    // The file keeps its first bytes; what the server sends replaces the
    // rest, so stale bytes past the new end cannot remain.
    arquivo.fd = ::open(saveLocation_.c_str(), O_WRONLY | O_CLOEXEC);
    if (arquivo.fd < 0 || ::ftruncate(arquivo.fd, deslocamento) != 0 ||
        ::lseek(arquivo.fd, deslocamento, SEEK_SET) != deslocamento)
      throw FalhaDownload{};
    status("Continuando " + saveLocation_ + ".");
    emTransferencia_ = true;
    long corrida = 0;
    bytesSoFar_ = 0;
    std::string pedaco;
    while (!cancela_) {
      const long n = LePedaco(pedaco);
      if (n == kCanceladoNaEspera) break;
      if (n < 0) throw FalhaDownload{};
      if (!GravaTudo(arquivo.fd, pedaco.data(), pedaco.size())) throw FalhaDownload{};
      corrida += n;
      bytesSoFar_ = corrida;
      InformaProgresso(corrida, static_cast<long>(deslocamento) + corrida,
                       "Recebendo Arquivo, Adicionando DADOS ao Arquivo.");
      if (n < 2 && !cancela_) {
        if (!arquivo.Fecha()) throw FalhaDownload{};
        emTransferencia_ = false;
        ouvinte_.DLComplete();
        status("Download Terminado com Sucesso!");
        FechaPedido();
        return;
      }
    }
    cancela_ = false;
    arquivo.Fecha();
    EncerraCancelado();
  } catch (...) {
    arquivo.Fecha();
    EncerraComFalha("Erro Baixando Arquivo de : " + url_, "Download Cancelado Devido a um Erro no Download!");
  }
}

}  // namespace qv
