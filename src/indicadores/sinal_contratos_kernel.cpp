#include "indicadores/sinal_contratos_kernel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qv {

namespace {

std::optional<double> LeNumero(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty()) return std::nullopt;
  double v = 0;
  const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (erro != std::errc() || fim != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A feed time's first 12 characters as a bound on the bars' times. The
// bars' times written in 12 digits sort as text as they sort as numbers, so
// "bar time >= bound" (text) is "bar time >= N" for the least 12-digit N
// that is not below the bound as text: the bound's leading digits followed
// by zeros, plus one at their last place when the first character that is
// not a digit sorts after the digits.
class Limite {
 public:
  explicit Limite(std::string_view texto) {
    texto = texto.substr(0, 12);
    size_t k = 0;
    int64_t prefixo = 0;
    while (k < texto.size() && texto[k] >= '0' && texto[k] <= '9') prefixo = prefixo * 10 + (texto[k++] - '0');
    if (k < texto.size() && texto[k] > '9') ++prefixo;  // every time that shares the digits sorts below
    valor_ = prefixo;
    for (size_t i = k; i < 12; ++i) valor_ *= 10;
  }
  bool AlcancadoEm(int64_t t) const { return t >= valor_; }

 private:
  int64_t valor_ = 0;
};

// The signal day as a number; -1 (no bar's day) when it is not 8 digits.
int64_t DiaDoSinal(std::string_view dia) {
  if (dia.size() != 8) return -1;
  int64_t v = 0;
  for (char ch : dia) {
    if (ch < '0' || ch > '9') return -1;
    v = v * 10 + (ch - '0');
  }
  return v;
}

// A leg of the current family: reached from its bound on, when its time is
// longer than 2 characters and its price reads (/ 100).
struct Perna {
  Perna(std::string_view hora, std::string_view precoCentesimos) : limite(hora) {
    const std::optional<double> p = hora.size() > 2 ? LeNumero(precoCentesimos) : std::nullopt;
    valida = p.has_value();
    preco = valida ? *p / 100 : 0;
  }
  bool AlcancadaEm(int64_t t) const { return valida && limite.AlcancadoEm(t); }
  Limite limite;
  bool valida;
  double preco;
};

double Prende(double p, double min, double max) {
  if (p > max) p = max;
  if (p < min) p = min;
  return p;
}

}  // namespace

bool CalculaSinalContratos(const BarrasCandle& b, std::span<const int64_t> tempos, std::string_view dia,
                           const PernasSinalVX& l, bool vendaPrimeiro, std::span<double> sinal,
                           std::span<double> preco) {
  const size_t tam = tempos.size();
  if (b.max.size() < tam || b.min.size() < tam || sinal.size() < tam || preco.size() < tam) return false;
  if (tam) sinal[0] = preco[0] = 0;
  const int64_t diaSinal = DiaDoSinal(dia);
  // The leg that closes the position wins over the one that opens it.
  const Perna compra(l.horaCompra, l.precoCompra), venda(l.horaVenda, l.precoVenda);
  const Perna& fecha = vendaPrimeiro ? compra : venda;
  const Perna& abre = vendaPrimeiro ? venda : compra;
  const double lado = vendaPrimeiro ? -1 : 1;
  for (size_t j = 1; j < tam; ++j) {
    const int64_t t = tempos[j];
    double si = 0, pr = 0;
    if (t / 10000 == diaSinal) {
      if (fecha.AlcancadaEm(t)) {
        pr = Prende(fecha.preco, b.min[j], b.max[j]);
      } else if (abre.AlcancadaEm(t)) {
        si = lado;
        pr = Prende(abre.preco, b.min[j], b.max[j]);
      }
    }
    sinal[j] = si;
    preco[j] = pr;
  }
  return true;
}

std::optional<PernaAntigaVX> LePernaAntigaVX(std::string_view texto) {
  if (texto.empty()) return std::nullopt;
  const size_t arroba = texto.find('@');
  const std::optional<double> p =
      LeNumero(arroba == std::string_view::npos ? std::string_view() : texto.substr(0, arroba));
  if (!p) return std::nullopt;
  return PernaAntigaVX{*p, texto.substr(arroba + 1, 12)};
}

bool CalculaSinalContratosAntigo(const BarrasCandle& b, std::span<const int64_t> tempos, const PernaAntigaVX& venda,
                                 const std::optional<PernaAntigaVX>& compra, bool perdaMeioDia,
                                 std::span<double> sinal, std::span<double> preco, std::span<double> estado) {
  const size_t tam = tempos.size();
  if (b.abert.size() < tam || b.max.size() < tam || b.min.size() < tam || sinal.size() < tam ||
      preco.size() < tam || estado.size() < tam)
    return false;
  const Limite sT(venda.hora), cT(compra ? compra->hora : std::string_view("999999999999"));
  double precoVenda = 0, recompra = 0;  // each read and clamped where first used, then kept
  if (tam) sinal[0] = preco[0] = estado[0] = 0;
  double anterior = 0;  // the position of the bar before; the first bar has none: flat
  for (size_t i = 1; i < tam; ++i) {
    const int64_t T = tempos[i];
    double si = 0, pr = 0;
    if (sT.AlcancadoEm(T)) {
      const double abert = b.abert[i], max = b.max[i], min = b.min[i];
      if (!cT.AlcancadoEm(T)) {
        if (precoVenda == 0) precoVenda = Prende(venda.preco, min, max);
        si = -1;
        pr = precoVenda;
      } else if (T % 10000 >= 1642) {
        // A bar at or after 16:42 of its own day ends the day flat at its open.
        pr = abert;
      } else {
        if (recompra == 0) recompra = Prende(compra->preco, min, max);
        if (!(perdaMeioDia && recompra > precoVenda && anterior == -1)) {
          pr = recompra;
        } else if (min <= precoVenda) {
          recompra = abert <= precoVenda ? abert : precoVenda;
          pr = recompra;
        } else if (b.max[i - 1] >= precoVenda + 1000) {
          recompra = abert;
          pr = recompra;
        } else if (T % 10000 >= 1200) {
          si = -1;
          pr = precoVenda;
        } else {
          pr = recompra;
        }
      }
    }
    sinal[i] = si;
    preco[i] = pr;
    estado[i] = anterior = si;  // short exactly when the bar sells
  }
  return true;
}

}  // namespace qv
