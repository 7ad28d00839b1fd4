/*
 * Works out dates as serial numbers, whose whole part is a day and whose fraction is the time of
 * day. The three interval functions take the same path: the interval text is decoded first, the
 * arguments are converted, and the serial is split into integer days and seconds or into calendar
 * parts, so that sums and differences are not taken on fractions. A result goes into `r` and 0 is
 * returned; a failure returns the error number instead. Weeks rest on one weekday calculation,
 * which the long date form also uses to pick its Portuguese day name. Nothing is kept between
 * calls.
 */
#include "platform/script/datas_script.h"

#include "platform/textos.h"

#include <cmath>
#include <cstdio>
#include <cstdint>

namespace qv {
namespace {

namespace E = erro_script;

// DiaDoAno, Dia and DiaDaSemana are one and the same when adding, but differ when a part is read,
// and DiaDaSemana counts spans of seven days when two dates are subtracted.
enum class Intervalo { Ano, Trimestre, Mes, DiaDoAno, Dia, DiaDaSemana, Semana, Hora, Minuto, Segundo };

// Lower-cases the text before comparing, so "YYYY" and "yyyy" agree. "m" is the month and "n" the
// minute. An unknown text is an error and leaves `saida` unset, so callers must return at once.
int LeIntervalo(const ValorScript& v, Intervalo& saida) {
  std::string texto;
  if (int e = ConverteParaTexto(v, texto)) return e;
  const std::string t = MinusculasAscii(texto);
  if (t == "yyyy") saida = Intervalo::Ano;
  else if (t == "q") saida = Intervalo::Trimestre;
  else if (t == "m") saida = Intervalo::Mes;
  else if (t == "y") saida = Intervalo::DiaDoAno;
  else if (t == "d") saida = Intervalo::Dia;
  else if (t == "w") saida = Intervalo::DiaDaSemana;
  else if (t == "ww") saida = Intervalo::Semana;
  else if (t == "h") saida = Intervalo::Hora;
  else if (t == "n") saida = Intervalo::Minuto;
  else if (t == "s") saida = Intervalo::Segundo;
  else return E::kChamadaInvalida;
  return 0;
}

// A serial as a whole day and the seconds of its time of day (the time is
// a positive fraction also before the origin), and back.
void DiaESegundos(double serial, int64_t& dia, int64_t& segundos) {
  // Truncation goes towards zero, so -1.25 becomes day -1 with 21600 seconds, the same time of day
  // as 1.25.
  dia = static_cast<int64_t>(std::trunc(serial));
  segundos = std::llround(std::fabs(serial - static_cast<double>(dia)) * 86400.0);
  // Rounding to whole seconds can reach a full day: 1.999999 gives 86400 seconds, which becomes
  // day 2 at second 0.
  if (segundos >= 86400) {
    segundos -= 86400;
    dia += serial < 0 ? -1 : 1;
  }
}

// Before the origin the time is subtracted, which mirrors the split above: day -1 with 21600
// seconds gives -1.25, while day 1 gives 1.25.
double SerialDe(int64_t dia, int64_t segundos) {
  const double fracao = static_cast<double>(segundos) / 86400.0;
  return dia < 0 ? static_cast<double>(dia) - fracao : static_cast<double>(dia) + fracao;
}

// The upper bound is exclusive so that any time within the last day still passes, such as
// 2958465.75.
bool DataValida(double serial) { return serial >= -657434.0 && serial < 2958466.0; }

// Reads the optional first day of the week at index `k`. An absent or Empty argument and an
// explicit 0 all give 1, Sunday; numbers outside 0 to 7 are refused.
int Primeiro(const ValorScript* a, int n, int k, int& primeiro) {
  primeiro = 1;
  if (n > k && !a[k].EVazio()) {
    int32_t v;
    if (int e = ConverteParaLongo(a[k], v)) return e;
    if (v < 0 || v > 7) return E::kChamadaInvalida;
    primeiro = v == 0 ? 1 : v;
  }
  return 0;
}

// The day on which the week holding `dia` starts.
int64_t InicioDaSemana(int64_t dia, int primeiro) {
  // The weekday is 1 on the starting day, so one less is the distance back to it. For serial 1, a
  // Sunday, with weeks starting on Monday (2), the weekday is 7 and the week starts on day -5.
  return dia - (DiaDaSemanaScript(static_cast<double>(dia), primeiro) - 1);
}

// The day week 1 of `ano` starts: the week of 1 January (modo 1), the first
// with four days of the year (2), the first whole week (3).
int64_t InicioSemana1(int ano, int primeiro, int modo) {
  const int64_t jan1 = static_cast<int64_t>(SerialDeData(ano, 1, 1));
  const int64_t inicio = InicioDaSemana(jan1, primeiro);
  const int64_t diasAntes = jan1 - inicio;  // days of that week before 1 January
  // With three days before 1 January the week still has four in the new year and counts as week 1;
  // with four days before, only three are left and week 1 starts seven days later.
  if (modo == 2 && diasAntes > 3) return inicio + 7;
  if (modo == 3 && diasAntes > 0) return inicio + 7;
  return inicio;
}

// A day before this year's week 1 belongs to the last week of the year before, so the count
// restarts from that year's week 1. The difference is then never negative and the division rounds
// down: 13 days after the start is week 2.
int SemanaDoAno(int64_t dia, int ano, int primeiro, int modo) {
  int64_t inicio = InicioSemana1(ano, primeiro, modo);
  if (dia < inicio) inicio = InicioSemana1(ano - 1, primeiro, modo);
  return static_cast<int>((dia - inicio) / 7 + 1);
}

constexpr const char* kMeses[] = {"janeiro", "fevereiro", "março",    "abril",
                                  "maio",    "junho",     "julho",    "agosto",
                                  "setembro", "outubro",  "novembro", "dezembro"};
constexpr const char* kMesesAbreviados[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                            "jul", "ago", "set", "out", "nov", "dez"};
// Sunday comes first, so the index is the weekday counted from Sunday less one.
constexpr const char* kDias[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                 "quinta-feira", "sexta-feira",   "sábado"};
constexpr const char* kDiasAbreviados[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

}  // namespace

// `mes` is not checked here, so callers must keep it within 1 to 12. The pointer is to static text
// and must not be freed.
const char* NomeMesScript(int mes, bool abreviado) {
  return abreviado ? kMesesAbreviados[mes - 1] : kMeses[mes - 1];
}

// Unlike the month, `dia` counts from 0, and it is not checked either.
const char* NomeDiaSemanaScript(int dia, bool abreviado) {
  return abreviado ? kDiasAbreviados[dia] : kDias[dia];
}

int DiaDaSemanaScript(double serial, int primeiro) {
  // Serial 1 (31/12/1899) was a Sunday.
  const int64_t dias = static_cast<int64_t>(std::trunc(serial));
  // The second modulo keeps days before the origin in range: serial 0 gives -1, then 6, then
  // weekday 7, a Saturday when weeks start on Sunday.
  return static_cast<int>(((dias - 1 - (primeiro - 1)) % 7 + 7) % 7) + 1;
}

// `r` is written only at the end, so a failed call leaves it as it was.
int SomaDataScript(const ValorScript* a, ValorScript& r) {
  Intervalo intervalo;
  if (int e = LeIntervalo(a[0], intervalo)) return e;
  // A Null is an error here, whereas the difference and the part of a date answer Null.
  if (a[1].ENulo() || a[2].ENulo()) return E::kUsoInvalidoNulo;
  double quantos, serial;
  if (int e = ConverteParaDuplo(a[1], quantos)) return e;
  if (int e = ConverteParaData(a[2], serial)) return e;
  quantos = std::trunc(quantos);
  // The bound is tested before the cast to an integer and keeps the products below, such as
  // seconds per step, well within 64 bits.
  if (std::fabs(quantos) > 1e8) return E::kChamadaInvalida;
  const int64_t k = static_cast<int64_t>(quantos);
  int64_t dia, segundos;
  DiaESegundos(serial, dia, segundos);
  double resultado = 0;
  switch (intervalo) {
    case Intervalo::Ano:
    case Intervalo::Trimestre:
    case Intervalo::Mes: {
      int ano, mes, d, h, mi, s;
      PartesDaData(serial, ano, mes, d, h, mi, s);
      // Months are counted from year 0 so that a carry into other years needs no special case.
      // November 2026 plus 3 gives 24312 + 10 + 3 = 24325, which is year 2027, month 2.
      const int64_t meses = static_cast<int64_t>(ano) * 12 + (mes - 1) +
                            k * (intervalo == Intervalo::Ano ? 12 : intervalo == Intervalo::Trimestre ? 3 : 1);
      // Division in C++ truncates towards zero; the second form rounds down, which keeps the month
      // between 1 and 12 for a negative count too.
      const int64_t novoAno = meses >= 0 ? meses / 12 : (meses - 11) / 12;
      const int novoMes = static_cast<int>(meses - novoAno * 12) + 1;
      if (novoAno < 100 || novoAno > 9999) return E::kChamadaInvalida;
      // The day is kept, or the month's last day when it has fewer.
      const int64_t primeiroDia = static_cast<int64_t>(SerialDeData(novoAno, novoMes, 1));
      const int64_t proximo = static_cast<int64_t>(
          SerialDeData(novoMes == 12 ? novoAno + 1 : novoAno, novoMes == 12 ? 1 : novoMes + 1, 1));
      const int64_t ultimo = proximo - primeiroDia;
      // 31 January 2026 plus one month finds 28 days in February and gives the 28th, with the time
      // of day kept.
      resultado = SerialDe(primeiroDia + std::min<int64_t>(d, ultimo) - 1, segundos);
      break;
    }
    case Intervalo::DiaDoAno:
    case Intervalo::Dia:
    // All three add calendar days; "w" does not skip weekends.
    case Intervalo::DiaDaSemana: resultado = SerialDe(dia + k, segundos); break;
    case Intervalo::Semana: resultado = SerialDe(dia + 7 * k, segundos); break;
    case Intervalo::Hora:
    case Intervalo::Minuto:
    case Intervalo::Segundo: {
      const int64_t passo = intervalo == Intervalo::Hora ? 3600 : intervalo == Intervalo::Minuto ? 60 : 1;
      // Seconds on the time line (a day before the origin still has its
      // time of day counted forward).
      const int64_t total = dia * 86400 + segundos + k * passo;
      // Rounds down for negative totals as well, so the seconds left over stay between 0 and
      // 86399: a total of -1 is day -1 at second 86399.
      const int64_t novoDia = total >= 0 ? total / 86400 : -((-total + 86399) / 86400);
      resultado = SerialDe(novoDia, total - novoDia * 86400);
      break;
    }
  }
  if (!DataValida(resultado)) return E::kChamadaInvalida;
  r = ValorScript::Data(resultado);
  return 0;
}

// The result is date2 minus date1, negative when date2 is earlier. Except for "w", it counts the
// boundaries crossed and not the full intervals elapsed.
int DiferencaDatasScript(const ValorScript* a, int n, ValorScript& r) {
  Intervalo intervalo;
  if (int e = LeIntervalo(a[0], intervalo)) return e;
  if (a[1].ENulo() || a[2].ENulo()) {
    r = ValorScript::Nulo();
    return 0;
  }
  double s1, s2;
  if (int e = ConverteParaData(a[1], s1)) return e;
  if (int e = ConverteParaData(a[2], s2)) return e;
  int primeiro;
  if (int e = Primeiro(a, n, 3, primeiro)) return e;
  int64_t d1, seg1, d2, seg2;
  DiaESegundos(s1, d1, seg1);
  DiaESegundos(s2, d2, seg2);
  int y1, m1, x1, h1, mi1, se1, y2, m2, x2, h2, mi2, se2;
  PartesDaData(s1, y1, m1, x1, h1, mi1, se1);
  PartesDaData(s2, y2, m2, x2, h2, mi2, se2);
  int64_t v = 0;
  switch (intervalo) {
    // 31 December to 1 January is one year apart, although one day has passed.
    case Intervalo::Ano: v = y2 - y1; break;
    case Intervalo::Trimestre: v = (y2 * 4 + (m2 - 1) / 3) - (y1 * 4 + (m1 - 1) / 3); break;
    case Intervalo::Mes: v = (y2 * 12 + m2) - (y1 * 12 + m1); break;
    case Intervalo::DiaDoAno:
    case Intervalo::Dia: v = d2 - d1; break;
    // Whole spans of seven days, so 13 days give 1 and the first day of the week plays no part;
    // "ww" below counts the week starts between the dates instead.
    case Intervalo::DiaDaSemana: v = (d2 - d1) / 7; break;
    case Intervalo::Semana: v = (InicioDaSemana(d2, primeiro) - InicioDaSemana(d1, primeiro)) / 7; break;
    // Each side is cut to its hour before subtracting, so 10:59 to 11:01 gives 1.
    case Intervalo::Hora: v = (d2 * 24 + seg2 / 3600) - (d1 * 24 + seg1 / 3600); break;
    case Intervalo::Minuto: v = (d2 * 1440 + seg2 / 60) - (d1 * 1440 + seg1 / 60); break;
    case Intervalo::Segundo: v = (d2 * 86400 + seg2) - (d1 * 86400 + seg1); break;
  }
  // Seconds pass the 32-bit range after about 68 years, which is an overflow error and not a
  // wrapped number.
  if (v < INT32_MIN || v > INT32_MAX) return E::kEstouro;
  r = ValorScript::Longo(static_cast<int32_t>(v));
  return 0;
}

// A Null date answers Null, but only after the interval itself proved valid. The last two
// arguments are optional and matter only to "w" and "ww".
int ParteDaDataScript(const ValorScript* a, int n, ValorScript& r) {
  Intervalo intervalo;
  if (int e = LeIntervalo(a[0], intervalo)) return e;
  if (a[1].ENulo()) {
    r = ValorScript::Nulo();
    return 0;
  }
  double serial;
  if (int e = ConverteParaData(a[1], serial)) return e;
  int primeiro, modo = 1;
  if (int e = Primeiro(a, n, 2, primeiro)) return e;
  if (n > 3 && !a[3].EVazio()) {
    int32_t v;
    if (int e = ConverteParaLongo(a[3], v)) return e;
    if (v < 0 || v > 3) return E::kChamadaInvalida;
    modo = v == 0 ? 1 : v;
  }
  int ano, mes, dia, h, mi, s;
  PartesDaData(serial, ano, mes, dia, h, mi, s);
  const int64_t d = static_cast<int64_t>(std::trunc(serial));
  int v = 0;
  switch (intervalo) {
    case Intervalo::Ano: v = ano; break;
    case Intervalo::Trimestre: v = (mes - 1) / 3 + 1; break;
    case Intervalo::Mes: v = mes; break;
    // The distance from 1 January plus one, so 1 January is day 1.
    case Intervalo::DiaDoAno: v = static_cast<int>(d - static_cast<int64_t>(SerialDeData(ano, 1, 1))) + 1; break;
    case Intervalo::Dia: v = dia; break;
    case Intervalo::DiaDaSemana: v = DiaDaSemanaScript(serial, primeiro); break;
    case Intervalo::Semana: v = SemanaDoAno(d, ano, primeiro, modo); break;
    case Intervalo::Hora: v = h; break;
    case Intervalo::Minuto: v = mi; break;
    case Intervalo::Segundo: v = s; break;
  }
  r = ValorScript::Inteiro(v);
  return 0;
}

std::string FormataDataScript(double serial, int formato) {
  int ano, mes, dia, h, mi, s;
  PartesDaData(serial, ano, mes, dia, h, mi, s);
  char buf[96];
  switch (formato) {
    case 1:
      // The weekday is 1 to 7 and the name table starts at 0, hence the subtraction.
      std::snprintf(buf, sizeof buf, "%s, %d de %s de %04d",
                    NomeDiaSemanaScript(DiaDaSemanaScript(serial, 1) - 1, false), dia,
                    NomeMesScript(mes, false), ano);
      return buf;
    case 2: std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", dia, mes, ano); return buf;
    case 3: std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, mi, s); return buf;
    case 4: std::snprintf(buf, sizeof buf, "%02d:%02d", h, mi); return buf;
    // Format 0 and unknown numbers both end in the general form.
    default: return TextoDeData(serial);
  }
}

}  // namespace qv
