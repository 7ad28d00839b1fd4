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

// One bar of the level crossing's reading from the state of the bar before.
Estado PassoCruzamento(double v1, double v0, bool temAnterior, Estado s, double sv, double sc) {
  if (temAnterior && Abaixo(v1, sv) && Acima(v0, sv)) return kComprado;
  if (temAnterior && Acima(v1, sc) && Abaixo(v0, sc)) return kVendido;
  if (s == kComprado && Acima(v0, sv)) return kComprado;
  if (s == kVendido && Abaixo(v0, sc)) return kVendido;
  return kNenhum;
}

// One bar of the fast stochastic's state from the state of the bar before.
Estado PassoEstocastico(double k1, double k0, bool temAnterior, Estado s, double sv, double sc) {
  if (temAnterior && ((Abaixo(k1, sc) && DesdeNivel(k0, sc)) || (Abaixo(k1, sv) && DesdeNivel(k0, sc))))
    return kComprado;
  if (temAnterior && ((Acima(k1, sv) && AteNivel(k0, sv)) || (Acima(k1, sc) && AteNivel(k0, sv)))) return kVendido;
  if (s == kComprado && DesdeNivel(k0, sc)) return kComprado;
  if (s == kVendido && AteNivel(k0, sv)) return kVendido;
  return kNenhum;
}

DecisaoOsc LeituraEstocastico(Estado s, double k0, double sv, double sc) {
  if (s == kComprado && Acima(k0, sc)) return DecisaoOsc::Compra;
  if (s == kVendido && Abaixo(k0, sv)) return DecisaoOsc::Venda;
  return DecisaoOsc::Zera;
}

// The readings of bars de..n from state `s` at the bar before.
void CruzamentoDesde(std::span<const double> valor, double sv, double sc, size_t de, Estado s,
                     std::span<DecisaoOsc> sinal) {
  for (size_t i = de; i < valor.size(); ++i) {
    const bool temAnterior = i >= 2;
    s = PassoCruzamento(temAnterior ? valor[i - 1] : 0, valor[i], temAnterior, s, sv, sc);
    sinal[i] = s == kComprado ? DecisaoOsc::Compra : s == kVendido ? DecisaoOsc::Venda : DecisaoOsc::Zera;
  }
}

void EstocasticoDesde(std::span<const double> valor, double sv, double sc, size_t de, Estado s,
                      std::span<DecisaoOsc> sinal) {
  for (size_t i = de; i < valor.size(); ++i) {
    const bool temAnterior = i >= 2;
    s = PassoEstocastico(temAnterior ? valor[i - 1] : 0, valor[i], temAnterior, s, sv, sc);
    sinal[i] = LeituraEstocastico(s, valor[i], sv, sc);
  }
}

}  // namespace

bool SinaisCruzamentoNiveis(std::span<const double> valor, double sv, double sc, std::span<DecisaoOsc> sinal) {
  if (sinal.size() < valor.size()) return false;
  if (valor.empty()) return true;
  sinal[0] = DecisaoOsc::Zera;
  CruzamentoDesde(valor, sv, sc, 1, kNenhum, sinal);
  return true;
}

bool SinaisEstocasticoRapido(std::span<const double> valor, double sv, double sc, std::span<DecisaoOsc> sinal) {
  if (sinal.size() < valor.size()) return false;
  if (valor.empty()) return true;
  sinal[0] = DecisaoOsc::Zera;
  EstocasticoDesde(valor, sv, sc, 1, kNenhum, sinal);
  return true;
}

bool RenovaSinaisCruzamentoNiveis(std::span<const double> valor, double sv, double sc, int desde,
                                  std::span<DecisaoOsc> sinal) {
  if (desde < 2 || sinal.size() < valor.size() || static_cast<size_t>(desde) >= valor.size())
    return SinaisCruzamentoNiveis(valor, sv, sc, sinal);
  // Each reading is its bar's state.
  const DecisaoOsc antes = sinal[static_cast<size_t>(desde) - 1];
  const Estado s = antes == DecisaoOsc::Compra ? kComprado : antes == DecisaoOsc::Venda ? kVendido : kNenhum;
  CruzamentoDesde(valor, sv, sc, static_cast<size_t>(desde), s, sinal);
  return true;
}

bool RenovaSinaisEstocasticoRapido(std::span<const double> valor, double sv, double sc, int desde,
                                   std::span<DecisaoOsc> sinal) {
  if (desde < 2 || sinal.size() < valor.size() || static_cast<size_t>(desde) >= valor.size())
    return SinaisEstocasticoRapido(valor, sv, sc, sinal);
  // A flat reading may hide a long or short state on its level: the walk
  // goes on from the last bar before `desde` whose state is sure, a buy or a
  // sell, or a value clear of both levels, which leaves no state whatever
  // came before it.
  for (size_t j = static_cast<size_t>(desde) - 1; j >= 1; --j) {
    Estado s;
    if (sinal[j] == DecisaoOsc::Compra)
      s = kComprado;
    else if (sinal[j] == DecisaoOsc::Venda)
      s = kVendido;
    else if (!DesdeNivel(valor[j], sc) && !AteNivel(valor[j], sv))
      s = kNenhum;
    else
      continue;
    EstocasticoDesde(valor, sv, sc, j + 1, s, sinal);
    return true;
  }
  return SinaisEstocasticoRapido(valor, sv, sc, sinal);
}

}  // namespace qv
