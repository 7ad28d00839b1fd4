/*
 * Reads the service's clock reply, writes it back, and works out the agent's waits from it.
 * LeRelogioServidor checks time and date separately and sets a flag for each, so one can be usable
 * when the other is not. MinutosAteNoite relies on those flags rather than on the zero defaults.
 */
#include "agent/relogio_agente.h"

#include <charconv>
#include <cstdio>

#include "common/conversoes.h"

namespace qv {
namespace {

// The whole text must be consumed, so "12x" fails. from_chars accepts a minus sign, which is why
// callers also check the lower bound.
bool Numero(std::string_view t, int& n) {
  if (t.empty() || t.size() > 4) return false;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  return ec == std::errc() && p == t.data() + t.size();
}

}  // namespace

RelogioServidor LeRelogioServidor(std::string_view resposta) {
  RelogioServidor r;
  resposta = resposta.substr(0, 64);
  r.carimbo8 = std::string(resposta.substr(0, 8));
  const size_t barra = resposta.find('|');
  // For "20060512|17:45:10-12/05/2006" this leaves the part after the bar, split below at "-" into
  // time and date. Without a bar the whole text is tried.
  std::string_view parte = barra == std::string_view::npos ? resposta : resposta.substr(barra + 1);
  while (!parte.empty() && (parte.back() == '\r' || parte.back() == '\n' || parte.back() == ' ')) parte.remove_suffix(1);
  const size_t traco = parte.find('-');
  const std::string_view hora = parte.substr(0, traco);
  const std::string_view data = traco == std::string_view::npos ? std::string_view() : parte.substr(traco + 1);

  const size_t dp = hora.find(':');
  if (dp != std::string_view::npos) {
    const size_t dp2 = hora.find(':', dp + 1);
    int h = 0, m = 0;
    // With no second colon the count is npos, which takes the rest as minutes; seconds are passed
    // over unchecked.
    if (Numero(hora.substr(0, dp), h) && Numero(hora.substr(dp + 1, dp2 == std::string_view::npos ? dp2 : dp2 - dp - 1), m) &&
        h >= 0 && h <= 23 && m >= 0 && m <= 59) {
      r.hora = h;
      r.minuto = m;
      r.horaLida = true;
    }
  }
  const size_t b1 = data.find('/');
  // The guard matters because npos + 1 wraps to 0 and would restart the search at the beginning.
  const size_t b2 = b1 == std::string_view::npos ? b1 : data.find('/', b1 + 1);
  int d = 0, m = 0, a = 0;
  if (b2 != std::string_view::npos && Numero(data.substr(0, b1), d) && Numero(data.substr(b1 + 1, b2 - b1 - 1), m) &&
      Numero(data.substr(b2 + 1), a) && d >= 1 && d <= 31 && m >= 1 && m <= 12 && a >= 1901 && a <= 2099) {
    r.dia = d;
    r.mes = m;
    r.ano = a;
    r.dataLida = true;
  }
  return r;
}

std::string EscreveRelogioServidor(const RelogioServidor& r) {
  // The stamp as it stands, zero bytes included (a "%s" would stop at one
  // and the reply would not read back).
  char t[64];
  std::snprintf(t, sizeof t, "|%02d:%02d:00-%02d/%02d/%04d", r.hora, r.minuto, r.dia, r.mes, r.ano);
  return r.carimbo8.substr(0, 8) + t;
}

std::optional<int> MinutosAteNoite(const RelogioServidor& r) {
  if (!r.horaLida) return std::nullopt;
  const int h = 18 - r.hora;
  if (h <= 0) return std::nullopt;
  // At 16:20, h is 2: one full hour plus 40 minutes gives 100.
  int minutos = (h - 1) * 60 + (60 - r.minuto);
  if (r.dataLida) {
    const int dia = DiaSemana(r.dia, r.mes, r.ano);
    // Day 1 (Sunday) waits one more day and day 0 (Saturday) two. The 18:00 test ran earlier, so a
    // weekend evening also gives no value.
    if (dia == 1) minutos += 1440;
    if (dia == 0) minutos += 2880;
  }
  return minutos;
}

PassoContagem AvancaContagem(std::string_view tag) {
  // "8" still steps to "9" without a check; the next tick wraps to "1" and starts it, one check in
  // nine ticks.
  if (tag.size() == 1 && tag[0] >= '1' && tag[0] <= '8') return {std::string(1, static_cast<char>(tag[0] + 1)), false};
  return {"1", true};
}

}  // namespace qv
