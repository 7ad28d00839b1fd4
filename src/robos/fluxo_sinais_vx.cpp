/*
 * Turns one message of the signal stream into the contract suffix, the buy and sell records and a
 * time stamp. FazVX cuts the message at each "#", LeItem accepts or refuses each piece, and
 * element 5 is then worked out from elements 1 to 4. A message with a "#" replaces the series as a
 * whole, so a series it does not name ends up empty.
 */
#include "robos/fluxo_sinais_vx.h"

#include "platform/relogio.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

bool Digitos(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "T<k>@<V|C>@<price>@<stamp of 14 digits>"; false for anything else.
bool LeItem(std::string_view item, int& k, bool& venda, std::string& registro) {
  // The length test comes first: it makes the fixed positions up to item[4] readable and leaves at
  // least one character for the price part.
  if (item.size() < 6 || item[0] != 'T' || item[1] < '1' || item[1] > '4' || item[2] != '@') return false;
  k = item[1] - '0';
  if (item[3] != 'V' && item[3] != 'C') return false;
  venda = item[3] == 'V';
  if (item[4] != '@') return false;
  const std::string_view resto = item.substr(5);
  const size_t arroba = resto.find('@');
  if (arroba == std::string_view::npos) return false;
  const std::string_view preco = resto.substr(0, arroba), carimbo = resto.substr(arroba + 1);
  if (carimbo.size() != 14 || !Digitos(carimbo) || !NumVX(preco)) return false;
  registro = std::string(preco) + "@" + std::string(carimbo);
  return true;
}

}  // namespace

// At 09:30:00 on 15 December 2026 the tenths are 342000, so the stamp is 20261215342000.
double CarimboSerieVX(const DataHora& a) {
  const double decimos =
      ArredondaParVX((a.hora * 3600.0 + a.minuto * 60.0 + a.segundo + a.milissegundo / 1000.0) * 10);
  return NumVX(DiaAMD(a) + TextoVX(decimos)).value_or(0);
}

void FazVX(std::string_view mensagem, const DataHora& agora, FluxoSinaisVX& f) {
  const size_t cerca = mensagem.find('#');
  if (cerca == std::string_view::npos) {
    f.UltSinalVX.clear();
    f.HoraSerieVX = CarimboSerieVX(agora);
    return;
  }
  f.UltSinalVX = std::string(mensagem.substr(0, cerca));
  for (int k = 1; k <= 5; ++k) f.SeriesVX[k].clear(), f.SeriesVXCV[k].clear();
  std::string_view resto = mensagem.substr(cerca + 1);
  while (!resto.empty()) {
    const size_t fim = resto.find('#');
    const std::string_view item = resto.substr(0, fim);
    resto = fim == std::string_view::npos ? std::string_view{} : resto.substr(fim + 1);
    int k = 0;
    bool venda = false;
    std::string registro;
    // When a message names the same series and side twice, the later valid item wins.
    if (!LeItem(item, k, venda, registro)) continue;
    (venda ? f.SeriesVXCV : f.SeriesVX)[k] = registro;
  }
  for (auto* lado : {&f.SeriesVXCV, &f.SeriesVX}) {
    std::string menor;
    for (int k = 1; k <= 4; ++k) {
      const std::string& r = (*lado)[k];
      if (r.empty()) continue;
      // The stamps all have 14 digits, so comparing them as text gives their order in time. On
      // equal stamps the lower series number stays.
      if (menor.empty() || DireitaVX(r, 14) < DireitaVX(menor, 14)) menor = r;
    }
    (*lado)[5] = menor;
  }
  f.HoraSerieVX = CarimboSerieVX(agora);
}

}  // namespace qv
