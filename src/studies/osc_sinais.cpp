#include "studies/osc_sinais.h"

namespace qv {

namespace {

enum Estado { kNenhum = 0, kComprado = 1, kVendido = 2 };

}  // namespace

bool SinaisCruzamentoNiveis(std::span<const double> valor, double sv, double sc, std::span<DecisaoOsc> sinal) {
  if (sinal.size() < valor.size()) return false;
  if (valor.empty()) return true;
  sinal[0] = DecisaoOsc::Zera;
  int s = kNenhum;
  for (size_t i = 1; i < valor.size(); ++i) {
    const double v0 = valor[i];
    const bool temAnterior = i >= 2;
    const double v1 = temAnterior ? valor[i - 1] : 0;
    if (temAnterior && v1 < sv && v0 > sv)
      s = kComprado;
    else if (temAnterior && v1 > sc && v0 < sc)
      s = kVendido;
    else if (s == kComprado && v0 > sv)
      s = kComprado;
    else if (s == kVendido && v0 < sc)
      s = kVendido;
    else
      s = kNenhum;
    sinal[i] = s == kComprado ? DecisaoOsc::Compra : s == kVendido ? DecisaoOsc::Venda : DecisaoOsc::Zera;
  }
  return true;
}

bool SinaisEstocasticoRapido(std::span<const double> valor, double sv, double sc, std::span<DecisaoOsc> sinal) {
  if (sinal.size() < valor.size()) return false;
  if (valor.empty()) return true;
  sinal[0] = DecisaoOsc::Zera;
  int s = kNenhum;
  for (size_t i = 1; i < valor.size(); ++i) {
    const double k0 = valor[i];
    const bool temAnterior = i >= 2;
    const double k1 = temAnterior ? valor[i - 1] : 0;
    if (temAnterior && ((k1 < sc && k0 >= sc) || (k1 < sv && k0 >= sc)))
      s = kComprado;
    else if (temAnterior && ((k1 > sv && k0 <= sv) || (k1 > sc && k0 <= sv)))
      s = kVendido;
    else if (s == kComprado && k0 >= sc)
      s = kComprado;
    else if (s == kVendido && k0 <= sv)
      s = kVendido;
    else
      s = kNenhum;
    if (s == kComprado && k0 > sc)
      sinal[i] = DecisaoOsc::Compra;
    else if (s == kVendido && k0 < sv)
      sinal[i] = DecisaoOsc::Venda;
    else
      sinal[i] = DecisaoOsc::Zera;
  }
  return true;
}

}  // namespace qv
