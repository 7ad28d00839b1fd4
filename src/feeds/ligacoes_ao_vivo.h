#pragma once
// The live data links as a chart window reaches them (ServicoLigacoesJanela):
// the live-quote timer's decision, the intraday bar builder and the
// last-price marker. One per program, registered by LigaFeeds.
#include "chart/carga/via_intraday.h"
#include "chart/janela/ligacoes_janela.h"

namespace qv {

class ConstrutorBarrasIntra : public ViaIntraday {
 public:
  bool MontaBarrasIntra(std::string_view simbolo, std::string_view intervalo, std::string_view resposta,
                        std::string& barras) override;
};

class LigacoesAoVivo : public ServicoLigacoesJanela {
 public:
  void DesenhaUltimoPreco(ContextoPintura& c) override;
  TiqueQM TiqueTimerQM(const EntradaTiqueQM& e) override;
  ViaIntraday& Intraday() override { return intraday_; }

 private:
  ConstrutorBarrasIntra intraday_;
};

}  // namespace qv
