#include "chart/carga/campos_cotacao.h"

#include "platform/numeros.h"

namespace qv {

void FormaColuna::Observa(std::string_view texto) {
  if (LeInteiro(texto)) return;  // the same in both forms
  const bool propria = LeNumero(texto).has_value();
  const bool ponto = LeNumeroPonto(texto).has_value();
  if (ponto && !propria) soPonto_ = true;
  if (propria && !ponto) soPropria_ = true;
}

std::optional<double> NumeroGuardado(std::string_view texto, FormaDecimal forma) {
  if (const auto inteiro = LeInteiro(texto)) return static_cast<double>(*inteiro);
  const auto propria = LeNumero(texto);
  const auto ponto = LeNumeroPonto(texto);
  if (propria && ponto) return forma == FormaDecimal::Ponto ? ponto : propria;
  return propria ? propria : ponto;
}

bool LeContagem(std::string_view texto, double& valor, bool& marcado, FormaDecimal forma) {
  marcado = texto.empty() || texto == "V";
  if (marcado) {
    valor = 0;
    return true;
  }
  const auto v = NumeroGuardado(texto, forma);
  if (v) valor = *v;
  return v.has_value();
}

std::string TextoCitado(std::string_view texto) { return "\"" + std::string(texto) + "\""; }

}  // namespace qv
