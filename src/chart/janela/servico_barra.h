#pragma once
// The chart window's configurable toolbar as the menus keep it (src/menus):
// the buttons of the support database's tblTBR, shared by every chart
// window, with their pictures; the customiser; the rebuild of the default
// bar. The window makes its bar's buttons from these and runs their
// commands through the menus' registered command (kComandoBotaoFerr).
#include <QIcon>

#include <string>
#include <vector>

class QWidget;

namespace qv {

class Dialogos;

struct BotaoBarra {
  bool separador = false;
  std::string chave;      // the command key
  std::string dica;       // tooltip
  QIcon figura;
  bool deEstado = false;  // shows the state of a drawing tool or study by being pressed
  bool ativo = false;     // shown on the bar; a hidden one keeps its place
};

// Both lists make the same bar: the same buttons in the same order, with the
// same pictures.
bool MesmosBotoes(const std::vector<BotaoBarra>& a, const std::vector<BotaoBarra>& b);

class ServicoBarraFerramentas {
 public:
  static constexpr const char* kNomeServico = "barra de ferramentas";
  virtual ~ServicoBarraFerramentas() = default;
  // Creates tblTBR when missing, filled with the default bar; false when the
  // support database cannot be opened or read.
  virtual bool CriaTabela() = 0;
  // The buttons in bar order; empty when the table cannot be read.
  virtual std::vector<BotaoBarra> Botoes() = 0;
  // The same, read only when tblTBR is already there (it is neither created
  // nor filled): empty otherwise.
  virtual std::vector<BotaoBarra> BotoesJaGravados() = 0;
  // The customiser, modal over `dono` and showing its boxes in `dialogos`
  // (the window's): every change is written at once and reloads the bar of
  // every chart window of the process.
  virtual void Personaliza(QWidget* dono, Dialogos& dialogos) = 0;
  // tblTBR dropped and rebuilt with the default bar; false when it could not be.
  virtual bool Recarrega() = 0;
};

}  // namespace qv
