#pragma once
// The portfolio window frmCarteira ("Carteira de Ativos - Quorvex"): five
// tab heads over their pages, the open-operations and history grids with
// their cell editor, the balance panel, the quote refresh. The computations
// are plain code (banco_carteira, recalculo_operacao, saldos_carteira); the
// handlers are grouped by the controls they serve in frm_carteira_*.cpp.
#include "platform/banco_dados.h"
#include "portfolio/banco_carteira.h"
#include "portfolio/estado_carteira.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace qv {

class AbasCarteira;
class Dialogos;
class GraficosDoProcesso;
class PaginaSimulacao;
struct LinhaGrade;
class ProgramaDoBanco;
class Relogio;

struct ServicosCarteira {
  ProgramaDoBanco& banco;
  Dialogos& dialogos;
  const Relogio& relogio;
  // The chart windows the portfolio chart opens in.
  const GraficosDoProcesso& graficos;
};

class frmCarteira : public QWidget {
 public:
  static constexpr int kAbas = 5;
  static constexpr int kColunas = 20;

  frmCarteira(const ServicosCarteira& servicos, QWidget* dono = nullptr);
  ~frmCarteira() override;

  // The pages, for the tabs whose contents other files build.
  QFrame* Pagina(int k) const { return fraForm_[static_cast<size_t>(k)]; }
  EstadoCarteira& Estado() { return e_; }
  QTableWidget* Grade(int i) const { return fgrCart_[static_cast<size_t>(i)]; }

  // Tab selection (picForm / lblForm Click).
  void SelecionaAba(int k);
  int AbaSelecionada() const { return aba_; }

  // The routines other parts of the window call.
  void CarregaCarteiras();
  void CarregaGrade();
  void CarregaConfigCarteira();
  void CalculaSaldos();
  void CalculaRentabilidade(int mostrar);
  void TimerCot_Timer();
  void cmdAdd_Click();
  void cboCarteira_Click();
  void cboCasas_Click();
  void cmdBUP_Click();

  // The cell editor (fgrCart DblClick / KeyPress, the editors' keys).
  void fgrCart_DblClick(int indice);
  void fgrCart_KeyPress(int indice, int caractere);
  void fgrCart_Click(int indice);
  void txtEdit_KeyDown(int tecla);
  void cboEdit_KeyDown(int tecla);
  // -1 stored, 0 refused or failed; `texto` comes back as the cell shows it.
  int GravaCelula(int coluna, int linha, std::string& texto);

  // The operation a grid row shows: its number and the key it was read
  // with (none for the entry row).
  RefOperacao RefDaGrade(int g, int linha) const;

 protected:
  void closeEvent(QCloseEvent* ev) override;
  void resizeEvent(QResizeEvent* ev) override;
  bool eventFilter(QObject* alvo, QEvent* ev) override;

 private:
  void MontaCabecas();
  void PosicionaBordas();
  void MontaPaginaOperacoes();
  void MontaPaginaHistorico();
  void MontaPaginaConfiguracao();
  void Carrega();
  void Timer1_Timer();
  void PrefColunas(int modo);
  void TrataErroCarteira(const std::string& numero, const std::string& descricao);
  BancoDados& Cart();
  void RemoveAssinaturasCarteira();

  // Grids.
  void PreencheCabecalho(int g);
  void PintaCelula(int g, int linha, int coluna, int r, int gr, int b);
  void MostraMercado(int g, int linha, const LinhaGrade& textos);
  std::string Celula(int g, int linha, int coluna) const;
  void DefineCelula(int g, int linha, int coluna, const std::string& texto);
  void DefineRef(int g, int linha, const RefOperacao& ref);
  // The grid row of an operation, or -1.
  int LinhaDaRef(int g, const RefOperacao& ref) const;
  // A commit whose row another process removed: told, and the grids refilled.
  void OperacaoSumiu();

  // Commit of the text editor (Enter) and its recomputation.
  void EnterTexto(int coluna, int linha);
  void RecalculaLinha(int coluna, int linha, const std::string& texto);
  void PassoFechamento(int coluna, int linha, const Linha& registro);
  // Set by a commit that found its row moved by another process: the grids
  // are refilled once the commit ends.
  bool gradeDesatualizada_ = false;
  void FimEnter(int coluna, int linha);
  void AbreEditor(int coluna, int linha);
  void PosicionaEditor(QWidget* editor, int linha, int coluna);
  std::pair<int, int> ChaveEditor(const QWidget* editor) const;

  const ServicosCarteira servicos_;
  EstadoCarteira e_;
  int aba_ = -1;
  std::array<QFrame*, kAbas> picForm_{};
  std::array<QLabel*, kAbas> lblForm_{};
  std::array<QFrame*, kAbas> fraForm_{};
  // The page's border: a segment under each head (hidden under the
  // selected one), the fixed joins, the last top segment and the left,
  // bottom and right lines, whose moving ends follow the window's size.
  std::array<QWidget*, kAbas> lineForm_{};
  QWidget* linhaFinal_ = nullptr;
  std::array<QWidget*, 3> bordas_{};
  std::array<QTableWidget*, 2> fgrCart_{};
  QComboBox* cboCarteira_ = nullptr;
  QComboBox* cboCasas_ = nullptr;
  QLabel* lblCarteira_ = nullptr;
  QLabel* lblORD_ = nullptr;
  QLabel* lblRent_ = nullptr;
  QLabel* lblP_ = nullptr;
  QPushButton* cmdExcel_ = nullptr;
  QPushButton* cmdGraf_ = nullptr;
  QLineEdit* txtEdit_ = nullptr;
  QComboBox* cboEdit_ = nullptr;
  std::string tagTxt_, tagCbo_;
  QTimer* Timer1_ = nullptr;
  QTimer* TimerCot_ = nullptr;
  std::array<QLineEdit*, 10> saldos_{};
  bool carregando_ = false;
  bool confirmando_ = false;  // a commit runs: the focus events it causes commit nothing
  AbasCarteira* abas_ = nullptr;  // the pages' other commands (abas_carteira.h), a child of the window
  PaginaSimulacao* simulacao_ = nullptr;  // the minimum-risk page, a child of its frame
};

}  // namespace qv
