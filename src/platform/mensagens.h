#pragma once
// Text messages between our processes and the outside programs, in place of
// the copy-data window message sent to a top-level window found by its title.
//
// A window that takes messages listens on a Unix-domain stream socket in the
// user's runtime folder (PastaExecucao(), mode 0700), named after the exact
// title: "janela-" followed by the hexadecimal bytes of the title in
// Windows-1252, or, when that would not fit a socket address,
// "janela-h" followed by 32 hexadecimal digits of the title's SHA-256.
//
// One message per connection. The sender writes one frame:
//   code        uint32, little-endian
//   byte count  uint32, little-endian = number of text bytes + 1
//   the text in Windows-1252, then a closing NUL
// and the receiver, once its handler has returned, answers one byte, so the
// send returns when the message has been handled, as the window message did.
// The receiver refuses (closes without answering, handler not called) a frame
// declaring more than kMaxBytesMensagem + 1 bytes or 0 bytes, a frame whose
// bytes end before the declared count or go on after it, and a connection from
// another user (SO_PEERCRED). The sender likewise talks only to a receiver of
// its own user.
//
// One title has one receiver: while a receiver lives, opening another with the
// same title fails (two windows of one title cannot both take messages, so the
// second knows it). The socket file left by a receiver that died is replaced.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace qv {

// The longest text a message carries, in bytes (a router order).
constexpr size_t kMaxBytesMensagem = 32768;

struct MensagemRecebida {
  uint32_t codigo = 0;
  std::string bytes;          // Windows-1252 as received, without the closing NUL
  bool terminaEmNul = false;  // the last declared byte was the closing NUL
  uid_t remetente = 0;
  std::string Texto() const;  // the bytes as UTF-8 text
};

enum class ResultadoEnvio { Enviado, JanelaInexistente, Falha };

// How one send went, finer than ResultadoEnvio, for a sender that tries
// again: a message that never reached a receiver (Ausente: no receiver
// listens; NaoEntregue: the connection or the writing failed before the
// whole frame was out, so the receiver refused it) may go again; one
// written whole but not acknowledged in time (SemConfirmacao: it may still
// be handled) must not. Invalido: too long, nothing was sent.
enum class DesfechoEnvio { Confirmado, Ausente, NaoEntregue, SemConfirmacao, Invalido };

// The socket path for a title; empty when the runtime folder cannot give one.
std::string CaminhoSocketJanela(std::string_view titulo);

// True when a receiver of this user listens under the title.
bool JanelaExiste(std::string_view titulo);

// Sends the text (UTF-8, converted to Windows-1252) with the code to the
// receiver of the title and waits up to msEspera for it to be handled.
// JanelaInexistente when no receiver listens; Falha when the text has more than
// kMaxBytesMensagem bytes (nothing is sent), when the receiver refuses the
// message, or when it is not handled in time (it may still be handled later).
ResultadoEnvio EnviaCopyData(std::string_view titulo, uint32_t codigo, std::string_view textoUtf8,
                             int msEspera = 5000);
// The same send, told apart as DesfechoEnvio.
DesfechoEnvio EntregaCopyData(std::string_view titulo, uint32_t codigo, std::string_view textoUtf8,
                              int msEspera = 5000);

// The receiving side of a window. Use from one thread: with a QSocketNotifier
// (Read) on Descritor(), or with poll() on it, then AtendePendentes. The
// handler may run a nested event loop and may call Fecha(); it must not
// destroy the receiver.
class ReceptorMensagens {
 public:
  ReceptorMensagens() = default;
  ~ReceptorMensagens();
  ReceptorMensagens(const ReceptorMensagens&) = delete;
  ReceptorMensagens& operator=(const ReceptorMensagens&) = delete;

  // Starts listening under the title; false when another live receiver has
  // it or the socket cannot be made. Closes a previous title first.
  bool Abre(std::string_view titulo);
  void Fecha();
  bool Aberto() const { return epoll_ >= 0; }
  const std::string& Titulo() const { return titulo_; }

  // Readable whenever there is something to attend to; -1 when closed.
  int Descritor() const { return epoll_; }

  // Accepts and reads without blocking; calls the handler for every message
  // that is complete, then acknowledges it. Returns how many were handled.
  int AtendePendentes(const std::function<void(const MensagemRecebida&)>& tratador);

 private:
  struct Conexao {
    std::string dados;
    uid_t uid = 0;
    int64_t inicioMs = 0;
    uint64_t ordem = 0;  // of acceptance, to tell the oldest even within one millisecond
  };
  void Aceita();
  void Descarta(int fd);
  void DescartaAntigas();
  void DescartaMaisAntiga();

  std::string titulo_, caminho_;
  int escuta_ = -1;
  int epoll_ = -1;
  ino_t inode_ = 0;
  std::map<int, Conexao> conexoes_;
  uint64_t aceitas_ = 0;
};

}  // namespace qv
