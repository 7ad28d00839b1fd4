#pragma once
// The launcher frmCadastro: the small window in which the user chooses how
// the program starts (on-line, broker-only, trade-filter-only, off-line) or
// one of the shortcuts of its side menu. Loading it opens the main database
// and brings its schema up to date; the connection stays open for the
// session that follows.
#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include "data/con_db.h"
#include "data/pega_url.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace qv {

class TimerTesteConectividade;
class SaidaTesteConectividade;

// What the launcher's databases and fetches ask of the program.
struct ServicosDadosLancador {
  ProgramaDoBanco& banco;
  ServicosBusca busca;
};

class frmCadastro : public QWidget {
  Q_OBJECT

 public:
  explicit frmCadastro(const ServicosDadosLancador& dados, QWidget* pai = nullptr);
  ~frmCadastro() override;

  // True when the load found chart window 1 of this process already made
  // and unloaded the launcher at once.
  bool Descarregado() const { return descarregado_; }
  const ServicosDadosLancador& Dados() const { return dados_; }

  // The starts (public: the connect command of the chart window and the
  // access window press them).
  void cmdOnline_Click();
  void cmdZQBroker_Click();
  void OnlineClick(bool mlp);
  void cmdTestar_Click();
  void cmdSair_Click();
  void FazTeste();
  // A click on item i (0 to 7) of the side menu.
  void lblGraf_Click(int i);
  // One step of the animation strip.
  void TimerB_Timer();

  bool LiberaFechamento = false;

  // Controls, under the names the starts use.
  QLabel* lblVersao = nullptr;
  QLabel* lGraf = nullptr;
  QLabel* lblTexto = nullptr;
  QPushButton* cmdOnline = nullptr;
  QPushButton* cmdZQBroker = nullptr;
  QPushButton* cmdTestar = nullptr;
  QPushButton* cmdSair = nullptr;
  std::array<QLabel*, 8> lblGraf{};
  std::array<QLabel*, 8> Img{};
  std::array<QLabel*, 17> imgAni{};
  QTimer* TimerB = nullptr;
  std::string TagTimerB;
  QPlainTextEdit* txtTeste = nullptr;
  // The self-test's one-second timer (owned by teste_).
  QTimer* Timer1 = nullptr;
  QLineEdit* txtZip = nullptr;

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void PreparaConexao();
  void PreparaAmbiente();
  void Descarrega();
  void AbreCotacoes();
  void EncerraPrograma();

  bool descarregado_ = false;
  ServicosDadosLancador dados_;
  // The connectivity self-test that FazTeste starts; it writes its whole
  // report into txtTeste at each change.
  std::unique_ptr<SaidaTesteConectividade> saidaTeste_;
  std::unique_ptr<TimerTesteConectividade> teste_;
};

// The launcher of this process, while it is loaded; null otherwise.
frmCadastro* CadastroAtual();

// Loads the launcher (its load runs) and shows it modeless, unless its load
// unloaded it at once.
void MostraCadastro(const ServicosDadosLancador& dados);

// True: the launcher shown (loaded first when needed), greyed and under a
// wait cursor, taking no input; false: usable again, the cursor back.
void CadastroOcupado(const ServicosDadosLancador& dados, bool ocupado);

// The side menu's captions, items 0 to 7 (item 6 has none).
std::string LegendaMenuLateral(int i);

}  // namespace qv
