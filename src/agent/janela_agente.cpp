#include "agent/janela_agente.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "agent/acesso_agente.h"
#include "agent/monitor_cotacoes.h"
#include "agent/relatorios_agente.h"
#include "agent/codifica_agente.h"
#include "agent/relay_agente.h"
#include "app/atualiza_estrutura_banco.h"
#include "common/chaves_config.h"
#include "data/servicos.h"
#include "market/frm_news.h"
#include "market/janela_noticia.h"
#include "chart/legendas/planilha_link.h"
#include "agent/relogio_agente.h"
#include "common/conversoes.h"
#include "common/som.h"
#include "common/enderecos.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos_qt.h"
#include "platform/execucao.h"

namespace qv {
namespace {

// The four pictures: one drawing, four colours (download, normal, looking,
// failure).
QIcon Figura(int estado) {
  static const QColor cores[] = {QColor(0xE8, 0xC8, 0x00), QColor(0x1E, 0xA0, 0x3C), QColor(0x00, 0xB4, 0xC8),
                                 QColor(0x8C, 0x2E, 0xB4)};
  const QColor cor = cores[(estado >= 1 && estado <= 4 ? estado : kEstadoNormal) - 1];
  QPixmap p(32, 32);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(cor);
  g.setPen(QPen(Qt::black, 1.5));
  g.drawEllipse(QRectF(2, 2, 28, 28));
  g.setPen(QPen(Qt::black, 3));
  g.drawLine(QPointF(9, 22), QPointF(14, 15));
  g.drawLine(QPointF(14, 15), QPointF(18, 19));
  g.drawLine(QPointF(18, 19), QPointF(24, 9));
  return QIcon(p);
}

int64_t AgoraMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string Corta(const std::string& t, size_t n) { return t.size() > n ? t.substr(0, n) : t; }

std::string Apara(const std::string& t) {
  const size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// The agent shows no chart: no pane of a signal study holds its sounds back.
class SemGrafico : public GraficoConsultado {
 public:
  bool PainelVisivel(int) override { return false; }
  std::string SimboloGrafico() override { return {}; }
};

}  // namespace

SomTocado TocaSomAgt(const std::string& som) {
  // "Compra" is the sound the agent's setting names, the program's own buy
  // sound when it names none.
  std::string nome = som;
  if (som == "Compra") {
    nome = LeConfig("BorvelAgt", kSecaoPref, "SomCompra");
    if (nome.empty()) nome = "Compra";
  }
  SemGrafico semGrafico;
  return TocaSom(nome, semGrafico);
}

// The news window's list and articles, from the service through the agent's
// web; one article window, reused.
class NoticiasDoAgente : public FonteNoticias {
 public:
  NoticiasDoAgente(WebAgente& web, const std::string& site) : web_(web), site_(site) {}
  std::optional<std::string> ListaNoticias(const std::string& fontes, const std::string& linhas,
                                           const std::string& data, const std::string& filtro) override {
    std::array<std::string, 30> colunas;
    colunas.fill("A");
    const char* nomes[] = {"Data", "Hora", "Tipo", "Editorial", "Titulo"};
    std::copy(std::begin(nomes), std::end(nomes), colunas.begin());
    return web_.Pagina(UrlBuscaNoticias(Site(), fontes, linhas, data, filtro, colunas));
  }
  void AbreNoticia(const ItemNoticia& item) override {
    const std::string url = Site() + "/cotacoes/noticias.asp?D=" + CodificaValorAgente(item.dia) +
                            "&H=" + CodificaValorAgente(item.hora) +
                            "&Ti=" + std::to_string(QString::fromStdString(item.titulo).size()) +
                            "&T=" + CodificaValorAgente(item.fonte);
    if (!artigo_) {
      artigo_ = new frmNoticia1();
      artigo_->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    artigo_->setWindowTitle(QString::fromStdString(item.titulo + " - " + item.dia + " - " + item.hora));
    artigo_->Navega(url);
    artigo_->show();
    artigo_->raise();
  }
  void TocaSom(const std::string& som) override { TocaSomAgt(som); }
  ~NoticiasDoAgente() override { delete artigo_; }

 private:
  // Before the first check has chosen one, the configured service site.
  std::string Site() const { return site_.empty() ? SiteServicoPadrao() : site_; }
  WebAgente& web_;
  const std::string& site_;
  frmNoticia1* artigo_ = nullptr;
};

JanelaAgente::JanelaAgente(WebAgente& web, const Relogio& relogio, LinkPlanilhas& planilhas)
    : web_(web),
      relogio_(relogio),
      planilhas_(planilhas),
      atualizacao_(web, *this, SiteServicoPadrao(), SitePrincipal(), PastaPrivadaAgente()),
      timerA_(new QTimer(this)),
      timerX_(new QTimer(this)),
      timerHora_(new QTimer(this)),
      timerDados_(new QTimer(this)),
      timerQM_(new QTimer(this)),
      timerPlanilha_(new QTimer(this)),
      menu_(new QMenu(this)) {
  setObjectName("frmConecta");
  setWindowTitle("BorvelAgt - Agente de Cotações");
  timerA_->setObjectName("TimerA");
  timerA_->setSingleShot(true);
  timerA_->setInterval(10);
  timerX_->setObjectName("TimerX");
  timerX_->setInterval(60000);
  timerHora_->setObjectName("TimerHora");
  timerHora_->setInterval(60000);
  timerDados_->setObjectName("TimerDados");
  timerDados_->setSingleShot(true);
  timerDados_->setInterval(10);
  connect(timerA_, &QTimer::timeout, this, [this] { VerificaNovasCotacoes(); });
  connect(timerX_, &QTimer::timeout, this, [this] { PassoContagemX(); });
  connect(timerHora_, &QTimer::timeout, this, [this] { PassoNoite(); });
  connect(timerDados_, &QTimer::timeout, this, [this] { DespachaComando(); });
  timerQM_->setObjectName("TimerQM");
  timerQM_->setInterval(60000);
  connect(timerQM_, &QTimer::timeout, this, [this] { PassoMonitor(); });
  // The spreadsheet's files are rewritten at most once a second: the last
  // cells of a pass go out a moment later.
  timerPlanilha_->setSingleShot(true);
  timerPlanilha_->setInterval(1100);
  connect(timerPlanilha_, &QTimer::timeout, this, [this] { planilhas_.Descarrega(AgoraMs()); });

  menu_->setObjectName("menu");
  mnuCot_ = menu_->addAction("Atualizar &Cotações", this, [this] { mnuCot_Click(); });
  mnuCot_->setObjectName("mnuCot");
  mnuBorvel_ = menu_->addAction("&Abrir Quorvex", this, [this] { mnuBorvel_Click(); });
  mnuBorvel_->setObjectName("mnuBorvel");
  mnuNews_ = menu_->addAction("Abrir Agências de &Notícias", this, [this] { mnuNews_Click(); });
  mnuNews_->setObjectName("mnuNews");
  menu_->addSeparator();
  mnuSair_ = menu_->addAction("&Sair", this, [this] { mnuSair_Click(); });
  mnuSair_->setObjectName("mnuSair");

  auto* caixa = new QVBoxLayout(this);
  auto* barra = new QMenuBar(this);
  barra->setObjectName("barraAgente");
  menu_->setTitle("&Agente");
  barra->addMenu(menu_);
  caixa->setMenuBar(barra);
  auto* sem = new QLabel("Esta área de trabalho não tem bandeja do sistema: o agente mostra aqui o que faz.", this);
  sem->setWordWrap(true);
  lblDica_ = new QLabel(this);
  lblDica_->setObjectName("lblDica");
  lblDica_->setWordWrap(true);
  lblAviso_ = new QLabel(this);
  lblAviso_->setObjectName("lblAviso");
  lblAviso_->setWordWrap(true);
  caixa->addWidget(sem);
  caixa->addWidget(lblDica_);
  caixa->addWidget(lblAviso_);
  resize(460, 170);
}

JanelaAgente::~JanelaAgente() { delete frmNews_; }

void JanelaAgente::Inicia() {
  std::string erro;
  if (AbreBancoAgente(erro)) estado_.dataUltCot = DataUltimaCotacao();
  FechaDB();
  const std::string dica = "Quorvex - atualizado até " + AMDParaData(estado_.dataUltCot);
  if (QSystemTrayIcon::isSystemTrayAvailable()) {
    bandeja_ = new QSystemTrayIcon(Figura(kEstadoNormal), this);
    bandeja_->setContextMenu(menu_);
    connect(bandeja_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
      if (r == QSystemTrayIcon::DoubleClick) mnuBorvel_Click();
    });
    bandeja_->show();
  } else {
    setWindowIcon(Figura(kEstadoNormal));
    show();
  }
  lblDica_->setText(QString::fromStdString(dica));
  if (bandeja_) bandeja_->setToolTip(QString::fromStdString(dica));
  Aviso("O Quorvex está pronto para ser utilizado!", kEstadoNormal);
  setWindowTitle(QString::fromStdString(dica));
  Ocupado(false);
  timerX_->start();
  timerA_->start();
}

void JanelaAgente::MostraEstado(int estado) {
  estadoIcone_ = estado;
  if (bandeja_) bandeja_->setIcon(Figura(estado));
  else setWindowIcon(Figura(estado));
}

void JanelaAgente::Aviso(const std::string& texto, int estado) {
  MostraEstado(estado >= 1 && estado <= 4 ? estado : kEstadoNormal);
  const std::string titulo = "Quorvex - " + texto;
  const std::string dica =
      texto == "Sem novas atualizações." ? "Quorvex - atualizado até " + AMDParaData(estado_.dataUltCot) : titulo;
  setWindowTitle(QString::fromStdString(titulo));
  lblDica_->setText(QString::fromStdString(Corta(dica, 127)));
  lblAviso_->setText(QString::fromStdString(Corta(texto, 255)));
  if (bandeja_) {
    bandeja_->setToolTip(QString::fromStdString(Corta(dica, 127)));
    bandeja_->showMessage("Quorvex", QString::fromStdString(Corta(texto, 255)), QSystemTrayIcon::Information, 10000);
  }
  Registra("aviso: " + texto);
}

void JanelaAgente::Dica(const std::string& texto, int estado) {
  if (estado >= 1 && estado <= 3) MostraEstado(estado);
  const std::string dica = Corta(Apara(texto), 127);
  lblDica_->setText(QString::fromStdString(dica));
  if (bandeja_) bandeja_->setToolTip(QString::fromStdString(dica));
}

void JanelaAgente::AvisaAtualizado(const std::string& data) {
  MostraEstado(kEstadoNormal);
  const std::string titulo = "Quorvex - atualizado até " + data;
  setWindowTitle(QString::fromStdString(titulo));
  lblDica_->setText(QString::fromStdString(titulo));
  const std::string balao = "O Quorvex está atualizado até o dia " + data + "!";
  lblAviso_->setText(QString::fromStdString(balao));
  if (bandeja_) {
    bandeja_->setToolTip(QString::fromStdString(titulo));
    bandeja_->showMessage("Quorvex", QString::fromStdString(balao), QSystemTrayIcon::Information, 10000);
  }
  Registra("aviso: " + balao);
}

void JanelaAgente::Ocupado(bool ocupado) {
  // Busy, the agent is not found under its address: senders see no window.
  aviso_.reset();
  receptor_.Fecha();
  if (ocupado) return;
  if (!receptor_.Abre(kTituloAgente)) {
    Registra("a janela de mensagens \"BorvelAgt\" não pôde ser aberta");
    return;
  }
  aviso_ = std::make_unique<QSocketNotifier>(receptor_.Descritor(), QSocketNotifier::Read);
  connect(aviso_.get(), &QSocketNotifier::activated, this, [this] { AtendeMensagens(); });
}

void JanelaAgente::AtendeMensagens() {
  receptor_.AtendePendentes([this](const MensagemRecebida& m) {
    if (m.codigo != kCodigoComandoAgente) return;
    if (!fila_.Chega(m.bytes)) Registra("comando descartado: fila cheia");
    if (!timerDados_->isActive()) timerDados_->start();
  });
}

void JanelaAgente::DespachaComando() {
  if (fila_.Vazia()) return;
  const std::string texto = fila_.Proximo();
  ExecutaComando(texto);
  if (!fila_.Vazia()) timerDados_->start();
}

void JanelaAgente::ExecutaComando(const std::string& texto) {
  switch (ClassificaComandoAgente(texto)) {
    case ComandoAgente::Sair:
      Registra("comando Sair");
      Encerra();
      break;
    case ComandoAgente::Procura:
      Aviso("Procurando novas cotações.", kEstadoProcurando);
      estado_.pedidoUsuario = true;
      tagX_ = "1";
      timerA_->start();
      break;
    case ComandoAgente::BaseOK:
      if (trabalhando_) break;
      trabalhando_ = true;
      Termina(atualizacao_.ContinuaTroca(estado_));
      trabalhando_ = false;
      break;
    case ComandoAgente::MonitorLiga:
      IniciaMonitorQM();
      break;
    case ComandoAgente::MonitorDesliga:
      timerQM_->stop();
      break;
    case ComandoAgente::Nenhum:
      break;
  }
}

void JanelaAgente::VerificaNovasCotacoes() {
  // Asked for while a run waits on the web: it follows that run.
  if (trabalhando_) {
    verificacaoPendente_ = true;
    return;
  }
  trabalhando_ = true;
  Ocupado(false);
  GravaConfig(kAplicacao, kSecaoPref, "AtCotAgt", "");
  // The service site of this check (the one "/https.zip" names) and the
  // agent's leftovers of an interrupted run.
  siteServico_ = EscolheSiteServico(web_, SiteServicoPadrao(), SitePrincipal());
  atualizacao_.DefineSites(siteServico_, SitePrincipal());
  LimpaArquivosAgente();
  const std::optional<std::string> resposta = web_.Pagina(siteServico_ + "/cotacoes/hora2.asp");
  const RelogioServidor relogio = LeRelogioServidor(resposta.value_or(""));
  estado_.carimboServidor = relogio.carimbo8 + "00";
  std::string erro, ultLibera;
  estado_.sistema = ColetaDadosSistema(relogio_);
  // The quote page's template, for the relay and the monitor.
  siteQM_ = web_.Pagina(siteServico_ + "/qmv3.asp").value_or(siteQM_);
  if (!AbreBancoAgente(erro)) {
    // Without its database the agent has nothing to do: the chart program's
    // next start, or the next logon, starts it again. The service is told.
    Registra("banco de dados: " + erro);
    web_.Pagina(UrlStatusAgente(siteServico_, RegistroErroAgente({"ConDB", 0, "1", erro, estado_.nomeUsuario}),
                                "", ""));
    Encerra();
  }
  {
    BancoDados& b = ConexaoDB();
    // The same schema upgrade as the chart program's (events without a
    // release dropped, the install record rebuilt once).
    AtualizaEstruturaBanco(b);
    b.Executa("DELETE FROM tblCot WHERE length(Data) <> 8");
    estado_.dataUltCot = DataUltimaCotacao();
    const Valor v = b.ConsultaValor(
        "SELECT Max(Libera) FROM tblDatas WHERE length(Libera) = 10 AND substr(Libera, 1, 1) = '2'");
    if (!v.EhNulo()) ultLibera = v.Texto();
    FechaDB();
  }
  const bool primeira = primeiraVerificacao_;
  primeiraVerificacao_ = false;
  if (!primeira && ultLibera.substr(0, 8) == relogio.carimbo8) {
    Dica("Quorvex - atualizado até " + AMDParaData(estado_.dataUltCot), kEstadoNormal);
    trabalhando_ = false;
    if (const auto minutos = MinutosAteNoite(relogio)) {
      tagHora_ = *minutos;
      timerHora_->start();
      tagX_ = "9";
      timerX_->stop();
    }
    return;
  }
  switch (ExecutaAcessoAgente(web_, *this, siteServico_, SitePrincipal(), PastaPrivadaAgente(), estado_, &relogio_)) {
    case FimAcessoAgente::SemBanco:
      Encerra();
      break;
    case FimAcessoAgente::SemResposta:
    case FimAcessoAgente::PegaCPF:
      timerX_->start();
      break;
    case FimAcessoAgente::Atualizar:
      Atualiza();
      ExecutaRelayAgente(web_, siteQM_, estado_.cpf);
      break;
  }
  trabalhando_ = false;
  if (verificacaoPendente_) {
    verificacaoPendente_ = false;
    timerA_->start();
  }
}

void JanelaAgente::Atualiza() {
  timerX_->stop();
  Termina(atualizacao_.Executa(estado_));
}

void JanelaAgente::Termina(FimAtualizacaoCot fim) {
  switch (fim) {
    case FimAtualizacaoCot::HistoricoNoPrograma:
      // The history has to come through the chart program first; the agent
      // leaves after the notice has been seen.
      QTimer::singleShot(10000, this, [this] { Encerra(); });
      return;
    case FimAtualizacaoCot::BaseEmUso:
      mnuCot_->setEnabled(false);
      return;
    case FimAtualizacaoCot::FalhaImportacao:
      mnuCot_->setEnabled(false);
      timerX_->start();
      return;
    case FimAtualizacaoCot::SemBanco:
      Encerra();
      return;
    case FimAtualizacaoCot::AgenteDesativado: {
      // Switched off already (no start at logon); the user is told how to
      // get the quotes, then the agent ends.
      mnuCot_->setEnabled(true);
      if (bandeja_) bandeja_->hide();
      DialogosQt().Mensagem(
          "O Agente automático foi desativado por não estar conseguindo atualizar as cotações.\r\n"
          "Feche o Quorvex e abra-o novamente para fazer o download das atualizações\r\n"
          "corretamente.\r\n\r\n"
          "Em caso de dúvidas ou problemas, entre em contato conosco via e-mail:\r\n\r\n" +
              EmailSuporte(),
          "Agente Automático Desativado", BotoesMsg::Ok, IconeMsg::Exclamacao, 1);
      Encerra();
      return;
    }
    case FimAtualizacaoCot::SemLista:
    case FimAtualizacaoCot::NadaPendente:
    case FimAtualizacaoCot::Concluida:
      mnuCot_->setEnabled(true);
      Ocupado(false);
      timerX_->start();
      return;
  }
}

void JanelaAgente::PassoContagemX() {
  const PassoContagem p = AvancaContagem(tagX_);
  tagX_ = p.tag;
  if (p.iniciaVerificacao) timerA_->start();
}

void JanelaAgente::PassoNoite() {
  --tagHora_;
  if (tagHora_ == 30) {
    const RelogioServidor r =
        LeRelogioServidor(web_.Pagina(siteServico_ + "/cotacoes/hora2.asp").value_or(""));
    tagHora_ = MinutosAteNoite(r).value_or(0) - 1;
  }
  if (tagHora_ < 0) {
    timerHora_->stop();
    tagX_ = "9";
    timerX_->start();
  }
}

void JanelaAgente::IniciaMonitorQM() {
  siteQM_ = web_.Pagina((siteServico_.empty() ? SiteServicoPadrao() : siteServico_) + "/qmv3.asp").value_or("");
  timerQM_->start();
  PassoMonitor();
}

void JanelaAgente::PassoMonitor() {
  for (int n = 0; n < kSlotsMonitor; ++n) {
    const std::string s = std::to_string(n);
    if (!SlotMonitorAtivo(LeConfig(kAplicacao, "DDE", "CHK" + s))) continue;
    const std::string ticker = LeConfig(kAplicacao, "DDE", "Ativo" + s);
    std::string url = siteQM_;
    for (size_t p; (p = url.find("[QM]")) != std::string::npos;) url.replace(p, 4, ticker);
    const std::optional<CotacaoMonitor> q = LePaginaMonitor(web_.Pagina(url).value_or(""), ticker);
    if (!q) return;  // the page does not carry the ticker: the other slots wait for the next pass
    FazDDE(n, *q);
  }
}

void JanelaAgente::FazDDE(int slot, const CotacaoMonitor& q) {
  if (!planilhaLigada_) {
    const std::string arquivo = LeConfig(kAplicacao, "DDE", "Arquivo");
    if (arquivo.empty()) return;
    // Opened only as a document that exists, never as a program or an address.
    struct stat st {};
    if (::stat(arquivo.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
      const std::string abre = ProcuraNoPath("xdg-open");
      if (!abre.empty()) IniciaPrograma(abre, {arquivo});
    }
    planilhaLigada_ = true;
    Registra("planilha ligada; macro: " + MacroFeed());
  }
  std::string plan = LeConfig(kAplicacao, "DDE", "Plan");
  if (plan.empty()) plan = "Plan1";
  for (const CelulaFeed& c : CelulasDoSlot(slot, q)) planilhas_.Poke(plan, c.linha, c.coluna, c.texto);
  planilhas_.Descarrega(AgoraMs());
  timerPlanilha_->start();
}

void JanelaAgente::EnviaAviso(const std::string& texto) {
  if (JanelaExiste(kTituloAvisosAgente)) EnviaCopyData(kTituloAvisosAgente, kCodigoComandoAgente, texto, 2000);
  Registra("aviso enviado: " + texto);
}

void JanelaAgente::Registra(const std::string& linha) {
  const std::time_t t = std::time(nullptr);
  char quando[32];
  std::strftime(quando, sizeof quando, "%Y-%m-%d %H:%M:%S", std::localtime(&t));
  std::ofstream(PastaPrivadaAgente() + "/BorvelAgt.log", std::ios::app) << quando << " " << linha << "\n";
  std::fprintf(stderr, "BorvelAgt: %s\n", linha.c_str());
}

void JanelaAgente::Espera(int milissegundos) {
  QEventLoop laco;
  QTimer::singleShot(milissegundos, &laco, &QEventLoop::quit);
  laco.exec();
}

void JanelaAgente::Encerra() {
  if (bandeja_) bandeja_->hide();
  EncerraProcessoAgora(1);
}

void JanelaAgente::mnuCot_Click() {
  if (bandeja_) bandeja_->hide();
  GravaConfig("BorvelAgt", "SAIR", "SAIR", "COT");
  IniciaPrograma(PastaExecutavel() + "/BorvelAgt", {}, {}, kTituloAgente);
  EncerraProcessoAgora(1);
}

void JanelaAgente::mnuBorvel_Click() { IniciaPrograma(PastaExecutavel() + "/borvel", {"0"}); }

void JanelaAgente::mnuNews_Click() {
  if (!frmNews_) {
    noticias_ = std::make_unique<NoticiasDoAgente>(web_, siteServico_);
    frmNews_ = new frmNews(*noticias_, nullptr);
    frmNews_->setAttribute(Qt::WA_DeleteOnClose, false);
  }
  frmNews_->show();
  frmNews_->raise();
  frmNews_->CarregaNoticias();
}

void JanelaAgente::mnuSair_Click() {
  if (bandeja_) bandeja_->hide();
  else hide();
}

}  // namespace qv
