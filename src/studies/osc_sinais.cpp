#include "studies/osc_sinais.h"

#include "indicadores/residuo_arredondamento.h"

namespace qv {

namespace {

enum Estado { kNenhum = 0, kComprado = 1, kVendido = 2 };

// A value one rounding residue off a level is on the level.
bool Abaixo(double v, double nivel) { return MenorAoResiduo(v, nivel); }
bool Acima(double v, double nivel) { return MaiorAoResiduo(v, nivel); }
bool AteNivel(double v, double nivel) { return MenorOuIgualAoResiduo(v, nivel); }
bool DesdeNivel(double v, double nivel) { return MaiorOuIgualAoResiduo(v, nivel); }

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
    if (temAnterior && Abaixo(v1, sv) && Acima(v0, sv))
      s = kComprado;
    else if (temAnterior && Acima(v1, sc) && Abaixo(v0, sc))
      s = kVendido;
    else if (s == kComprado && Acima(v0, sv))
      s = kComprado;
    else if (s == kVendido && Abaixo(v0, sc))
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
    if (temAnterior && ((Abaixo(k1, sc) && DesdeNivel(k0, sc)) || (Abaixo(k1, sv) && DesdeNivel(k0, sc))))
      s = kComprado;
    else if (temAnterior && ((Acima(k1, sv) && AteNivel(k0, sv)) || (Acima(k1, sc) && AteNivel(k0, sv))))
      s = kVendido;
    else if (s == kComprado && DesdeNivel(k0, sc))
      s = kComprado;
    else if (s == kVendido && AteNivel(k0, sv))
      s = kVendido;
    else
      s = kNenhum;
    if (s == kComprado && Acima(k0, sc))
      sinal[i] = DecisaoOsc::Compra;
    else if (s == kVendido && Abaixo(k0, sv))
      sinal[i] = DecisaoOsc::Venda;
    else
      sinal[i] = DecisaoOsc::Zera;
  }
  return true;
}

}  // namespace qv
