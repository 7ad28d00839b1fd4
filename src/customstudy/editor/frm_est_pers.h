#pragma once
// The custom-study editor window "Estudos Personalizados: ZQ-Script": the
// study's name, where it draws, its four lines (each programmed in the
// line-edit frame), the variable defaults, the levels, the buy, sell and
// indefinite rules, and the buttons of the study library.
//
// Handlers are grouped by the controls they serve: the window shell here,
// the line-edit frame in frm_est_pers_linha.cpp, the levels and rules in
// frm_est_pers_regras.cpp. A value set from code sets off the same reaction
// as the user's choice of it.
#include <QWidget>

#include <memory>

#include "customstudy/editor/conteudo_editor.h"
#include "platform/dialogos.h"
#include "data/pega_url.h"

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class EditorCodigo;
class frmEstPers;

// The library side of the window: what the name list and the buttons
// "Gravar", "Riv Uduvu", "Excluir", "Exportar" and "Importar" do.
class ServicoMenusEstPers;

class AcoesBibliotecaEstudos {
 public:
  virtual ~AcoesBibliotecaEstudos() = default;
  // Fills the name list when the window loads.
  virtual void ListaEstudos(frmEstPers& janela) = 0;
  // The user chose a name in the list.
  virtual void Carrega(frmEstPers& janela) = 0;
  virtual void Grava(frmEstPers& janela) = 0;
  virtual void Compartilha(frmEstPers& janela) = 0;
  virtual void Exclui(frmEstPers& janela) = 0;
  virtual void Exporta(frmEstPers& janela) = 0;
  virtual void Importa(frmEstPers& janela) = 0;
};

// The library over the study files of Arquivos/Layout
// (customstudy/editor/biblioteca_estudos.h); "Riv Uduvu" shares the study
// named in the name box. This one shows a saved or imported study in no
// menus (an editor outside the program); the program's window gets one
// with the program's custom-study menus from MostraFrmEstPers.
AcoesBibliotecaEstudos& AcoesBibliotecaPadrao();
// The same library showing a saved or imported study in `menus` at once.
std::unique_ptr<AcoesBibliotecaEstudos> CriaBibliotecaDoPrograma(ServicoMenusEstPers& menus, const ServicosBusca& busca);

class frmEstPers : public QWidget {
  Q_OBJECT

 public:
  // `dialogos`: the window's boxes and those of its library's commands.
  frmEstPers(AcoesBibliotecaEstudos& acoes, Dialogos& dialogos, QWidget* dono = nullptr);
  Dialogos& Caixas() const { return dialogos_; }

  // The study as the window holds it now.
  ConteudoEditor Conteudo() const;
  // Sets the window to a study the way the user would: the drawing target,
  // the defaults, the lines, the levels (ticked first, values after), the
  // step box and the rules (lists first, numbers after), each setting off
  // its control's reactions. The name list is left alone.
  void AplicaConteudo(const ConteudoEditor& c);
  // Clears the study content (the study-name box, the step box, the level
  // and number texts and the joining options stay).
  void LimpaEditor();

  // The name list of the study library and the name box's text.
  void DefineNomes(const std::vector<std::string>& nomes);
  std::vector<std::string> Nomes() const;
  std::string NomeEstudo() const;
  void DefineNomeEstudo(const std::string& nome);
  void DefineTipoEstudo(const std::string& texto);
  // Gives the focus to line k's "EDITAR" button (k = 0 to 3).
  void FocaEditar(int k);
  // The default of variable k (0 = Var1 ... 3 = Var4), as the save asked it.
  void DefineValorPadraoVar(int k, int16_t valor);

  // The line-edit frame is open on a line (0 to 3), or -1.
  int LinhaEmEdicao() const;

  // Opens the editor's help page in the browser (the "?" beside the name).
  static void AbreAjudaEstPers();

  // The pictures of the style and thickness lists.
  void CarregaEstilo();
  void CarregaEspessura();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;

 private:
  void MontaControles();
  void MontaFrameEdicao();
  void MontaRegras();
  void Form_Load();
  void LigaSinais();

  // Shell: drawing target and variable boxes.
  void optGraf_Click(int Index);
  void chkVAR_Click(int Index);

  // The line-edit frame (frm_est_pers_linha.cpp).
  void chkLinha_Click(int Index);
  void cmdEdit_Click(int Index);
  void cmdOK_Click();
  void cmdCancel_Click();
  void txtLinha_Change();
  void txtPer_Click();
  void cboEstilo_Click();
  void cboCampos_Click();
  void cboMM_Click();
  void CarregaDefLinha(const std::string& definicao);
  void MontaCampos(int linha);
  void AplicaModeloLinha();
  void FormataCodigo();
  void EscolheCor(const std::string& nome);
  std::string TextoCor() const;
  void cmdOper_Click();
  std::string TextoCodigo() const;
  void CodigoSomenteLeitura(bool somenteLeitura);
  void DefineTextoCodigo(const std::string& texto);

  // Levels and rules (frm_est_pers_regras.cpp).
  void chkSCV_Click(int Index);
  void txtSCV_Click(int Index);
  void cboLinhas_Click(int Index);
  void cboLinhas_KeyPress(int Index);
  void cboLinhasSCV_Click(int Index);
  void txtNum_Click(int Index);

  AcoesBibliotecaEstudos& acoes_;
  Dialogos& dialogos_;
  std::array<int16_t, 4> ValorPadraoVar{};
  std::string corTexto_;  // a stored colour name that is not in the list

  QLabel* lblNome = nullptr;
  QComboBox* cboNome = nullptr;
  QLabel* lblInt = nullptr;
  QRadioButton* optGraf[2] = {};
  QCheckBox* chkLinha[4] = {};
  std::array<std::string, 4> definicaoLinha_;  // the line definitions (the boxes' tags)
  QPushButton* cmdEdit[4] = {};
  QCheckBox* chkSCV[3] = {};
  QLineEdit* txtSCV[3] = {};
  QCheckBox* chkEscada = nullptr;
  QPushButton* cmdGravar = nullptr;
  QPushButton* cmdComp = nullptr;
  QPushButton* cmdExcluir = nullptr;
  QPushButton* cmdExport = nullptr;
  QPushButton* cmdImport = nullptr;
  QComboBox* cboLinhas[6] = {};
  QComboBox* cboOperador[6] = {};
  QComboBox* cboLinhasSCV[6] = {};
  QLineEdit* txtNum[6] = {};
  QRadioButton* optOperC[2] = {};
  QRadioButton* optOperV[2] = {};
  QRadioButton* optOperI[2] = {};
  QLabel* lblFlag = nullptr;

  QFrame* fraEdit = nullptr;
  int fraEditTag_ = -1;  // the line being edited
  QLineEdit* txtLinha = nullptr;
  QComboBox* cboMM = nullptr;
  QLineEdit* txtPer = nullptr;
  QComboBox* cboCampos = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;
  QCheckBox* chkVAR[4] = {};
  QLineEdit* txtVAR[4] = {};
  QComboBox* cboCor = nullptr;
  QComboBox* cboEstilo = nullptr;
  QComboBox* cboEspessura = nullptr;
  QGroupBox* fraVar = nullptr;
  QPushButton* cmdVar[26] = {};
  QPushButton* cmdFU[8] = {};
  QPushButton* cmdOper = nullptr;
  QLabel* Label14 = nullptr;
  EditorCodigo* rtbFunc = nullptr;
  QLabel* lblEND = nullptr;
};

// Opens the editor: created on first use (owned by `dono`, shown as a
// window of its own and not modal), then shown again as it was left. A
// study saved or imported in it shows in `menus` at once; its boxes show in
// `dialogos`; `busca`: what the shared studies' upload hands PegaURL.
frmEstPers& MostraFrmEstPers(QWidget* dono, ServicoMenusEstPers& menus, Dialogos& dialogos,
                             const ServicosBusca& busca);

// Shared by the handler files: places a control at its designed place in
// twips (a width below 0 keeps the control's own size)...
void PoeEmTwips(QWidget* w, int esquerda, int topo, int largura = -1, int altura = -1);
// ...an input box usable (enabled, white) or not
// (disabled, light grey).
void PintaCaixa(QWidget* caixa, bool usavel);
// Puts the focus in a text box with the caret after its last character.
void FocaNoFim(QLineEdit* caixa);
// Chooses an item of a list from code; choosing the item already chosen
// still sets off the list's reaction, as the user's choice of it does.
void EscolheItem(QComboBox* lista, int indice);

}  // namespace qv
