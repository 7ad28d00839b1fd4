#pragma once
// The live data links as a chart window reaches them (ServicoLigacoesJanela):
// the live-quote timer's decision, the intraday bar builder and the
// last-price marker. One per program, registered by LigaFeeds.
#include "chart/carga/via_intraday.h"
#include "chart/janela/ligacoes_janela.h"
#include "feeds/monta_barras_intra.h"

namespace qv {

// The builder with the process's host table (which the intraday socket
// keeps) and the session's after-market rule.
class ConstrutorBarrasIntra : public ViaIntraday {
 public:
  bool MontaBarrasIntra(const Pedido& pedido, std::string& texto) override;
  TabelaHostsIntra& Hosts() { return hosts_; }

 private:
  TabelaHostsIntra hosts_;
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
