#pragma once
// The chart windows' table as the registry holds it (LigaChart): the
// windows it creates get that registry's services.
#include "chart/janela/graficos_do_processo.h"
#include "common/consulta_grafico.h"
#include "data/servicos.h"

#include <QPointer>

#include <array>

namespace qv {

class frmGraphic1;

class TabelaGraficos : public GraficosDoProcesso {
 public:
  explicit TabelaGraficos(const Registro& servicos) : servicos_(servicos) {}
  // The windows of the table outlive it without it: they no longer report
  // their end to it.
  ~TabelaGraficos() override;
  TabelaGraficos(const TabelaGraficos&) = delete;
  TabelaGraficos& operator=(const TabelaGraficos&) = delete;
  ComandosGrafico* Janela(int i) const override;
  ComandosGrafico* DoNumero(int janela) const override;
  ComandosGrafico* Cria(int i, std::unique_ptr<QWidget> adiantados = nullptr) override;
  // The window of slot i itself, for the chart's own code and its tests.
  frmGraphic1* SeExiste(int i) const;
  // Slot i's window, when it is `janela`, leaves the slot: the window is
  // going, and what its children run while they are torn down no longer
  // finds it.
  void Solta(int i, const frmGraphic1* janela);

 private:
  const Registro& servicos_;
  // Slots 1 to 10; a window's slot empties itself when the window goes.
  std::array<QPointer<frmGraphic1>, 11> janelas_;
};

// Chart window 1 of `graficos` as the service look-ups fill it (the
// suggestion lists) and report the opening progress through it.
class Grafico1DosServicos : public JanelaDosServicos {
 public:
  explicit Grafico1DosServicos(const TabelaGraficos& graficos) : graficos_(graficos) {}
  void AplicaSugestoes(const Sugestoes& sugestoes) override;
  std::string TituloNewsletter(int n) override;
  void MarcaProgresso(const std::string& passo) override;

 private:
  const TabelaGraficos& graficos_;
};

// Chart window 1 of `graficos` as the shared utilities ask about it.
class Grafico1Consultado : public GraficoConsultado {
 public:
  explicit Grafico1Consultado(const TabelaGraficos& graficos) : graficos_(graficos) {}
  bool PainelVisivel(int painel) override;
  std::string SimboloGrafico() override;

 private:
  const TabelaGraficos& graficos_;
};

}  // namespace qv
