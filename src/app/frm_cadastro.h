#pragma once
// The launcher frmCadastro: the small window in which the user chooses how
// the program starts (on-line, broker-only, trade-filter-only, off-line) or
// one of the shortcuts of its side menu. Loading it opens the main database
// and brings its schema up to date; the connection stays open for the
// session that follows.
#include "app/servicos_lancador.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace qv {

class CliqueRetido;
class TimerTesteConectividade;
class SaidaTesteConectividade;

class frmCadastro : public QWidget {
  Q_OBJECT

 public:
  // bancoAposPintura: when the main database is in order (BancoPrincipalEmOrdem)
  // the databases open just after the window is first painted (or at the
  // first command that needs them), so a start shows the launcher without
  // waiting for them; otherwise the load opens them.
  explicit frmCadastro(const ServicosLancador& servicos, QWidget* pai = nullptr, bool bancoAposPintura = false);
  ~frmCadastro() override;

  // True when the load found chart window 1 of this process already made
  // and unloaded the launcher at once.
  bool Descarregado() const { return descarregado_; }

  // Greyed while the start pauses (ocupado), then usable again: the first
  // click given meanwhile is held and acted on once the launcher is usable.
  void Ocupado(bool ocupado);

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
  // The self-test's report box: null until the self-test first writes.
  QPlainTextEdit* txtTeste = nullptr;
  // The self-test's one-second timer (owned by teste_).
  QTimer* Timer1 = nullptr;
  // The hidden box handed to the unzip routine for its messages, which
  // nothing reads: made at the first CaixaZip, so the launcher shows
  // without building a text box; null until then.
  QLineEdit* txtZip = nullptr;
  QLineEdit& CaixaZip();

 protected:
  bool event(QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void changeEvent(QEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void PreparaConexao();
  void AbreBanco();
  void AbreBancoPendente();
  void AbreBancoAposPintura();
  bool AdiaDuranteBanco(std::function<void()> acao);
  bool EsperaServico(const std::function<void()>& passo);
  void AqueceJanela1();
  void PoeMaosNoMenu();
  void MostraPassoAnimacao(int i, bool visivel);
  void PreparaAmbiente();
  void Descarrega();
  void AbreCotacoes();
  void EncerraPrograma();

  ServicosLancador servicos_;
  bool descarregado_ = false;
  bool bancoPendente_ = false;
  // While the launcher waits for the service (the databases open, a
  // program's archive is fetched, a step of the self-test), the first choice
  // of the user waits for that step to end, and ends the wait for the
  // service; later choices are not taken. A value without a callable: the
  // choice that began the step is already under way.
  bool abrindoBanco_ = false;
  std::optional<std::function<void()>> acaoAdiada_;
  bool aquecimentoIniciado_ = false;
  std::unique_ptr<CliqueRetido> cliqueRetido_;  // while greyed
  // The connectivity self-test that FazTeste starts; it writes its whole
  // report into txtTeste at each change.
  std::unique_ptr<SaidaTesteConectividade> saidaTeste_;
  std::unique_ptr<TimerTesteConectividade> teste_;
};

// The launcher of this process, while it is loaded; null otherwise.
frmCadastro* CadastroAtual();

// Loads the launcher (its load runs) with `servicos` and shows it modeless,
// unless its load unloaded it at once. A launcher already loaded keeps the
// services it was built with.
void MostraCadastro(const ServicosLancador& servicos);

// True: the launcher shown (loaded first when needed), greyed and under a
// wait cursor, taking no input; false: usable again, the cursor back.
void CadastroOcupado(const ServicosLancador& servicos, bool ocupado);

// The side menu's captions, items 0 to 7 (item 6 has none).
std::string LegendaMenuLateral(int i);

}  // namespace qv
