/*
 * Turns bar data, titles and pane sizes into the strings, margins and steps that the price pane's
 * frame needs. The functions keep no state between calls, so a caller may use them in any order.
 * Closes that feed a percentage pass through DuasCasas first, so the variation agrees with the
 * two-decimal prices on screen. LinhaCabecalho writes the "SYMBOL (PERIOD)" head that
 * LinhaDeOutroGrafico compares, and VariacaoParaExibir picks its colour from the text
 * TextoVariacao returns, so those formats must change together.
 */
#include "chart/pintura/textos_pintura.h"

#include "chart/escala/escala_preco.h"

#include "platform/numeros.h"
#include "platform/textos.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// A value written with two decimals and read back, as the header's closes are.
double DuasCasas(double x) { return LeNumero(FormataNumero(x, 2)).value_or(0); }

}  // namespace

std::optional<std::string> LinhaCabecalho(const SerieBarras& serie, int Cf, std::string_view simbolo,
                                          std::string_view rotuloPeriodo) {
  // Bar 1 is compared with entry 0 of the series; a zero there ends in no value below, before the
  // division by p.
  if (Cf < 1 || Cf > serie.n()) return std::nullopt;
  const double c = DuasCasas(serie.Fech(Cf));
  const double p = DuasCasas(serie.Fech(Cf - 1));
  if (p == 0) return std::nullopt;
  std::string t = MaiusculasAscii(std::string(simbolo) + " (" + std::string(rotuloPeriodo) + ")");
  t += " - " + serie.Data(Cf);
  // 10,00 followed by 10,50 gives "(5,0%)"; a rise carries no plus sign here, unlike in
  // TextoVariacao.
  t += " (" + FormataNumero((c - p) * 100 / p, 1, true) + "%) - Ult: ";
  t += FormataNumero(serie.Fech(Cf), 2, true);
  t += " - Abert: " + FormataNumero(serie.Abert(Cf), 2, true);
  t += " - Max: " + FormataNumero(serie.Max(Cf), 2, true);
  t += " - Min: " + FormataNumero(serie.Min(Cf), 2, true);
  t += " - Neg: " + FormataNumero(serie.Neg(Cf), 0, true);
  t += " - Vol: " + FormataNumero(serie.Vol(Cf), 0, true);
  t += " - R$: " + FormataNumero(serie.Reais(Cf), 2, true);
  return t;
}

bool LinhaDeOutroGrafico(std::string_view linha, std::string_view simbolo, std::string_view rotuloPeriodo) {
  if (linha.empty()) return false;
  const std::string esta = MaiusculasAscii(std::string(simbolo) + " (" + std::string(rotuloPeriodo) + ")");
  // Without " -", find returns npos and the whole line is compared. Both sides are upper-cased, so
  // ASCII case alone never marks a line as foreign.
  return MaiusculasAscii(std::string(linha.substr(0, linha.find(" -")))) != esta;
}

std::string TextoVariacao(double valor, double anterior) {
  // Rounding first makes 10,004 to 9,996 no change at all, since both become 10,00.
  const double v = DuasCasas(valor), a = DuasCasas(anterior);
  if (v == 0 || a == 0) return "+0,0 %";
  const double var = (v - a) * 100 / a;
  std::string t = FormataNumero(var, 1, true);
  // A fall too small for one decimal still reads as a fall.
  if (var < 0 && (t.empty() || t[0] != '-')) t = "-" + t;
  if (t.empty() || t[0] != '-') t = "+" + t;
  return t + " %";
}

VariacaoExibida VariacaoParaExibir(double valor, double anterior, uint32_t zqBlack) {
  const std::string t = TextoVariacao(valor, anterior);
  // A rise too small for one decimal, such as 100,00 to 100,01, has this same text and takes
  // zqBlack; the matching fall reads "-0,0 %" and stays red.
  if (t == "+0,0 %") return {" 0,0 %", zqBlack};
  return {t, t[0] == '-' ? 0x0000FFu : 0x00C000u};
}

std::optional<double> VolumeProjetado(std::string_view dataNova, double valor, bool bmf,
                                      std::string_view simbolo, std::string_view horarioVerao) {
  if (dataNova.find(':') == std::string_view::npos) return std::nullopt;
  const size_t branco = dataNova.find(' ');
  if (branco == std::string_view::npos) return std::nullopt;
  const std::string_view hora = AparaBrancos(dataNova.substr(branco + 1));
  // The colon found earlier may stand before the blank, so the time part is searched again.
  const size_t p1 = hora.find(':');
  if (p1 == std::string_view::npos) return std::nullopt;
  const std::string_view textoH = hora.substr(0, p1);
  std::string_view textoM = hora.substr(p1 + 1);
  // Seconds are cut off, or "30:15" would reach LeInteiro as the minutes.
  if (const size_t p2 = textoM.find(':'); p2 != std::string_view::npos) textoM = textoM.substr(0, p2);
  const auto h = LeInteiro(textoH);
  const auto m = LeInteiro(textoM);
  if (!h || !m) return std::nullopt;
  const bool verao10 = horarioVerao.substr(0, 2) == "10";
  double duracao, abertura;
  if (!bmf) {
    duracao = 7;
    abertura = verao10 ? 10 : 11;
  } else if (simbolo.starts_with("WDO") || simbolo.starts_with("DOL")) {
    duracao = 9;
    abertura = 9;
  } else {
    duracao = 8.5;
    abertura = verao10 ? 9 : 10;
  }
  // Elapsed hours since the opening: 12:30 for a stock with "10" gives 2,5, so a volume of 1000
  // projects to 1000 * 7 / 2,5 = 2800.
  const double e = static_cast<double>(*h) + static_cast<double>(*m) / 60 - abertura;
  // Before or at the opening there is nothing to project from.
  if (!(e > 0)) return std::nullopt;
  // Rounding ends the projection slightly early: at 16:58 in that session e is 6,97, which rounds
  // to 7,0 and gives no value.
  if (!(ArredondaCasas(e, 1) < duracao)) return std::nullopt;
  return valor * duracao / e;
}

double MargemDireita(double fechamentoNovo, double larguraTwips) {
  std::string t = FormataNumero(fechamentoNovo, 2, true);
  // Only the digits count towards the width, plus a minus sign if there is one: 1.234,56 counts as
  // 6.
  std::erase(t, '.');
  std::erase(t, ',');
  double v = static_cast<double>(t.size());
  if (v <= 4) v += 0.5;
  if (!(larguraTwips > 0)) return 0;
  v = v * 12500 / larguraTwips;
  const double inteiro = ArredondaCasas(v, 0);
  // A small fraction is lifted to the next whole unit: 6 digits at 12000 twips give 6,25, which
  // becomes 7. A value such as 6,7 already rounds up to 7 and is left as it is.
  if (ArredondaCasas(v, 1) > inteiro) v = inteiro + 1;
  return v;
}

double MargemInferior(double alturaLinhaTwips, bool intraday, double margemMoldura, double alturaTwips,
                      bool comVolume) {
  if (!(alturaTwips > 0)) return 0;
  // A line of 200 twips, intraday, with a frame of 60 and a height of 6000 gives 680 / 6000,
  // rounded to 0,113; with volume the margin is 12,43.
  const double v = (alturaLinhaTwips * (intraday ? 3.1 : 2.1) + margemMoldura) / alturaTwips;
  return ArredondaCasas(v, 3) * (comVolume ? 110 : 100);
}

std::vector<int> SlotsMarcados(int Dias) {
  std::vector<int> slots;
  // Five inner marks at sixths of the range, then Dias itself: 100 gives 17, 33, 50, 67, 83 and
  // 100.
  for (int j = 1; j <= 5; ++j) slots.push_back(static_cast<int>(ArredondaCasas(j * Dias / 6.0, 0)));
  slots.push_back(Dias);
  std::sort(slots.begin(), slots.end());
  // unique drops only neighbouring duplicates, so the sort must come first. With 2 slots the marks
  // 0, 1, 1, 1, 2, 2 shrink to 0, 1, 2, and the range test then removes the 0.
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  std::erase_if(slots, [Dias](int s) { return s < 1 || s > Dias; });
  return slots;
}

double PassoRedondo(double faixa, int divisoes) {
  // The negated comparison also refuses NaN; a positive range and count keep log10 within its
  // domain.
  if (!(faixa > 0) || divisoes < 1 || !std::isfinite(faixa)) return 0;
  const double bruto = faixa / divisoes;
  // The largest power of ten not above the raw step: 7 over 4 parts is 1,75, so the power is 1 and
  // the step found is 2.
  double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
  for (;;) {
    for (double m : {1.0, 2.0, 2.5, 5.0}) {
      const double passo = m * potencia;
      // A step that is a hair below the raw one by rounding still counts.
      if (passo >= bruto * (1 - 1e-9)) return passo;
    }
    // Reached when the raw step lies above 5 times the power: 0,9 fails up to 0,5, then 1 is
    // accepted.
    potencia *= 10;
  }
}

std::string TextoVolumeEixo(double valor) {
  struct Unidade {
    double base;
    const char* nome;
  };
  // Largest base first, because the loop takes the first unit the value reaches.
  static constexpr Unidade kUnidades[] = {{1e9, " bi"}, {1e6, " mi"}, {1e3, " mil"}};
  const double absoluto = std::abs(valor);
  for (const Unidade& u : kUnidades) {
    if (absoluto < u.base) continue;
    const double v = valor / u.base;
    // Three significant figures at most: 1,25 mi, 34,8 mil, 512 mil.
    const int casas = std::abs(v) < 10 ? 2 : std::abs(v) < 100 ? 1 : 0;
    std::string t = FormataNumero(v, casas, true);
    // "1,20" reads as "1,2"; "3,00" as "3".
    if (casas > 0) {
      while (!t.empty() && t.back() == '0') t.pop_back();
      // Zeros are trimmed only when decimals were written; otherwise "500" would shrink to "5".
      if (!t.empty() && t.back() == ',') t.pop_back();
    }
    return t + u.nome;
  }
  return FormataNumero(valor, 0, true);
}

std::string RotuloDataEixo(std::string_view data, bool mensal) {
  const std::string_view dia = data.substr(0, std::min<size_t>(data.size(), 8));
  // The length test keeps substr(3) from throwing on a short text; "02/01/24" becomes "01/24".
  if (mensal && dia.size() == 8) return std::string(dia.substr(3));
  return std::string(dia);
}

double LarguraEstimadaPixels(std::string_view texto, bool negrito) {
  // 8,25 points at 96 dots per inch; figures and letters take about 0,64 of
  // that in the normal weight and 0,70 in bold, separators about 0,35.
  constexpr double kEm = 11;
  const double largo = negrito ? 0.70 : 0.64, estreito = 0.36;
  double em = 0;
  for (size_t i = 0; i < texto.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(texto[i]);
    if ((ch & 0xC0) == 0x80) continue;  // continuation byte of one character
    em += ch == '.' || ch == ',' || ch == ':' || ch == ' ' || ch == '\'' ? estreito : largo;
  }
  // "34,56" in normal weight is 4 * 0,64 + 0,36 = 2,92 em, or 32,12 pixels.
  return em * kEm;
}

double MargemParaRotulo(double larguraRotuloPixels, double recuo, double larguraPixels) {
  if (!(larguraPixels > 0) || !(larguraRotuloPixels > 0)) return 0;
  // The pane spans 101 + margin units over its pixels, so the margin's
  // room in pixels grows with the margin itself: solve for the margin.
  const double k = larguraRotuloPixels / larguraPixels;
  // A label taking half the pane or more gets no margin, which also keeps 1 - k well away from
  // zero.
  if (k >= 0.5) return 0;
  // From margin - recuo = k * (101 + margin). A 50-pixel label in 500 pixels with recuo 1 gives
  // 11,1 / 0,9, about 12,33 units.
  return (recuo + 101 * k) / (1 - k);
}

std::string TituloPintura(std::string_view tituloAntigo, std::string_view simbolo,
                          std::string_view chavePeriodo) {
  std::string_view resto = tituloAntigo;
  // Only the first "-" splits the title, so later ones stay in the kept tail.
  if (const size_t p = tituloAntigo.find('-'); p != std::string_view::npos) resto = tituloAntigo.substr(p + 1);
  resto = AparaBrancos(resto);
  return std::string(simbolo) + " (" + std::string(chavePeriodo) + ") - " + std::string(resto);
}

std::optional<std::string> LegendaTarefasPintura(std::string_view titulo, int janela) {
  const size_t p = titulo.find(" - Quorvex");
  if (p == std::string_view::npos) return std::nullopt;
  // Window 3 with the head "ABC4 (D)" reads "3 - ABC4 (D)".
  return std::to_string(janela) + " - " + std::string(titulo.substr(0, p));
}

std::string AteParentese(std::string_view texto) {
  const size_t p = texto.find(')');
  if (p == std::string_view::npos) return {};
  return std::string(texto.substr(0, p + 1));
}

}  // namespace qv
