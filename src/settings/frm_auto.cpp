/*
 * Runs the options dialog of the automatic analysis and supplies the study commands that open it,
 * the alarm window and the studies window. MostraOpcoesAnalise turns the options text into
 * choices, puts them on the controls and, after OK, reads the controls back into a new text. The
 * triangle style travels apart from the text: it is read from and written to the configuration
 * under the window number. RecursosEstudosComOpcoes passes the text through the modal dialog, but
 * keeps a pointer to the alarm window, which stays open beside the chart.
 */
#include "settings/frm_auto.h"

#include "common/enderecos.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "settings/frm_alarme.h"
#include "settings/frm_estudos.h"
#include "chart/janela/graficos_do_processo.h"
#include "settings/opcoes_analise.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace qv {

namespace {

constexpr const char* kTermos[] = {"Prazo 0", "Prazo 1", "Prazo 2", "Prazo 3", "Prazo 4"};

// One row of option buttons, "first" and the five terms; index 0 is the
// first caption.
std::array<QRadioButton*, 6> Termos(QWidget* dono, QHBoxLayout* linha, const char* nome, const char* primeiro) {
  std::array<QRadioButton*, 6> b{};
  // Each row needs its own group. Radio buttons with the same parent exclude each other by
  // default, and the figures box holds three sets, so without groups picking a triangle style
  // would clear a term.
  auto* grupo = new QButtonGroup(dono);
  for (int k = 0; k < 6; ++k) {
    // Button 0 takes the row's own caption and the others are shifted by one: button 3 shows
    // kTermos[2], "Prazo 2".
    b[static_cast<size_t>(k)] = new QRadioButton(k == 0 ? primeiro : kTermos[k - 1], dono);
    b[static_cast<size_t>(k)]->setObjectName(QString("%1%2").arg(nome).arg(k));
    grupo->addButton(b[static_cast<size_t>(k)], k);
    linha->addWidget(b[static_cast<size_t>(k)]);
  }
  return b;
}

// Gives the position of the checked button, or 0, the row's first caption, if none is checked.
int Escolhido(const std::array<QRadioButton*, 6>& b) {
  for (size_t k = 0; k < b.size(); ++k)
    if (b[k]->isChecked()) return static_cast<int>(k);
  return 0;
}

}  // namespace

std::optional<std::string> MostraOpcoesAnalise(QWidget* dono, std::string_view ConfigAnal) {
  const std::string janela = std::to_string(SessaoAtual().NumJanela);
  const EscolhasAnalise e0 =
      EscolhasDoConfig(ConfigAnal, EstiloTrianguloDe(LeConfig(kAplicacao, "AutoAnal_TRI", janela)));

  // The dialog lives on the stack and exec() blocks, so it must not be set to delete itself on
  // close. Without an owner it opens over the active window.
  QDialog d(dono ? dono : QApplication::activeWindow(),
            Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                Qt::WindowCloseButtonHint);
  d.setObjectName("frmAuto");
  d.setWindowTitle("Auto Análise - Funções");
  auto* v = new QVBoxLayout(&d);

  std::array<QCheckBox*, 5> chkFunc{};
  const char* funcoes[] = {"&Fibonacci", "Projeção &Espelho",
                           "Fi&bonacci Fan - Linhas de Tendência de Alta e Baixa em formato Pá de Ventilador",
                           "&Triângulo", "&Ombro-Cabeça-Ombro"};
  for (size_t k = 0; k < chkFunc.size(); ++k) {
    // The dialog is only the first parent; the layouts of the group boxes take the check boxes
    // over. Index order matters further down: 0 Fibonacci, 1 mirror, 2 fan, 3 triangle, 4 head and
    // shoulders.
    chkFunc[k] = new QCheckBox(funcoes[k], &d);
    chkFunc[k]->setObjectName(QString("chkFunc%1").arg(k));
  }

  auto* fibo = new QGroupBox("Fibonacci + Linhas de Tendência", &d);
  auto* lf = new QVBoxLayout(fibo);
  for (size_t k = 0; k < 3; ++k) lf->addWidget(chkFunc[k]);
  auto* linhaFibo = new QHBoxLayout;
  const auto optFibo = Termos(fibo, linhaFibo, "optFibo", "Automático");
  auto* lblInt = new QToolButton(fibo);
  lblInt->setObjectName("lblInt");
  lblInt->setAutoRaise(true);
  lblInt->setIcon(d.style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  lblInt->setToolTip("Clique para procurar ativos");
  linhaFibo->addWidget(lblInt);
  lf->addLayout(linhaFibo);
  v->addWidget(fibo);

  auto* figuras = new QGroupBox("Figuras", &d);
  auto* lg = new QVBoxLayout(figuras);
  auto* linhaTri = new QHBoxLayout;
  linhaTri->addWidget(chkFunc[3]);
  std::array<QRadioButton*, 3> cboTri{};
  auto* grupoEstilo = new QButtonGroup(figuras);
  const char* estilos[] = {"Simples", "Borboleta", "Denso"};
  for (size_t k = 0; k < cboTri.size(); ++k) {
    // The position of the button is the number stored for the style.
    cboTri[k] = new QRadioButton(estilos[k], figuras);
    cboTri[k]->setObjectName(QString("cboTri%1").arg(k));
    grupoEstilo->addButton(cboTri[k]);
    linhaTri->addWidget(cboTri[k]);
  }
  lg->addLayout(linhaTri);
  auto* termosTri = new QHBoxLayout;
  const auto optTri = Termos(figuras, termosTri, "optTri", "Todos Juntos");
  lg->addLayout(termosTri);
  lg->addWidget(chkFunc[4]);
  auto* termosOco = new QHBoxLayout;
  const auto optOCO = Termos(figuras, termosOco, "optOCO", "Todos Juntos");
  lg->addLayout(termosOco);
  auto* nota = new QLabel("Quanto maior o prazo maior o tempo de abrangência e maior a força da figura.", figuras);
  lg->addWidget(nota);
  v->addWidget(figuras);

  auto* cmdOK = new QPushButton("OK", &d);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  v->addWidget(cmdOK);

  // The mirror projection goes with the Fibonacci.
  auto regraFibo = [&chkFunc] {
    const bool ligado = chkFunc[0]->isChecked();
    chkFunc[1]->setEnabled(ligado);
    // A disabled box can still be checked, so the tick is removed too; otherwise the mirror would
    // be read back as chosen.
    if (!ligado) chkFunc[1]->setChecked(false);
  };
  QObject::connect(chkFunc[0], &QCheckBox::clicked, &d, regraFibo);

  // A term of -1 means the first button, so 1 is added: -1 checks button 0 and 2 checks button 3,
  // "Prazo 2". The six buttons need terms from -1 to 4.
  optFibo[static_cast<size_t>(e0.prazoFibo + 1)]->setChecked(true);
  chkFunc[0]->setChecked(e0.fibonacci);
  chkFunc[1]->setChecked(e0.espelho);
  chkFunc[2]->setChecked(e0.leque);
  // setChecked does not send clicked, so the rule is run by hand. It comes after both ticks:
  // choices with the mirror on and Fibonacci off open with the mirror unticked and disabled.
  regraFibo();
  chkFunc[3]->setChecked(e0.triangulo);
  optTri[static_cast<size_t>(e0.prazoTriangulo + 1)]->setChecked(true);
  chkFunc[4]->setChecked(e0.oco);
  optOCO[static_cast<size_t>(e0.prazoOco + 1)]->setChecked(true);
  // Needs a style from 0 to 2, one for each button.
  cboTri[static_cast<size_t>(e0.estiloTriangulo)]->setChecked(true);

  QObject::connect(lblInt, &QToolButton::clicked, &d,
                   [] { ExecutaShell(SitePrincipal() + "/ajuda/ajuda.asp?id=40", "Open", "0", 1); });
  QObject::connect(cmdOK, &QPushButton::clicked, &d, &QDialog::accept);
  cmdOK->setFocus();

  if (d.exec() != QDialog::Accepted) return std::nullopt;
  EscolhasAnalise e;
  // Undoes the shift made when the dialog was filled: button 0 gives -1, button 3 gives 2.
  e.prazoFibo = Escolhido(optFibo) - 1;
  e.fibonacci = chkFunc[0]->isChecked();
  e.espelho = chkFunc[1]->isChecked();
  e.leque = chkFunc[2]->isChecked();
  e.triangulo = chkFunc[3]->isChecked();
  e.prazoTriangulo = Escolhido(optTri) - 1;
  e.oco = chkFunc[4]->isChecked();
  e.prazoOco = Escolhido(optOCO) - 1;
  for (size_t k = 0; k < cboTri.size(); ++k)
    if (cboTri[k]->isChecked()) e.estiloTriangulo = static_cast<int>(k);
  // Written only past the OK test above; the next opening for this window number starts from this
  // value.
  GravaConfig(kAplicacao, "AutoAnal_TRI", janela, std::to_string(e.estiloTriangulo));
  return MontaConfigAnal(e);
}

void RecursosEstudosComOpcoes::Mostra(std::string& ConfigAnal) {
  if (std::optional<std::string> r = MostraOpcoesAnalise(QApplication::activeWindow(), ConfigAnal)) ConfigAnal = *r;
}

void RecursosEstudosComOpcoes::AlarmeMM() {
  // The window deletes itself on close, which sets the QPointer to null, so a later call builds a
  // new one. While it is open, the same window is used again with its fields untouched.
  if (!alarme_) alarme_ = new frmAlarme(dialogos_, janela1_, graficos_.JanelaQt(1));
  alarme_->show();
  // show() does nothing for a window already visible, so raising and activating bring it forward.
  alarme_->raise();
  alarme_->activateWindow();
}

void RecursosEstudosComOpcoes::EscolherEstudos() { MostraFrmEstudos(dialogos_, QApplication::activeWindow()); }

}  // namespace qv
