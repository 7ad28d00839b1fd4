/*
 * Carries one text from a sending process to the window listening under a title, and brings back
 * one byte as the sign that its handler ran. Both sides work out the same socket path from the
 * title with CaminhoSocketJanela, so they need no other meeting point. The sender spends one
 * deadline across connecting, writing and waiting for the answer. The receiver keeps its listening
 * socket and accepted connections in one epoll set; AtendePendentes gathers each frame in
 * conexoes_ until its declared length is there. Abre and Fecha change the socket file under a lock
 * in the same folder.
 */
#include "platform/mensagens.h"

#include "platform/caminhos.h"
#include "platform/codec_ansi.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qv {
namespace {

constexpr size_t kCabecalho = 8;
constexpr size_t kMaxContagem = kMaxBytesMensagem + 1;  // text + closing NUL
// 8 + 32769 = 32777 bytes; a connection that has gathered more is dropped, which bounds what each
// one holds between calls.
constexpr size_t kMaxQuadro = kCabecalho + kMaxContagem;
constexpr size_t kMaxCaminhoSocket = sizeof(sockaddr_un::sun_path) - 1;
// A same-user peer that connects and never finishes its frame is dropped
// after this long, and at most this many unfinished ones are kept: a new
// connection beyond them pushes out the oldest, so silent connections can
// never shut out a sender that writes its frame at once.
constexpr int64_t kMsConexaoOciosa = 30000;
constexpr size_t kMaxConexoes = 64;

// Steady clock, so a change of the system's time neither stretches nor cuts a deadline or an idle
// age.
int64_t AgoraMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The digits can never contain a slash, so any title stays one file name: "A/B" gives 412f42.
std::string Hex(std::string_view bytes) {
  static const char kDigitos[] = "0123456789abcdef";
  std::string r;
  r.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    r.push_back(kDigitos[c >> 4]);
    r.push_back(kDigitos[c & 15]);
  }
  return r;
}

// An empty path fails here, which is how callers learn that CaminhoSocketJanela gave none. The
// zeroed structure supplies the NUL that the + 1 counts in the address length.
bool Endereco(const std::string& caminho, sockaddr_un& endereco, socklen_t& tamanho) {
  if (caminho.empty() || caminho.size() > kMaxCaminhoSocket) return false;
  std::memset(&endereco, 0, sizeof endereco);
  endereco.sun_family = AF_UNIX;
  std::memcpy(endereco.sun_path, caminho.data(), caminho.size());
  tamanho = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + caminho.size() + 1);
  return true;
}

// Callers must test ok as well as the uid: on failure the result stays 0, which is a real user
// (root).
uid_t UidDoPar(int fd, bool& ok) {
  ucred cred{};
  socklen_t tamanho = sizeof cred;
  ok = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &tamanho) == 0;
  return cred.uid;
}

// Only Morto lets Abre replace the file. Ausente also takes in the undecided cases, such as
// another user's listener or a failed socket call, so nothing is removed on a doubt.
enum class Sonda { Vivo, Morto, Ausente };

// Whether a receiver of ours listens at the path, without blocking. A
// receiver that died leaves its socket file, and connecting to it is refused.
Sonda SondaSocket(const std::string& caminho) {
  sockaddr_un endereco;
  socklen_t tamanho;
  if (!Endereco(caminho, endereco, tamanho)) return Sonda::Ausente;
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return Sonda::Ausente;
  Sonda resultado = Sonda::Ausente;
  // The probe closes without writing; the receiver sees an end with no frame and drops the
  // connection, its handler not called.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&endereco), tamanho) == 0) {
    bool ok = false;
    uid_t uid = UidDoPar(fd, ok);
    resultado = ok && uid == ::getuid() ? Sonda::Vivo : Sonda::Ausente;
  } else if (errno == EAGAIN) {
    resultado = Sonda::Vivo;  // listening, its queue full
  } else if (errno == ECONNREFUSED) {
    resultado = Sonda::Morto;
  }
  ::close(fd);
  return resultado;
}

// Serialises opening and closing of receivers among our processes, so two
// windows replacing one stale socket at once cannot both believe they own it.
class TravaPasta {
 public:
  // Waits until the lock is free. It belongs to this open descriptor, so closing it releases the
  // lock, and so does the death of the process.
  explicit TravaPasta(const std::string& pasta) {
    fd_ = ::open((pasta + "/janelas.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0)
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~TravaPasta() {
    if (fd_ >= 0) ::close(fd_);
  }
  TravaPasta(const TravaPasta&) = delete;
  TravaPasta& operator=(const TravaPasta&) = delete;

 private:
  int fd_ = -1;
};

std::string PastaDoCaminho(const std::string& caminho) {
  return caminho.substr(0, caminho.rfind('/'));
}

void GravaLE32(std::string& destino, uint32_t valor) {
  for (int i = 0; i < 4; ++i) destino.push_back(static_cast<char>((valor >> (8 * i)) & 0xFF));
}

uint32_t LeLE32(const char* p) {
  uint32_t v = 0;
  // Without the unsigned cast a byte such as 0xFF would be sign-extended and overwrite the higher
  // bytes already gathered.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

// Stops at 0 because poll takes a negative time-out as waiting for ever.
int MsRestantes(int64_t limite) {
  int64_t resta = limite - AgoraMs();
  return resta > 0 ? static_cast<int>(resta) : 0;
}

}  // namespace

std::string MensagemRecebida::Texto() const { return AnsiParaTexto(bytes); }

std::string CaminhoSocketJanela(std::string_view titulo) {
  const std::string pasta = PastaExecucao();
  if (!PastaPrivada(pasta)) return {};
  const std::string ansi = TextoParaAnsi(titulo);
  std::string caminho = pasta + "/janela-" + Hex(ansi);
  if (caminho.size() > kMaxCaminhoSocket) {
    const QByteArray resumo = QCryptographicHash::hash(
        QByteArray(ansi.data(), static_cast<qsizetype>(ansi.size())), QCryptographicHash::Sha256);
    // Keeps 16 of the digest's 32 bytes. The "h" is no hexadecimal digit, so a shortened name
    // never equals one spelled out from a title.
    caminho = pasta + "/janela-h" +
              Hex(std::string_view(resumo.constData(), static_cast<size_t>(resumo.size()))).substr(0, 32);
  }
  return caminho.size() > kMaxCaminhoSocket ? std::string() : caminho;
}

bool JanelaExiste(std::string_view titulo) {
  const std::string caminho = CaminhoSocketJanela(titulo);
  return !caminho.empty() && SondaSocket(caminho) == Sonda::Vivo;
}

DesfechoEnvio EntregaCopyData(std::string_view titulo, uint32_t codigo, std::string_view textoUtf8,
                              int msEspera) {
  const std::string ansi = TextoParaAnsi(textoUtf8);
  // Measured after the conversion, since the limit is on the bytes in the frame and not on the
  // UTF-8 ones.
  if (ansi.size() > kMaxBytesMensagem) return DesfechoEnvio::Invalido;
  const std::string caminho = CaminhoSocketJanela(titulo);
  sockaddr_un endereco;
  socklen_t tamanho;
  if (!Endereco(caminho, endereco, tamanho)) return DesfechoEnvio::Ausente;

  // One limit for the whole exchange; a wait of 0 or less becomes 1 ms.
  const int64_t limite = AgoraMs() + std::max(msEspera, 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return DesfechoEnvio::NaoEntregue;
  struct Fecha {
    int fd;
    ~Fecha() { ::close(fd); }
  } fecha{fd};

  // Blocking connect and send wait at most the send time-out, set to what
  // is left of the wait before each call.
  auto LimitaEspera = [&] {
    // At least 1 ms, because a zero timeval turns the time-out off and the call could block for
    // ever. 1500 ms becomes 1 s and 500000 µs.
    const int ms = std::max(MsRestantes(limite), 1);
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  };
  LimitaEspera();
  int r;
  while ((r = ::connect(fd, reinterpret_cast<sockaddr*>(&endereco), tamanho)) != 0 && errno == EINTR) {
  }
  if (r != 0)
    return errno == ENOENT || errno == ECONNREFUSED ? DesfechoEnvio::Ausente : DesfechoEnvio::NaoEntregue;
  bool ok = false;
  // UidDoPar must stand on the left: it sets ok, which is read after it.
  if (UidDoPar(fd, ok) != ::getuid() || !ok) return DesfechoEnvio::NaoEntregue;

  std::string quadro;
  quadro.reserve(kCabecalho + ansi.size() + 1);
  GravaLE32(quadro, codigo);
  // For "abc" the count is 4 and the whole frame 12 bytes.
  GravaLE32(quadro, static_cast<uint32_t>(ansi.size() + 1));
  quadro += ansi;
  quadro.push_back('\0');
  size_t enviado = 0;
  while (enviado < quadro.size()) {
    LimitaEspera();
    // MSG_NOSIGNAL turns a receiver that has closed into an error here; otherwise SIGPIPE would by
    // default end the process.
    ssize_t n = ::send(fd, quadro.data() + enviado, quadro.size() - enviado, MSG_NOSIGNAL);
    if (n > 0) {
      enviado += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN && MsRestantes(limite) > 0) {
      continue;
    } else {
      // A frame cut short is refused whole by the receiver.
      return DesfechoEnvio::NaoEntregue;
    }
  }

  // The receiver answers one byte after its handler returned. Past the
  // wait, or when it closes without answering (it refused the frame, or
  // died while handling it), the message may have been handled.
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    // With the deadline past, this still looks once and picks up an answer that has already
    // arrived.
    int pr = ::poll(&p, 1, MsRestantes(limite));
    if (pr < 0 && errno == EINTR) continue;
    if (pr <= 0) return DesfechoEnvio::SemConfirmacao;
    char resposta = 0;
    ssize_t n = ::recv(fd, &resposta, 1, MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    return n == 1 ? DesfechoEnvio::Confirmado : DesfechoEnvio::SemConfirmacao;
  }
}

// Falha joins frames that were never delivered with ones that may have been handled, so a caller
// that wants to send again needs EntregaCopyData.
ResultadoEnvio EnviaCopyData(std::string_view titulo, uint32_t codigo, std::string_view textoUtf8,
                             int msEspera) {
  switch (EntregaCopyData(titulo, codigo, textoUtf8, msEspera)) {
    case DesfechoEnvio::Confirmado: return ResultadoEnvio::Enviado;
    case DesfechoEnvio::Ausente: return ResultadoEnvio::JanelaInexistente;
    default: return ResultadoEnvio::Falha;
  }
}

ReceptorMensagens::~ReceptorMensagens() { Fecha(); }

bool ReceptorMensagens::Abre(std::string_view titulo) {
  // Must come before the lock below: Fecha locks the same file through its own descriptor when a
  // socket is open, and would wait for ever on ours, even within one process.
  Fecha();
  const std::string caminho = CaminhoSocketJanela(titulo);
  sockaddr_un endereco;
  socklen_t tamanho;
  if (!Endereco(caminho, endereco, tamanho)) return false;

  TravaPasta trava(PastaDoCaminho(caminho));
  struct stat st {};
  // lstat looks at the entry itself, so a symbolic link counts as something that is not a socket
  // and is left alone.
  if (::lstat(caminho.c_str(), &st) == 0) {
    // Only a socket whose receiver died is ours to replace.
    if (!S_ISSOCK(st.st_mode) || SondaSocket(caminho) != Sonda::Morto) return false;
    if (::unlink(caminho.c_str()) != 0) return false;
  }

  int escuta = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (escuta < 0) return false;
  if (::bind(escuta, reinterpret_cast<sockaddr*>(&endereco), tamanho) != 0 ||
      ::listen(escuta, 128) != 0 || ::lstat(caminho.c_str(), &st) != 0) {
    ::close(escuta);
    return false;
  }
  int ep = ::epoll_create1(EPOLL_CLOEXEC);
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.fd = escuta;
  if (ep < 0 || ::epoll_ctl(ep, EPOLL_CTL_ADD, escuta, &ev) != 0) {
    if (ep >= 0) ::close(ep);
    ::close(escuta);
    ::unlink(caminho.c_str());
    return false;
  }
  // The members are set only once everything has worked; after any failure above, the receiver
  // stays closed as Fecha left it.
  titulo_ = std::string(titulo);
  caminho_ = caminho;
  escuta_ = escuta;
  epoll_ = ep;
  inode_ = st.st_ino;
  return true;
}

void ReceptorMensagens::Fecha() {
  for (auto& [fd, conexao] : conexoes_) ::close(fd);
  conexoes_.clear();
  if (epoll_ >= 0) ::close(epoll_);
  if (escuta_ >= 0) {
    ::close(escuta_);
    // The file may already belong to a receiver that replaced ours.
    TravaPasta trava(PastaDoCaminho(caminho_));
    struct stat st {};
    if (::lstat(caminho_.c_str(), &st) == 0 && st.st_ino == inode_) ::unlink(caminho_.c_str());
  }
  epoll_ = escuta_ = -1;
  inode_ = 0;
  titulo_.clear();
  caminho_.clear();
}

void ReceptorMensagens::Descarta(int fd) {
  ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
  ::close(fd);
  conexoes_.erase(fd);
}

void ReceptorMensagens::DescartaAntigas() {
  const int64_t agora = AgoraMs();
  for (auto it = conexoes_.begin(); it != conexoes_.end();) {
    int fd = it->first;
    bool antiga = agora - it->second.inicioMs > kMsConexaoOciosa;
    // Steps on before Descarta erases the entry, which would leave the iterator dangling.
    ++it;
    if (antiga) Descarta(fd);
  }
}

void ReceptorMensagens::DescartaMaisAntiga() {
  auto antiga = conexoes_.begin();
  for (auto it = conexoes_.begin(); it != conexoes_.end(); ++it)
    if (it->second.ordem < antiga->second.ordem) antiga = it;
  if (antiga != conexoes_.end()) Descarta(antiga->first);
}

void ReceptorMensagens::Aceita() {
  for (;;) {
    int fd = ::accept4(escuta_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // A peer that gave up while queued says nothing about the next one, so the loop goes on;
      // other errors, such as an empty queue, end it.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    bool ok = false;
    uid_t uid = UidDoPar(fd, ok);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = fd;
    if (!ok || uid != ::getuid()) {
      ::close(fd);
      continue;
    }
    if (conexoes_.size() >= kMaxConexoes) DescartaMaisAntiga();
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev) != 0) {
      ::close(fd);
      continue;
    }
    conexoes_[fd] = Conexao{{}, uid, AgoraMs(), ++aceitas_};
  }
}

int ReceptorMensagens::AtendePendentes(const std::function<void(const MensagemRecebida&)>& tratador) {
  if (epoll_ < 0) return 0;
  DescartaAntigas();
  int tratadas = 0;
  // At most 64 rounds of 32 events, so a steady stream of senders cannot hold the caller here;
  // what is left keeps the descriptor readable. epoll_ is tested again because a handler may call
  // Fecha.
  for (int rodada = 0; rodada < 64 && epoll_ >= 0; ++rodada) {
    epoll_event eventos[32];
    int n = ::epoll_wait(epoll_, eventos, 32, 0);
    if (n <= 0) break;
    for (int i = 0; i < n && epoll_ >= 0; ++i) {
      const int fd = eventos[i].data.fd;
      if (fd == escuta_) {
        Aceita();
        continue;
      }
      // The event may be out of date: Aceita may have pushed this connection out and its number
      // may now be a newer one's. The read does not block, so it then just finds whatever is
      // there.
      auto it = conexoes_.find(fd);
      if (it == conexoes_.end()) continue;  // closed by a nested call
      std::string& dados = it->second.dados;
      bool fim = false, erro = false;
      char buf[16384];
      for (;;) {
        ssize_t r = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (r > 0) {
          dados.append(buf, static_cast<size_t>(r));
          if (dados.size() > kMaxQuadro) {
            erro = true;
            break;
          }
        } else if (r == 0) {
          // The end alone is no error: a sender may write its whole frame and close at once, and
          // the message is still handled.
          fim = true;
          break;
        } else if (errno == EINTR) {
          continue;
        } else {
          erro = errno != EAGAIN;
          break;
        }
      }
      size_t total = 0;
      if (!erro && dados.size() >= kCabecalho) {
        const uint32_t contagem = LeLE32(dados.data() + 4);
        if (contagem == 0 || contagem > kMaxContagem) erro = true;
        // A count of 4 gives 12: with 11 bytes the connection waits for more, with 13 it is
        // refused. Below 8 bytes total stays 0, which keeps completo false.
        total = kCabecalho + contagem;
        if (dados.size() > total) erro = true;
      }
      const bool completo = !erro && total > 0 && dados.size() == total;
      if (erro || (fim && !completo)) {
        Descarta(fd);
        continue;
      }
      if (!completo) continue;

      MensagemRecebida m;
      m.codigo = LeLE32(dados.data());
      m.remetente = it->second.uid;
      m.terminaEmNul = dados.back() == '\0';
      // Copied out because dados goes with the map entry. A count of 4 leaves 3 bytes for "abc"
      // and its NUL, but all 4 for "abcd".
      m.bytes = dados.substr(kCabecalho, total - kCabecalho - (m.terminaEmNul ? 1 : 0));
      // The connection leaves the receiver before the handler runs: a nested
      // event loop inside it may attend to messages or close the receiver.
      ::epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
      conexoes_.erase(it);
      try {
        tratador(m);
      } catch (...) {
        // A handler's failure stays here, as it would inside a window event.
      }
      ++tratadas;
      // fd is out of the map, so a Fecha inside the handler did not close it, and the answer goes
      // out even then or after an exception.
      const char ok = 1;
      ::send(fd, &ok, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      ::close(fd);
    }
  }
  return tratadas;
}

}  // namespace qv
