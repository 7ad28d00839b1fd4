// The chart window's live side: the live-quote timer TimerQM and the live
// update of the newest bar it runs (AtualizaCotacao).
#include "chart/carga/atualiza_cotacao.h"
#include "chart/janela/coordenacao_janela_qt.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/visao/posiciona_controles.h"
#include "common/monitores_qt.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/simulador_graficos.h"
#include "chart/visao/visao_zoom.h"
#include "chart/janela/servico_menus_janela.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace qv {

namespace {

bool SessaoOnLine() { return SessaoAtual().ModoTeste != "Teste"; }

// A quote with a new time lights the lamp green (the live update and the
// live quote on the last bar leave the colour in their readouts).
void AcendeLampadaDaCotacao(QWidget& janela, EstadoAtualizacao& e) {
  if (e.corON == kCorVerde) janela.setProperty("shpON0", QStringLiteral("verde"));
  e.corON = 0;
}

}  // namespace

void frmGraphic1::LigaTimerQM(int ms) {
  TimerQM->setInterval(ms);
  TimerQM->start();
}

void frmGraphic1::TimerQM_Timer() {
  AvisaPartes(&ParteJanela::Timer);
  EntradaTiqueQM e;
  e.intervalo = TimerQM->interval();
  e.tag = atualizacao_->tagTimerQM;
  e.simuladorAberto = simulador_.Aberto();
  e.internetLenta = menus_.InternetLenta();
  e.usaFeeder = coordenacao_ && coordenacao_->Apoio().usaFeeder;
  e.simbolo = TagTicker;
  if (e.usaFeeder && !TagTicker.empty()) e.registroFeeder = LeConfig(kAplicacao, kSecaoFeeder, TagTicker);
  e.periodo = TextoPeriodo(estado_.valores.periodo).front();
  const int n = Serie().n();
  e.dataUltimaBarra = n > 0 ? Serie().Data(n) : std::string();
  e.internetRuim = SessaoAtual().InternetRuim == "True";
  e.agora = registro_.Servico<Relogio>().SegundosDesdeMeiaNoite();
  const TiqueQM t = ligacoes_.TiqueTimerQM(e);
  if (!t.roda) return;
  if (TimerQM->interval() != t.intervalo) TimerQM->setInterval(t.intervalo);
  if (t.apagaRegistro) ApagaConfig(kAplicacao, kSecaoFeeder, TagTicker);
  atualizacao_->tagTimerQM = t.tag;
  // The feeder's record on the newest bar between full updates.
  if (!t.registroFazQM.empty() || t.formula) {
    const std::string registro = t.formula ? ligacoes_.Texto3(aoVivo_) : t.registroFazQM;
    // One data line: the live quote tests and writes the one the window
    // shows, not the last one it wrote itself (that may belong to the
    // symbol or period shown before).
    atualizacao_->txtDados = pintura_.controles.txtDados;
    ligacoes_.FazQM(aoVivo_, registro, t.intradayFazQM);
    AvisaPartesAoVivo();
    estado_.legendaQM = atualizacao_->legendaQM;
    AcendeLampadaDaCotacao(*this, *atualizacao_);
    // The data line of a live chart is the live quote's (the paint leaves
    // it alone while the newest bar is shown).
    if (!atualizacao_->txtDados.empty() && atualizacao_->txtDados != pintura_.controles.txtDados) {
      pintura_.controles.txtDados = atualizacao_->txtDados;
      ferramentas_.MostraCabecalho(estado_.valores.janela, pintura_.controles.txtDados);
    }
  }
  if (t.atualiza) AtualizaCotacaoJanela();
}

void frmGraphic1::AtualizaCotacaoJanela() {
  if (Serie().n() == 0 || atualizando_) return;
  atualizando_ = true;
  JanelaAtualizacao j(registro_.Servico<Relogio>(), registro_.Servico<ProgramaDoBanco>(),
                      registro_.Servico<ProgramaDaBusca>(), *pintura_.acoes, registro_.Servico<TokenIntraday>(),
                      ligacoes_.Intraday());
  j.serie = &estado_.serie;
  j.valores = &estado_.valores;
  j.estado = atualizacao_.get();
  j.Cf = estado_.visao.Cf;
  j.partes = &pintura_.partes;
  j.execucao = &registro_.Servico<ExecucaoSinais>();
  atualizacao_->Timer1 = Timer1->isActive();
  atualizacao_->TimerAT = TimerAT->isActive();
  atualizacao_->TimerTi = TimerTi && TimerTi->isActive();
  const ResultadoAtualizaCotacao r = qv::AtualizaCotacao(j, atualizacaoJanela_);
  if (atualizacao_->Timer1 && !Timer1->isActive()) Timer1->start();
  estado_.legendaQM = atualizacao_->legendaQM;
  AcendeLampadaDaCotacao(*this, *atualizacao_);
  atualizando_ = false;
  if (r.fim == FimAtualizaCotacao::Fechada) MostraEstado();
  AvisaPartesAoVivo();
}

void frmGraphic1::AvisaPartesAoVivo() {
  const SerieBarras& s = Serie();
  const int n = s.n();
  if (n < 1) return;
  const bool nova = n > nAvisado_;
  const Barra agora = s.Le(n);
  const bool mudou = nova || n != nAvisado_ || !MesmaBarra(agora, barraAvisada_);
  nAvisado_ = n;
  barraAvisada_ = agora;
  if (nova) AvisaPartes(&ParteJanela::NovaBarra);
  if (mudou) AvisaPartes(&ParteJanela::TiqueAoVivo);
}

void frmGraphic1::PosicionaBotaoAuto(const ContextoPintura& c) {
  // The header text box that sizes the volume band is one text line high.
  const double alturaLinha = TwipsDePixels(lblStatus->fontMetrics().height() + 4);
  const PosicaoBotaoAuto pos = PosicionaControles(estado_.visao.indiceVolume, c.j.yMax, alturaLinha,
                                                  TwipsDePixels(P->height()), c.j.menus.mnuEstudos[0]);
  const int topo = static_cast<int>(std::lround(c.P.PixelY(pos.topo)));
  const int base = static_cast<int>(std::lround(c.P.PixelY(pos.topo - pos.altura)));
  const int esquerda = static_cast<int>(std::lround(c.P.PixelX(pos.esquerda)));
  const int largura = cmdAuto->fontMetrics().horizontalAdvance("A") + 8;
  cmdAuto->setGeometry(esquerda, std::min(topo, base), largura, std::max(1, std::abs(base - topo)));
  PintaBotaoAuto(pos.corFundo);
  cmdAuto->setVisible(pos.visivel);
}

void frmGraphic1::PintaBotaoAuto(Cor corFundo) {
  QPalette cores = cmdAuto->palette();
  cores.setColor(QPalette::Button, QColor(corFundo & 0xFF, (corFundo >> 8) & 0xFF, (corFundo >> 16) & 0xFF));
  cmdAuto->setPalette(cores);
}

void frmGraphic1::DesligaAutoAnalise() {
  pintura_.menus.mnuEstudos[0] = false;
  PintaBotaoAuto(CorBotaoAuto(false));
  // The analysis' figures go from the chart with it, also when the command
  // that asked (arming a tool) repaints nothing itself.
  MaxMin(0, 0);
}

void frmGraphic1::SegueCargaNoTimerQM() {
  if (!SessaoOnLine()) return;
  // A load of a daily or intraday chart restarts the live-quote timer; a
  // weekly or monthly one switches it off (its paint asks for the update).
  if (estado_.timerQM) {
    LigaTimerQM(estado_.intervaloTimerQM);
  } else {
    TimerQM->stop();
  }
}

}  // namespace qv
