#pragma once
// The live data links as a chart window reaches them (ServicoLigacoesJanela):
// the live-quote timer's decision, the intraday bar builder and the live
// quote on the last bar. One per program, registered by LigaFeeds.
#include "chart/carga/via_intraday.h"
#include "chart/janela/ligacoes_janela.h"

namespace qv {

class JanelaOcultaW;

class LigacoesAoVivo : public ServicoLigacoesJanela {
 public:
  explicit LigacoesAoVivo(JanelaOcultaW& janela) : janela_(janela) {}
  TiqueQM TiqueTimerQM(const EntradaTiqueQM& e) override;
  // The hidden window's intraday socket and builder.
  ViaIntraday& Intraday() override;
  void FazQM(JanelaAoVivo& j, const std::string& registro, bool intraday) override;
  std::string Texto3(JanelaAoVivo& j) override;

 private:
  JanelaOcultaW& janela_;
};

}  // namespace qv
