#pragma once
// A window part: what a folder above the chart adds to every chart window
// (the strategy and its marks, the signal execution, the robot's orders and
// panel, the trading and portfolio marks, the composite studies...). The
// folder registers its part in its Liga function:
//
//   r.CriaExtensao<ParteJanela, ParteMarcasCarteira>("marcas_carteira", 0);
//
// and every chart window built afterwards tells each registered part of its
// events, in the order they were registered, and runs the part's paint
// steps at the places the steps give (PassoPintura::Momento, Ordem). What a
// part keeps per window lives in the window's EstadosDasPartes, under a
// type of the part's own, where its paint steps find it too
// (ContextoPintura::j.partes). No file of the chart names a part.
#include "chart/pintura/passos_pintura.h"

#include <vector>

namespace qv {

class ComandosGrafico;
class EstadosDasPartes;
class Registro;

// The window as a part sees it at an event.
struct JanelaDaParte {
  ComandosGrafico& comandos;
  EstadosDasPartes& estados;
  int janela;  // the window's number (NumJanela)
};

class ParteJanela {
 public:
  virtual ~ParteJanela() = default;
  // The window's controls and services are made, before its first load.
  virtual void Construida(JanelaDaParte& j) const { (void)j; }
  // A load begins (the user's, a layout's, the window's first), before it
  // reads anything: what a part kept of the series shown no longer holds.
  virtual void CargaIniciada(JanelaDaParte& j) const { (void)j; }
  // A load came to its end (what it brought, or the chart it kept).
  virtual void SimboloCarregado(JanelaDaParte& j) const { (void)j; }
  // The user's request (the ticker box, a list menu, a linked window) is
  // about to load another symbol: told before the load, which may still be
  // refused, and once the load brought it. A layout's load is not such a
  // change: what the layout sets stays.
  virtual void AntesDaTroca(JanelaDaParte& j) const { (void)j; }
  virtual void SimboloTrocado(JanelaDaParte& j) const { (void)j; }
  // A load brought another period (daily, weekly, monthly, intraday).
  virtual void PeriodoTrocado(JanelaDaParte& j) const { (void)j; }
  // The live-quote timer's tick, before it reads anything.
  virtual void Timer(JanelaDaParte& j) const { (void)j; }
  // A live quote was applied to the newest bar.
  virtual void TiqueAoVivo(JanelaDaParte& j) const { (void)j; }
  // The live update added a bar to the series.
  virtual void NovaBarra(JanelaDaParte& j) const { (void)j; }
  // The window closes (its close was accepted).
  virtual void Fechando(JanelaDaParte& j) const { (void)j; }
  // Its steps on the paint road; none by default.
  virtual std::vector<const PassoPintura*> Passos() const { return {}; }
};

using PartesJanela = std::vector<const ParteJanela*>;

// The registered parts, in the order of registration.
PartesJanela PartesRegistradas(const Registro& r);
// The paint steps of the parts, in road order.
PassosPintura PassosDasPartes(const PartesJanela& partes);
PassosPintura PassosDasPartes(const Registro& r);

}  // namespace qv
