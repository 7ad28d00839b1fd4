#include "strategy/execucao/hora_cotacao.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace qv {

namespace {

bool Digito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

LeituraHoraCotacao LeHoraCotacao(std::string_view r) {
  LeituraHoraCotacao l;
  const size_t traco = r.rfind('-');
  if (traco == std::string_view::npos) {
    l.erro = 0;
    return l;
  }
  const size_t inicio = traco + 1;
  const std::string_view t = r.substr(inicio);
  // The text as read, with where each of its characters stands in the record.
  std::string u;
  std::vector<size_t> origem;
  const size_t seculo = t.find("/20");
  const bool tiraSeculo = seculo != std::string_view::npos && seculo != t.find("/20 ");
  for (size_t i = 0; i < t.size(); ++i) {
    u += t[i];
    origem.push_back(inicio + i);
    if (tiraSeculo && t.compare(i, 3, "/20") == 0) i += 2;
  }
  // The 14 characters of dd/mm/yy hh:mm; a year of four digits (19yy, which
  // keeps its century) takes two more.
  size_t corte = 14;
  {
    const size_t b1 = u.find('/');
    const size_t b2 = b1 == std::string::npos ? b1 : u.find('/', b1 + 1);
    if (b2 != std::string::npos && b2 + 4 < u.size() && Digito(u[b2 + 1]) && Digito(u[b2 + 2]) &&
        Digito(u[b2 + 3]) && Digito(u[b2 + 4]))
      corte = 16;
  }
  if (u.size() > corte) u.resize(corte);
  auto falha = [&](size_t k) {
    l.erro = k < origem.size() ? origem[k] : r.size();
    return l;
  };
  // d/m/yy hh:mm or d/m/yyyy hh:mm
  size_t k = 0;
  int campos[5] = {};
  size_t digitosAno = 0;
  const char separadores[4] = {'/', '/', ' ', ':'};
  const size_t maximos[5] = {2, 2, 4, 2, 2};
  const size_t minimos[5] = {1, 1, 2, 1, 2};
  for (int c = 0; c < 5; ++c) {
    size_t n = 0;
    while (k < u.size() && Digito(u[k]) && n < maximos[c]) campos[c] = campos[c] * 10 + (u[k++] - '0'), ++n;
    if (n < minimos[c] || (c == 2 && n == 3)) return falha(k);
    if (c == 2) digitosAno = n;
    if (c < 4) {
      if (k >= u.size() || u[k] != separadores[c]) return falha(k);
      ++k;
    }
  }
  const int dia = campos[0], mes = campos[1], hora = campos[3], minuto = campos[4];
  if (dia < 1 || dia > 31) return falha(0);
  if (mes < 1 || mes > 12) return falha(u.find('/') + 1);
  if (hora > 23) return falha(u.find(' ') + 1);
  if (minuto > 59) return falha(u.find(':') + 1);
  // Only "/20" loses its century, so a four-digit year is one of 19yy; and
  // only 1981 to 1999 are the years a two-digit year also gives, which keeps
  // the record written again as dd/mm/yy reading back the same time.
  if (digitosAno == 4 && (campos[2] < 1981 || campos[2] > 1999))
    return falha(u.find('/', u.find('/') + 1) + 1);
  const int ano = digitosAno == 4 ? campos[2] : campos[2] <= 80 ? 2000 + campos[2] : 1900 + campos[2];
  char b[64];
  std::snprintf(b, sizeof b, "%04d%02d%02d%02d%02d", ano, mes, dia, hora, minuto);
  l.ok = true;
  l.amdhm = b;
  l.erro = r.size();
  return l;
}

}  // namespace qv
