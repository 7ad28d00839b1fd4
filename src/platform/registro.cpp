/*
 * Makes service names readable for messages, lists unmet requirements for the start-up check and
 * tears down the objects the registry owns.
 */
#include "platform/registro.h"

#include <cxxabi.h>

#include <cstdlib>

namespace qv {

namespace {

std::string Junta(const std::vector<std::string>& nomes) {
  std::string texto;
  for (const std::string& n : nomes) texto += (texto.empty() ? "" : ", ") + n;
  return texto;
}

}  // namespace

ServicoAusente::ServicoAusente(const std::vector<std::string>& nomes)
    : std::runtime_error("Serviços ausentes na montagem do programa: " + Junta(nomes)), faltam(nomes) {}

namespace detalhe_registro {

std::string NomeLegivel(const std::type_info& tipo) {
  int estado = 0;
  char* nome = abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &estado);
  // A name that cannot be demangled is shown raw; free() accepts the null pointer of that case.
  std::string texto = estado == 0 && nome ? nome : tipo.name();
  std::free(nome);
  for (std::string_view prefixo : {"qv::", "(anonymous namespace)::"})
    for (size_t p = texto.find(prefixo); p != std::string::npos; p = texto.find(prefixo, p))
      texto.erase(p, prefixo.size());
  return texto;
}

}  // namespace detalhe_registro

// Popping from the back fixes the order, which a vector's own destructor does not promise.
Registro::~Registro() {
  while (!proprios_.empty()) proprios_.pop_back();
}

std::vector<std::string> Registro::Ausentes() const {
  std::vector<std::string> faltam;
  for (const Requisito& r : requisitos_)
    if (!servicos_.contains(r.tipo)) {
      // The requirer is part of the text: two folders lacking one service give two lines, a
      // repeated pair gives one.
      std::string linha = r.nome + " (exigido por " + r.quem + ")";
      if (std::find(faltam.begin(), faltam.end(), linha) == faltam.end()) faltam.push_back(std::move(linha));
    }
  return faltam;
}

}  // namespace qv
