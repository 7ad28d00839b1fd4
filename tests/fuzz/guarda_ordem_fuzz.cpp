// Random orders through the one order guard: whatever it lets through is an
// order or alteration the router reads, with a whole quantity from 1 to the
// 32-bit limit, a whole price above 0 on the contract's tick within 20% (at
// least ten ticks) of the reference quote, the symbol meant, no control
// character and no line of any other form; a command it lets through is one
// of the three commands. The checks below read the text with patterns of
// their own, not with the guard's reader.
//
// The input is split at '\n' into fields. The first byte of the first field
// chooses the text: the whole input as it stands, or an order or an
// alteration assembled from the fields (so the fuzzer reaches the accepted
// forms); the next fields give the reference symbol and quote.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "common/guarda_ordem.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

const std::string kChave = "0123456789abcdef0123456789abcdef";

// The tick in hundredths, by the contract codes' own rule.
double Tick(const std::string& s) {
  if (s.size() != 6) return 1;
  const std::string p = s.substr(0, 3);
  if (p == "WIN" || p == "IND") return 500;
  if (p == "WDO" || p == "DOL") return 50;
  return 1;
}

void ConfereAceita(const std::string& texto, const qv::ReferenciaOrdem& r) {
  // Control characters only as the CR LF between lines.
  for (size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c == '\r') {
      Confere(i + 1 < texto.size() && texto[i + 1] == '\n');
      ++i;
      continue;
    }
    Confere(c >= 0x20 && c != 0x7F);
  }
  std::vector<std::string> linhas;
  size_t inicio = 0;
  for (size_t fim; (fim = texto.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
    linhas.push_back(texto.substr(inicio, fim - inicio));
  linhas.push_back(texto.substr(inicio));

  static const std::regex lado("^(COMPRA|VENDA) [0-9a-f]{32} ([A-Z][A-Z0-9]{0,11})$");
  static const std::regex alteracao("^A [0-9a-f]{32} A$");
  static const std::regex preco("^Preço: ([1-9][0-9]*)$");
  static const std::regex qtde("^Qtde: ([1-9][0-9]*)$");
  static const std::regex outras(
      "^(Timer: -?[0-9]+([,.][0-9]+)?_[0-9]{1,3}\\$(-?[0-9]+([,.][0-9]+)?)?|Disparo: [1-9][0-9]*|Tipo: LOSS|"
      "Nro: [A-Za-z0-9.#@/_-]+|Status: [0-9]+  |"
      "Auto: [A-Za-z0-9.#@/_-]+Nome: [^@]+(@AjusteSaida: [A-Za-z0-9.#@/_-]+)?)$");
  std::smatch m;
  const bool nova = std::regex_match(linhas[0], m, lado);
  Confere(nova || std::regex_match(linhas[0], alteracao));
  if (nova) Confere(m[2].str() == r.simbolo);
  int precos = 0, qtdes = 0;
  for (size_t i = 1; i < linhas.size(); ++i) {
    if (std::regex_match(linhas[i], m, preco)) {
      ++precos;
      Confere(m[1].str().size() <= 16);
      const double p = std::stod(m[1].str());
      const double tick = Tick(r.simbolo);
      Confere(std::isfinite(p) && p > 0 && std::fmod(p, tick) == 0);
      Confere(std::isfinite(r.cotacaoCentavos) && r.cotacaoCentavos > 0);
      const double meia = std::max(r.cotacaoCentavos * 0.2, 10 * tick);
      Confere(p >= r.cotacaoCentavos - meia && p <= r.cotacaoCentavos + meia);
    } else if (std::regex_match(linhas[i], m, qtde)) {
      ++qtdes;
      Confere(m[1].str().size() <= 10 && std::stoll(m[1].str()) <= 2147483647LL);
    } else {
      Confere(std::regex_match(linhas[i], outras));
    }
  }
  Confere(precos == 1 && qtdes == 1);
  // The name closes the text: the last line is the Auto line of an order,
  // the Status line of an alteration.
  Confere(linhas.back().starts_with(nova ? "Auto: " : "Status: "));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
  std::vector<std::string> f(1);
  for (char c : bytes) {
    if (c == '\n' && f.size() < 64)
      f.emplace_back();
    else
      f.back() += c;
  }
  while (f.size() < 12) f.emplace_back();
  const int modo = f[0].empty() ? 0 : static_cast<unsigned char>(f[0][0]) % 3;
  qv::ReferenciaOrdem r;
  r.simbolo = f[1];
  r.cotacaoCentavos = std::strtod(f[2].c_str(), nullptr);
  std::string texto;
  if (modo == 0) {
    texto = bytes;
  } else if (modo == 1) {
    texto = std::string(f[3].size() % 2 ? "VENDA " : "COMPRA ") + (f[3].size() % 3 ? kChave : f[3]) + " " + f[4] +
            "\r\n";
    if (!f[5].empty()) texto += "Timer: " + f[5] + "\r\n";
    texto += "Preço: " + f[6] + "\r\nQtde: " + f[7] + "\r\n";
    if (!f[8].empty()) texto += "Disparo: " + f[8] + "\r\nTipo: LOSS\r\n";
    texto += "Auto: " + f[9] + "Nome: " + f[10] + f[11];
  } else {
    texto = "A " + (f[3].size() % 3 ? kChave : f[3]) + " A\r\nNro: " + f[4] + "\r\nPreço: " + f[6] + "\r\nQtde: " +
            f[7] + "\r\nStatus: " + f[8];
  }
  const qv::ConferenciaOrdem c = qv::ConfereOrdem(texto, r);
  Confere(c.aceita == c.motivo.empty());
  if (c.aceita) ConfereAceita(texto, r);
  static const std::regex comando("^(G [0-9a-f]{32} G|X [0-9a-f]{32} X|VX\\.TemOrdem)$");
  if (qv::ConfereComandoRoteador(texto).aceita) Confere(std::regex_match(texto, comando));
  // The raw input as a command too.
  if (qv::ConfereComandoRoteador(bytes).aceita) Confere(std::regex_match(bytes, comando));
  return 0;
}
