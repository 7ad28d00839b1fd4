#pragma once
// The commands other programs send the agent, and their queue.
//
// A text keeps its first 255 bytes and ends at its first NUL; it is compared
// exactly (case and blanks count). Commands wait in arrival order and each
// runs once: a command that arrives while another waits is not lost.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace qv {

inline constexpr const char* kTituloAgente = "BorvelAgt";
inline constexpr const char* kTituloAgenteOcupado = "0BorvelAgt";
inline constexpr const char* kTituloAvisosAgente = "BorvelAgt2";
inline constexpr unsigned kCodigoComandoAgente = 3;
inline constexpr size_t kMaxBytesComandoAgente = 255;
inline constexpr size_t kMaxComandosPendentes = 64;

enum class ComandoAgente { Sair, Procura, BaseOK, MonitorLiga, MonitorDesliga, Nenhum };

// The text as the agent keeps it: at most 255 bytes, up to the first NUL.
std::string TextoComandoAgente(std::string_view bytes);

ComandoAgente ClassificaComandoAgente(std::string_view texto);

class FilaComandosAgente {
 public:
  // False (and the text dropped) when kMaxComandosPendentes already wait.
  bool Chega(std::string_view bytes);
  bool Vazia() const { return fila_.empty(); }
  // The oldest waiting text, taken out.
  std::string Proximo();

 private:
  std::deque<std::string> fila_;
};

}  // namespace qv
