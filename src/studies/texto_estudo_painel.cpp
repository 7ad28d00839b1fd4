#include "studies/texto_estudo_painel.h"

#include "platform/numeros.h"

#include <cmath>
#include <vector>

namespace qv {

namespace {

constexpr std::string_view kAbre = "{[";
constexpr std::string_view kFecha = "]}";
constexpr std::string_view kPrefixo = ": ";

std::vector<std::string_view> Separa(std::string_view t) {
  std::vector<std::string_view> partes;
  size_t inicio = 0;
  for (;;) {
    const size_t p = t.find('_', inicio);
    if (p == std::string_view::npos) {
      partes.push_back(t.substr(inicio));
      return partes;
    }
    partes.push_back(t.substr(inicio, p - inicio));
    inicio = p + 1;
  }
}

// A variable as given: a whole value is written as one ("14"), any other in
// the regional form ("2,5", "2,2E+29"), so what the reader takes back is
// the value written, never one rounded or wrapped on the way.
std::string TextoVariavel(double v) { return TextoNumero(v); }

}  // namespace

LeituraEstudoPainel LeEstudoPainel(std::string_view texto) {
  LeituraEstudoPainel r;
  if (texto.empty()) return r;
  EstudoPainel e;
  if (texto.substr(0, kPrefixo.size()) == kPrefixo) {
    e.personalizado = true;
    texto.remove_prefix(kPrefixo.size());
  }
  const size_t abre = texto.find(kAbre);
  if (abre == std::string_view::npos || texto.size() < kFecha.size() ||
      texto.substr(texto.size() - kFecha.size()) != kFecha) {
    r.erro = "sem \"{[\" ou \"]}\"";
    return r;
  }
  e.nome = std::string(texto.substr(0, abre));
  if (e.nome.empty() || e.nome.find('{') != std::string::npos) {
    r.erro = "nome do estudo vazio";
    return r;
  }
  const std::string_view valores = texto.substr(abre + kAbre.size(), texto.size() - abre - kAbre.size() - kFecha.size());
  const auto partes = Separa(valores);
  if (partes.size() != 7) {
    r.erro = "esperados 7 valores, há " + std::to_string(partes.size());
    return r;
  }
  for (size_t i = 0; i < 4; ++i) {
    const auto v = LeNumero(partes[i]);
    if (!v || !std::isfinite(*v)) {
      r.erro = "variável " + std::to_string(i + 1) + " não numérica";
      return r;
    }
    e.var[i] = *v;
  }
  for (size_t i = 4; i < 6; ++i) {
    const auto v = LeInteiro(partes[i]);
    if (!v || *v < -32768 || *v > 32767) {
      r.erro = "nível não inteiro";
      return r;
    }
    (i == 4 ? e.nivelSV : e.nivelSC) = static_cast<int>(*v);
  }
  e.extra = std::string(partes[6]);
  if (e.extra.find(']') != std::string::npos || e.extra.find('{') != std::string::npos) {
    r.erro = "valor extra inválido";
    return r;
  }
  r.estudo = std::move(e);
  return r;
}

std::string EscreveEstudoPainel(const EstudoPainel& e) {
  std::string t;
  if (e.personalizado) t += kPrefixo;
  t += e.nome;
  t += kAbre;
  for (double v : e.var) t += TextoVariavel(v) + "_";
  t += std::to_string(e.nivelSV) + "_" + std::to_string(e.nivelSC) + "_";
  for (char c : e.extra)
    if (c != '_') t += c;
  t += kFecha;
  return t;
}

std::string SecaoEstudoPainel(int painel) { return "P2(" + std::to_string(painel) + ")"; }
std::string ChaveEstudoPainel(int janela) { return std::to_string(janela) + "-1"; }

}  // namespace qv
