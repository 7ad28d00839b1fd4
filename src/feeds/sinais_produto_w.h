#pragma once
// The signal feed of the hidden communications window `w` as the signal
// product's study reads it.
#include "data/busca_solvane.h"
#include "feeds/busca_sinais_gerente.h"
#include "studies/fonte_sinais_produto.h"

namespace qv {

class JanelaOcultaW;
class SinaisVXW;

class SinaisProdutoDoW : public FonteSinaisProduto {
 public:
  // The window is built when the study first reads its feed.
  explicit SinaisProdutoDoW(JanelaOcultaW& janela) : janela_(janela) {}
  SinaisProduto Le() const override;
  void LigaTabela() override;
  void AcertaFluxoAntigo() override;

 private:
  SinaisVXW& Feed() const;
  JanelaOcultaW& janela_;
};

// The same download held by the signal-robot manager.
// Wakes the hidden window's add-on poll. A window not loaded yet has no
// poll to wake: its load starts the poll anyway.
class PollSolvaneDoW : public PollSolvane {
 public:
  explicit PollSolvaneDoW(JanelaOcultaW& janela) : janela_(janela) {}
  void Acorda() override;

 private:
  JanelaOcultaW& janela_;
};

class BuscaSinaisDoW : public BuscaSinaisGerente {
 public:
  explicit BuscaSinaisDoW(JanelaOcultaW& janela) : janela_(janela) {}
  void Segura() override;
  void Solta() override;

 private:
  JanelaOcultaW& janela_;
};

}  // namespace qv
