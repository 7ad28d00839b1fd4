/*
 * Converts stored values and names into forms that can be compared or calculated with, answering
 * false or no value for input it cannot read.
 */
#include "portfolio/leitura_carteira.h"

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "platform/relogio.h"
#include "platform/textos.h"

namespace qv {

bool FlagCarteira(const Valor& v) {
  switch (v.TipoValor()) {
    case Valor::Tipo::Inteiro:
    case Valor::Tipo::Real: return v.Real() != 0;
    case Valor::Tipo::Texto: {
      const std::string t = Minusculas(AparaEspacos(v.VisaoTexto()));
      // Text is compared trimmed and in lower case; any other text, "2" included, is false,
      // although the number 2 is true.
      return t == "true" || t == "verdadeiro" || t == "-1" || t == "1" || t == "s" || t == "sim";
    }
    case Valor::Tipo::Nulo: return false;
  }
  return false;
}

std::optional<double> NumeroCarteira(const Valor& v) {
  switch (v.TipoValor()) {
    case Valor::Tipo::Inteiro: return static_cast<double>(v.Inteiro());
    case Valor::Tipo::Real: return v.Real();
    case Valor::Tipo::Texto: return LeNumeroPonto(v.VisaoTexto());
    case Valor::Tipo::Nulo: return std::nullopt;
  }
  return std::nullopt;
}

std::string ChaveNomeCarteira(std::string_view nome) {
  return Minusculas(TiraAcentos(AparaEspacos(nome)));
}

bool DataCarteiraValida(std::string_view amd) {
  // Exactly eight digits are required first, so the stoi calls below cannot throw.
  if (amd.size() != 8 || !SoDigitos(amd)) return false;
  const int ano = std::stoi(std::string(amd.substr(0, 4)));
  const int mes = std::stoi(std::string(amd.substr(4, 2)));
  const int dia = std::stoi(std::string(amd.substr(6, 2)));
  if (ano < 1 || mes < 1 || mes > 12 || dia < 1) return false;
  int a, m, d;
  // A trip to a day count and back exposes days the month lacks: 20230230 comes back as another
  // date and is refused.
  DataDosDias(DiasDesdeEpoca(ano, mes, dia), a, m, d);
  return a == ano && m == mes && d == dia;
}

}  // namespace qv
