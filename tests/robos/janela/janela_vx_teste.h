#pragma once
// The manager window as its tests drive it: built on scripted boxes, a
// fixed clock and kept outputs, with keys sent to the focused control.
#include "robos/janela/frm_vx.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "platform/mensagens.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "robos/janela/tabelas_vx.h"
#include "common/abridor_falso.h"
#include "feeds/busca_sinais_gerente.h"
#include "support/espera_eventos.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace teste_vx {

// The signal download as the window holds it: the holds not yet released.
class BuscaSinaisContada : public BuscaSinaisGerente {
 public:
  void Segura() override { ++segurando; }
  void Solta() override { --segurando; }
  int segurando = 0;
};

// What the executor would send, open and record, kept.
class SaidasAnotadas : public SaidasProgramaVX {
 public:
  bool Envia(const std::string& texto, bool) override {
    enviados.push_back(texto);
    return true;
  }
  void Abre(const std::string& caminho) override { abertos.push_back(caminho); }
  void VerificaEnviador() override {}
  void EnviaEmail(const std::string& linha) override { emails.push_back(linha); }
  void RegistraErro(const std::string& texto) override { erros.push_back(texto); }
  std::vector<std::string> enviados, abertos, emails, erros;
};

class JanelaVX : public testing::Test {
 protected:
  void SetUp() override {
    // The remote monitor's link, opened while the stream is fresh, fails at
    // once on a port that cannot be (no connection, no network module).
    GravaConfig("Quorvex", "Servidores", "HostMonitorVX", "127.0.0.1:0");
    janela_ = new frmVX(ServicosVX{caixas_, relogio_, registro_, saidas_, sinais_});
    janela_->show();
    janela_->activateWindow();
    ASSERT_TRUE(teste::AguardaEventos([&] { return janela_->isActiveWindow(); }));
  }
  void TearDown() override {
    if (janela_) {
      caixas_.RespondeMensagem(RespostaMsg::Sim);
      janela_->close();
    }
  }
  template <class T>
  T* Controle(const QString& nome) {
    return janela_->findChild<T*>(nome);
  }
  std::string Rotulo(const QString& nome) {
    auto* l = Controle<QLabel>(nome);
    return l ? l->text().toStdString() : "<sem " + nome.toStdString() + ">";
  }
  // Focus on the control and the key a user presses on it.
  void Aperta(const QString& nome) {
    auto* b = Controle<QPushButton>(nome);
    ASSERT_TRUE(b) << nome.toStdString();
    b->setFocus();
    ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == b; }));
    teste::TeclaNoFoco(Qt::Key_Space, " ");
  }
  void Digita(const QString& nome, const QString& texto) {
    auto* t = Controle<QLineEdit>(nome);
    ASSERT_TRUE(t) << nome.toStdString();
    t->setFocus();
    t->selectAll();
    teste::DigitaNoFoco(texto);
  }
  void Escolhe(const QString& nome, const QString& item) {
    auto* c = Controle<QComboBox>(nome);
    ASSERT_TRUE(c);
    c->setFocus();
    // Keys on a closed list walk its items; Home then Down to the one asked.
    teste::TeclaNoFoco(Qt::Key_Home);
    for (int n = 0; n < 200 && c->currentText() != item; ++n) teste::TeclaNoFoco(Qt::Key_Down);
    ASSERT_EQ(c->currentText(), item);
  }
  // An option or a tick box, chosen with the space bar.
  void Marca(const QString& nome) {
    auto* b = Controle<QAbstractButton>(nome);
    ASSERT_TRUE(b) << nome.toStdString();
    b->setFocus();
    ASSERT_TRUE(teste::AguardaEventos([&] { return QApplication::focusWidget() == b; }));
    teste::TeclaNoFoco(Qt::Key_Space, " ");
  }
  std::string Texto(const QString& nome) {
    if (auto* t = Controle<QLineEdit>(nome)) return t->text().toStdString();
    if (auto* c = Controle<QComboBox>(nome)) return c->currentText().toStdString();
    return "<sem " + nome.toStdString() + ">";
  }
  // The texts and titles of the boxes shown since the last Limpa.
  std::vector<std::string> Mensagens() {
    std::vector<std::string> v;
    for (const auto& m : caixas_.Mostrados()) v.push_back(m.texto);
    return v;
  }
  // Types into an editable list's box, as into a text box.
  void DigitaLista(const QString& nome, const QString& texto) {
    auto* c = Controle<QComboBox>(nome);
    ASSERT_TRUE(c && c->isEditable()) << nome.toStdString();
    c->setFocus();
    c->lineEdit()->selectAll();
    teste::DigitaNoFoco(texto);
  }
  // The focus leaves the field for a button, as when the user clicks one.
  void Sai() {
    auto* b = Controle<QWidget>("cmdNRobo");
    b->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  // Row i's panel, opened from its "Abrir", filled in the "Nativo" mode
  // (stop gain and stop loss picked from their lists) and "Incluir".
  void Configura(int i, const QString& sinal, const QString& contrato, const QString& qtde, const QString& ajuste,
                 const QString& gain, const QString& loss) {
    Aperta("lConfig" + QString::number(i));
    ASSERT_TRUE(Controle<QFrame>("fraConfig1")->isVisible());
    Escolhe("cboEstudo", sinal);
    Escolhe("cboContrato", contrato);
    Digita("txtQtde", qtde);
    Digita("txtPontos", ajuste);
    DigitaLista("txtPontosSaida", "0");
    Escolhe("cboSG0", gain);
    Escolhe("cboSL0", loss);
    Aperta("cmdOK1");
  }

  teste::PastaTemporaria pasta_;
  DialogosRoteiro caixas_;
  RelogioFixo relogio_{DataHora{2026, 12, 15, 10, 31, 7, 0}};
  Registro registro_;
  SaidasAnotadas saidas_;
  BuscaSinaisContada sinais_;
  frmVX* janela_ = nullptr;
};

// The order router as the switch looks for it: a process named rzq.exe and
// a receiver under "BorvelRZQ" (nothing is sent to it on this road).
class RoteadorPresenteVX {
 public:
  RoteadorPresenteVX() {
    char nome[] = "rzq.exe", espera[] = "600";
    char* argv[] = {nome, espera, nullptr};
    if (posix_spawn(&pid_, "/bin/sleep", nullptr, nullptr, argv, environ) != 0) pid_ = 0;
    receptor_.Abre("BorvelRZQ");
  }
  ~RoteadorPresenteVX() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool Presente() const { return pid_ > 0 && receptor_.Aberto(); }

 private:
  pid_t pid_ = 0;
  ReceptorMensagens receptor_;
};

}  // namespace teste_vx
}  // namespace qv
