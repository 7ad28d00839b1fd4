#include "chart/coordenacao_janela_qt.h"

#include "app/instancias.h"
#include "app/programas_auxiliares.h"
#include "app/texto_sessao.h"
#include "chart/janelas_monitores.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "platform/dialogos.h"
#include "platform/espera_local.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <vector>
#include <unistd.h>

namespace qv {

CoordenacaoJanela::CoordenacaoJanela(QWidget* janela, int numJanela, LigacoesJanela ligacoes)
    : QObject(janela), janela_(janela), ligacoes_(std::move(ligacoes)) {
  apoio_.numJanela = numJanela;
  inicio_.numJanela = numJanela;
  encerraProcesso = [] {
    FechaDB();
    std::fflush(nullptr);
    ::_exit(0);
  };
  if (numJanela == 1) retanguloGuardado_ = LeRetanguloJanela(1);
  TimerApoio = new QTimer(this);
  TimerApoio->setInterval(2000);
  connect(TimerApoio, &QTimer::timeout, this, [this] { Tique(); });
  TimerApoio->start();
}

RetanguloTwips CoordenacaoJanela::Retangulo() const {
  const QRect r = janela_->frameGeometry();
  return {int(TwipsDePixels(r.top())), int(TwipsDePixels(r.left())), int(TwipsDePixels(r.height())),
          int(TwipsDePixels(r.width()))};
}

void CoordenacaoJanela::Coloca(const RetanguloTwips& r) {
  if (janela_->isMaximized() || janela_->isMinimized()) janela_->showNormal();
  // The rectangle is the outer one; the frame the window manager adds is
  // taken off the size.
  const int extraL = janela_->frameGeometry().width() - janela_->width();
  const int extraA = janela_->frameGeometry().height() - janela_->height();
  janela_->move(PixelsDeTwips(r.esquerda), PixelsDeTwips(r.topo));
  janela_->resize(std::max(1, PixelsDeTwips(r.largura) - extraL), std::max(1, PixelsDeTwips(r.altura) - extraA));
}

GanchosApoio CoordenacaoJanela::GanchosDoApoio() {
  GanchosApoio g;
  g.dataUltimaBarra = ligacoes_.dataUltimaBarra;
  g.atualizaCotacao = ligacoes_.atualizaCotacao;
  g.retangulo = [this] { return Retangulo(); };
  g.salvaLayoutTemp = ligacoes_.salvaLayoutTemp;
  g.tagTicker = ligacoes_.tagTicker;
  g.titulo = ligacoes_.titulo;
  g.monitorDoCentro = [this] {
    TabelaMonitores tabela;
    ContMonitores(tabela);
    const RetanguloTwips r = Retangulo();
    return MonitMy(tabela, r.esquerda, r.topo, r.largura, r.altura);
  };
  g.abreSimbolo = ligacoes_.abreSimbolo;
  g.aplicaLugar = [this](const RetanguloTwips& r) { Coloca(r); };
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
  g.retangulo = [this] { return Retangulo(); };
  g.pergunta = [](const std::string& titulo, const std::string& texto) {
    return DialogosAtuais().Mensagem(texto, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta) == RespostaMsg::Sim;
  };
  g.salvaLayoutTemp = ligacoes_.salvaLayoutTemp;
  g.paraTimersEOculta = [this] { janela_->hide(); };
  // The support timer keeps running meanwhile: it answers this window's own
  // save request.
  g.processaEventos = EsperaComEventos;
  g.encerraProcesso = [this] {
    if (encerraProcesso) encerraProcesso();
  };
  return g;
}

GanchosInicio CoordenacaoJanela::GanchosDoInicio() {
  GanchosInicio g;
  g.ligaTimerQM = [](int) {};
  g.mostra = [this](bool visivel) { janela_->setVisible(visivel); };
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
      areas.push_back({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
    }
    Coloca(retanguloGuardado_ && RetanguloUtil(*retanguloGuardado_, areas) ? *retanguloGuardado_ : r);
  };
  g.timerPeriodo = ligacoes_.timerPeriodo;
  g.redimensiona = ligacoes_.redimensiona;
  g.abreLayout = ligacoes_.abreLayout;
  return g;
}

void CoordenacaoJanela::Inicializa() {
  GanchosInicio g = GanchosDoInicio();
  g.carregaPapel = ligacoes_.carregaPapel;
  g.minimiza = [this] { janela_->showMinimized(); };
  g.coloca = [this](const RetanguloTwips& r) { Coloca(r); };
  InicializaGrafico(inicio_, g);
  apoio_.TmpB = inicio_.TmpB;
  if (inicio_.timerAbrir)
    QTimer::singleShot(1300, this, [this] {
      if (inicio_.timerAbrir) TimerAbrir_Timer(inicio_, GanchosDoInicio());
    });
}

void CoordenacaoJanela::SegundaEtapa() {
  Timer4_Timer(inicio_, GanchosDoInicio());
  apoio_.TmpB = inicio_.TmpB;
  // TimerAbrir: the temporary layout opens 1.3 s later.
  if (inicio_.timerAbrir)
    QTimer::singleShot(1300, this, [this] {
      if (inicio_.timerAbrir) TimerAbrir_Timer(inicio_, GanchosDoInicio());
    });
}

void CoordenacaoJanela::Tique() { TimerApoio_Timer(apoio_, GanchosDoApoio()); }

bool CoordenacaoJanela::Descarrega() {
  if (descarregando_) return true;
  descarregando_ = true;
  const FimDescarga fim = DescarregaJanela(apoio_.numJanela, SessaoAtual().Atualizando, GanchosDaDescarga());
  if (fim == FimDescarga::Cancelada) descarregando_ = false;
  return fim != FimDescarga::Cancelada;
}

}  // namespace qv
