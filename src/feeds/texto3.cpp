/*
 * Composes a formula chart's record by evaluating the formula seven times, once for each kind of
 * value. Texto3 splits the components' records at their hyphens and tracks the newest time, then
 * has TrocaNome put numbers in place of names, passes the text to the caller's evaluator and
 * formats the result with TextoValor. FormulaDoTitulo extracts a formula from a window title. No
 * state survives a call.
 */
#include "feeds/texto3.h"

#include "common/conversoes.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace qv {

namespace {

// Bytes from 0x80 up count as part of a name, so an accented letter does not end a word. With
// these rules "ABC4" is not replaced inside "ABC4F" or ".ABC4".
bool ParteDeNome(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
         c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// Every whole-word occurrence of `nome` replaced.
std::string TrocaNome(const std::string& texto, const std::string& nome, const std::string& valor) {
  // An empty name would be found at i again and again without advancing, and the loop would not
  // end.
  if (nome.empty()) return texto;
  std::string r;
  size_t i = 0;
  while (i < texto.size()) {
    const size_t p = texto.find(nome, i);
    if (p == std::string::npos) break;
    const bool antes = p == 0 || !ParteDeNome(texto[p - 1]);
    const bool depois = p + nome.size() >= texto.size() || !ParteDeNome(texto[p + nome.size()]);
    r += texto.substr(i, p - i);
    r += antes && depois ? valor : nome;
    // The search resumes after the match in the source text, so an inserted value is not scanned
    // again within this call.
    i = p + nome.size();
  }
  r += texto.substr(i);
  return r;
}

// Cuts the last three characters (":ss") before the conversion and puts the two digits back after
// it, so that times within one minute still differ.
std::string Carimbo(const std::string& hora) {
  if (hora.size() < 3) return {};
  return DataHoraParaAMDHM(hora.substr(0, hora.size() - 3)) + hora.substr(hora.size() - 2);
}

// The sign is tested after rounding: -0.4 becomes negative zero and gives "0", while -2.6 gives
// "m3".
std::string TextoValor(double v) {
  const double r = std::nearbyint(v);
  char b[48];
  std::snprintf(b, sizeof b, "%.0f", std::fabs(r));
  return (r < 0 ? "m" : "") + std::string(b);
}

}  // namespace

std::string FormulaDoTitulo(const std::string& titulo) {
  std::string t = titulo;
  // 14 is the length of the searched prefix. "FORMULA (D) - A+B - Quorvex - x" is reduced to
  // "A+B".
  if (const size_t p = t.find("FORMULA (D) - "); p != std::string::npos) t.erase(p, 14);
  if (const size_t p = t.find(" - Quorvex"); p != std::string::npos) t.erase(p);
  const size_t i = t.find_first_not_of(' '), f = t.find_last_not_of(' ');
  return i == std::string::npos ? std::string() : t.substr(i, f - i + 1);
}

std::string Texto3(const std::vector<std::pair<std::string, std::string>>& assinaturas, int numJanela,
                   const std::function<std::string(const std::string&)>& registroDe, const std::string& formula,
                   const std::function<double(const std::string&)>& avalia) {
  if (assinaturas.empty()) return {};
  std::string maisNova = "00/00/0000 00:00:00";
  std::string carimboNova = Carimbo(maisNova);
  struct Componente {
    std::string nome;
    std::array<std::string, 7> valores;
  };
  std::vector<Componente> componentes;
  // The closing hyphen keeps window 1 from matching the keys of window 12.
  const std::string marca = "F" + std::to_string(numJanela) + "-";
  for (const auto& [chave, simbolo] : assinaturas) {
    if (chave.find(marca) == std::string::npos) continue;
    const std::string registro = registroDe(simbolo);
    std::vector<std::string> campos;
    size_t inicio = 0;
    // Nine hyphens delimit nine fields, and the rest is the time, which may therefore contain
    // hyphens itself. Field 2 is not used; the composed record has "0" in its place.
    for (int k = 0; k < 9; ++k) {
      const size_t traco = registro.find('-', inicio);
      if (traco == std::string::npos) break;
      campos.push_back(registro.substr(inicio, traco - inicio));
      inicio = traco + 1;
    }
    if (campos.size() < 9) continue;  // no live record: the name stays in the formula
    const std::string hora = registro.substr(inicio);
    // A time under 19 characters never becomes the newest, and on a tie the first one found stays.
    if (const std::string c = Carimbo(hora); hora.size() >= 19 && c > carimboNova) {
      carimboNova = c;
      maisNova = hora;
    }
    // The name to replace is the record's own first field, not the subscribed symbol, so the
    // formula must spell it as the record does.
    if (componentes.size() < 101)
      componentes.push_back({campos[0], {campos[1], campos[3], campos[4], campos[5], campos[6], campos[7], campos[8]}});
  }
  std::array<std::string, 7> valores;
  for (size_t tipo = 0; tipo < 7; ++tipo) {
    std::string texto = formula;
    for (const Componente& c : componentes) texto = TrocaNome(texto, c.nome, c.valores[tipo]);
    valores[tipo] = TextoValor(avalia(texto));
  }
  return "FORMULA-" + valores[0] + "-0-" + valores[1] + "-" + valores[2] + "-" + valores[3] + "-" + valores[4] + "-" +
         valores[5] + "-" + valores[6] + "-" + maisNova;
}

}  // namespace qv
