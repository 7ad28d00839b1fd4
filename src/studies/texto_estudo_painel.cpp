#include "studies/texto_estudo_painel.h"

#include "platform/numeros.h"

#include <cmath>
#include <optional>

namespace qv {

namespace {

constexpr std::string_view kAbre = "{[";
constexpr std::string_view kFecha = "]}";
constexpr std::string_view kPrefixo = ": ";

// A variable as given: a whole value is written as one ("14"), any other in
// the regional form ("2,5", "2,2E+29"), so what the reader takes back is
// the value written, never one rounded or wrapped on the way.
std::string TextoVariavel(double v) { return TextoNumero(v); }

}  // namespace

EstudoPainel LeValoresEstudoPainel(std::string_view texto) {
  EstudoPainel e;
  if (texto.substr(0, kPrefixo.size()) == kPrefixo) {
    e.personalizado = true;
    texto.remove_prefix(kPrefixo.size());
  }
  e.nome = std::string(texto.substr(0, texto.find('{')));
  const size_t abre = texto.find(kAbre);
  std::string_view resto = abre == std::string_view::npos ? std::string_view() : texto.substr(abre + kAbre.size());
  // The text before the next "_", which is then dropped with it; none when
  // no "_" is left, and the text then stays for the values after it.
  auto item = [&resto]() -> std::optional<std::string_view> {
    const size_t q = resto.find('_');
    if (q == std::string_view::npos) return std::nullopt;
    const std::string_view v = resto.substr(0, q);
    resto.remove_prefix(q + 1);
    return v;
  };
  for (double& v : e.var)
    if (const auto t = item())
      if (const auto x = LeNumero(*t); x && std::isfinite(*x)) v = *x;
  // A level is a 16-bit whole number: halves go to the even neighbour, and
  // one that does not fit stays 0.
  for (int* nivel : {&e.nivelSV, &e.nivelSC})
    if (const auto t = item())
      if (const auto x = LeNumero(*t)) {
        const double r = std::nearbyint(*x);
        if (r >= -32768 && r <= 32767) *nivel = static_cast<int>(r);
      }
  for (size_t p = 0; p < resto.size();) {
    if (resto.substr(p, kFecha.size()) == kFecha) {
      p += kFecha.size();
    } else {
      e.extra += resto[p++];
    }
  }
  return e;
}

LeituraEstudoPainel LeEstudoPainel(std::string_view texto) {
  LeituraEstudoPainel r;
  if (texto.empty()) return r;
  EstudoPainel e = LeValoresEstudoPainel(texto);
  if (e.nome.empty()) {
    r.erro = "nome do estudo vazio";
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
