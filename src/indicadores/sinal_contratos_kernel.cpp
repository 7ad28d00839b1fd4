#include "indicadores/sinal_contratos_kernel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qv {

namespace {

// The bar's time as the 12 characters the feed's times are compared with.
struct Carimbo {
  char t[12];
  explicit Carimbo(int64_t v) {
    for (int i = 11; i >= 0; --i) {
      t[i] = static_cast<char>('0' + (v % 10 + 10) % 10);
      v /= 10;
    }
  }
  std::string_view Texto() const { return {t, 12}; }
};

std::optional<double> LeNumero(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty()) return std::nullopt;
  double v = 0;
  const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (erro != std::errc() || fim != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The leg's price / 100 when its time is reached at `t`; nothing otherwise.
std::optional<double> Alcancada(std::string_view t, std::string_view hora, std::string_view precoCentesimos) {
  if (hora.size() <= 2 || t < hora.substr(0, 12)) return std::nullopt;
  const std::optional<double> p = LeNumero(precoCentesimos);
  if (!p) return std::nullopt;
  return *p / 100;
}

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
  for (size_t j = 1; j < tam; ++j) {
    const Carimbo c(tempos[j]);
    const std::string_view t = c.Texto();
    sinal[j] = preco[j] = 0;
    if (t.substr(0, 8) != dia) continue;
    // The leg that closes the position wins over the one that opens it.
    const std::optional<double> fecha = vendaPrimeiro ? Alcancada(t, l.horaCompra, l.precoCompra)
                                                      : Alcancada(t, l.horaVenda, l.precoVenda);
    if (fecha) {
      preco[j] = Prende(*fecha, b.min[j], b.max[j]);
      continue;
    }
    if (const std::optional<double> abre = vendaPrimeiro ? Alcancada(t, l.horaVenda, l.precoVenda)
                                                         : Alcancada(t, l.horaCompra, l.precoCompra)) {
      sinal[j] = vendaPrimeiro ? -1 : 1;
      preco[j] = Prende(*abre, b.min[j], b.max[j]);
    }
  }
  return true;
}

std::optional<PernaAntigaVX> LePernaAntigaVX(std::string_view texto) {
  if (texto.empty()) return std::nullopt;
  const size_t arroba = texto.find('@');
  const std::optional<double> p = LeNumero(arroba == std::string_view::npos ? std::string_view() : texto.substr(0, arroba));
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
  const std::string_view sT = venda.hora;
  const std::string_view cT = compra ? compra->hora : std::string_view("999999999999");
  double precoVenda = 0, recompra = 0;  // each read and clamped where first used, then kept
  if (tam) sinal[0] = preco[0] = estado[0] = 0;
  for (size_t i = 1; i < tam; ++i) {
    const Carimbo c(tempos[i]);
    const std::string_view T = c.Texto();
    const double abert = b.abert[i], max = b.max[i], min = b.min[i];
    double& si = sinal[i];
    double& pr = preco[i];
    si = pr = estado[i] = 0;
    if (T < sT) continue;
    if (T < cT) {
      if (precoVenda == 0) precoVenda = Prende(venda.preco, min, max);
      si = -1;
      pr = precoVenda;
      estado[i] = -1;
      continue;
    }
    // A bar at or after 16:42 of its own day ends the day flat at its open.
    if (T.substr(8) >= "1642") {
      pr = abert;
      continue;
    }
    if (recompra == 0) recompra = Prende(compra->preco, min, max);
    // The first bar has no bar before it: it was flat.
    const bool vendidoAntes = i > 1 && estado[i - 1] == -1;
    if (!(perdaMeioDia && recompra > precoVenda && vendidoAntes)) {
      pr = recompra;
      continue;
    }
    if (min <= precoVenda) {
      recompra = abert <= precoVenda ? abert : precoVenda;
      pr = recompra;
    } else if (b.max[i - 1] >= precoVenda + 1000) {
      recompra = abert;
      pr = recompra;
    } else if ((tempos[i] % 10000) >= 1200) {
      si = -1;
      pr = precoVenda;
      estado[i] = -1;
    } else {
      pr = recompra;
    }
  }
  return true;
}

}  // namespace qv
