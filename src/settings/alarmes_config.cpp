/*
 * Reads and writes the stored settings of the moving-average and price alarms. One reader serves
 * both kinds: an averages alarm has a section to itself and needs no prefix, while the price
 * alarms share a section and are told apart by the symbol in front of the key. A second section
 * lists the symbols. The writers put a symbol into the keys unchanged, so it has to go through
 * SimboloDoAlarme first.
 */
#include "settings/alarmes_config.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/numeros.h"
#include "platform/textos.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qv {

namespace {

constexpr std::string_view kSecaoPreco = "AlarmePreco";
constexpr std::string_view kSecaoPapeis = "AlarmePreco-Papel";

AlarmeGuardado Le(std::string_view secao, const std::string& prefixo) {
  AlarmeGuardado a;
  a.ligado = LeConfig(kAplicacao, secao, prefixo + "Status") == "ON";
  a.operador = LeConfig(kAplicacao, secao, prefixo + "Operador");
  a.som = LeConfig(kAplicacao, secao, prefixo + "Som");
  return a;
}

}  // namespace

AlarmeGuardado LeAlarmeMM(std::string_view secao) { return Le(secao, ""); }

AlarmeGuardado LeAlarmePreco(std::string_view simbolo) {
  const std::string prefixo = std::string(simbolo) + "-";
  AlarmeGuardado a = Le(kSecaoPreco, prefixo);
  a.preco = LeConfig(kAplicacao, kSecaoPreco, prefixo + "Preco");
  return a;
}

std::string AlarmeMMInicial() {
  for (int n = 1; n <= 4; ++n)
    for (const char* tipo : {"Média Móvel Exponencial ", "Média Móvel Simples "}) {
      // The type's text ends in a blank, so adding the number gives the section's name. The number
      // is the outer loop: Simples 1 is chosen ahead of Exponencial 2, unlike the order of
      // kAlarmesMM.
      const std::string secao = tipo + std::to_string(n);
      if (LeAlarmeMM(secao).ligado) return secao;
    }
  // Index 8 is the volume average and index 0 the fallback, so both depend on the order of
  // kAlarmesMM.
  if (LeAlarmeMM(kAlarmesMM[8]).ligado) return std::string(kAlarmesMM[8]);
  return std::string(kAlarmesMM[0]);
}

std::vector<std::string> SimbolosComAlarme() {
  std::vector<std::string> v;
  // The symbol is the key itself; the value beside it carries nothing and is ignored.
  for (auto& [chave, valor] : ListaConfig(kAplicacao, kSecaoPapeis)) v.push_back(chave);
  std::sort(v.begin(), v.end());
  return v;
}

// Blanks at the ends are dropped, so " winfut " gives "WINFUT", but one inside rejects the whole
// text, as does a length above 40.
std::optional<std::string> SimboloDoAlarme(std::string_view texto) {
  std::string s = MaiusculasAscii(texto);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  if (s.empty() || s.size() > 40) return std::nullopt;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && std::string_view("$-@!_.").find(c) == std::string_view::npos)
      return std::nullopt;
  return s;
}

std::string NormalizaPrecoAlarme(std::string_view texto) {
  const std::optional<double> x = LeNumero(texto);
  // Infinity and NaN are turned away along with unreadable text; "1250,5" is kept as "1.250,50".
  if (!x || !std::isfinite(*x)) return "0";
  const std::string t = FormataNumero(*x, 2, true);
  return t.empty() ? "0" : t;
}

void LigaAlarmeMM(std::string_view secao, std::string_view operador, std::string_view som) {
  const std::string s(secao);
  GravaConfigLote(kAplicacao, {{s, "Operador", std::string(operador)}, {s, "Som", std::string(som)}, {s, "Status", "ON"}});
}

void DesligaAlarmeMM(std::string_view secao) { GravaConfig(kAplicacao, secao, "Status", "OFF"); }

void LigaAlarmePreco(const std::string& simbolo, std::string_view operador, std::string_view som,
                     std::string_view preco) {
  const std::string prefixo = simbolo + "-";
  const std::string s(kSecaoPreco);
  GravaConfigLote(kAplicacao, {{std::string(kSecaoPapeis), simbolo, ""},
                               {s, prefixo + "Operador", std::string(operador)},
                               {s, prefixo + "Som", std::string(som)},
                               {s, prefixo + "Preco", std::string(preco)},
                               {s, prefixo + "Status", "ON"}});
}

void DesligaAlarmePreco(const std::string& simbolo) {
  // Switching off also enters the symbol in the list, so it stays there. Operator, sound and price
  // are not touched and can be shown again later.
  GravaConfigLote(kAplicacao,
                  {{std::string(kSecaoPapeis), simbolo, ""}, {std::string(kSecaoPreco), simbolo + "-Status", "OFF"}});
}

}  // namespace qv
