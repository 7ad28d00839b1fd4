// The order-book reply and the add-on day page: the book payload is what
// follows the first "@B@" (a message is never empty), and an add-on answer
// either changes nothing, holds data, or leaves nothing held.
#include "feeds/livro_ofertas.h"
#include "feeds/solvane_niveis.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {"HTTP/1.0 200 OK\r\n\r\n@B@BOOK|1", "@B@0##0$", "@B@Desconectado",
                                                       "x@ZUZ@a_b-c", "@ZUZ@  ", "@ZUZ@\r\n"};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::CargaLivro c = qv::LeRespostaLivro(texto);
  if (c.tipo == qv::TipoCargaLivro::Mensagem && (c.mensagem.empty() || texto.find("@B@" + c.mensagem) == std::string::npos))
    std::abort();
  // No code, so nothing is ever written to a file.
  qv::EstadoSolvane e{"antes", "", ""};
  const qv::FimRespostaSolvane fim = qv::RespostaSolvane(e, texto, "/nonexistent");
  if (fim == qv::FimRespostaSolvane::SemMarca && e.DadosSolvane != "antes") std::abort();
  if (fim == qv::FimRespostaSolvane::NadaAGravar && !e.DadosSolvane.empty()) std::abort();
  if (fim == qv::FimRespostaSolvane::Gravado || fim == qv::FimRespostaSolvane::FalhaArquivo) std::abort();
  return 0;
}
