/*
 * Works out the calculator's dates and display texts without touching any window. Date questions
 * are settled on day numbers, which compare and step across month ends without special cases. The
 * Greeks pass through scaling, rounding, trimming of zeros and padding, in that order, before they
 * are joined into one block.
 */
#include "market/calculadora_opcoes.h"

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "platform/relogio.h"

#include <charconv>
#include <cmath>

namespace qv {

int64_t DiasDe(const Data& d) { return DiasDesdeEpoca(d.ano, d.mes, d.dia); }

Data DataDe(int64_t dias) {
  Data d;
  DataDosDias(dias, d.ano, d.mes, d.dia);
  return d;
}

namespace {

// DiaSemana counts from Saturday as 0, so Sunday is 1 and Monday, sought below, is 2.
bool DiaUtil(int64_t dias) {
  const Data d = DataDe(dias);
  const int s = DiaSemana(d.dia, d.mes, d.ano);
  return s != 0 && s != 1;
}

Data TerceiraSegunda(int ano, int mes) {
  int segundas = 0;
  for (int dia = 1; dia <= 28; ++dia)
    if (DiaSemana(dia, mes, ano) == 2 && ++segundas == 3) return {ano, mes, dia};
  return {ano, mes, 15};  // every month has three Mondays by the 21st
}

}  // namespace

// Moves on at most one month, since the next month's third Monday is always later than today;
// December rolls into January of the following year.
Data ProximoVencimento(const Data& hoje) {
  int ano = hoje.ano, mes = hoje.mes;
  for (;;) {
    const Data v = TerceiraSegunda(ano, mes);
    if (DiasDe(v) > DiasDe(hoje)) return v;
    if (++mes > 12) {
      mes = 1;
      ++ano;
    }
  }
}

int ContaDiasUteis(const Data& inicio, const Data& vencimento) {
  int conta = 0;
  for (int64_t d = DiasDe(inicio), fim = DiasDe(vencimento); d < fim; ++d)
    if (DiaUtil(d)) ++conta;
  return conta;
}

double ArredondaGrega(double x, int casas) {
  const double f = std::pow(10.0, casas);
  const double y = x * f;
  // The scaled value is taken at 15 significant digits, so 0.125 stays a
  // half however it is stored.
  char texto[40];
  // With x 0.125 and 2 decimals, the scaled 12.5 is a tie and goes to the even 12, giving 0.12.
  const auto fim = std::to_chars(texto, texto + sizeof texto, y, std::chars_format::general, 15).ptr;
  double limpo = y;
  std::from_chars(texto, fim, limpo);
  return std::nearbyint(limpo) / f;
}

std::optional<DiferencaModelo> DiferencaDoModelo(std::optional<double> modelo, std::optional<double> mercado) {
  if (!modelo || !mercado || *mercado == 0) return std::nullopt;
  DiferencaModelo d;
  d.texto = FormataNumero((*modelo - *mercado) * 100 / *mercado, 2) + " %";
  d.cor = *modelo > *mercado ? 0x008000 : *modelo == *mercado ? 0x0000FF : 0xFF0000;
  return d;
}

namespace {

// A rounded Greek as plain decimals without trailing zeros: a value under
// 1E-4 stays a decimal ("0,00007"), never the exponent form.
std::string TextoDecimal(double v) {
  if (v == 0 || !std::isfinite(v)) return "0";
  std::string t = FormataNumero(v, 5);
  // Zeros are stripped only behind a decimal comma; otherwise a whole 100 would shrink to 1.
  if (t.find(',') != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == ',') t.pop_back();
  }
  // A tiny negative value can be trimmed down to a bare minus zero, which is shown without its
  // sign.
  return t == "-0" ? "0" : t;
}

}  // namespace

std::string ValorGrega(double v) {
  std::string brancos;
  // The width comes from the whole part alone: 12.5 has two digits and gets two blanks. Four or
  // more characters, a minus sign included, get none.
  if (const auto inteiro = ArredondaParaBaixo(v)) {
    const int largura = static_cast<int>(std::to_string(*inteiro).size());
    if (largura < 4) brancos.assign(4 - largura, ' ');
  }
  return brancos + TextoDecimal(v);
}

std::string TextoGregas(const Gregas& g) {
  struct Linha {
    const char* rotulo;
    std::optional<double> valor;
    double escala;
    int casas;
    const char* sufixo;
  };
  const Linha linhas[] = {
      {"Delta: ", g.delta, 100, 2, "%"}, {"Gama:  ", g.gama, 100, 2, "%"}, {"Vega:  ", g.vega, 0.01, 5, ""},
      {"Theta: ", g.theta, 0.01, 5, ""}, {"Rho:   ", g.rho, 0.001, 5, ""},
  };
  std::string t = "Gregas:\r\n\r\n";
  for (const Linha& l : linhas) {
    // A delta of 0.5 becomes 50 and prints as 50% after two blanks; a vega of 37.5 becomes 0.375.
    const double v = l.valor ? ArredondaGrega(*l.valor * l.escala, l.casas) : 0;
    t += l.rotulo + ValorGrega(v) + l.sufixo + "\r\n";
  }
  return t;
}

}  // namespace qv
