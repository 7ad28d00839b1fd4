/*
 * Turns a price service's historical page and price series into a reply in the quote service's own
 * record form. The page yields a name and a newest date; that date, with the newest local one,
 * sets the period CaudaSerie asks for. ConverteSerie then reads the series text into records, and
 * MontaRespostaExterna joins name and records into the reply. The functions share no state, and
 * input that cannot be read gives an empty optional, a fallback or a shorter list.
 */
#include "market/historico_externo.h"

#include "platform/numeros.h"
#include "platform/relogio.h"

#include <cmath>
#include <algorithm>

namespace qv {

namespace {

// No value for a time outside the years 1900 to 9999.
std::optional<std::string> Carimbo(long long segundos, bool comHora) {
  // The bounds are the first second of 1900 and the last of 9999, so the year has four digits and
  // the stamp is 8 characters long, or 12 with the time.
  if (segundos < -2208988800LL || segundos > 253402300799LL) return std::nullopt;
  int64_t dias = segundos / 86400, resto = segundos % 86400;
  // Division truncates toward zero, so times before 1970 need a step back: -1 gives day 0 and rest
  // -1, corrected to day -1 and 86399, the last second of 31/12/1969.
  if (resto < 0) {
    resto += 86400;
    --dias;
  }
  int ano, mes, dia;
  DataDosDias(dias, ano, mes, dia);
  std::string t = std::to_string(ano) + DoisDigitos(mes) + DoisDigitos(dia);
  if (comHora) t += DoisDigitos(static_cast<int>(resto / 3600)) + DoisDigitos(static_cast<int>(resto % 3600 / 60));
  return t;
}

std::optional<std::string> Centesimos(std::string_view t) {
  const auto v = LeNumeroPonto(t);
  // The limit keeps the product at or below 1e14, which fits a long long and leaves a double exact
  // to the unit. In the default rounding mode 10.125 becomes 1012 and 10.375 becomes 1038.
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e12) return std::nullopt;
  return std::to_string(static_cast<long long>(std::nearbyint(*v * 100)));
}

std::optional<long long> Inteiro(std::string_view t) {
  while (!t.empty() && (t.back() == '\r' || t.back() == ' ')) t.remove_suffix(1);
  return LeInteiro(t);
}

// The volume as the reply carries it: a whole number of at most 15 digits,
// the most the history reader takes (and a double holds exactly).
std::optional<std::string> Volume(std::string_view t) {
  const auto v = Inteiro(t);
  if (!v || *v > 999999999999999LL || *v < -999999999999999LL) return std::nullopt;
  return std::to_string(*v);
}

// The number after "<chave>=" in a line.
std::optional<long long> NumeroDepois(std::string_view linha, std::string_view chave) {
  const size_t p = linha.find(chave);
  if (p == std::string_view::npos) return std::nullopt;
  // Takes the rest of the view as the number, so callers cut the text at the line feed first.
  return Inteiro(linha.substr(p + chave.size()));
}

}  // namespace

std::string NomeDaPaginaHistorica(std::string_view pagina, std::string_view simbolo) {
  const size_t a = pagina.find("<title>");
  if (a == std::string_view::npos) return std::string(simbolo);
  const size_t b = pagina.find("</title>", a + 7);
  if (b == std::string_view::npos) return std::string(simbolo);
  std::string titulo(pagina.substr(a + 7, b - a - 7));
  const size_t primeiro = titulo.find(':');
  const size_t segundo = primeiro == std::string::npos ? std::string::npos : titulo.find(':', primeiro + 1);
  if (segundo == std::string::npos) return titulo;
  titulo.erase(segundo);
  std::string nome;
  for (size_t i = 0; i < titulo.size(); ++i) {
    // A ": " is consumed whole, the extra increment skipping its blank. "Acme Corp.: NYSE:ACM
    // quotes" has been cut to "Acme Corp.: NYSE" and becomes "Acme Corp. (NYSE", closed by the
    // return.
    if (titulo.compare(i, 2, ": ") == 0) {
      nome += " (";
      ++i;
    } else {
      nome += titulo[i];
    }
  }
  return nome + ")";
}

std::optional<std::string> DataMaisRecente(std::string_view pagina) {
  constexpr std::string_view kMarca = "<td class=\"lm\">";
  const size_t p = pagina.find(kMarca);
  if (p == std::string_view::npos) return std::nullopt;
  std::string_view t = pagina.substr(p + kMarca.size());
  t = t.substr(0, t.find('\n'));
  while (!t.empty() && (t.back() == '\r' || t.back() == ' ')) t.remove_suffix(1);
  static const char* kMeses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Ten characters are the least that keep the fixed cuts below in range: month at 0, day at 4,
  // year in the last four.
  if (t.size() < 10) return std::nullopt;
  int mes = 0;
  for (int i = 0; i < 12; ++i)
    if (t.substr(0, 3) == kMeses[i]) mes = i + 1;
  // A one-digit day brings its comma along: "Mar 5, 2024" gives "5,", then "5", and the result is
  // "20240305".
  std::string dia(t.substr(4, 2));
  if (!dia.empty() && dia.back() == ',') dia.pop_back();
  const auto d = LeInteiro(dia), a = LeInteiro(t.substr(t.size() - 4));
  if (!mes || !d || !a || *d < 1 || *d > 31) return std::nullopt;
  return std::to_string(*a) + DoisDigitos(mes) + DoisDigitos(static_cast<int>(*d));
}

std::string CaudaSerie(TipoHistorico tipo, std::string_view uc, std::string_view novaData, bool megaHist,
                       int minutos) {
  if (tipo == TipoHistorico::Intraday)
    return "&p=10d&i=" + std::to_string(static_cast<long long>(minutos) * 60) + "&f=d,c,h,l,o,v";
  auto dias = [](std::string_view amd) -> std::optional<int64_t> {
    if (amd.size() != 8) return std::nullopt;
    const auto a = LeInteiro(amd.substr(0, 4)), m = LeInteiro(amd.substr(4, 2)), d = LeInteiro(amd.substr(6, 2));
    if (!a || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
    return DiasDesdeEpoca(*a, static_cast<int>(*m), static_cast<int>(*d));
  };
  // An unreadable date on either side leads to the full period below. From 20240301 to 20240305
  // the difference is 4 and the query asks for 5 days; a local date later than `novaData` still
  // asks for 1.
  const auto de = dias(uc), ate = dias(novaData);
  if (uc != "0" && de && ate)
    return "&p=" + std::to_string(std::max<int64_t>(1, *ate - *de + 1)) + "d&i=86400&f=d,c,h,l,o,v";
  return megaHist ? "&p=10Y&i=86400&f=d,c,h,l,o,v" : "&p=3Y&i=86400&f=d,c,h,l,o,v";
}

std::vector<RegistroHistorico> ConverteSerie(std::string_view serie, TipoHistorico tipo) {
  std::vector<RegistroHistorico> r;
  // Cuts the next line off the front of `serie`, which serves as the read position; at the end it
  // returns empty lines.
  auto proxima = [&serie]() {
    const size_t lf = serie.find('\n');
    std::string_view linha = serie.substr(0, lf);
    serie = lf == std::string_view::npos ? std::string_view() : serie.substr(lf + 1);
    return linha;
  };
  // Leaves the fourth line at the front. It is read in place, and the next three calls drop it
  // with the two after it, which brings up the seventh.
  for (int i = 0; i < 3; ++i) proxima();
  long long intervalo = 86400, deslocamento = 0;
  if (serie.rfind("INTERVAL", 0) == 0) intervalo = NumeroDepois(serie.substr(0, serie.find('\n')), "INTERVAL=").value_or(86400);
  for (int i = 0; i < 3; ++i) proxima();
  if (serie.rfind("TIMEZONE", 0) == 0)
    deslocamento = NumeroDepois(serie.substr(0, serie.find('\n')), "TIMEZONE_OFFSET=").value_or(0);
  proxima();
  long long base = 0;
  const bool intraday = tipo == TipoHistorico::Intraday;
  std::vector<RegistroHistorico> novosPrimeiro;
  while (serie.find(',') != std::string_view::npos) {
    // The last line of a trimmed series has no line feed: it is a bar all
    // the same.
    const std::string_view linha = proxima();
    if (linha.rfind("TIMEZONE", 0) == 0) {
      const auto o = NumeroDepois(linha, "TIMEZONE_OFFSET=");
      if (!o) break;
      deslocamento = *o;
      continue;
    }
    std::string_view campos[6];
    size_t inicio = 0;
    bool ok = true;
    for (int k = 0; k < 5; ++k) {
      const size_t v = linha.find(',', inicio);
      if (v == std::string_view::npos) {
        ok = false;
        break;
      }
      campos[k] = linha.substr(inicio, v - inicio);
      inicio = v + 1;
    }
    if (!ok) break;
    campos[5] = linha.substr(inicio);
    long long tempo;
    // An "a" time resets the base and plain numbers count from it, not from the previous bar:
    // after "a172800" with an interval of 300, "3" is 172800 + 900 = 173700.
    if (!campos[0].empty() && campos[0][0] == 'a') {
      const auto s = LeInteiro(campos[0].substr(1));
      if (!s || *s > 1000000000000LL || *s < -1000000000000LL) break;
      base = *s;
      tempo = base;
    } else {
      const auto n = LeInteiro(campos[0]);
      if (!n) break;
      // These limits hold the product to 1e17, so neither it nor the sum with the base can
      // overflow.
      if (*n > 1000000000LL || *n < -1000000000LL || intervalo < 0 || intervalo > 100000000LL) break;
      tempo = *n * intervalo + base;
    }
    const auto fech = Centesimos(campos[1]), max = Centesimos(campos[2]), min = Centesimos(campos[3]),
               abert = Centesimos(campos[4]);
    const auto vol = Volume(campos[5]);
    if (!fech || !max || !min || !abert || !vol) break;
    if (deslocamento < -100000 || deslocamento > 100000) break;
    // The offset in minutes applies to intraday bars alone: 173700 with -180 is 162900, stamped
    // "197001022115". Daily bars take the date of the unshifted time.
    const auto carimbo = intraday ? Carimbo(tempo + deslocamento * 60, true) : Carimbo(tempo, false);
    if (!carimbo) break;
    // The record takes open, close, high, low, while the series gives close, high, low, open.
    RegistroHistorico g{*carimbo, *abert, *fech, *max, *min, *vol, "V", "V"};
    r.push_back(std::move(g));
  }
  if (intraday) std::reverse(r.begin(), r.end());
  return r;
}

std::string MontaRespostaExterna(const std::string& nome, const std::vector<RegistroHistorico>& registros,
                                 TipoHistorico tipo) {
  // The header ends at the first "?" and its name at the first "|": a page
  // title holding either would make a reply the reader refuses.
  std::string t = nome;
  for (char& c : t)
    if (c == '?' || c == '|') c = ' ';
  t += "i|00000000?";
  // A daily record reads "20240305|1010|1020|1030|1000|500|V|V|@"; an intraday one ends in "|1@".
  // With no records the reply is the header alone.
  for (const RegistroHistorico& g : registros)
    t += g.data + "|" + g.abert + "|" + g.fech + "|" + g.max + "|" + g.min + "|" + g.vol + "|" + g.neg + "|" +
         g.reais + (tipo == TipoHistorico::Intraday ? "|1@" : "|@");
  return t;
}

}  // namespace qv
