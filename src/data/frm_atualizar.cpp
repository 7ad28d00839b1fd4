/*
 * Drives an update as a chain of stages inside one modal window. The first Timer1 tick checks the
 * version, and a due update goes straight on to the download; the download's completion event
 * restarts Timer1, whose next tick installs. Label1's text tells the tick which stage comes next,
 * so it is state as well as display. A stage that ends the window sets podeFechar_ before it calls
 * Descarrega, which closes the window and gives the chart timers back.
 */
#include "data/frm_atualizar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "common/chaves_config.h"
#include "common/enderecos.h"
#include "common/monitores_qt.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "data/con_db.h"
#include "data/frm_atua_reinicio.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/textos.h"

namespace qv {

namespace {

// Design size of the window, twips.
constexpr double kLargura = 3195, kAltura = 2325;
constexpr const char* kTitulo = "Atualizar Versão";

// Kilobytes of 1000 bytes, halves to even.
std::string Kilobytes(long bytes) {
  // In the default rounding mode nearbyint takes halves to the even neighbour: 2500 bytes give 2
  // and 3500 give 4.
  return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(bytes) / 1000)));
}

// y is in pixels, while the width is converted from twips and leaves a margin of 8 pixels on each
// side. The parent owns the returned label.
QLabel* Rotulo(const char* texto, QWidget* pai, int y) {
  auto* rotulo = new QLabel(QString::fromUtf8(texto), pai);
  rotulo->setGeometry(8, y, PixelsDeTwips(kLargura) - 16, 16);
  rotulo->setStyleSheet("color: white; background: transparent;");
  return rotulo;
}

void Avisa(Dialogos& d, const std::string& texto, IconeMsg icone) { d.Mensagem(texto, kTitulo, BotoesMsg::Ok, icone); }

// The events of DL1 and DL2 that the window shows.
class OuvinteDL1 : public OuvinteDownload {
 public:
  explicit OuvinteDL1(frmAtualizar& janela) : janela_(janela) {}
  void RecievedBytes(long n) override { janela_.DL1_RecievedBytes(n); }
  void Percent(long p) override { janela_.DL1_Percent(p); }
  void Rate(const std::string& t) override { janela_.DL1_Rate(t); }
  void TimeLeft(const std::string& t) override { janela_.DL1_TimeLeft(t); }
  void DLError(const std::string& t) override { janela_.DL1_DLError(t); }
  void DLComplete() override { janela_.DL1_DLComplete(); }

 private:
  frmAtualizar& janela_;
};

class OuvinteDL2 : public OuvinteDownload {
 public:
  explicit OuvinteDL2(frmAtualizar& janela) : janela_(janela) {}
  void DLError(const std::string& t) override { janela_.DL2_DLError(t); }

 private:
  frmAtualizar& janela_;
};

}  // namespace

// Nothing is checked here: the work waits for Timer1's first tick, 100 ms later, once an event
// loop runs. The widgets are kept as raw pointers because this window is their parent and deletes
// them.
frmAtualizar::frmAtualizar(ProgramaDoAtualizador& programa, Dialogos& dialogos, const ServicosBusca& busca, bool forca,
                           QWidget* dono, std::string executavel)
    : QDialog(dono, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool),
      Forca(forca),
      programa_(programa),
      dialogos_(dialogos),
      busca_(busca) {
  setWindowTitle("Aguarde");
  setModal(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, QColor(96, 96, 96));
  setPalette(paleta);
  setAutoFillBackground(true);

  Label1 = Rotulo("Verificando nova versão...", this, 10);
  QFont negrito = Label1->font();
  negrito.setBold(true);
  Label1->setFont(negrito);
  pb1 = new QProgressBar(this);
  pb1->setGeometry(8, 34, PixelsDeTwips(kLargura) - 16, 16);
  pb1->setTextVisible(false);
  lblp = Rotulo("0%", this, 52);
  lblt = Rotulo("", this, 68);
  lbltl = Rotulo("Tempo Restante", this, 84);
  lbltr = Rotulo("Taxa de Transferência", this, 100);
  // These stay hidden until EtapaDownload has a file size to show progress against.
  for (QWidget* w : {static_cast<QWidget*>(pb1), static_cast<QWidget*>(lblp), static_cast<QWidget*>(lblt),
                     static_cast<QWidget*>(lbltl), static_cast<QWidget*>(lbltr)})
    w->hide();
  cmdEnd = new QPushButton("&Cancelar", this);
  cmdEnd->setGeometry((PixelsDeTwips(kLargura) - 81) / 2, PixelsDeTwips(kAltura) - 33, 81, 25);
  connect(cmdEnd, &QPushButton::clicked, this, &frmAtualizar::cmdEnd_Click);

  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &frmAtualizar::Timer1_Timer);

  // The downloads let this window's events run while they wait (the
  // listener's Cede), so the cancel button and the chart windows' repaints
  // stay alive.
  ouvinteDL1_ = std::make_unique<OuvinteDL1>(*this);
  ouvinteDL2_ = std::make_unique<OuvinteDL2>(*this);
  DL1 = std::make_unique<ControleDownload>(*ouvinteDL1_, dialogos_, busca_.relogio);
  DL2 = std::make_unique<ControleDownload>(*ouvinteDL2_, dialogos_, busca_.relogio);

  const Sessao& s = SessaoAtual();
  OpcoesAtualizador opcoes;
  opcoes.Forca = Forca;
  opcoes.versaoServidor = s.VersaoServidor;
  opcoes.executavel = std::move(executavel);
  // Capturing this holds because etapas_ is a member declared after busca_, so it is destroyed
  // before the data the lambda uses.
  opcoes.BuscaVersao = [this](const std::string& url) { return PegaURL(busca_, url, "1"); };
  etapas_ = std::make_unique<EtapasAtualizacao>(std::move(opcoes));

  // Loading: the chart windows stay quiet while the updater runs.
  timers_ = programa_.LeTimersJanela1();
  // Must come after LeTimersJanela1: states read once the timers are stopped would all be off, and
  // restoring them would leave the charts still.
  programa_.ParaTimersGraficos();
  // The check runs unseen.
  setWindowOpacity(0.0);
  // EtapaDownload sets the real size and opacity when an update is due.
  setFixedSize(0, 0);
  Timer1->start();
  podeFechar_ = false;
}

frmAtualizar::~frmAtualizar() {
  // A window deleted without closing still gives the chart timers back.
  if (!descarregado_) {
    // Descarrega sets the same flag, so Form_Unload runs once, whichever of the two comes first.
    descarregado_ = true;
    Form_Unload();
  }
}

const ResultadoAtualizacao& frmAtualizar::Resultado() const { return etapas_->Resultado(); }

// ---- stages -----------------------------------------------------------------

void frmAtualizar::Timer1_Timer() {
  // The timer repeats by default, and a stage may run events for longer than one interval.
  // Stopping it first keeps a second tick from starting a stage inside the first; DL1_DLComplete
  // starts it again for the installation.
  Timer1->stop();
  // DL1_DLComplete sets this text, and only over the "Baixando nova versão..." that EtapaDownload
  // wrote. Changing any of these strings in one place alone would send the tick back to the
  // version check.
  if (Label1->text() == "Download Completo!")
    EtapaInstalacao();
  else
    EtapaVerificacao();
}

void frmAtualizar::EtapaVerificacao() {
  Sessao& s = SessaoAtual();
  // The message marks its line breaks with "|"; the announcement shown below needs real ones.
  s.MsgServidor = Substitui(s.MsgServidor, "|", "\r\n");
  const bool devida = etapas_->Verifica();
  // On a forced check the session takes over the version just fetched, and the LeVersao test below
  // reads it to tell whether an answer came back.
  if (Forca) s.VersaoServidor = etapas_->Resultado().versao;
  if (devida) {
    EtapaDownload();
    return;
  }
  podeFechar_ = true;
  // Closing first gives the chart timers back before a message box can hold this function up.
  Descarrega();
  VersaoPrograma lida{};
  if (Forca && !LeVersao(s.VersaoServidor, lida)) {
    // No version came back: the user asked, and must not be told that the
    // running build is the newest.
    Avisa(dialogos_, "Não foi possível verificar se há uma nova versão. Tente novamente mais tarde.",
          IconeMsg::Exclamacao);
  } else if (Forca) {
    dialogos_.Mensagem("Esta versão já é a mais recente.", "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
  } else if (!s.MsgServidor.empty()) {
    programa_.MostraAnuncio(s.MsgServidor);
  }
}

// Call it after setFixedSize, since rect() supplies the size to centre. Without chart window 1 the
// primary screen is used, and with neither the window stays where it is.
void frmAtualizar::Posiciona() {
  QRect sobre;
  QWidget* janela1 = programa_.JanelaGrafico1();
  if (janela1)
    sobre = janela1->frameGeometry();
  else if (QScreen* tela = QGuiApplication::primaryScreen())
    sobre = tela->availableGeometry();
  if (sobre.isValid()) move(sobre.center() - rect().center());
}

void frmAtualizar::EtapaDownload() {
  unsetCursor();
  setFixedSize(PixelsDeTwips(kLargura), PixelsDeTwips(kAltura));
  setWindowOpacity(1.0);
  Posiciona();

  SessaoAtual().NewCot = false;
  programa_.HabilitaMenuArquivo(false);
  etapas_->PreparaDownload(*DL1);

  DL1->GetFileInformation();
  if (descarregado_) return;  // its error closed the window
  // The bar counts bytes, the same unit DL1_RecievedBytes passes to setValue, so a finished
  // transfer fills it.
  pb1->setMaximum(static_cast<int>(DL1->FileSize()));
  pb1->setValue(0);
  Label1->setText("Baixando nova versão...");
  for (QWidget* w : {static_cast<QWidget*>(pb1), static_cast<QWidget*>(lblt), static_cast<QWidget*>(lblp),
                     static_cast<QWidget*>(lbltl), static_cast<QWidget*>(lbltr)})
    w->show();
  // Events are handled while this runs, so the DL1 handlers or the cancel button may have changed
  // the three flags tested below, or closed the window, by the time it returns.
  DL1->Download();
  // Ended without DLComplete or DLError: cancelled. Only the cancel button
  // does that, and it closed the window already.
  if (!completo_ && !falhou_ && !descarregado_) {
    etapas_->FalhouDownload("download cancelado");
    podeFechar_ = true;
    Descarrega();
  }
}

void frmAtualizar::EtapaInstalacao() {
  // The outcome is read from Resultado() below; only Instalado goes on to end the program.
  etapas_->Instala();
  for (QWidget* w : {static_cast<QWidget*>(pb1), static_cast<QWidget*>(lblt), static_cast<QWidget*>(lblp),
                     static_cast<QWidget*>(lbltl), static_cast<QWidget*>(lbltr)})
    w->hide();
  unsetCursor();
  const ResultadoAtualizacao& r = etapas_->Resultado();
  if (r.fim != FimAtualizacao::Instalado) {
    // Nothing was replaced: the program goes on with the build it runs.
    podeFechar_ = true;
    Descarrega();
    if (r.fim == FimAtualizacao::ArquivoVerificado)
      Avisa(dialogos_,
            "A nova versão foi baixada e conferida, mas a pasta do programa não permite gravação.\r\n"
            "Instale-a a partir do arquivo: " +
                r.arquivo,
            IconeMsg::Informacao);
    else
      Avisa(dialogos_, "Não foi possível instalar a nova versão. O programa continua na versão atual.",
            IconeMsg::Exclamacao);
    return;
  }
  // The database is closed only once the new build is in place; the failure path above returns
  // with the connection untouched, as the program goes on using it.
  FechaDB();
  podeFechar_ = true;
  Descarrega();
  QWidget* janela1 = programa_.JanelaGrafico1();
  {
    // exec() blocks until the notice closes, by its own timer after msReinicio ms at the latest,
    // so the steps below wait for it.
    frmAtuaReinicio aviso(janela1, msReinicio);
    aviso.exec();
  }
  SessaoAtual().Atualizando = true;
  ExecutaShell(CaminhoPrograma("fzqn.exe"), "Open", "0", 1);
  programa_.EncerraPrograma();
}

// ---- events of the download controls ----------------------------------------

void frmAtualizar::DL1_RecievedBytes(long lnumBYTES) {
  lblt->setText(QString::fromStdString("Recebidos " + Kilobytes(lnumBYTES) + " KB de " +
                                       Kilobytes(DL1->FileSize()) + " KB."));
  pb1->setValue(static_cast<int>(lnumBYTES));
}

void frmAtualizar::DL1_Percent(long lPercent) {
  lblp->setText(QString::fromStdString(std::to_string(lPercent) + "%"));
}

void frmAtualizar::DL1_Rate(const std::string& lpRate) {
  // The unit is stripped so that the number can be formatted anew; a text that does not parse as a
  // number is shown as it came.
  const auto kb = LeNumero(Substitui(lpRate, " KB/S", ""));
  const std::string texto = kb ? FormataNumero(*kb, 1) + " KB/s" : lpRate;
  lbltr->setText(QString::fromStdString("Taxa de Transferência - " + texto));
}

void frmAtualizar::DL1_TimeLeft(const std::string& lpTime) {
  lbltl->setText(QString::fromStdString("Tempo Restante - " + lpTime));
}

void frmAtualizar::DL1_DLError(const std::string& lpErrorDescription) {
  // The old build stays and the program goes on: the user is told and shown
  // the manual page, where the program can be fetched by hand.
  falhou_ = true;
  // falhou_ is already set, so EtapaDownload does not take the end of this download for a cancel
  // and record a second failure.
  etapas_->FalhouDownload(lpErrorDescription);
  podeFechar_ = true;
  Descarrega();
  Avisa(dialogos_,
        "Não foi possível baixar a nova versão (" + lpErrorDescription + ").\r\nO programa continua na versão atual.",
        IconeMsg::Exclamacao);
  ExecutaShell(SitePrincipal() + "/forum/manual", "Open", "0", 1);
}

// Runs as an event of DL1, so the installation is left to a Timer1 tick one second later and not
// started from inside the handler. A file that fails the check never restarts the timer, and the
// window closes instead.
void frmAtualizar::DL1_DLComplete() {
  completo_ = true;
  if (etapas_->ConfereArquivo()) {
    if (Label1->text() == "Baixando nova versão...") Label1->setText("Download Completo!");
    Timer1->setInterval(1000);
    Timer1->start();
    return;
  }
  if (Label1->text() == "Baixando nova versão...") Label1->setText("Erro no Download!");
  podeFechar_ = true;
  Descarrega();
  Avisa(dialogos_,
        "A nova versão baixada não pôde ser conferida ou não serve para este sistema.\r\n"
        "O programa continua na versão atual.",
        IconeMsg::Exclamacao);
}

void frmAtualizar::DL2_DLError(const std::string&) {
  podeFechar_ = true;
  Descarrega();
}

// Ends the whole program, not just the update. Descarrega sets descarregado_, so EtapaDownload
// finds the window already closed when the cancelled download returns and does not close it again.
void frmAtualizar::cmdEnd_Click() {
  if (DL1->InDL()) DL1->Cancel();
  podeFechar_ = true;
  Descarrega();
  programa_.EncerraPrograma();
}

// ---- unloading --------------------------------------------------------------

bool frmAtualizar::Descarrega() {
  if (!podeFechar_) return false;
  if (!descarregado_) {
    descarregado_ = true;
    Timer1->stop();
    Form_Unload();
  }
  // The dialog code is Rejected whatever the outcome; Resultado() tells how the update ended.
  done(QDialog::Rejected);
  return true;
}

// Undoes the loading: the states saved in the constructor go back to the chart timers. Its callers
// set descarregado_ first, so it is not entered twice.
void frmAtualizar::Form_Unload() {
  GravaConfig(kAplicacao, kSecaoNewVersion, "Atualizando", "Nao");
  if (timers_) programa_.RestauraTimersGraficos(*timers_);
}

void frmAtualizar::closeEvent(QCloseEvent* evento) {
  if (!podeFechar_) {
    // Ignoring the event keeps Qt from hiding the window while a stage is still at work.
    evento->ignore();
    return;
  }
  Descarrega();
  evento->accept();
}

// Descarrega ends in done() and not in reject(), so this does not call itself.
void frmAtualizar::reject() { Descarrega(); }

}  // namespace qv
