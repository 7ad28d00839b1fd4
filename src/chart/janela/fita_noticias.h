#pragma once
// The ticker tape and the news bar of a chart window. The live data links
// (a folder above the chart) build them: they register a FabricaFitaNoticias
// as extension kFitaNoticias; without one the window has neither. The
// window places the two strips (the tape under the header, the news bar
// under the chart area), forwards its housekeeping tick and the commands of
// the menus and the toolbar.
#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace qv {

class ComandosGrafico;
struct TiqueTimerTi;

inline constexpr const char* kFitaNoticias = "fita_noticias";

class FitaNoticiasJanela {
 public:
  virtual ~FitaNoticiasJanela() = default;
  virtual QWidget* Ti() = 0;    // the tape's strip, with its close image
  virtual QWidget* News() = 0;  // the news bar, with lblMais, FechNews and chkNot(0)
  // The window's initialisation: the tape as the user left it.
  virtual void Inicializa() = 0;
  // One tick of the housekeeping timer TimerTi: the tape's step, the
  // refresh, the news poll's wake-up.
  virtual void TiqueTi(const TiqueTimerTi& t) = 0;
  virtual int IntervaloTi15() const = 0;
  virtual bool FitaMostrada() const = 0;
  virtual bool NoticiasMostradas() const = 0;
  virtual void mnuTicker_Click() = 0;
  virtual void mnuNoticias_Click() = 0;
  virtual void MontaTi(std::string& Retorno) = 0;
  virtual void TNTimer() = 0;
  virtual void CoresNoticias(uint32_t fundo, uint32_t texto) = 0;  // 0xRRGGBB
};

class FabricaFitaNoticias {
 public:
  virtual ~FabricaFitaNoticias() = default;
  virtual std::unique_ptr<FitaNoticiasJanela> Cria(ComandosGrafico& janela) = 0;
};

}  // namespace qv
