#pragma once
// What a chart window calls in the subsystems above it: the layout files.
// Each folder above implements its interface (the least of it until
// the subsystem is built) and registers it with its Liga function; the
// program refuses to start while one is missing, and each chart window
// takes them from the registry when it is built.
#include <string>
#include <vector>

#include "chart/janela/servico_layout.h"
#include "chart/carga/valores_grafico.h"
#include "data/pega_url.h"
#include "platform/registro.h"

class QWidget;

namespace qv {

struct ContextoPintura;
class SistemaMonitores;
class NavegadorInterno;
class ServicoBarraFerramentas;
class ProgramaDoAtualizador;
class Registro;
class Dialogos;
class Relogio;
class ProgramaDoBanco;

// The services of a chart window, taken from the program's registry when
// the window is built: every one is there (the start-up check saw to it).
struct ServicosJanelaGrafico {
  ServicoLayout& layout;
  // The registry the pane studies are registered in (estudo_do_painel.h).
  const Registro& extensoes;
  // The monitors the window measures to place itself and its siblings.
  const SistemaMonitores& monitores;
  // Where the web pages of the window and its menus open.
  NavegadorInterno& navegador;
  // The toolbar's buttons, customiser and default bar (src/menus).
  ServicoBarraFerramentas& barra;
  // The program around the updater the window opens (the chart windows'
  // timers, the File menu, the announcement, the program's end).
  ProgramaDoAtualizador& atualizador;
  // The message, input and file boxes of the window and of what it opens.
  Dialogos& dialogos;
  // The program's clock: what the window stamps, times and dates with.
  const Relogio& relogio;
  // What the databases the window opens ask of the program (ConDB).
  ProgramaDoBanco& banco;
  // Who acts on a session the service ended (PegaURL).
  ProgramaDaBusca& busca;

  // What the window's fetches are handed (PegaURL).
  ServicosBusca Busca() const { return {busca, relogio}; }

  // Throws ServicoAusente when one is not registered.
  static ServicosJanelaGrafico Do(const Registro& r);
};

}  // namespace qv
