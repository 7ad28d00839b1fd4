/*
 * Converts between calendar dates and day counts, and builds the clocks, the weekday and the day
 * key on that. DiasDesdeEpoca and DataDosDias undo each other over whole days; RelogioFixo::Avanca
 * goes through both to carry across midnight and month ends, while SegundosDesdeEpoca and
 * DiaDaSemana need just the first.
 */
#include "platform/relogio.h"

#include <cstdio>

#include <chrono>
#include <ctime>

namespace qv {

// Days since 1970-01-01 of a proleptic Gregorian date, and back
// (H. Hinnant's civil-date algorithms).
int64_t DiasDesdeEpoca(int64_t a, int mes, int dia) {
  const unsigned m = static_cast<unsigned>(mes), d = static_cast<unsigned>(dia);
  // Years are counted from March, so the leap day comes last and January and February belong to
  // the year before. 1970-01-01 becomes day 306 of year 1969, which is day 719468 of the count,
  // less 719468 = 0.
  a -= m <= 2;
  // Integer division truncates toward zero; the shift by 399 makes it round down for negative
  // years.
  const int64_t era = (a >= 0 ? a : a - 399) / 400;
  const unsigned ano = static_cast<unsigned>(a - era * 400);
  const unsigned diaAno = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned diaEra = ano * 365 + ano / 4 - ano / 100 + diaAno;
  return era * 146097 + static_cast<int64_t>(diaEra) - 719468;
}

void DataDosDias(int64_t z, int& a, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned diaEra = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365, so the last day of a leap year stays in its
  // own year.
  const unsigned ano = (diaEra - diaEra / 1460 + diaEra / 36524 - diaEra / 146096) / 365;
  const unsigned diaAno = diaEra - (365 * ano + ano / 4 - ano / 100);
  const unsigned mp = (5 * diaAno + 2) / 153;
  d = static_cast<int>(diaAno - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  a = static_cast<int>(static_cast<int64_t>(ano) + era * 400 + (m <= 2));
}

DataHora RelogioSistema::Agora() const {
  using namespace std::chrono;
  const auto agora = system_clock::now();
  const std::time_t t = system_clock::to_time_t(agora);
  std::tm local{};
  localtime_r(&t, &local);
  // to_time_t may round; take the milliseconds from the same instant as t.
  int64_t ms = duration_cast<milliseconds>(agora.time_since_epoch()).count() - static_cast<int64_t>(t) * 1000;
  // When t was rounded up the difference is negative; the fraction is dropped to keep the field
  // within 0-999.
  if (ms < 0 || ms > 999) ms = 0;
  return DataHora{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min,         local.tm_sec,     static_cast<int>(ms)};
}

uint64_t RelogioSistema::Tique() const {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool operator==(const DataHora& a, const DataHora& b) {
  return a.ano == b.ano && a.mes == b.mes && a.dia == b.dia && a.hora == b.hora &&
         a.minuto == b.minuto && a.segundo == b.segundo && a.milissegundo == b.milissegundo;
}

double Relogio::SegundosDesdeMeiaNoite() const {
  const DataHora d = Agora();
  return d.hora * 3600.0 + d.minuto * 60.0 + d.segundo + d.milissegundo / 1000.0;
}

int64_t SegundosDesdeEpoca(const DataHora& d) {
  return DiasDesdeEpoca(d.ano, d.mes, d.dia) * 86400 + d.hora * 3600 + d.minuto * 60 + d.segundo;
}

RelogioFixo::RelogioFixo() : RelogioFixo(DataHora{2023, 1, 2, 10, 0, 0, 0}) {}

RelogioFixo::RelogioFixo(const DataHora& inicio, uint64_t tique) : agora_(inicio), tique_(tique) {}

void RelogioFixo::Avanca(int64_t ms) {
  if (ms <= 0) return;  // the tick never goes back
  tique_ += static_cast<uint64_t>(ms);
  constexpr int64_t msDia = 86400000;
  int64_t total = DiasDesdeEpoca(agora_.ano, agora_.mes, agora_.dia) * msDia +
                  ((agora_.hora * 60LL + agora_.minuto) * 60 + agora_.segundo) * 1000 +
                  agora_.milissegundo + ms;
  int64_t dias = total / msDia, resto = total % msDia;
  // Before 1970 the total is negative and the division truncates toward zero: -1 ms gives day 0,
  // rest -1, corrected to day -1, rest 86399999.
  if (resto < 0) resto += msDia, --dias;
  DataDosDias(dias, agora_.ano, agora_.mes, agora_.dia);
  agora_.milissegundo = static_cast<int>(resto % 1000);
  resto /= 1000;
  agora_.segundo = static_cast<int>(resto % 60);
  resto /= 60;
  agora_.minuto = static_cast<int>(resto % 60);
  agora_.hora = static_cast<int>(resto / 60);
}

int DiaDaSemana(const DataHora& data) {
  // 1970-01-01 was a Thursday (5 counting Sunday as 1).
  const int64_t dias = DiasDesdeEpoca(data.ano, data.mes, data.dia);
  int64_t r = (dias + 4) % 7;  // 0 = Sunday
  // The remainder keeps the sign of the dividend: 1969-12-27 is day -5, which gives -1, corrected
  // to 6, a Saturday.
  if (r < 0) r += 7;
  return static_cast<int>(r) + 1;
}

std::string DiaAMD(const DataHora& data) {
  char b[16];
  std::snprintf(b, sizeof b, "%04d%02d%02d", data.ano, data.mes, data.dia);
  return b;
}

std::string HojeAMD(const Relogio& relogio) { return DiaAMD(relogio.Agora()); }

}  // namespace qv
