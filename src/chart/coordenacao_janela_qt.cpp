/*
 * Ties one chart window to its session through three sets of callbacks, for the start, the support
 * tick and the unload. The routines that receive them decide the order of steps; the callbacks
 * reach the window, the chart behind j_ or a registered service, and an absent service counts as
 * false or as nothing to do. Inicializa and SegundaEtapa each copy TmpB from the start state into
 * the support state handed to every tick. Descarrega and the close ordered by a tick share
 * descarregando_, so an unload already begun is not started again.
 */
#include "chart/coordenacao_janela_qt.h"

#include "app/instancias.h"
#include "app/programas_auxiliares.h"
#include "app/texto_sessao.h"
#include "chart/janelas_monitores.h"
#include "common/moldura_janela_qt.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "chart/servicos_janela.h"
#include "data/con_db.h"
#include "data/frm_atualizar.h"
#include "data/servicos.h"
#include "platform/aplicacao.h"
#include "platform/dialogos.h"
#include "platform/espera_local.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <vector>
#include <unistd.h>

namespace qv {

// The window is the QObject parent, so this object and its timer are destroyed with it and no tick
// can reach a window that is gone.
CoordenacaoJanela::CoordenacaoJanela(QWidget* janela, int numJanela, JanelaCoordenada& coordenada)
    : QObject(janela), janela_(janela), j_(coordenada) {
  apoio_.numJanela = numJanela;
  inicio_.numJanela = numJanela;
  encerraProcesso = [] { EncerraProcessoAgora(0); };
  // In other windows the value stays empty, and colocaJanela1 then uses the rectangle it is given.
  if (numJanela == 1) retanguloGuardado_ = LeRetanguloJanela(1);
  TimerApoio = new QTimer(this);
  TimerApoio->setInterval(2000);
  connect(TimerApoio, &QTimer::timeout, this, [this] { Tique(); });
  TimerApoio->start();
}

// Measures the outer frame, title bar included, in twips. The values go in as top, left, height,
// width, while Coloca hands them on as left, top, width, height; keep both orders when editing
// either one.
RetanguloTwips CoordenacaoJanela::Retangulo() const {
  const QRect r = janela_->frameGeometry();
  return {int(TwipsDePixels(r.top())), int(TwipsDePixels(r.left())), int(TwipsDePixels(r.height())),
          int(TwipsDePixels(r.width()))};
}

void CoordenacaoJanela::Coloca(const RetanguloTwips& r) {
  // A rectangle describes a window in its normal state, so a maximized or minimized one is
  // restored before it is placed.
  if (janela_->isMaximized() || janela_->isMinimized()) janela_->showNormal();
  ColocaMoldura(janela_, {PixelsDeTwips(r.esquerda), PixelsDeTwips(r.topo), PixelsDeTwips(r.largura),
                          PixelsDeTwips(r.altura)});
}

namespace {

bool SimuladorAberto() {
  ServicoSimuladorJanela* s = ServicosDaJanelaGrafico().simulador;
  return s && s->Aberto();
}

}  // namespace

// The hooks are built afresh for each tick. Many capture this, so a copy must not outlive the
// object. Services are looked up when a hook runs, not when it is built, so one registered later
// is still found.
GanchosApoio CoordenacaoJanela::GanchosDoApoio() {
  GanchosApoio g;
  g.simuladorAberto = SimuladorAberto;
  g.dataUltimaBarra = [this] { return j_.DataUltimaBarra(); };
  g.atualizaCotacao = [this] { j_.AtualizaCotacao(); };
  g.retangulo = [this] { return Retangulo(); };
  g.salvaLayoutTemp = [this] { j_.SalvaLayoutTemp(); };
  g.tagTicker = [this] { return j_.SimboloCarregado(); };
  g.titulo = [this] { return j_.Titulo(); };
  g.luzConexaoVerde = [this] { janela_->setProperty("shpON0", QStringLiteral("verde")); };
  g.marcaVincular = [](int item, bool marcado) {
    if (ServicoMenusJanela* m = ServicosDaJanelaGrafico().menus) m->MarcaVincular(item, marcado);
  };
  // The monitor table is filled again on each call, so a screen added or removed while the chart
  // is open counts at the next one.
  g.monitorDoCentro = [this] {
    TabelaMonitores tabela;
    ContMonitores(tabela);
    const RetanguloTwips r = Retangulo();
    return MonitMy(tabela, r.esquerda, r.topo, r.largura, r.altura);
  };
  g.abreSimbolo = [this](const std::string& s) { j_.AbreSimbolo(s); };
  g.aplicaLugar = [this](const RetanguloTwips& r) { Coloca(r); };
  // The flag is set before the unload starts: a close event that arrives while the layout is being
  // saved then gets true from Descarrega and neither asks the user nor unloads a second time.
  g.fechaSemPerguntar = [this] {
    descarregando_ = true;
    EncerraJanelaDaSessao(apoio_.numJanela, GanchosDaDescarga());
  };
  g.abreRoteador = [] { AbreRoteador(); };
  g.espera = EsperaComEventos;
  g.mostraErro = [](const std::string& titulo, const std::string& texto) {
    DialogosAtuais().Mensagem(texto, titulo, BotoesMsg::Ok, IconeMsg::Critico);
  };
  g.encerraProcesso = [this] {
    if (encerraProcesso) encerraProcesso();
  };
  return g;
}

GanchosDescarga CoordenacaoJanela::GanchosDaDescarga() {
  GanchosDescarga g;
  // Without a menu service the answer is false, so the unload takes its ordinary course and not
  // the reconnect one.
  g.marcaReconexao = [] {
    ServicoMenusJanela* m = ServicosDaJanelaGrafico().menus;
    return m && m->MarcaReconexao();
  };
  g.retangulo = [this] { return Retangulo(); };
  g.limpaTagEnvioAnalise = [] {
    if (ServicoMenusJanela* m = ServicosDaJanelaGrafico().menus) m->LimpaTagEnvioAnalise();
  };
  g.pergunta = [](const std::string& titulo, const std::string& texto) {
    return DialogosAtuais().Mensagem(texto, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta) == RespostaMsg::Sim;
  };
  g.salvaLayoutTemp = [this] { j_.SalvaLayoutTemp(); };
  g.reabreJanelasAuxiliares = [] {
    if (ServicoMercadoJanela* m = ServicosDaJanelaGrafico().mercado) m->ReabreJanelasAuxiliares();
  };
  g.paraTimersEOculta = [this] { janela_->hide(); };
  g.gravaPosicoesAuxiliares = [] {
    if (ServicoMercadoJanela* m = ServicosDaJanelaGrafico().mercado) m->GravaPosicoesAuxiliares();
  };
  // The support timer keeps running meanwhile: it answers this window's own
  // save request.
  g.processaEventos = EsperaComEventos;
  g.mostraFechamento = [this](const std::vector<std::string>& linhas, int pronto, int total) {
    MostraFechamento(linhas, pronto, total);
  };
  g.encerraProcesso = [this] {
    if (encerraProcesso) encerraProcesso();
  };
  return g;
}

// Creates the closing screen on the first call and afterwards replaces its text. With pronto 2 and
// total 5 the heading reads "(2 de 5)", followed by one line per entry of linhas.
void CoordenacaoJanela::MostraFechamento(const std::vector<std::string>& linhas, int pronto, int total) {
  if (!telaFechamento_) {
    // The label has no parent, which makes it a window of its own: it stays visible when the chart
    // window is hidden. The connection below closes it once this object is destroyed, as no parent
    // would do so.
    telaFechamento_ = new QLabel;
    telaFechamento_->setAttribute(Qt::WA_DeleteOnClose);
    telaFechamento_->setWindowTitle(QString::fromUtf8(kAplicacao.data(), static_cast<qsizetype>(kAplicacao.size())));
    telaFechamento_->setMargin(12);
    connect(this, &QObject::destroyed, telaFechamento_.data(), &QWidget::close);
  }
  QString texto = QStringLiteral("Fechando os gráficos (%1 de %2)\n").arg(pronto).arg(total);
  for (const std::string& l : linhas) texto += QString::fromStdString(l) + '\n';
  telaFechamento_->setText(texto);
  telaFechamento_->show();
}

GanchosInicio CoordenacaoJanela::GanchosDoInicio() {
  GanchosInicio g;
  g.progresso = [](const std::string& passo) { ProgressoAbertura(SessaoAtual().ArgJanela, passo); };
  g.passo = [this](int passo) { j_.PassoInicio(passo); };
  g.minimiza = [this] { janela_->showMinimized(); };
  g.coloca = [this](const RetanguloTwips& r) { Coloca(r); };
  g.mostra = [this](bool visivel) { janela_->setVisible(visivel); };
  g.carregaPapel = [this] { j_.CarregaPrimeiroPapel(); };
  g.simuladorAberto = SimuladorAberto;
  g.ligaTimerQM = [this](int ms) { j_.LigaTimerQM(ms); };
  g.preparaBotoesPaineis = [this] { j_.PreparaBotoesPaineis(); };
  g.carregaScript = [this] { return j_.CarregaScript(); };
  g.mostraNoticias = [] {
    if (ServicoMercadoJanela* m = ServicosDaJanelaGrafico().mercado) m->MostraNoticias();
  };
  g.desabilitaNoticias = [] {
    if (ServicoMenusJanela* m = ServicosDaJanelaGrafico().menus) m->DesabilitaNoticias();
  };
  g.abreIndice = [] {
    if (ServicoMercadoJanela* m = ServicosDaJanelaGrafico().mercado) m->AbreIndice();
  };
  g.buscaSiteQM = [] { BuscaSiteQM(); };
  g.tickQM = [this] { j_.TiqueQM(); };
  // exec() returns only when the dialog is closed, so the start step that calls this hook waits
  // here, while timers and other events go on running.
  g.verificaAtualizacao = [this] {
    frmAtualizar atualizador(false, janela_);
    atualizador.exec();
  };
  g.mostraMensagem = [](const std::string& texto) {
    if (ServicoMercadoJanela* m = ServicosDaJanelaGrafico().mercado) m->MostraAnuncio(texto);
  };
  g.ocultaCapa = [this] { j_.OcultaCapa(); };
  g.monitores = [] {
    TabelaMonitores tabela;
    ContMonitores(tabela);
    return tabela;
  };
  g.colocaJanela1 = [this](const RetanguloTwips& r) {
    // The place the user left the window in wins over the monitor's
    // default while that place is still on a screen.
    std::vector<RetanguloPixels> areas;
    for (const QScreen* tela : QGuiApplication::screens()) {
      const QRect a = tela->availableGeometry();
      // The right and bottom edges are computed as start plus size because QRect::right() and
      // bottom() lie one pixel short. A screen at 0 that is 1920 wide gives 1920 here, where
      // right() would give 1919.
      areas.push_back({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
    }
    Coloca(retanguloGuardado_ && RetanguloUtil(*retanguloGuardado_, areas) ? *retanguloGuardado_ : r);
  };
  g.timerPeriodo = [this] { j_.RodaTimerPeriodo(); };
  g.ajustaIntra = [this] { j_.AjustaIntra(); };
  g.redimensiona = [this] { j_.Redimensiona(); };
  g.abreLayout = [this](const std::string& caminho) { j_.AbreLayout(caminho); };
  g.marcaBarraMinimizada = [this] { j_.MarcaBarraMinimizada(); };
  return g;
}

// Runs the first stage, then arms the delayed steps whose flags that stage left set. TmpB is
// copied after the stage, not before, so that the ticks see the value it produced.
void CoordenacaoJanela::Inicializa() {
  InicializaGrafico(inicio_, GanchosDoInicio());
  apoio_.TmpB = inicio_.TmpB;
  if (inicio_.timer3) QTimer::singleShot(15000, this, [this] { Timer3(); });
  if (inicio_.timerAbrir)
    QTimer::singleShot(1300, this, [this] {
      // The flag is tested again when the time is up, because it may have been cleared during the
      // 1.3 s. SegundaEtapa can arm a shot of its own, so two may be pending at once. Passing this
      // as context drops a shot if the object is destroyed first.
      if (inicio_.timerAbrir) TimerAbrir_Timer(inicio_, GanchosDoInicio());
    });
}

void CoordenacaoJanela::SegundaEtapa() {
  Timer4_Timer(inicio_, GanchosDoInicio());
  // Copied again because the second stage works on the same start state and may have changed it
  // since Inicializa.
  apoio_.TmpB = inicio_.TmpB;
  // TimerAbrir: the temporary layout opens 1.3 s later.
  if (inicio_.timerAbrir)
    QTimer::singleShot(1300, this, [this] {
      if (inicio_.timerAbrir) TimerAbrir_Timer(inicio_, GanchosDoInicio());
    });
}

void CoordenacaoJanela::Timer3() {
  // The 15 s shot cannot be called off, so clearing the flag in the meantime is what cancels this
  // step.
  if (inicio_.timer3) Timer3_Timer(inicio_, GanchosDoInicio());
}

void CoordenacaoJanela::Tique() { TimerApoio_Timer(apoio_, GanchosDoApoio()); }

bool CoordenacaoJanela::Descarrega() {
  // An unload already begun, here or by a tick, lets the close pass without running the steps
  // twice.
  if (descarregando_) return true;
  descarregando_ = true;
  const FimDescarga fim = DescarregaJanela(apoio_.numJanela, SessaoAtual().Atualizando, GanchosDaDescarga());
  // After a No the flag is released; otherwise the next attempt to close would return true above
  // without asking or saving anything.
  if (fim == FimDescarga::Cancelada) descarregando_ = false;
  return fim != FimDescarga::Cancelada;
}

}  // namespace qv
