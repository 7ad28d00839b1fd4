#include "app/frm_login.h"

#include "app/carga_login.h"
#include "app/controle_inet.h"
#include "app/frm_conecta.h"
#include "app/janelas_grafico.h"
#include "app/partidas.h"
#include "app/programas_auxiliares.h"
#include "app/resposta_login.h"
#include "common/arquivo_texto.h"
#include "common/base64.h"
#include "common/chaves_config.h"
#include "common/entrega_sessao.h"
#include "common/formularios.h"
#include "common/md5.h"
#include "common/monitores_qt.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "common/versao.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "platform/texto_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <exception>

namespace qv {
namespace {

QPointer<frmLogin>& LoginAberto() {
  static QPointer<frmLogin> atual;
  return atual;
}

constexpr int kLarguraTwips = 3390;
constexpr int kAlturaNormal = 1950;
constexpr int kAlturaTroca = 2865;

void Aviso(Dialogos& caixas, std::string_view texto, std::string_view titulo, IconeMsg icone) {
  caixas.Mensagem(texto, titulo, BotoesMsg::Ok, icone);
}

// The login box's value as a whole number, "" when it is none.
std::string NumeroInteiro(const std::string& texto, double* valor = nullptr) {
  double v = 0;
  if (!LidoComoNumero(texto, &v) || !std::isfinite(v)) return {};
  if (valor) *valor = v;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", std::floor(v));
  return buf;
}

QLabel* Rotulo(QWidget* pai, const char* texto, int x, int y) {
  auto* l = new QLabel(QString::fromUtf8(texto), pai);
  QFont f = l->font();
  f.setPointSize(8);
  l->setFont(f);
  l->move(PixelsDeTwips(x), PixelsDeTwips(y));
  l->adjustSize();
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor(255, 255, 192));
  l->setPalette(p);
  return l;
}

QLineEdit* Caixa(QWidget* pai, const char* nome, int x, int y, int w, int h, QColor fundo, bool senha) {
  auto* c = new QLineEdit(pai);
  c->setObjectName(nome);
  c->setGeometry(PixelsDeTwips(x), PixelsDeTwips(y), PixelsDeTwips(w), PixelsDeTwips(h));
  QPalette p = c->palette();
  p.setColor(QPalette::Base, fundo);
  p.setColor(QPalette::Text, QColor(0, 0, 255));
  c->setPalette(p);
  if (senha) {
    c->setEchoMode(QLineEdit::Password);
    c->setMaxLength(12);
  }
  return c;
}

QPushButton* Botao(QWidget* pai, const char* nome, const char* texto, int x, int y, int w, int h, QColor cor) {
  auto* b = new QPushButton(QString::fromUtf8(texto), pai);
  b->setObjectName(nome);
  b->setGeometry(PixelsDeTwips(x), PixelsDeTwips(y), PixelsDeTwips(w), PixelsDeTwips(h));
  b->setStyleSheet(QString("background-color: %1; color: black;").arg(cor.name()));
  return b;
}

}  // namespace

std::string MensagemRegraSenha(std::string_view inicio) {
  return std::string(inicio) +
         ".\r\n\r\nA senha deve conter letras e números e ter\r\nentre 6 e 12 caracteres.\r\n\r\n"
         "Há diferença entre maiúsculas e minúsculas.";
}

std::string MensagemServicoSemResposta() {
  return "Não foi possível obter a resposta do serviço de login.\r\n\r\n"
         "Verifique a sua conexão com a internet e tente novamente.";
}

std::string MensagemRespostaInvalida(std::string_view motivo) {
  return "O serviço de login enviou uma resposta inválida (" + std::string(motivo) +
         ").\r\n\r\nTente novamente mais tarde.";
}

int& frmLogin::Tentativas() {
  static int tentativas = 0;
  return tentativas;
}

frmLogin::frmLogin(const ServicosLancador& servicos, QWidget* pai, ClienteHttpBruto::Limites limites)
    : QWidget(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      servicos_(servicos),
      ww_(*this, limites) {
  setObjectName("frmLogin");
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);

  lblLabels[0] = Rotulo(this, "&Login:", 105, 180);
  lblLabels[1] = Rotulo(this, "&Senha:", 105, 585);
  lblLabels[2] = Rotulo(this, "&Digitar Nova Senha:", 120, 1605);
  lblLabels[3] = Rotulo(this, "&Repetir Nova Senha:", 120, 1965);
  txtLogin = Caixa(this, "txtLogin", 640, 120, 1320, 345, QColor(255, 255, 192), false);
  txtSenha = Caixa(this, "txtSenha", 640, 540, 1320, 315, QColor(255, 255, 192), true);
  txtNSenha1 = Caixa(this, "txtNSenha1", 1920, 1560, 1245, 315, QColor(192, 255, 192), true);
  txtNSenha2 = Caixa(this, "txtNSenha2", 1920, 1920, 1245, 315, QColor(192, 255, 192), true);
  lblLabels[0]->setBuddy(txtLogin);
  lblLabels[1]->setBuddy(txtSenha);
  lblLabels[2]->setBuddy(txtNSenha1);
  lblLabels[3]->setBuddy(txtNSenha2);
  cmdOK = Botao(this, "cmdOK", "&E N T R A R", 2040, 140, 1260, 390, QColor(192, 255, 192));
  cmdCancel = Botao(this, "cmdCancel", "&Cancelar", 2100, 540, 1140, 390, QColor(255, 192, 192));
  cmdEsqueci = Botao(this, "cmdEsqueci", "Esqueci &minha senha", 1320, 1080, 1980, 288, QColor(192, 255, 255));
  for (size_t i = 0; i < Shape.size(); ++i) {
    auto* luz = new QWidget(this);
    luz->setObjectName(QString("Shape%1").arg(i));
    luz->setGeometry(PixelsDeTwips(120 + 480 * static_cast<int>(i)), PixelsDeTwips(-120), PixelsDeTwips(255),
                     PixelsDeTwips(255));
    luz->setStyleSheet(QString("background-color: rgb(128, 128, 0); border-radius: %1px;").arg(PixelsDeTwips(255) / 2));
    luz->hide();
    Shape[i] = luz;
  }
  TimerS = new QTimer(this);
  TimerS->setObjectName("TimerS");
  TimerS->setInterval(500);
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(300);
  Timer1->setSingleShot(true);

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdEsqueci, &QPushButton::clicked, this, [this] { cmdEsqueci_Click(); });
  connect(TimerS, &QTimer::timeout, this, [this] { PassoLuz(); });
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (!txtLogin->text().isEmpty() && txtSenha->isHidden()) cmdOK_Click();
  });
  txtNSenha1->installEventFilter(this);
  txtNSenha2->installEventFilter(this);

  // The load: CPF mode, the session's CPF submitted by itself.
  DefineAltura(kAlturaNormal);
  PrefixoLogin = SessaoAtual().SiteServico + "/login/";
  lblLabels[0]->setText("&CPF:");
  QFont f("MS Sans Serif", 8, QFont::Bold);
  txtLogin->setFont(f);
  lblLabels[1]->hide();
  txtSenha->hide();
  for (int i : {2, 3}) lblLabels[static_cast<size_t>(i)]->hide();
  txtNSenha1->hide();
  txtNSenha2->hide();
  if (!SessaoAtual().Log_CPF.empty()) {
    txtLogin->setText(Q(SessaoAtual().Log_CPF));
    Timer1->start();
  }
  AplicaModo();
}

frmLogin::~frmLogin() = default;

void frmLogin::DefineAltura(int twips) {
  alturaTwips_ = twips;
  setFixedSize(PixelsDeTwips(kLarguraTwips), PixelsDeTwips(twips));
}

bool frmLogin::ModoCPF() const { return lblLabels[0]->text() == "&CPF:"; }

void frmLogin::AplicaModo() {
  SessaoAtual().SoMLP = MLPlog;
  QPalette p = palette();
  if (MLPlog) {
    setWindowTitle("VUD Exclusivo - MLP OFF-LINE");
    p.setColor(QPalette::Window, QColor(200, 0, 0));
  } else {
    setWindowTitle("Login - Quorvex");
    p.setColor(QPalette::Window, Qt::black);
  }
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
}

void frmLogin::showEvent(QShowEvent* evento) {
  AplicaModo();
  QWidget::showEvent(evento);
}

void frmLogin::changeEvent(QEvent* evento) {
  // In login mode the stored login comes back each time the window becomes
  // active.
  if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !ModoCPF())
    txtLogin->setText(Q(LeConfig(kAplicacao, "LOGIN", "LOGIN")));
  QWidget::changeEvent(evento);
}

void frmLogin::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    cmdEsqueci_Click();
    return;
  }
  if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && cmdOK->isEnabled()) {
    cmdOK_Click();
    return;
  }
  QWidget::keyPressEvent(evento);
}

bool frmLogin::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusOut && !avisandoNovaSenha_ && (objeto == txtNSenha1 || objeto == txtNSenha2)) {
    auto* caixa = static_cast<QLineEdit*>(objeto);
    const std::string texto = S(caixa->text());
    if (!texto.empty() && !RegraSenha(texto)) {
      avisandoNovaSenha_ = true;
      Aviso(servicos_.dialogos, MensagemRegraSenha("Nova Senha inválida"), "Erro", IconeMsg::Critico);
      caixa->setFocus();
      avisandoNovaSenha_ = false;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void frmLogin::ContaFalha() { ++Tentativas(); }

void frmLogin::FimDaFalha() {
  // Beside a chart window the charts go on off-line, as Cancel leaves them,
  // instead of ending with unsaved layouts.
  if (FormCarregado("frmGraphic1")) {
    cmdCancel_Click();
    return;
  }
  // The File menu's Conectar closed the off-line chart to log in: the
  // program was running, and goes back to where it was rather than ending.
  if (Janela1JaCriada()) {
    EncerraLogin();
    AbreOffline(servicos_.janelas);
    return;
  }
  servicos_.programa.EncerraPrograma();
}

void frmLogin::FalhaDoServico(const std::string& mensagem) {
  // The user typed nothing wrong: no attempt counts and nothing ends.
  QApplication::restoreOverrideCursor();
  Aviso(servicos_.dialogos, mensagem, "Erro", IconeMsg::Critico);
  cmdOK->setEnabled(true);
}

void frmLogin::Rejeita() {
  QApplication::restoreOverrideCursor();
  ContaFalha();
  Aviso(servicos_.dialogos, MensagemRegraSenha(), "Erro", IconeMsg::Critico);
  if (Tentativas() > 2) return FimDaFalha();
  cmdOK->setEnabled(true);
}

void frmLogin::GravaErroL(const std::string& descricao) {
  const VersaoPrograma v = Versao();
  const std::string texto = "Erro: 0 - " + descricao + "\r\n\r\n" + std::to_string(v.maior) + "." +
                            std::to_string(v.menor) + "." + std::to_string(v.revisao) + "\r\n" + PrefixoLogin +
                            "\r\n" + SessaoAtual().Log_CPF + "\r\n";
  const std::string caminho = CaminhoPrograma("erroL.txt");
  if (GravaTexto(caminho, texto)) ::chmod(caminho.c_str(), 0600);
}

void frmLogin::cmdOK_Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cmdOK->setEnabled(false);
  // Every message below puts the pointer back and the button on.
  const auto volta = [](QWidget* foco) {
    if (foco) foco->setFocus();
    QApplication::restoreOverrideCursor();
  };
  try {
    Sessao& s = SessaoAtual();
    const std::string login = LimpaLogin(S(txtLogin->text()));
    txtLogin->setText(Q(login));
    double valor = 0;
    const std::string numero = NumeroInteiro(login, &valor);
    if (ModoCPF()) {
      if (numero.empty()) return Rejeita();
      if (valor < 1000000) {
        volta(txtLogin);
        Aviso(servicos_.dialogos, "CPF inválido.", "Advertência", IconeMsg::Exclamacao);
        cmdOK->setEnabled(true);
        return;
      }
    }
    if (txtSenha->isHidden()) {
      if (numero.empty()) return Rejeita();
      senhaEnviada_ = std::string(kSentinelaSemSenha);
      marcaPedido_ = kMarcaSemSenha;
    } else if (alturaTwips_ != kAlturaNormal) {
      const std::string nova1 = S(txtNSenha1->text()), nova2 = S(txtNSenha2->text());
      for (QLineEdit* caixa : {txtNSenha1, txtNSenha2})
        if (!RegraSenha(S(caixa->text()))) {
          avisandoNovaSenha_ = true;
          Aviso(servicos_.dialogos, MensagemRegraSenha("Nova Senha inválida"), "Erro", IconeMsg::Critico);
          avisandoNovaSenha_ = false;
          volta(caixa);
          cmdOK->setEnabled(true);
          return;
        }
      const char* problema = nova1 != nova2                  ? "As senhas não conferem, redigite-as."
                             : nova1 == S(txtSenha->text()) ? "A senha não pode ser a mesma anterior."
                                                            : nullptr;
      if (problema) {
        volta(nullptr);
        Aviso(servicos_.dialogos, problema, "Advertência", IconeMsg::Exclamacao);
        txtNSenha1->clear();
        txtNSenha2->clear();
        txtNSenha1->setFocus();
        cmdOK->setEnabled(true);
        return;
      }
      senhaEnviada_ = nova1;
      marcaPedido_ = kMarcaTrocaSenha;
    } else {
      const std::string senha = S(txtSenha->text());
      if (numero.empty() || LidoComoNumero(senha) || senha.size() < 6 || senha.size() > 12) return Rejeita();
      senhaEnviada_ = senha;
      marcaPedido_ = kMarcaComSenha;
    }
    if (!RegraSenha(senhaEnviada_)) return Rejeita();

    if (!LidoComoNumero(s.Log_CPF)) {
      if (valor > 1000000) {
        s.Log_CPF = numero;
      } else {
        const std::optional<std::string> cpf =
            servicos_.dialogos.Entrada("Por favor, digite o seu CPF abaixo:", "Confirmação de segurança");
        s.Log_CPF = LimpaCpfDigitado(cpf.value_or(""));
      }
    }
    FechaFeeder();
    s.HashLogin = CodificaBase64(CargaLogin(login, marcaPedido_, servicos_.busca.relogio.SegundosDesdeMeiaNoite(), senhaEnviada_));
    s.TokenSessao = MLPlog ? "nnn=n&" : "";
    BuscaURLLogin(PedidoLogin({PrefixoLogin, s.TokenSessao, s.HashLogin, VersaoTexto(), s.Log_CPF,
                               LeConfig(kAplicacao, "fm-x", "1-2")}));
    QApplication::restoreOverrideCursor();
  } catch (const std::exception& e) {
    GravaErroL(e.what());
    QApplication::restoreOverrideCursor();
    cmdOK->setEnabled(true);
  }
}

void frmLogin::cmdEsqueci_Click() {
  if (servicos_.dialogos.Mensagem("Esta ação lhe enviará uma nova senha por e-mail.\r\n\r\nDeseja continuar?", "Envio de Senha",
                        BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
    return;
  const std::optional<std::string> digitado = servicos_.dialogos.Entrada("Digite o seu CPF sem pontos ou traços.", "Informe CPF");
  const std::string cpf = LimpaLogin(digitado.value_or(""));
  ControleInet inet;
  PreparaProxyInet(inet);
  const std::string resposta = inet.OpenURL(PrefixoLogin + "senha2.asp?a=" + EscapaConsulta(cpf));
  if (resposta == "1") {
    Aviso(servicos_.dialogos, "Uma nova senha lhe foi enviada por e-mail.", "Sucesso", IconeMsg::Informacao);
    return;
  }
  ContaFalha();
  Aviso(servicos_.dialogos, resposta == "0" ? "CPF inválido." : "Ocorreu um problema durante a solicitação,\r\npor favor, tente novamente.",
        "Erro", IconeMsg::Critico);
  if (Tentativas() > 2) FimDaFalha();
}

void frmLogin::cmdCancel_Click() {
  EncerraLogin();
  FicaOffline();
}

void frmLogin::EncerraLogin() {
  Sessao& s = SessaoAtual();
  // The site, the transport, the account values and the session fields.
  PassaParaOffline();
  for (std::string* campo : {&s.Log_Inicio, &s.Log_SQL, &s.Log_Host3}) campo->clear();
  ww_.Fecha();
  ApagaLuz();
  fechandoPorCodigo_ = true;
  close();
}

void frmLogin::closeEvent(QCloseEvent* evento) {
  evento->accept();
  ww_.Fecha();
  // Only the user's close is a cancel: the login's own steps close the
  // window by code once the session goes on elsewhere.
  if (!fechandoPorCodigo_ && evento->spontaneous()) {
    PassaParaOffline();
    FicaOffline();
  }
}

void frmLogin::FicaOffline() {
  SessaoAtual().ModoTeste = "Teste";
  if (FormCarregado("frmGraphic1")) return;
  servicos_.programa.EncerraPrograma();
}

void frmLogin::ApagaLuz() {
  TimerS->stop();
  luz_ = 0;
  for (QWidget* luz : Shape) luz->hide();
}

void frmLogin::PassoLuz() {
  for (size_t i = 0; i < Shape.size(); ++i) Shape[i]->setVisible(static_cast<int>(i) == luz_);
  luz_ = (luz_ + 1) % static_cast<int>(Shape.size());
}

void frmLogin::BuscaURLLogin(const std::string& url) {
  URLLogin = url;
  TimerS->start();
  ww_.Inicia(url);
}

void frmLogin::Fechou(const std::string& recebido) {
  ApagaLuz();
  ProcessaRespostaLogin(recebido);
}

void frmLogin::Falhou(const std::string&) {
  ApagaLuz();
  ProcessaRespostaLogin(PegaURL(servicos_.busca, URLLogin, "1", false));
}

void frmLogin::ProcessaRespostaLogin(std::string resposta) {
  try {
    const RespostaLogin r = LeRespostaLogin(resposta);
    resposta.assign(resposta.size(), '\0');
    switch (r.tipo) {
      case TipoRespostaLogin::TrocaSenha:
        for (int i : {2, 3}) lblLabels[static_cast<size_t>(i)]->show();
        txtNSenha1->show();
        txtNSenha2->show();
        txtSenha->setEnabled(false);
        DefineAltura(kAlturaTroca);
        txtNSenha1->setFocus();
        cmdEsqueci->hide();
        avisandoNovaSenha_ = true;
        Aviso(servicos_.dialogos, MensagemRegraSenha("A sua senha deve ser alterada agora"), "Informação", IconeMsg::Informacao);
        avisandoNovaSenha_ = false;
        cmdOK->setEnabled(true);
        return;
      case TipoRespostaLogin::PedeSenha:
        lblLabels[1]->show();
        txtSenha->show();
        txtSenha->setFocus();
        cmdOK->setEnabled(true);
        return;
      case TipoRespostaLogin::LoginESenha: {
        lblLabels[1]->show();
        txtSenha->show();
        double valor = 0;
        const std::string numero = NumeroInteiro(S(txtLogin->text()), &valor);
        if (!numero.empty() && valor > 1000000 && SessaoAtual().Log_CPF.empty()) SessaoAtual().Log_CPF = numero;
        lblLabels[0]->setText("&Login:");
        QFont f = txtLogin->font();
        f.setPointSize(12);
        txtLogin->setFont(f);
        txtLogin->setText(Q(r.login));
        txtSenha->setText(Q(r.senha));
        cmdOK_Click();
        cmdOK->setEnabled(true);
        return;
      }
      case TipoRespostaLogin::CpfInvalido:
        cmdOK->setEnabled(true);
        return;
      case TipoRespostaLogin::Defeituosa:
        GravaErroL("resposta de login incompleta (" + r.motivo + ")");
        QApplication::restoreOverrideCursor();
        cmdOK->setEnabled(true);
        return;
      case TipoRespostaLogin::Sucesso:
        Sucesso(r);
        return;
      case TipoRespostaLogin::Vazia:
        return FalhaDoServico(MensagemServicoSemResposta());
      case TipoRespostaLogin::Invalida:
        GravaErroL("resposta de login inválida: " + r.motivo + " (posição " + std::to_string(r.erro) + ")");
        return FalhaDoServico(MensagemRespostaInvalida(r.motivo));
      case TipoRespostaLogin::AcessoInvalido:
      case TipoRespostaLogin::Erro:
        // The service's own refusal of the CPF and password.
        return Rejeita();
    }
  } catch (const std::exception& e) {
    GravaErroL(e.what());
    QApplication::restoreOverrideCursor();
    cmdOK->setEnabled(true);
  }
}

void frmLogin::Sucesso(const RespostaLogin& r) {
  Sessao& s = SessaoAtual();
  const SucessoLogin& v = r.sucesso;
  double valor = 0;
  if (const std::string numero = NumeroInteiro(S(txtLogin->text()), &valor); !numero.empty() && valor > 1000000)
    s.Log_CPF = numero;
  if (v.login) {
    QFont f = txtLogin->font();
    f.setPointSize(12);
    txtLogin->setFont(f);
    txtLogin->setText(Q(*v.login));
  }
  if (const std::string numero = NumeroInteiro(S(txtLogin->text())); !numero.empty())
    s.HashLogin = numero + "-" + CalculaMD5(S(txtSenha->text()));
  s.HostServidor = v.host;
  if (v.extra) s.ExtraServidor = *v.extra;
  if (v.porta) s.PortaServidor = *v.porta;
  if (v.rota) s.RotaServidor = *v.rota;
  if (MLPlog) {
    const std::string preenchido = "00000" + S(txtLogin->text());
    s.Log_CPF = "999" + preenchido.substr(preenchido.size() - 5);
    s.SoMLP = true;
  }
  GravaConfig(kAplicacao, "LOGIN", "LOGIN", S(txtLogin->text()));
  const int hora = servicos_.busca.relogio.Agora().hora;
  if (LeConfig(kAplicacao, kSecaoCorretoras, kChaveCorretoras).empty() || hora < 10 || hora > 18) {
    const std::string corretoras = PegaURL(servicos_.busca, SiteServicoPadrao() + "/corret.asp", "1", false);
    if (!corretoras.empty()) GravaConfig(kAplicacao, kSecaoCorretoras, kChaveCorretoras, corretoras);
  }
  s.AutoAc = "S";
  s.TokenSessao = TokenDaSessao(v.token);
  ObtemEIniciaFeeder();
  cmdOK->setEnabled(true);
  QApplication::restoreOverrideCursor();
  if (!FormCarregado("frmGraphic1")) MostraConecta(servicos_);
  fechandoPorCodigo_ = true;
  close();
}

void frmLogin::ObtemEIniciaFeeder() {
  Sessao& s = SessaoAtual();
  const std::string feeder = CaminhoPrograma("zqfeeder.exe");
  if (!ExisteArquivo(feeder)) servicos_.programa.GarantePrograma("zqfeeder.exe", "zqfeederb.zip", "zqfeeder2.exe");
  if (!ExisteArquivo(feeder)) return;
  // The feeder reads the session under a one-time key, never from its
  // command line.
  if (!s.SoMLP) IniciaFeeder();
  s.UsaFeeder = true;
}

frmLogin* MostraLogin(const ServicosLancador& servicos, bool mlp, bool modal) {
  if (!LoginAberto()) LoginAberto() = new frmLogin(servicos);
  if (mlp) LoginAberto()->MLPlog = true;
  if (modal && !LoginAberto()->isVisible()) LoginAberto()->setWindowModality(Qt::ApplicationModal);
  LoginAberto()->show();
  return LoginAberto().data();
}

frmLogin* LoginAtual() { return LoginAberto().data(); }

}  // namespace qv
