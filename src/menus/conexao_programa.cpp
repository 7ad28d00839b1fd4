#include "menus/conexao_programa.h"

#include "app/frm_cadastro.h"
#include "app/frm_login.h"
#include "app/servicos_lancador.h"
#include "app/janelas_grafico.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/ids_comandos_janela.h"
#include "chart/janela/servicos_janela.h"
#include "chart/carga/chaves_grafico.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "feeds/fila_pedidos.h"
#include "feeds/janela_w.h"
#include "menus/despacho_menus.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

namespace qv {

namespace {

void FechaJanela(const char* nome) {
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->objectName() == nome && t->isVisible()) t->close();
}

// The hidden communications window stops its polling with the session.
void ParaJanelaW(const Registro& r) {
  r.Servico<JanelaOcultaW>().W().ParaBomba();
}

void PeriodosDaJanela(ComandosGrafico& j) {
  const bool intraday = j.PeriodoMostrado() == "Intraday";
  const PeriodosOffline p = CalculaPeriodosOffline(intraday, j.IntervaloMostrado(), j.TextoTicker(),
                                                   ListaConfig(kAplicacao, kSecaoGraficos));
  j.AplicaPeriodos({p.intraday, p.intervalos, p.intervaloMantido});
}

}  // namespace

std::string ConexaoDoPrograma::Indicador() { return LegendaCanonica("mnuArquivo", 0); }

bool ConexaoDoPrograma::Pergunta(std::string_view texto, std::string_view titulo) {
  return registro_.Servico<Dialogos>().Mensagem(texto, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta) ==
         RespostaMsg::Sim;
}

void ConexaoDoPrograma::Adia(std::function<void()> passo) { QTimer::singleShot(0, &contexto_, std::move(passo)); }

void ConexaoDoPrograma::Reconecta() {
  // The windows that live only beside an on-line chart window 1.
  FechaJanela("frmCarteira");
  ParaJanelaW(registro_);
  for (const char* nome : {"frmBS", "frmTxto", "frmAtivos", "frmCotUlt", "frmNews", "frmNoticia1", "frmMeusDados"})
    FechaJanela(nome);
  // Window 1's unload does nothing at all while the mark stands: no
  // question, no layout saved, the program goes on.
  DefineTag("mnuArquivo", 0, "1");
  if (ComandosGrafico* j = registro_.Servico<GraficosDoProcesso>().Janela(1)) j->JanelaQt()->close();
  // The mark is window 1's only: the window the on-line start builds must
  // close normally again.
  DefineTag("mnuArquivo", 0, "");
  JanGrafCarregada()[1] = false;
  SessaoAtual().ModoTeste.clear();
  MostraCadastro(ServicosLancador::Do(registro_));
  if (frmCadastro* lancador = CadastroAtual()) lancador->cmdOnline_Click();
}

void ConexaoDoPrograma::Desconecta() {
  FechaFeeder();
  ComandosGrafico* j = registro_.Servico<GraficosDoProcesso>().Janela(1);
  if (j) PeriodosDaJanela(*j);
  PassaParaOffline();
  // The process works off-line from now on: a later load does not start the
  // live quotes again, and windows opened from here start off-line.
  SessaoAtual().ModoTeste = "Teste";
  FechaJanela("frmNews");
  FechaJanela("frmNoticia1");
  ParaJanelaW(registro_);
  // A shown news bar is hidden through its own command, which stores it as
  // hidden.
  DefineTag("mnuArquivo", 0, "2");
  if (j && Marcado("mnuArquivo", 24)) ExecutaComando(j->Servicos(), kComandoMostraNoticias);
  if (j) j->JanelaQt()->setProperty("shpON0", QStringLiteral("vermelho"));
  DefineLegenda("mnuArquivo", 0, kLegendaConectar);
  DefineVisivel("mnuManuOutros", 2, false);
  for (int i : {24, 25}) DefineHabilitado("mnuArquivo", i, false);
  DefineTag("mnuArquivo", 0, "");
  if (!j) return;
  j->ParaTimer(TimerGrafico::Cotacoes);
  j->HabilitaBotaoBarra("news", false);
  j->MaxMin(0, 0);
}

void BuscaDosMenus::ConectarJanela1() { mnuConectar_Click(conexao_); }

void BuscaDosMenus::FechaFeeder() { qv::FechaFeeder(); }

bool BuscaDosMenus::NovoLogin() {
  QPointer<frmLogin> login = MostraLogin(ServicosLancador::Do(registro_), false, true);
  if (login) {
    QEventLoop espera;
    QObject::connect(login.data(), &QObject::destroyed, &espera, &QEventLoop::quit);
    espera.exec();
  }
  return !SessaoAtual().HashLogin.empty();
}

void BuscaDosMenus::FazFila(const std::string& url, const Relogio& relogio) {
  (void)relogio;  // the window's queue stamps with the process's clock
  registro_.Servico<JanelaOcultaW>().W().FazFila(url);
}

}  // namespace qv
