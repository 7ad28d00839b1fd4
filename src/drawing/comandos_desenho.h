#pragma once
// The commands of the Draw menu (" Desenhar ") and of its Fibonacci
// submenu on a chart window's drawn objects: arming the tools, the line
// options, deleting the last object or all of them, the Fibonacci mirrors,
// projections, fans and extra levels.
//
// The commands work on the window's lists, its tool state (FerramentaAtiva)
// and the menu's other marks (MarcasDesenho); what they need of the window and of the user
// (a question, a message, a rescale, the object editor) comes through
// AmbienteDesenho. Every change of the lists is written to the store at
// once, object by object, since the next paint takes the lists as stored.
#include "chart/carga/estado_grafico.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/marcas_desenho.h"
#include "drawing/registro_objeto.h"

#include <array>
#include <string>
#include <string_view>

namespace qv {

struct JanelaDesenho;

// What the commands need of the chart window and of the user.
class AmbienteDesenho {
 public:
  virtual ~AmbienteDesenho() = default;
  // A Yes/No question with the question icon; true for Yes. `simPadrao`:
  // Yes is the default button, else No.
  virtual bool Pergunta(const std::string& titulo, const std::string& texto, bool simPadrao) = 0;
  // A message with an OK button; `aviso` picks the warning icon over the
  // information one.
  virtual void Mensagem(const std::string& titulo, const std::string& texto, bool aviso) = 0;
  virtual void MarcarRetas() = 0;           // toolbar buttons follow the tool marks
  virtual void MaxMin(int cima, int baixo) = 0;  // rescale (one step up / down) and repaint
  virtual void ReiniciaEscala() = 0;        // the scale's expansion undone, rescaled
  virtual void AplicaZoom() = 0;            // Enter in the zoom box: repaint at the zoom
  // Top and bottom of the price scale as prices; 0 when the scale is 0 there.
  virtual double PrecoTopo() = 0;
  virtual double PrecoBase() = 0;
  virtual void AbreEditor(JanelaDesenho& j) = 0;  // the object editor, modal
  virtual void EscondeGuias() = 0;          // the guide lines of the price pane hidden
  // Commands of other windows reached from the Draw menu.
  virtual void Resumo() = 0;                // "&Resumo da evolução do ativo"
  virtual void Ranking(int indice) = 0;     // 0 brokers, 1 times and trades, 2 order book
  virtual void CoresDeFundo() = 0;          // the background colours pop-up
  virtual void CoresFibo() = 0;             // the Fibonacci colours dialog
  // The user agreed to switch the automatic analysis off: the window's own
  // switch (the Studies menu's mark, the "A" button's colour) follows now,
  // before the command goes on and repaints.
  virtual void DesligaAutoAnalise() = 0;
};

// A chart window as the commands see it.
struct JanelaDesenho {
  ListasObjetos& objetos;
  FerramentaAtiva& f;         // the window's armed tool and line options
  MarcasDesenho& marcas;
  AmbienteDesenho& amb;
  std::string simbolo;        // txtTicker.Tag: the key of the stored lists
  int janela = 1;             // NumJanela, for the per-window settings
  std::string periodo = "Diário";  // the period box text
  bool autoAnalise = false;   // mnuEstudos(0): the automatic analysis is on
  std::string configAnal;     // the automatic analysis' options
  bool fundoPreto = false;    // zqBlack set: the dark background's settings
  int chkLogTag = 1;          // the log scale's base, for log-marked records
};

// Captions of mnuDesenhar 0 to 18 and mnuTracarFibo 0 to 13 ("-" a separator).
extern const std::array<std::string_view, 19> kLegendasDesenhar;
extern const std::array<std::string_view, 14> kLegendasTracarFibo;

// Asks to switch the automatic analysis off when it is on and draws
// Fibonacci objects; false when the user said No (nothing changes then).
bool ConfirmaDesligarAuto(JanelaDesenho& j);
// Switches the automatic analysis off, in the window as well.
void DesligaAutoAnalise(JanelaDesenho& j);

// Writes the lists' changes since `antes` into the store (no symbol: nothing
// to write). False when a write failed.
bool SalvaObjetos(JanelaDesenho& j, ListasObjetos antes);

// mnuDesenhar_Click: the command of item `indice`, chosen by its caption.
void mnuDesenhar_Click(JanelaDesenho& j, int indice);
// 0 deletes the last object (stored at once), 1 all of them (memory only).
void mnuApaga_Click(JanelaDesenho& j, int indice);

// The tool and option switches.
void mnuTexto_Click(JanelaDesenho& j);
void mnuReta_Click(JanelaDesenho& j);
void AlternaLinhaHorizontal(JanelaDesenho& j);
void mnuInfinita_Click(JanelaDesenho& j);
void mnuInfinita2_Click(JanelaDesenho& j);
void mnuMag_Click(JanelaDesenho& j);
void mnuMoverObj_Click(JanelaDesenho& j);
void mnuMVFibo_Click(JanelaDesenho& j);
void mnuProlongDir_Click(JanelaDesenho& j);

// The stored options into the marks, as a chart window starts.
void LeOpcoesDesenho(MarcasDesenho& m, FerramentaAtiva& f, int janela);

// The Fibonacci submenu: the command of item `indice` by its caption.
void mnuTracarFibo_Click(JanelaDesenho& j, int indice);
// The mirrors of the object at f.IndFibo: "C" beyond the second anchor, "B"
// beyond the first. bars 0: rescale and fit the scale when done.
void mnuFiboCima(JanelaDesenho& j, int bars);
void mnuFiboBaixo(JanelaDesenho& j, int bars);
// Moves the object at f.IndFibo by its own height, up or down.
void ProjetaFibo(JanelaDesenho& j, bool paraCima);

// Adds the rays of a fan over the Fibonacci object at slot `fibo` to the
// lines (three rays, or up to seven with `seis`); bars 0 repaints. Gives the
// number of rays added.
int FiboFan(JanelaDesenho& j, int fibo, int bars, bool seis);

// A ray of a fan: its level price between the anchors' prices.
double PrecoRaio(double p1, double p2, double fracao);

}  // namespace qv
