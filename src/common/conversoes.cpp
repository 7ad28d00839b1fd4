#include "common/conversoes.h"

#include "platform/numeros.h"
#include "platform/textos.h"

#include <array>
#include <cmath>

namespace qv {
namespace {

// The forms run time's Right / Left on texts of ASCII digits.
std::string_view Direita(std::string_view s, size_t n) {
  return n >= s.size() ? s : s.substr(s.size() - n);
}
std::string_view Esquerda(std::string_view s, size_t n) { return s.substr(0, std::min(n, s.size())); }

std::optional<int32_t> Para32(double v) {
  if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0) return std::nullopt;
  return static_cast<int32_t>(v);
}

// x rounded to no decimals and to two decimals, each written and read back
// in the program's number form, so the pair agrees with what it shows.
std::optional<std::pair<double, double>> DuasLeituras(double x) {
  auto a = LeNumero(FormataNumero(x, 0));
  auto b = LeNumero(FormataNumero(x, 2));
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

// ---- calendar --------------------------------------------------------------

bool Bissexto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

int DiasNoMes(int a, int m) {
  static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Bissexto(a) ? 29 : kDias[m - 1];
}

// The old date type spans the years 100 to 9999.
bool DataValida(int a, int m, int d) {
  return a >= 100 && a <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DiasNoMes(a, m);
}

// Minutes since 1970 of a stamp yyyymmddhhmm; the zero date-time when the
// stamp is not a valid date and time.
int64_t MinutosDoCarimbo(std::string_view s) {
  const int64_t zero = DiasDesdeEpoca(kDataHoraZero.ano, kDataHoraZero.mes, kDataHoraZero.dia) * 1440;
  if (s.size() != 12) return zero;
  for (char c : s)
    if (c < '0' || c > '9') return zero;
  auto num = [&](size_t i, size_t n) {
    int v = 0;
    for (size_t k = i; k < i + n; ++k) v = v * 10 + (s[k] - '0');
    return v;
  };
  const int a = num(0, 4), m = num(4, 2), d = num(6, 2), h = num(8, 2), mi = num(10, 2);
  if (!DataValida(a, m, d) || h > 23 || mi > 59) return zero;
  return DiasDesdeEpoca(a, m, d) * 1440 + h * 60 + mi;
}

// ---- letters ----------------------------------------------------------------

// Plain letter for U+00C0..U+00FF, 0 where the letter stays.
constexpr std::array<char, 64> kSemAcento = [] {
  std::array<char, 64> t{};
  auto poe = [&t](std::u32string_view letras, char simples) {
    for (char32_t c : letras) t[c - 0xC0] = simples;
  };
  poe(U"ãáàäâ", 'a');
  poe(U"éêèë", 'e');
  poe(U"íìï", 'i');
  poe(U"óôõöò", 'o');
  poe(U"üúù", 'u');
  poe(U"ç", 'c');
  poe(U"ñ", 'n');
  poe(U"Ñ", 'N');
  poe(U"ÃÁÀÄÂ", 'A');
  poe(U"ÉÈÊË", 'E');
  poe(U"ÍÌÏ", 'I');
  poe(U"ÓÔÕÖÒ", 'O');
  poe(U"ÜÚÙ", 'U');
  poe(U"Ç", 'C');
  return t;
}();

// Length of the UTF-8 sequence that starts with byte b (1 for a stray byte).
size_t TamanhoUtf8(unsigned char b) {
  if (b >= 0xF0 && b <= 0xF4) return 4;
  if (b >= 0xE0) return b <= 0xEF ? 3 : 1;
  if (b >= 0xC2) return 2;
  return 1;
}

// Appends one character (a whole UTF-8 sequence) in upper or lower case.
// Only the letters of Windows-1252 change: ASCII, Latin-1 (C3 xx) and
// Š š Œ œ Ž ž Ÿ (C5 xx); ÿ and Ÿ are partners across the two lead bytes.
void AnexaCaixa(std::string& saida, std::string_view c, bool maiuscula) {
  if (c.size() == 1) {
    char b = c[0];
    if (maiuscula && b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
    if (!maiuscula && b >= 'A' && b <= 'Z') b = static_cast<char>(b + 32);
    saida.push_back(b);
    return;
  }
  if (c.size() == 2) {
    const auto l = static_cast<unsigned char>(c[0]);
    auto b = static_cast<unsigned char>(c[1]);
    if (l == 0xC3) {
      if (maiuscula && b == 0xBF) {  // ÿ -> Ÿ
        saida += "\xC5\xB8";
        return;
      }
      if (maiuscula && b >= 0xA0 && b <= 0xBE && b != 0xB7) b -= 0x20;
      if (!maiuscula && b >= 0x80 && b <= 0x9E && b != 0x97) b += 0x20;
    } else if (l == 0xC5) {
      if (!maiuscula && b == 0xB8) {  // Ÿ -> ÿ
        saida += "\xC3\xBF";
        return;
      }
      const bool par = b == 0xA0 || b == 0x92 || b == 0xBD;    // Š Œ Ž
      const bool impar = b == 0xA1 || b == 0x93 || b == 0xBE;  // š œ ž
      if (maiuscula && impar) --b;
      if (!maiuscula && par) ++b;
    }
    saida.push_back(static_cast<char>(l));
    saida.push_back(static_cast<char>(b));
    return;
  }
  saida.append(c);
}

template <typename Decide>
std::string TrocaCaixa(std::string_view texto, Decide maiusculaEm) {
  std::string saida;
  saida.reserve(texto.size() + 2);
  for (size_t i = 0; i < texto.size();) {
    const size_t n = std::min(TamanhoUtf8(static_cast<unsigned char>(texto[i])), texto.size() - i);
    AnexaCaixa(saida, texto.substr(i, n), maiusculaEm(i));
    i += n;
  }
  return saida;
}

}  // namespace

std::optional<int32_t> ArredondaParaCima(double x) {
  const auto l = DuasLeituras(x);
  if (!l) return std::nullopt;
  const auto [a, b] = *l;
  return Para32(a < b ? a + 1 : a);
}

std::optional<int32_t> ArredondaParaBaixo(double x) {
  const auto l = DuasLeituras(x);
  if (!l) return std::nullopt;
  const auto [a, b] = *l;
  return Para32(a > b ? a - 1 : a);
}

int DiaSemana(int dia, int mes, int ano) {
  const std::string textoAno = std::to_string(ano);
  const int yy = static_cast<int>(LeInteiro(Direita(textoAno, 2)).value_or(0));
  int base = (yy + static_cast<int>(std::floor(yy / 4.0))) % 7;
  if (Esquerda(textoAno, 2) == "20") --base;
  if (yy % 4 == 0 && (mes == 1 || mes == 2)) --base;
  static constexpr int kChaveMes[] = {1, 4, 4, 0, 2, 5, 0, 3, 6, 1, 4, 6};
  const int chave = mes >= 1 && mes <= 12 ? kChaveMes[mes - 1] : 0;
  const int r = chave + base + dia;
  return r < 7 ? r : r % 7;
}

std::optional<int> DiaSemanaAMD(std::string_view amd) {
  if (amd.size() < 4) return std::nullopt;
  const auto dia = LeInteiro(Direita(amd, 2));
  const auto mes = LeInteiro(amd.substr(amd.size() - 4, 2));
  const auto ano = LeInteiro(Esquerda(amd, 4));
  if (!dia || !mes || !ano) return std::nullopt;
  return DiaSemana(static_cast<int>(*dia), static_cast<int>(*mes), static_cast<int>(*ano));
}

std::string TiraAcentos(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    // U+00C0..U+00FF is C3 80..C3 BF in UTF-8.
    if (static_cast<unsigned char>(texto[i]) == 0xC3 && i + 1 < texto.size()) {
      const auto b = static_cast<unsigned char>(texto[i + 1]);
      if (b >= 0x80 && b <= 0xBF && kSemAcento[b - 0x80]) {
        saida.push_back(kSemAcento[b - 0x80]);
        ++i;
        continue;
      }
    }
    saida.push_back(texto[i]);
  }
  return saida;
}

std::string Maiusculas(std::string_view texto) {
  return TrocaCaixa(texto, [](size_t) { return true; });
}

std::string Minusculas(std::string_view texto) {
  return TrocaCaixa(texto, [](size_t) { return false; });
}

std::string PrimeiraMaiuscula(std::string_view texto) {
  texto = AparaEspacos(texto);
  std::string limpo;
  limpo.reserve(texto.size());
  for (char c : texto)
    if (c != '\'') limpo.push_back(c);
  return TrocaCaixa(limpo, [&limpo](size_t i) { return i == 0 || limpo[i - 1] == ' '; });
}

std::optional<int32_t> MontaDataAMD(int dia, int mes, int ano) {
  auto doisDigitos = [](int v) { return (v <= 9 ? "0" : "") + std::to_string(v); };
  std::string textoAno;
  if (ano > 1900)
    textoAno = std::to_string(ano);
  else if (ano >= 94)
    textoAno = "19" + std::to_string(ano);
  else if (ano < 10)
    textoAno = "200" + std::to_string(ano);
  else
    textoAno = "20" + std::to_string(ano);
  const auto n = LeInteiro(textoAno + doisDigitos(mes) + doisDigitos(dia));
  if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(*n);
}

std::optional<std::string> DataParaAMD(std::string_view texto) {
  const size_t barra1 = texto.find('/');
  if (barra1 == std::string_view::npos) return std::string(texto);
  const size_t barra2 = texto.find('/', barra1 + 1);
  if (barra2 == std::string_view::npos) return std::nullopt;
  const std::string_view dia = texto.substr(0, barra1);
  const std::string_view mes = texto.substr(barra1 + 1, barra2 - barra1 - 1);

  // What is left once every "d/m/" is taken out, up to the first blank.
  const std::string diaMes = std::string(dia) + "/" + std::string(mes) + "/";
  std::string resto;
  for (size_t i = 0; i < texto.size();) {
    if (texto.compare(i, diaMes.size(), diaMes) == 0) {
      i += diaMes.size();
    } else {
      resto.push_back(texto[i++]);
    }
  }
  std::string ano = resto.substr(0, resto.find(' '));
  if (ano.size() == 2) {
    const auto v = LeInteiro(ano);
    if (!v) return std::nullopt;
    ano = (*v <= 80 ? "20" : "19") + ano;
  }
  return ano + std::string(Direita("0" + std::string(mes), 2)) +
         std::string(Direita("0" + std::string(dia), 2));
}

std::string DataHoraParaAMDHM(std::string_view texto) {
  static const std::string kZeros = "000000000000";
  if (texto.find('/') == std::string_view::npos) return kZeros;  // an empty text too
  std::string hora = "0000";
  if (texto.find(':') != std::string_view::npos) {
    hora.clear();
    for (char c : Direita(texto, 5))
      if (c != ':') hora.push_back(c);
  }
  const auto data = DataParaAMD(texto);
  return data ? *data + hora : kZeros;
}

std::string DataHoraParaAMDHD(std::string_view texto) {
  static const std::string kZeros = "000000000000";
  if (texto.find('/') == std::string_view::npos) return kZeros;
  std::string hora = "0000";
  if (texto.find(':') != std::string_view::npos) {
    const std::string_view cinco = Direita(texto, 5);
    const auto minutos = LeInteiro(Direita(cinco, 2));
    if (!minutos) return kZeros;
    // minutes / 6 to the nearest whole number, halves to the even one
    long long decimos = *minutos / 6;
    const long long resto = *minutos % 6;
    if (resto > 3 || (resto == 3 && decimos % 2 != 0)) ++decimos;
    if (resto < -3 || (resto == -3 && decimos % 2 != 0)) --decimos;
    hora = std::string(Esquerda(cinco, 2)) + std::to_string(decimos);
  }
  const auto data = DataParaAMD(texto);
  return data ? *data + hora : kZeros;
}

std::string AMDParaData(std::string_view amd) {
  if (amd.size() < 4) return {};
  return std::string(Direita(amd, 2)) + "/" + std::string(amd.substr(amd.size() - 4, 2)) + "/" +
         std::string(Esquerda(amd, 4));
}

std::string AMDParaDataCurta(std::string_view amd) {
  if (amd.size() < 4) return {};
  return std::string(Direita(amd, 2)) + "/" + std::string(amd.substr(amd.size() - 4, 2)) + "/" +
         std::string(amd.substr(2, 2));
}

std::string MinutosEntre(std::string_view a, std::string_view b, std::string_view intervalo) {
  const auto passo = LeNumero(intervalo);
  if (!passo || *passo == 0) return {};
  const int64_t span = MinutosDoCarimbo(a) - MinutosDoCarimbo(b);
  return TextoNumero(static_cast<double>(span) / *passo);
}

std::string ZerosEsquerda(double x) {
  const std::string texto = TextoNumero(x);
  if (x < 10) return "000" + texto;
  if (x < 100) return "00" + texto;
  if (x < 1000) return "0" + texto;
  return texto;
}

std::string ZerosValor(std::string_view x) {
  std::string digitos;
  for (char c : x)
    if (c != '.' && c != ',') digitos.push_back(c);
  if (digitos.empty()) return std::string(x);
  if (digitos.size() < 12) digitos.insert(0, 12 - digitos.size(), '0');
  return digitos;
}

double DesvioPadrao(int n, double soma, double somaQuadrados) {
  if (n == 0) return 0;
  const double nd = n;
  const double v = (nd * somaQuadrados - soma * soma) / (nd * nd);
  if (!(v >= 0) || !std::isfinite(v)) return 0;
  return std::sqrt(v);
}

DataHora DataUnix(int64_t segundos) {
  constexpr int64_t kDia = 86400;
  // Far beyond the years 100 to 9999 either way: out of range, and the cut
  // keeps the arithmetic away from overflow.
  if (segundos > kDia * 366 * 9000 || segundos < -kDia * 366 * 9000) return kDataHoraZero;
  int64_t dias = segundos / kDia, resto = segundos % kDia;
  if (resto < 0) resto += kDia, --dias;
  DataHora d;
  DataDosDias(dias, d.ano, d.mes, d.dia);
  if (d.ano < 100 || d.ano > 9999) return kDataHoraZero;
  d.hora = static_cast<int>(resto / 3600);
  d.minuto = static_cast<int>(resto / 60 % 60);
  d.segundo = static_cast<int>(resto % 60);
  return d;
}

}  // namespace qv
