#pragma once
// The automatic analysis' layer of drawn objects: a chart window's
// objetosAnalise lists, in the record format of the user's drawings so the
// same painter draws them, but never written to the store of the symbol's
// drawings and never mixed with them. The mirror and the fan are the Draw
// menu's own commands run over this layer.
#include "chart/carga/estado_grafico.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/marcas_desenho.h"
#include "studies/auto_fibo.h"

#include <memory>
#include <string>

namespace qv {

// How the layer writes its records: the period box text, the log scale and
// its multiplier, the dark background (the fan's colours), the window.
struct FormaCamadaAnalise {
  std::string periodo = "Diário";
  bool log = false;
  int chkLogTag = 1;
  bool fundoPreto = false;
  int janela = 1;
};

class CamadaAnalise : public CamadaFiboAuto {
 public:
  CamadaAnalise(ListasObjetos& objetos, FormaCamadaAnalise forma);
  ~CamadaAnalise() override;
  void Limpa() override;
  void SubstituiFibo(const PivoAuto& inicio, const PivoAuto& fim) override;
  void Espelha(bool alemDoSegundo) override;
  void Leque(bool seis) override;
  void ApagaFibo() override;
  bool TemFibo() const override;

 private:
  struct Comandos;
  ListasObjetos& objetos_;
  FormaCamadaAnalise forma_;
  FerramentaAtiva f_;   // the layer's own tool state: the user's stays as it is
  MarcasDesenho marcas_;
  int indFibo_ = 0;
};

// The layer of the window a paint draws (its objetosAnalise).
class FabricaCamadaDesenhos : public FabricaCamadaAuto {
 public:
  std::unique_ptr<CamadaFiboAuto> Camada(ContextoPintura& c) override;
};

}  // namespace qv
