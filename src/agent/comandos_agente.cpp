/*
 * Cuts command texts to the form the agent keeps, queues them first in, first out, and maps a text
 * to its command. The queue stores texts unclassified, so unknown ones take up a place too.
 */
#include "agent/comandos_agente.h"

namespace qv {

std::string TextoComandoAgente(std::string_view bytes) {
  bytes = bytes.substr(0, kMaxBytesComandoAgente);
  // Without a NUL, find gives npos and the whole cut text is kept.
  return std::string(bytes.substr(0, bytes.find('\0')));
}

ComandoAgente ClassificaComandoAgente(std::string_view texto) {
  if (texto == "Sair") return ComandoAgente::Sair;
  if (texto == "2") return ComandoAgente::Procura;
  if (texto == "BaseOK") return ComandoAgente::BaseOK;
  if (texto.substr(0, 3) == "QM-") return ComandoAgente::MonitorLiga;
  if (texto == "QMoff") return ComandoAgente::MonitorDesliga;
  return ComandoAgente::Nenhum;
}

bool FilaComandosAgente::Chega(std::string_view bytes) {
  if (fila_.size() >= kMaxComandosPendentes) return false;
  fila_.push_back(TextoComandoAgente(bytes));
  return true;
}

std::string FilaComandosAgente::Proximo() {
  // An empty queue and a queued empty text both give "", so Vazia() has to be asked first.
  if (fila_.empty()) return {};
  std::string t = std::move(fila_.front());
  fila_.pop_front();
  return t;
}

}  // namespace qv
