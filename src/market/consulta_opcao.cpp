#include "market/consulta_opcao.h"

#include "platform/numeros.h"
#include "platform/textos.h"

#include <cmath>

namespace qv {

std::optional<AtivoDaOpcao> LeAtivoDaOpcao(std::string_view r) {
  const size_t barra = r.find('|');
  if (barra == std::string_view::npos || barra == 0) return std::nullopt;
  AtivoDaOpcao a;
  a.ativo = std::string(r.substr(0, barra));
  const std::string_view resto = r.substr(barra + 1);
  const size_t arroba = resto.find('@');
  a.descricaoOpcao = std::string(resto.substr(0, arroba));
  if (arroba != std::string_view::npos) a.descricaoAtivo = std::string(resto.substr(arroba + 1));
  return a;
}

std::optional<int64_t> LeExercicioServidor(std::string_view resposta) {
  const auto n = LeNumero(resposta);
  if (!n || !std::isfinite(*n) || std::fabs(*n) >= 9.2e18) return std::nullopt;
  return static_cast<int64_t>(std::nearbyint(*n));
}

std::optional<int64_t> PrecoNaCotacao(std::string_view r, std::string_view codigo) {
  if (codigo.empty()) return std::nullopt;
  const size_t p = r.find(codigo);
  if (p == std::string_view::npos) return std::nullopt;
  const size_t inicio = p + codigo.size() + 1;
  if (inicio > r.size()) return std::nullopt;
  const size_t branco = r.find(' ', inicio);
  if (branco == std::string_view::npos) return std::nullopt;
  std::string digitos;
  for (char ch : r.substr(inicio, branco - inicio))
    if (ch != '.' && ch != ',') digitos += ch;
  if (digitos.empty() || digitos.size() > 15) return std::nullopt;
  for (char ch : digitos)
    if (ch < '0' || ch > '9') return std::nullopt;
  return std::stoll(digitos);
}

std::optional<double> ExercicioDaSerie(std::string_view codigo, double S) {
  auto digito = [](char c) { return c >= '0' && c <= '9'; };
  const size_t n = codigo.size();
  if (n >= 2 && digito(codigo[n - 1]) && digito(codigo[n - 2])) {
    const int v = (codigo[n - 2] - '0') * 10 + (codigo[n - 1] - '0');
    if (v >= 10 && S > 100) return v * 10.0;
    if (v > 10 && S < 1) return v / 100.0;
    if (v > 10 && S < 10) return v / 10.0;
    return v;
  }
  if (n >= 1 && digito(codigo[n - 1])) {
    const int v = codigo[n - 1] - '0';
    if (v >= 1 && S > 100) return v * 100.0;
    if (v > 1 && S < 1) return v / 10.0;
    return v;
  }
  return std::nullopt;
}

double MediaVolatilidades(double soma, int achadas) { return achadas > 0 ? soma / achadas : 0.4; }

}  // namespace qv
