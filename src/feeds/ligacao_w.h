#pragma once
// What every socket of the hidden communications window shares: the socket
// error log in the settings store, the connection lamp of chart window 1,
// and the bounded back-off after a failure.
#include <cstdint>
#include <string>

namespace qv {

class Relogio;

// shpON(0) of chart window 1: green while data arrive, red after a socket
// error.
class LampadaConexao {
 public:
  virtual ~LampadaConexao() = default;
  virtual void Verde() = 0;
  virtual void Vermelha() = 0;
};

// ApoioZQ-0\Erro\<chave><NumJanela> = "dd/mm/yyyy hh:mm:ss <number> <description>";
// a new error of the same socket in the same process overwrites it.
// `chave` is "Erro-WW-", "Erro-Book-" or "Erro-Intra-".
void RegistraErroSocket(const std::string& chave, int numero, const std::string& descricao, const Relogio& relogio);

// The wait before a failed socket tries again: its own pace at first,
// doubled by each failure up to 30 s, back to the pace after a good reply.
class RecuoReconexao {
 public:
  explicit RecuoReconexao(int64_t passoMs) : passoMs_(passoMs), esperaMs_(passoMs) {}
  void Falhou(int64_t agoraMs) {
    liberaEm_ = agoraMs + esperaMs_;
    esperaMs_ = esperaMs_ * 2 > kMaximoMs ? kMaximoMs : esperaMs_ * 2;
  }
  void Bom() {
    esperaMs_ = passoMs_;
    liberaEm_ = 0;
  }
  bool Pode(int64_t agoraMs) const { return agoraMs >= liberaEm_; }
  int64_t EsperaMs() const { return esperaMs_; }

  static constexpr int64_t kMaximoMs = 30000;

 private:
  int64_t passoMs_, esperaMs_;
  int64_t liberaEm_ = 0;
};

}  // namespace qv
