// The signal product's feed texts as its futures study reads them (a row of
// the day table, the older stream's legs): whatever they hold, every bar is
// buy, sell or flat; the day table's prices lie within their bar, the older
// stream's are numbers (clamped into the bar that first uses them, then
// kept).
#include "indicadores/sinal_contratos_kernel.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern const std::vector<std::string> kSementesFuzz = {
    "20230103\n2000\n202301031030\n2100\n202301031130\n21@20230103103000\n25@20230103150000",
    "20230103\n1e400\n2023\n-5\n20230103 1130\n@\nabc@x",
    "\n\n\n\n\n\n",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  std::string_view campo[7];
  size_t p = 0;
  for (auto& c : campo) {
    const size_t fim = texto.find('\n', p);
    c = texto.substr(std::min(p, texto.size()), fim == std::string_view::npos ? std::string_view::npos : fim - p);
    p = fim == std::string_view::npos ? texto.size() : fim + 1;
  }
  // Two days of 15-minute bars from 10:00 around 20.
  std::vector<int64_t> t{0};
  std::vector<double> a{0}, h{0}, l{0}, c{0};
  for (int64_t dia : {20230102, 20230103})
    for (int m = 600; m <= 1020; m += 15) {
      t.push_back(dia * 10000 + (m / 60) * 100 + m % 60);
      const double v = 20 + (m % 45) / 10.0;
      a.push_back(v);
      h.push_back(v + 0.5);
      l.push_back(v - 0.5);
      c.push_back(v);
    }
  const qv::BarrasCandle b{a, h, l, c};
  std::vector<double> si(t.size()), pr(t.size()), es(t.size());
  for (bool dolar : {false, true}) {
    if (!qv::CalculaSinalContratos(b, t, campo[0], {campo[1], campo[2], campo[3], campo[4]}, dolar, si, pr))
      std::abort();
    for (size_t i = 1; i < t.size(); ++i) {
      if (si[i] != 0 && si[i] != 1 && si[i] != -1) std::abort();
      if (pr[i] != 0 && (pr[i] < l[i] || pr[i] > h[i])) std::abort();
    }
  }
  if (const auto venda = qv::LePernaAntigaVX(campo[5])) {
    if (!std::isfinite(venda->preco) || venda->hora.size() > 12) std::abort();
    for (bool opcao : {false, true}) {
      if (!qv::CalculaSinalContratosAntigo(b, t, *venda, qv::LePernaAntigaVX(campo[6]), opcao, si, pr, es))
        std::abort();
      for (size_t i = 1; i < t.size(); ++i) {
        if (es[i] != si[i] || (si[i] != 0 && si[i] != -1)) std::abort();
        if (!std::isfinite(pr[i])) std::abort();
      }
    }
  }
  return 0;
}
