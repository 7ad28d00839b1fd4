/*
 * Turns the engine's texts into numbers and back, and cuts dates, times and signal records into
 * the pieces that other steps compare. Reading goes through NumVX, which returns an empty result
 * for a text that is no number, so callers test before they compute. Where a whole number is
 * wanted, the value is first rounded half to even and then formatted. The date and time cutters
 * count from the right end of a record, so the length of what precedes the 14-digit stamp does not
 * matter.
 */
#include "robos/texto_vx.h"

#include <cmath>
#include <cstdio>

#include "ordens/log_robo.h"
#include "platform/numeros.h"

namespace qv {

std::optional<double> NumVX(std::string_view texto) {
  // The common case, a plain whole number of a few digits, without the
  // general reader.
  if (!texto.empty() && texto.size() <= 15) {
    // Fifteen digits stay below 2^53, so the running value is exact in a double.
    double v = 0;
    bool digitos = true;
    for (char c : texto) {
      if (c < '0' || c > '9') {
        digitos = false;
        break;
      }
      v = v * 10 + (c - '0');
    }
    if (digitos) return v;
  }
  // The order decides for a text that both readers accept: the Brazilian meaning wins, and the
  // point as decimal sign is tried only after it.
  if (auto v = LeNumero(texto)) return v;
  return LeNumeroPonto(texto);
}

bool EhNumeroVX(std::string_view texto) { return NumVX(texto).has_value(); }

double ArredondaParVX(double x) {
  const double piso = std::floor(x);
  const double resto = x - piso;
  if (resto > 0.5) return piso + 1;
  if (resto < 0.5) return piso;
  // An exact half: 2.5 gives 2 and 3.5 gives 4. The floor makes it hold below zero too: -2.5 has
  // the floor -3, which is odd, so the result is -2.
  return std::fmod(piso, 2.0) == 0 ? piso : piso + 1;
}

// For example 127 / 5 = 25.4 gives 125, while the halves 122.5 and 127.5 give 120 and 130.
double R5VX(double pontos) { return ArredondaParVX(pontos / 5) * 5; }

std::string TextoVX(double x) { return TextoNumero(x); }

std::string CentavosVX(double centavos) { return FormataNumero(ArredondaParVX(centavos), 0, false); }

std::string InteiroAgrupadoVX(double x) { return FormataNumero(ArredondaParVX(x), 0, true); }

std::string DinheiroVX(double reais) { return "R$ " + InteiroAgrupadoVX(reais); }

std::string DataCurtaVX(const DataHora& a) {
  return DoisDigitos(a.dia) + "/" + DoisDigitos(a.mes) + "/" + std::to_string(a.ano);
}

std::string HoraVX(const DataHora& a) {
  return DoisDigitos(a.hora) + ":" + DoisDigitos(a.minuto) + ":" + DoisDigitos(a.segundo);
}

std::string DataGeralVX(const DataHora& a) { return DataHoraRegional(a); }

std::string CarimboLogVX(const DataHora& a) {
  std::string s = TrocaVX(TrocaVX(DataGeralVX(a), "/", "-"), ":", ".");
  const double segundos = a.hora * 3600.0 + a.minuto * 60.0 + a.segundo + a.milissegundo / 1000.0;
  char buf[32];
  // Seven significant digits of the single-precision value: 12:34:56.789 is 45296.789 seconds and
  // ends up as "45296,79".
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(static_cast<float>(segundos)));
  return s + " " + TrocaVX(buf, ".", ",");
}

std::string DataParaAMDVX(std::string_view data) {
  const size_t branco = data.find(' ');
  std::string_view d = data.substr(0, branco);
  const size_t b1 = d.find('/');
  if (b1 == std::string_view::npos) return std::string(data);
  const size_t b2 = d.find('/', b1 + 1);
  if (b2 == std::string_view::npos) return std::string(data);
  std::string dia(d.substr(0, b1)), mes(d.substr(b1 + 1, b2 - b1 - 1)), ano(d.substr(b2 + 1));
  // Two-digit years up to 80 fall in the 2000s, 81 to 99 in the 1900s: "5/3/24 10:00" becomes
  // "20240305".
  if (ano.size() == 2) ano = (std::stoi(ano) <= 80 ? "20" : "19") + ano;
  if (dia.size() == 1) dia = "0" + dia;
  if (mes.size() == 1) mes = "0" + mes;
  return ano + mes + dia;
}

std::string PrecoRegistroVX(std::string_view r) {
  const size_t p = r.find('@');
  return p == std::string_view::npos ? "" : std::string(r.substr(0, p));
}

std::string DataRegistroVX(std::string_view r) { return EsquerdaVX(DireitaVX(r, 14), 8); }
std::string HhmmRegistroVX(std::string_view r) { return EsquerdaVX(DireitaVX(r, 6), 4); }
std::string HoraRegistroVX(std::string_view r) {
  return EsquerdaVX(DireitaVX(r, 6), 2) + ":" + EsquerdaVX(DireitaVX(r, 4), 2);
}

std::string EsquerdaVX(std::string_view s, size_t n) { return std::string(s.substr(0, n)); }
std::string DireitaVX(std::string_view s, size_t n) {
  // The test on the length comes first because the unsigned subtraction would wrap for a text
  // shorter than n.
  return std::string(n >= s.size() ? s : s.substr(s.size() - n));
}

std::string TrocaVX(std::string s, std::string_view de, std::string_view por) {
  // An empty search text matches at every position, so the loop below would not end.
  if (de.empty()) return s;
  // The search resumes behind the inserted text, so a replacement that contains `de` is not
  // replaced again.
  for (size_t p = 0; (p = s.find(de, p)) != std::string::npos; p += por.size()) s.replace(p, de.size(), por);
  return s;
}

std::string MaiusculasVX(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

}  // namespace qv
