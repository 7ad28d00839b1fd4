#pragma once
// The chart windows of this process (slots 1 to 10) as other windows, the
// menus and the program's root reach them: by their commands alone.
#include "chart/janela/comandos_grafico.h"
#include "common/consulta_grafico.h"
#include "data/servicos.h"

#include <memory>
#include <string>

namespace qv {

class Registro;

// The chart windows of this process. The registry owns the one table;
// whoever needs a window asks it of the registry it was given.
class GraficosDoProcesso {
 public:
  static constexpr const char* kNomeServico = "janelas de gráfico do processo";
  virtual ~GraficosDoProcesso() = default;
  // The window of slot i by its commands; null while it is not created,
  // and for a slot outside the table.
  virtual ComandosGrafico* Janela(int i) const = 0;
  // The open window that carries window number `janela` (NumJanela); null
  // when none does.
  virtual ComandosGrafico* DoNumero(int janela) const = 0;
  // Creates the window of slot i, loaded but hidden, with the services of
  // the registry that holds this table, when the slot is empty; the slot's
  // window (null for a slot outside the table). `adiantados`, controls
  // made ahead for that window (ControlesAdiantados), are adopted and
  // finished, or dropped when the slot is taken.
  virtual ComandosGrafico* Cria(int i, std::unique_ptr<QWidget> adiantados = nullptr) = 0;
  // Slot i's window as the parent of the boxes and windows that open over
  // it; null while it is not created.
  QWidget* JanelaQt(int i) const {
    ComandosGrafico* j = Janela(i);
    return j ? j->JanelaQt() : nullptr;
  }
};

// Window i's controls alone, made ahead of its start while the user has
// not yet chosen: hidden, unnamed, with no native window, reading nothing
// of the session, holding no slot and starting no timer.
// PreparaControlesAdiantados makes the next group of them; false once all
// are made. Controls never adopted go without effect.
std::unique_ptr<QWidget> ControlesAdiantados(int slot, const Registro& servicos);
bool PreparaControlesAdiantados(QWidget& controles);
// The toolbar's buttons of those controls, from the bar the support database
// holds now (none when it holds no bar yet): the start keeps them when it
// reads the same bar.
void PreparaBarraAdiantada(QWidget& controles);
// The chart area's pane strips and the book panel of those controls,
// hidden and not yet placed: the start places them.
void PreparaBotoesPaineisAdiantados(QWidget& controles);
// The price pane of those controls, where the chart's header box sits.
QWidget* PainelPrecoAdiantado(QWidget& controles);
// Gives chart window 1 of each process its part in the session (support
// timer, second stage, unload); the program's main calls it, tests that
// only need the window do not.
void LigaCoordenacaoJanelas();

}  // namespace qv
