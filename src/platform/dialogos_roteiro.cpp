#include "platform/dialogos_roteiro.h"

#include <algorithm>
#include <utility>

namespace qv {

void DialogosRoteiro::RespondeMensagem(RespostaMsg resposta) {
  fila_.push_back({Tipo::Mensagem, resposta, std::nullopt});
}

void DialogosRoteiro::RespondeEntrada(std::optional<std::string> resposta) {
  fila_.push_back({Tipo::Entrada, RespostaMsg::Ok, std::move(resposta)});
}

void DialogosRoteiro::RespondeArquivo(std::string caminho) {
  fila_.push_back({Tipo::Arquivo, RespostaMsg::Ok, std::move(caminho)});
}

bool DialogosRoteiro::HouveInesperado() const {
  return std::any_of(mostrados_.begin(), mostrados_.end(),
                     [](const DialogoMostrado& d) { return d.inesperado; });
}

void DialogosRoteiro::Limpa() {
  fila_.clear();
  mostrados_.clear();
}

std::optional<DialogosRoteiro::Resposta> DialogosRoteiro::Proxima(Tipo tipo) {
  if (fila_.empty() || fila_.front().tipo != tipo) {
    mostrados_.back().inesperado = true;
    return std::nullopt;
  }
  Resposta r = std::move(fila_.front());
  fila_.pop_front();
  return r;
}

RespostaMsg DialogosRoteiro::Mensagem(std::string_view texto, std::string_view titulo,
                                      BotoesMsg botoes, IconeMsg icone, int botaoPadrao) {
  DialogoMostrado d;
  d.tipo = TipoDialogo::Mensagem;
  d.texto = texto;
  d.titulo = titulo;
  d.botoes = botoes;
  d.icone = icone;
  d.botaoPadrao = botaoPadrao;
  mostrados_.push_back(std::move(d));
  const RespostaMsg desistencia = RespostaDeDesistencia(botoes);
  if (fila_.empty() || fila_.front().tipo != Tipo::Mensagem) {
    mostrados_.back().inesperado = true;
    return desistencia;
  }
  // An answer the box does not offer is a script that does not fit the code.
  const auto oferecidas = RespostasDoConjunto(botoes);
  if (std::find(oferecidas.begin(), oferecidas.end(), fila_.front().mensagem) == oferecidas.end()) {
    mostrados_.back().inesperado = true;
    return desistencia;
  }
  return Proxima(Tipo::Mensagem)->mensagem;
}

std::optional<std::string> DialogosRoteiro::Entrada(std::string_view pergunta,
                                                    std::string_view titulo,
                                                    std::string_view padrao) {
  DialogoMostrado d;
  d.tipo = TipoDialogo::Entrada;
  d.texto = pergunta;
  d.titulo = titulo;
  d.padrao = padrao;
  mostrados_.push_back(std::move(d));
  auto r = Proxima(Tipo::Entrada);
  return r ? std::move(r->texto) : std::nullopt;
}

std::string DialogosRoteiro::AbreArquivo(std::string_view titulo, std::string_view filtro,
                                         std::string_view pasta) {
  DialogoMostrado d;
  d.tipo = TipoDialogo::AbreArquivo;
  d.titulo = titulo;
  d.filtro = filtro;
  d.pasta = pasta;
  mostrados_.push_back(std::move(d));
  auto r = Proxima(Tipo::Arquivo);
  return r ? r->texto.value_or(std::string()) : std::string();
}

std::string DialogosRoteiro::SalvaArquivo(std::string_view titulo, std::string_view filtro,
                                          std::string_view pasta, std::string_view nomeSugerido) {
  DialogoMostrado d;
  d.tipo = TipoDialogo::SalvaArquivo;
  d.titulo = titulo;
  d.filtro = filtro;
  d.pasta = pasta;
  d.nomeSugerido = nomeSugerido;
  mostrados_.push_back(std::move(d));
  auto r = Proxima(Tipo::Arquivo);
  return r ? r->texto.value_or(std::string()) : std::string();
}

}  // namespace qv
