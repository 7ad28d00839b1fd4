/*
 * Asks for study parameters through input boxes and turns a refused answer into an exception.
 * RespostaRecusada is private to this source, so the questions must run inside the callback given
 * to ExecutaPerguntas, which catches it, shows the message and returns false. Other exceptions
 * pass through.
 */
#include "studies/perguntas_estudo.h"

#include "platform/dialogos.h"
#include "platform/numeros.h"
#include "studies/carrega_estudo.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

struct RespostaRecusada {};

double Numero(Dialogos& d, std::string_view pergunta, std::string_view titulo, const std::string& oferta) {
  const auto resposta = d.Entrada(pergunta, titulo, oferta);
  if (!resposta) throw RespostaRecusada{};
  const auto v = LeNumero(*resposta);
  if (!v || !std::isfinite(*v)) throw RespostaRecusada{};
  return *v;
}

}  // namespace

int PerguntaInteiro(Dialogos& d, std::string_view pergunta, std::string_view titulo, const std::string& oferta,
                    int minimo, int maximo) {
  const double r = std::nearbyint(Numero(d, pergunta, titulo, oferta));
  // Rounding comes first, so with a maximum of 10 an answer of 10.4 passes as 10. The 16-bit
  // bounds hold even if the caller's are wider, which keeps the cast in range.
  if (r < std::max(minimo, -32768) || r > std::min(maximo, 32767)) throw RespostaRecusada{};
  return static_cast<int>(r);
}

double PerguntaNumero(Dialogos& d, std::string_view pergunta, std::string_view titulo, const std::string& oferta) {
  return Numero(d, pergunta, titulo, oferta);
}

double PerguntaReal(Dialogos& d, std::string_view pergunta, std::string_view titulo, const std::string& oferta) {
  const double v = Numero(d, pergunta, titulo, oferta);
  // Zero is refused too.
  if (!(v > 0)) throw RespostaRecusada{};
  return v;
}

bool ExecutaPerguntas(Dialogos& d, const std::function<void()>& perguntas, std::string_view texto,
                      std::string_view titulo) {
  try {
    perguntas();
    return true;
  } catch (const RespostaRecusada&) {
    d.Mensagem(texto.empty() ? kApenasInteiros : texto, titulo.empty() ? kTituloValorInvalido : titulo, BotoesMsg::Ok,
               IconeMsg::Critico);
    return false;
  }
}

}  // namespace qv
