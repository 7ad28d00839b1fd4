/*
 * Carries one chart window through its start, its 2 s support tick and its unload. The stage logic
 * runs in free functions such as InicializaGrafico, TimerApoio_Timer and DescarregaJanela, which
 * receive a services object along with a state struct or the window's number. Those services
 * objects lead requests back to the chart through JanelaCoordenada, to the QWidget, or to the
 * registry. The start hands TmpB over to the support state, and the ordinary unload shares
 * descarregando_ with the close that asks nothing. Some steps wait with events running, so a tick
 * or a close can arrive in the middle of another stage.
 */
#include "chart/janela/coordenacao_janela_qt.h"

#include "app/controle_inet.h"
#include "app/instancias.h"
#include "app/programas_auxiliares.h"
#include "app/texto_sessao.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/ids_comandos_janela.h"
#include "chart/janela/janelas_monitores.h"
#include "common/moldura_janela_qt.h"
#include "common/monitores_qt.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/simulador_graficos.h"
#include "chart/janela/servico_menus_janela.h"
#include "data/frm_atualizar.h"
#include "data/servicos.h"
#include "platform/aplicacao.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos.h"
#include "platform/espera_local.h"
#include "platform/relogio.h"
#include "platform/texto_qt.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <vector>
#include <unistd.h>

namespace qv {

// The coordinated window and the registry are kept as references, so both must outlive this
// object.
CoordenacaoJanela::CoordenacaoJanela(QWidget* janela, int numJanela, JanelaCoordenada& coordenada,
                                     const Registro& servicos)
    : QObject(janela), janela_(janela), j_(coordenada), registro_(servicos) {
  apoio_.numJanela = numJanela;
  inicio_.numJanela = numJanela;
  // Other windows leave this optional empty, and colocaJanela1 then falls back to the rectangle it
  // is given.
  if (numJanela == 1) retanguloGuardado_ = LeRetanguloJanela(1);
  TimerApoio = new QTimer(this);
  TimerApoio->setInterval(2000);
  connect(TimerApoio, &QTimer::timeout, this, [this] { Tique(); });
  // Ticks are possible from here on, before Inicializa has run: an event loop entered during the
  // start can deliver one while apoio_.TmpB is not yet filled in.
  TimerApoio->start();
}

// Measures the outer frame, title bar and borders included, to match Coloca, which places the
// frame. The result is filled by position as top, left, height, width, whereas ColocaMoldura takes
// left, top, width, height.
RetanguloTwips CoordenacaoJanela::Retangulo() const {
  const QRect r = janela_->frameGeometry();
  return {int(TwipsDePixels(r.top())), int(TwipsDePixels(r.left())), int(TwipsDePixels(r.height())),
          int(TwipsDePixels(r.width()))};
}

void CoordenacaoJanela::Coloca(const RetanguloTwips& r) {
  // The rectangle is meant for a window in its normal state, so a maximised or minimised one is
  // restored first. showNormal also makes a hidden window visible.
  if (janela_->isMaximized() || janela_->isMinimized()) janela_->showNormal();
  ColocaMoldura(janela_, {PixelsDeTwips(r.esquerda), PixelsDeTwips(r.topo), PixelsDeTwips(r.largura),
                          PixelsDeTwips(r.altura)});
}

// ---------------------------------------------------------------------------
// The support tick.

bool ApoioDaCoordenacao::simuladorAberto() const { return c_.registro_.Servico<SimuladorDosGraficos>().Aberto(); }
const Relogio& ApoioDaCoordenacao::relogio() const { return c_.registro_.Servico<Relogio>(); }
const Relogio& DescargaDaCoordenacao::relogio() const { return c_.registro_.Servico<Relogio>(); }
const Relogio& InicioDaCoordenacao::relogio() const { return c_.registro_.Servico<Relogio>(); }
const GraficosDoProcesso& InicioDaCoordenacao::graficos() const {
  return c_.registro_.Servico<GraficosDoProcesso>();
}
std::string ApoioDaCoordenacao::dataUltimaBarra() const { return c_.j_.DataUltimaBarra(); }
void ApoioDaCoordenacao::atualizaCotacao() const { c_.j_.AtualizaCotacao(); }
RetanguloTwips ApoioDaCoordenacao::retangulo() const { return c_.Retangulo(); }
void ApoioDaCoordenacao::salvaLayoutTemp() const { c_.j_.SalvaLayoutTemp(); }
std::string ApoioDaCoordenacao::tagTicker() const { return c_.j_.SimboloCarregado(); }
std::string ApoioDaCoordenacao::titulo() const { return c_.j_.Titulo(); }
void ApoioDaCoordenacao::luzConexaoVerde() const {
  // Both properties are written, because luzFeederParado sets feederParado alone and leaves shpON0
  // with its last value.
  c_.janela_->setProperty("feederParado", false);
  c_.janela_->setProperty("shpON0", QStringLiteral("verde"));
}
void ApoioDaCoordenacao::luzFeederParado() const { c_.janela_->setProperty("feederParado", true); }
bool ApoioDaCoordenacao::feederRodando() const { return ProcuraProcessoExato("zqfeeder.exe") != 0; }
void ApoioDaCoordenacao::marcaVincular(int item, bool marcado) const {
  c_.registro_.Servico<ServicoMenusJanela>().MarcaVincular(item, marcado);
}
// The monitor table is built anew on each call, so a screen added or removed since the last tick
// is taken into account.
int ApoioDaCoordenacao::monitorDoCentro() const {
  TabelaMonitores tabela;
  ContMonitores(tabela, c_.registro_.Servico<SistemaMonitores>());
  const RetanguloTwips r = c_.Retangulo();
  return MonitMy(tabela, r.esquerda, r.topo, r.largura, r.altura);
}
void ApoioDaCoordenacao::abreSimbolo(const std::string& simbolo) const { c_.j_.AbreSimbolo(simbolo); }
void ApoioDaCoordenacao::aplicaLugar(const RetanguloTwips& r) const { c_.Coloca(r); }
void ApoioDaCoordenacao::fechaSemPerguntar() const {
  // Set before the shutdown begins, so that a close event arriving meanwhile gets true from
  // Descarrega at once, without a question or a second unload.
  c_.descarregando_ = true;
  EncerraJanelaDaSessao(c_.apoio_.numJanela, c_.servicosDescarga_);
}
void ApoioDaCoordenacao::abreRoteador() const {
  AbreRoteador(c_.registro_.Servico<Dialogos>(), c_.registro_.Servico<ControleInet>(),
               c_.registro_.Servico<GraficoConsultado>());
}
// Timers and input are handled during this wait, so state read before it may have changed when it
// returns.
void ApoioDaCoordenacao::espera(int ms) const { EsperaComEventos(ms); }
void ApoioDaCoordenacao::mostraErro(const std::string& titulo, const std::string& texto) const {
  // Mensagem takes the text before the title, the reverse of this method's parameters.
  c_.registro_.Servico<Dialogos>().Mensagem(texto, titulo, BotoesMsg::Ok, IconeMsg::Critico);
}
void ApoioDaCoordenacao::encerraProcesso() const { c_.j_.EncerraProcesso(); }

// ---------------------------------------------------------------------------
// The unload.

bool DescargaDaCoordenacao::marcaReconexao() const {
  // True makes DescarregaJanela return Reconexao as its first step, before it stores the rectangle
  // or asks anything.
  return c_.registro_.Servico<ServicoMenusJanela>().MarcaReconexao();
}
RetanguloTwips DescargaDaCoordenacao::retangulo() const { return c_.Retangulo(); }
void DescargaDaCoordenacao::limpaTagEnvioAnalise() const {
  c_.registro_.Servico<ServicoMenusJanela>().LimpaTagEnvioAnalise();
}
bool DescargaDaCoordenacao::pergunta(const std::string& titulo, const std::string& texto) const {
  // Any answer other than Sim counts as a refusal, and DescarregaJanela then reports Cancelada.
  return c_.registro_.Servico<Dialogos>().Mensagem(texto, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta) ==
         RespostaMsg::Sim;
}
void DescargaDaCoordenacao::salvaLayoutTemp() const { c_.j_.SalvaLayoutTemp(); }
Dialogos& DescargaDaCoordenacao::caixas() const { return c_.registro_.Servico<Dialogos>(); }
void DescargaDaCoordenacao::reabreJanelasAuxiliares() const { ExecutaComando(c_.registro_, kComandoReabreAuxiliares); }
// TimerApoio is left running on purpose: the layout collection that follows waits for answers,
// window 1's own among them.
void DescargaDaCoordenacao::paraTimersEOculta() const { c_.janela_->hide(); }
void DescargaDaCoordenacao::gravaPosicoesAuxiliares() const {
  ExecutaComando(c_.registro_, kComandoGravaPosicoesAuxiliares);
}
// The support timer keeps running meanwhile: it answers this window's own
// save request.
void DescargaDaCoordenacao::processaEventos(int ms) const { EsperaComEventos(ms); }
void DescargaDaCoordenacao::mostraFechamento(const std::string& desc, int pronto, int total) const {
  c_.MostraFechamento(desc, pronto, total);
}
void DescargaDaCoordenacao::fechaFechamento() const { c_.FechaFechamento(); }
void DescargaDaCoordenacao::encerraProcesso() const { c_.j_.EncerraProcesso(); }
void DescargaDaCoordenacao::fechaFeeder() const { FechaFeeder(); }

// Reports progress on the registered closing screen, or on a plain label when the registry has
// none. The collection loop calls this at every pass, so whichever is used is created once and
// then updated.
void CoordenacaoJanela::MostraFechamento(const std::string& desc, int pronto, int total) {
  if (!tela_) {
    // The total is given to the screen only when it opens; later calls pass just the description
    // and the count done.
    if ((tela_ = registro_.Extensao<TelaFechamento>(kTelaFechamento))) tela_->Abre(janela_, total);
  }
  if (tela_) {
    tela_->Atualiza(desc, pronto);
    return;
  }
  // WA_DeleteOnClose destroys the label when it is closed, which empties the QPointer, so the next
  // call builds a new one instead of using a dead pointer.
  if (!telaFechamento_) {
    telaFechamento_ = new QLabel;
    telaFechamento_->setAttribute(Qt::WA_DeleteOnClose);
    telaFechamento_->setWindowTitle(Q(kAplicacao));
    telaFechamento_->setMargin(12);
    // The label has no parent that would delete it, so it is closed when this object is destroyed.
    // With the label as receiver, Qt drops the connection if the label goes first.
    connect(this, &QObject::destroyed, telaFechamento_.data(), &QWidget::close);
  }
  // With windows 1, 2 and 3 asked and only 2 finished, the label reads "Fechando os gráficos (1 de
  // 3)" and below it "Gráfico 2 pronto."
  QString texto = QStringLiteral("Fechando os gráficos (%1 de %2)\n").arg(pronto).arg(total);
  if (!desc.empty()) texto += QString::fromStdString(desc);
  telaFechamento_->setText(texto);
  telaFechamento_->show();
}

// Clearing the pointer lets a later MostraFechamento open the screen again with a fresh total. The
// fallback label is not touched here; it goes with this object.
void CoordenacaoJanela::FechaFechamento() {
  if (tela_) tela_->Fecha();
  tela_ = nullptr;
}

// ---------------------------------------------------------------------------
// The start.

void InicioDaCoordenacao::progresso(const std::string& passo) const {
  ProgressoAbertura(c_.registro_.Servico<Relogio>(), SessaoAtual().ArgJanela, passo);
}
void InicioDaCoordenacao::passo(int passo) const { c_.j_.PassoInicio(passo); }
void InicioDaCoordenacao::minimiza() const { c_.janela_->showMinimized(); }
void InicioDaCoordenacao::coloca(const RetanguloTwips& r) const { c_.Coloca(r); }
void InicioDaCoordenacao::mostra(bool visivel) const { c_.janela_->setVisible(visivel); }
void InicioDaCoordenacao::carregaPapel() const {
  // The load may wait for a download: the steps so far are shown meanwhile.
  GravaProgressoJunto();
  c_.j_.CarregaPrimeiroPapel();
}
bool InicioDaCoordenacao::simuladorAberto() const { return c_.registro_.Servico<SimuladorDosGraficos>().Aberto(); }
void InicioDaCoordenacao::ligaTimerQM(int ms) const { c_.j_.LigaTimerQM(ms); }
void InicioDaCoordenacao::preparaBotoesPaineis() const { c_.j_.PreparaBotoesPaineis(); }
bool InicioDaCoordenacao::carregaScript() const { return c_.j_.CarregaScript(); }
void InicioDaCoordenacao::mostraNoticias() const { ExecutaComando(c_.registro_, kComandoMostraNoticias); }
void InicioDaCoordenacao::desabilitaNoticias() const {
  c_.registro_.Servico<ServicoMenusJanela>().DesabilitaNoticias();
}
void InicioDaCoordenacao::abreIndice() const { ExecutaComando(c_.registro_, kComandoAbreIndice); }
void InicioDaCoordenacao::buscaSiteQM() const { BuscaSiteQM(ServicosBusca::Do(c_.registro_)); }
void InicioDaCoordenacao::tickQM() const { c_.j_.TiqueQM(); }
void InicioDaCoordenacao::verificaAtualizacao() const {
  frmAtualizar atualizador(c_.registro_.Servico<ProgramaDoAtualizador>(), c_.registro_.Servico<Dialogos>(),
                           ServicosBusca::Do(c_.registro_), false, c_.janela_);
  atualizador.exec();
}
void InicioDaCoordenacao::mostraMensagem(const std::string& texto) const {
  ExecutaComando(c_.registro_, kComandoMostraAnuncio, -1, texto);
}
void InicioDaCoordenacao::ocultaCapa() const { c_.j_.OcultaCapa(); }
TabelaMonitores InicioDaCoordenacao::monitores() const {
  TabelaMonitores tabela;
  // Measured at the time of the call, not cached from an earlier step.
  ContMonitores(tabela, c_.registro_.Servico<SistemaMonitores>());
  return tabela;
}
void InicioDaCoordenacao::colocaJanela1(const RetanguloTwips& r) const {
  // The place the user left the window in wins over the monitor's default
  // while that place is still on a screen.
  std::vector<RetanguloPixels> areas;
  // Available geometry leaves out taskbars and docks. Right and bottom are computed as start plus
  // size, because QRect::right() is one pixel less: a screen starting at 1920 and 1280 wide ends
  // at 3200 here, not 3199.
  for (const QScreen* tela : QGuiApplication::screens()) {
    const QRect a = tela->availableGeometry();
    areas.push_back({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
  }
  const std::optional<RetanguloTwips>& guardado = c_.retanguloGuardado_;
  c_.Coloca(guardado && RetanguloUtil(*guardado, areas) ? *guardado : r);
}
void InicioDaCoordenacao::timerPeriodo() const { c_.j_.RodaTimerPeriodo(); }
void InicioDaCoordenacao::ajustaIntra() const { c_.j_.AjustaIntra(); }
void InicioDaCoordenacao::redimensiona() const { c_.j_.Redimensiona(); }
void InicioDaCoordenacao::abreLayout(const std::string& caminho) const { c_.j_.AbreLayout(caminho); }

void CoordenacaoJanela::IniciaPollerClassico() {
  const Sessao& s = SessaoAtual();
  // Live records come from the outside feeder in a real-time session, and
  // only chart window 1's process polls for everyone.
  if (inicio_.numJanela != 1 || s.ModoTeste == "Teste" || s.UsaFeeder) return;
  // Without a registered poller nothing starts and no error is shown. The poller works on
  // timerQM_, a member of this object, so it must not use it after this object is gone.
  if (auto* poller = registro_.Extensao<PollerDaJanela1>(kPollerClassico)) poller->Inicia(this, timerQM_);
}

// Runs the first stage, then starts the poller and arms the delayed steps that the stage asked for
// through the flags in inicio_.
void CoordenacaoJanela::Inicializa() {
  {
    // The start's steps run without waiting, but for the load: their
    // progress goes to the settings together.
    JuntaProgresso junta;
    InicializaGrafico(inicio_, servicosInicio_);
  }
  IniciaPollerClassico();
  // The support tick reads its own state struct, so the value set by the start has to be copied
  // over. SegundaEtapa copies it again, since its stage works on the same inicio_.
  apoio_.TmpB = inicio_.TmpB;
  if (inicio_.timer3) QTimer::singleShot(15000, this, [this] { Timer3(); });
  if (inicio_.timerAbrir)
    QTimer::singleShot(1300, this, [this] {
      // The flag is tested again when the shot fires, so clearing it within the 1.3 s cancels the
      // opening. Having this object as context also drops the shot if the object is destroyed
      // first.
      if (inicio_.timerAbrir) TimerAbrir_Timer(inicio_, servicosInicio_);
    });
}

// Like Inicializa, it closes the progress block before handing TmpB over and arming the layout
// timer.
void CoordenacaoJanela::SegundaEtapa() {
  {
    JuntaProgresso junta;
    Timer4_Timer(inicio_, servicosInicio_);
  }
  apoio_.TmpB = inicio_.TmpB;
  // TimerAbrir: the temporary layout opens 1.3 s later.
  if (inicio_.timerAbrir)
    QTimer::singleShot(1300, this, [this] {
      if (inicio_.timerAbrir) TimerAbrir_Timer(inicio_, servicosInicio_);
    });
}

void CoordenacaoJanela::Timer3() {
  if (inicio_.timer3) Timer3_Timer(inicio_, servicosInicio_);
  // A tick that had to wait (a run or the simulator) comes again, as the
  // timer keeps ticking until it has done its work.
  if (inicio_.timer3) QTimer::singleShot(15000, this, [this] { Timer3(); });
}

void CoordenacaoJanela::Tique() { TimerApoio_Timer(apoio_, servicosApoio_); }

bool CoordenacaoJanela::Descarrega() {
  // The unload shows boxes and waits with events running, so a second close can come in before it
  // ends; it is accepted here without starting the sequence again.
  if (descarregando_) return true;
  descarregando_ = true;
  const FimDescarga fim = DescarregaJanela(apoio_.numJanela, SessaoAtual().Atualizando, servicosDescarga_);
  // After a refusal the window lives on, so the guard is lifted and the next close asks again. If
  // the user answers no in window 3, this returns false, though its rectangle has already been
  // stored.
  if (fim == FimDescarga::Cancelada) descarregando_ = false;
  // Reconexao counts as closing too: the result is true, although DescarregaJanela has then saved
  // nothing and has not ended the process.
  return fim != FimDescarga::Cancelada;
}

}  // namespace qv
