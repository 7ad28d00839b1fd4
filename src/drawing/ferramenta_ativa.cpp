#include "drawing/ferramenta_ativa.h"

#include <map>

namespace qv {

namespace {

// A first point left by the tool that was armed is dropped: the second
// point of another tool would otherwise join it (a Fibonacci's first click
// finishing a retracement from a trend line's start, or from the chart's
// left edge where its own guide never was).
void SoEsta(FerramentaAtiva& f, bool FerramentaAtiva::*marca) {
  const bool armar = !(f.*marca);
  f.texto = f.linhaTendencia = f.linhaHorizontal = f.tracarFibo = false;
  f.*marca = armar;
  f.Reta = false;
}

}  // namespace

FerramentaAtiva& FerramentasDaJanela(int janela) {
  static std::map<int, FerramentaAtiva> estados;
  return estados[janela];
}

Ferramenta FerramentaArmada(const FerramentaAtiva& f) {
  if (f.texto) return Ferramenta::Texto;
  if (f.linhaTendencia) return Ferramenta::Reta;
  if (f.linhaHorizontal) return Ferramenta::Horizontal;
  if (f.tracarFibo) return Ferramenta::Fibo;
  return Ferramenta::Nenhuma;
}

void ArmaTexto(FerramentaAtiva& f) { SoEsta(f, &FerramentaAtiva::texto); }
void ArmaReta(FerramentaAtiva& f) { SoEsta(f, &FerramentaAtiva::linhaTendencia); }
void ArmaHorizontal(FerramentaAtiva& f) { SoEsta(f, &FerramentaAtiva::linhaHorizontal); }
void ArmaFibo(FerramentaAtiva& f) { SoEsta(f, &FerramentaAtiva::tracarFibo); }

void DesarmaTudo(FerramentaAtiva& f) {
  f.texto = f.linhaTendencia = f.linhaHorizontal = f.tracarFibo = false;
  f.Reta = false;
  f.Reto.clear();
  // A parallel waiting to be placed is given up, and the magnet it switched
  // off comes back.
  if (f.Paralela) {
    f.Paralela = false;
    if (f.ParalB) f.linhasMagneticas = true;
    f.ParalB = false;
  }
}

}  // namespace qv
