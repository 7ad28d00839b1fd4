/*
 * Lets the chart window's routines run in a test without the window, its dialogs or its timers, by
 * implementing their service interfaces with objects a test can steer. A test assigns functions to
 * the members of `f` before it runs a routine, and the routine then reaches them through the const
 * interface. What a fake answers by itself is chosen in its method, not in `f`. Clocks and the
 * optional database are plain pointers that the fakes do not own, so what a test puts there has to
 * outlive the fake.
 */
#pragma once
// Fakes of the services the chart window's routines call. Each call runs the
// function of the same name in `f` when a test set one; otherwise it does
// what a window without that subsystem does (nothing; a header question is
// answered "No", the unload's "Yes"; the history check reads the symbol's
// database).
#include "chart/visao/controles_cabecalho.h"
#include "chart/visao/controles_janela.h"
#include "chart/visao/controles_ticker.h"
#include "chart/janela/descarga_janela.h"
#include "chart/carga/estado_grafico.h"
#include "chart/janela/inicio_janela.h"
#include "chart/janela/suporte_janela.h"
#include "chart/visao/visao_escala.h"
#include "platform/dialogos_roteiro.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include "support/banco_minimo.h"
#include "support/busca_minima.h"
#include "support/graficos_falsos.h"
#include "support/relogio_teste.h"

namespace qv::teste {

// The load's services. ControlesFalsos holds one of these, so a test of the controls reaches the
// load's functions and database through it.
class CargaFalsa : public ServicosCarga {
 public:
  // An unset std::function is false when tested, and calling it would throw; that is why each
  // method looks before it calls. Functions that capture a test's variables by reference must not
  // outlive them.
  struct {
    std::function<void()> cargaIniciada, apagaObjetos, desmarcaComparativo, descarregaInet, maxMin;
    std::function<void(const std::string&)> baixaHistorico;
    std::function<void(int)> ponteiroMouse;
  } f;
  void cargaIniciada() const override { if (f.cargaIniciada) f.cargaIniciada(); }
  void apagaObjetos() const override { if (f.apagaObjetos) f.apagaObjetos(); }
  void desmarcaComparativo() const override { if (f.desmarcaComparativo) f.desmarcaComparativo(); }
  void descarregaInet() const override { if (f.descarregaInet) f.descarregaInet(); }
  void baixaHistorico(const std::string& pedido) const override { if (f.baixaHistorico) f.baixaHistorico(pedido); }
  void ponteiroMouse(int p) const override { if (f.ponteiroMouse) f.ponteiroMouse(p); }
  void maxMin() const override { if (f.maxMin) f.maxMin(); }
  // The pointer is followed without a check, so a test may replace it but must not set it to null.
  const Relogio& relogio() const override { return *relogioUsado; }
  // The test's database wins when bancoUsado is set; otherwise the object's own is used. The
  // choice is made at each call, so setting the pointer later still takes effect.
  ProgramaDoBanco& banco() const override { return bancoUsado ? *bancoUsado : bancoMinimo; }
  // Starts as the machine's clock. Each fake with a clock has a pointer of its own, so a test with
  // a fixed time has to set it in each fake it uses.
  const Relogio* relogioUsado = &RelogioDaMaquina();
  ProgramaDoBanco* bancoUsado = nullptr;  // else a program of its own
  // Mutable because banco() is const and yet hands out a reference through which the database can
  // be changed.
  mutable BancoMinimo bancoMinimo;
};

// The services of the window's controls. Without functions set, questions are refused, downloads
// bring nothing and waits take no time.
class ControlesFalsos : public ServicosControles {
 public:
  // Public so that a test can set cargaFalsa.f or cargaFalsa.bancoUsado; carga() returns this same
  // object.
  CargaFalsa cargaFalsa;
  struct {
    std::function<void()> focoP, organizaPaineis, zoomEnter, escondeCursor, leituraBarra, removeGrade,
        apagaObjetosTicker, cboGraf2_Click;
    // Receives the symbol alone: the period passed to the method is not handed on, so a test
    // cannot tell periods apart here.
    std::function<bool(const std::string&)> temHistorico;
    std::function<RespostaDownload(const std::string&)> baixaHistorico;
    std::function<void(int)> esperaTentativa;
    std::function<void(const std::string&)> publicaSimbolo, filtraSugestoes;
    std::function<bool(const std::string&, const std::string&)> pergunta;
    std::function<void(const std::string&, const std::string&)> avisa;
  } f;
  const ServicosCarga& carga() const override { return cargaFalsa; }
  // Has no function in `f`: the search is always the one BuscaDaMaquina gives.
  ServicosBusca busca() const override { return BuscaDaMaquina(); }
  void focoP() const override { if (f.focoP) f.focoP(); }
  void organizaPaineis() const override { if (f.organizaPaineis) f.organizaPaineis(); }
  void zoomEnter() const override { if (f.zoomEnter) f.zoomEnter(); }
  void escondeCursor() const override { if (f.escondeCursor) f.escondeCursor(); }
  void leituraBarra() const override { if (f.leituraBarra) f.leituraBarra(); }
  void removeGrade() const override { if (f.removeGrade) f.removeGrade(); }
  bool temHistorico(const std::string& simbolo, Periodo periodo) const override {
    // Without a function the answer comes from the same database that carga() gives out, so
    // history put in bancoUsado is found here too.
    return f.temHistorico ? f.temHistorico(simbolo) : TemHistoricoLocal(cargaFalsa.banco(), simbolo, periodo);
  }
  // No download window: the service has nothing to give.
  RespostaDownload baixaHistorico(const std::string& pedido) const override {
    return f.baixaHistorico ? f.baixaHistorico(pedido) : RespostaDownload::SemDados;
  }
  // Returns at once when nothing is set, so attempts that wait between one another do not slow a
  // test; a function here can count them or see the times asked for.
  void esperaTentativa(int ms) const override { if (f.esperaTentativa) f.esperaTentativa(ms); }
  void publicaSimbolo(const std::string& s) const override { if (f.publicaSimbolo) f.publicaSimbolo(s); }
  void filtraSugestoes(const std::string& p) const override { if (f.filtraSugestoes) f.filtraSugestoes(p); }
  void apagaObjetosTicker() const override { if (f.apagaObjetosTicker) f.apagaObjetosTicker(); }
  // The function must be set and must return true for a Yes; the && makes an unset one a No.
  bool pergunta(const std::string& t, const std::string& x) const override { return f.pergunta && f.pergunta(t, x); }
  void avisa(const std::string& t, const std::string& x) const override { if (f.avisa) f.avisa(t, x); }
  void cboGraf2_Click() const override { if (f.cboGraf2_Click) f.cboGraf2_Click(); }
};

// The services of the view. None of its answers needs a database or a clock, so it holds only the
// functions.
class VisaoFalsa : public ServicosVisao {
 public:
  struct {
    // Takes a reference so that a test can hand back a maximum; with no function the caller's
    // value stays as it was.
    std::function<void(double&)> displayGrap;
    std::function<void(int)> ponteiroMouse;
    std::function<std::optional<int>()> comparativo;
    std::function<bool()> buscaEmCurso;
    std::function<void()> focoGrafico, desarmaFerramentas, carregaPapel;
    std::function<void(int, bool, bool, bool)> teclaFuncao;
  } f;
  void displayGrap(double& maximo) const override { if (f.displayGrap) f.displayGrap(maximo); }
  void ponteiroMouse(int p) const override { if (f.ponteiroMouse) f.ponteiroMouse(p); }
  // An empty optional says that there is no comparison, which is not the same as a comparison
  // whose number is 0.
  std::optional<int> comparativo() const override { return f.comparativo ? f.comparativo() : std::nullopt; }
  // With no function set, no search is under way.
  bool buscaEmCurso() const override { return f.buscaEmCurso && f.buscaEmCurso(); }
  void focoGrafico() const override { if (f.focoGrafico) f.focoGrafico(); }
  void desarmaFerramentas() const override { if (f.desarmaFerramentas) f.desarmaFerramentas(); }
  void teclaFuncao(int k, bool s, bool a, bool c) const override { if (f.teclaFuncao) f.teclaFuncao(k, s, a, c); }
  void carregaPapel() const override { if (f.carregaPapel) f.carregaPapel(); }
};

// The window at its start: no simulator open, the script module loads, no
// monitor measured.
class InicioFalso : public ServicosInicio {
 public:
  // The two functions that answer with a bool have opposite defaults in the methods below: an
  // unset simuladorAberto gives false, an unset carregaScript gives true.
  struct {
    std::function<void(const std::string&)> progresso, mostraMensagem, abreLayout;
    std::function<void(int)> passo, ligaTimerQM;
    std::function<void(const RetanguloTwips&)> coloca, colocaJanela1;
    std::function<void(bool)> mostra;
    std::function<bool()> simuladorAberto, carregaScript;
    std::function<TabelaMonitores()> monitores;
    std::function<void()> minimiza, carregaPapel, preparaBotoesPaineis, mostraNoticias, desabilitaNoticias, abreIndice,
        buscaSiteQM, tickQM, verificaAtualizacao, ocultaCapa, timerPeriodo, ajustaIntra, redimensiona;
  } f;
  void progresso(const std::string& p) const override { if (f.progresso) f.progresso(p); }
  const Relogio& relogio() const override { return *relogioUsado; }
  const Relogio* relogioUsado = &RelogioDaMaquina();
  // The list of charts has no function in `f`; a test that wants other charts at the start changes
  // graficosVazios itself.
  const GraficosDoProcesso& graficos() const override { return graficosVazios; }
  GraficosFalsos graficosVazios;  // no chart window of this process
  void passo(int p) const override { if (f.passo) f.passo(p); }
  void minimiza() const override { if (f.minimiza) f.minimiza(); }
  void coloca(const RetanguloTwips& r) const override { if (f.coloca) f.coloca(r); }
  void mostra(bool v) const override { if (f.mostra) f.mostra(v); }
  void carregaPapel() const override { if (f.carregaPapel) f.carregaPapel(); }
  bool simuladorAberto() const override { return f.simuladorAberto && f.simuladorAberto(); }
  // Only passes on the interval asked for. No timer is started here, so tickQM is not called as a
  // result.
  void ligaTimerQM(int ms) const override { if (f.ligaTimerQM) f.ligaTimerQM(ms); }
  void preparaBotoesPaineis() const override { if (f.preparaBotoesPaineis) f.preparaBotoesPaineis(); }
  // The ! before the test makes an unset function count as success; a test of the failing load has
  // to set one that returns false.
  bool carregaScript() const override { return !f.carregaScript || f.carregaScript(); }
  void mostraNoticias() const override { if (f.mostraNoticias) f.mostraNoticias(); }
  void desabilitaNoticias() const override { if (f.desabilitaNoticias) f.desabilitaNoticias(); }
  void abreIndice() const override { if (f.abreIndice) f.abreIndice(); }
  void buscaSiteQM() const override { if (f.buscaSiteQM) f.buscaSiteQM(); }
  void tickQM() const override { if (f.tickQM) f.tickQM(); }
  void verificaAtualizacao() const override { if (f.verificaAtualizacao) f.verificaAtualizacao(); }
  void mostraMensagem(const std::string& t) const override { if (f.mostraMensagem) f.mostraMensagem(t); }
  void ocultaCapa() const override { if (f.ocultaCapa) f.ocultaCapa(); }
  // The unset answer is a default-built table, so routines that place windows by monitor need a
  // function here to see one.
  TabelaMonitores monitores() const override { return f.monitores ? f.monitores() : TabelaMonitores{}; }
  void colocaJanela1(const RetanguloTwips& r) const override { if (f.colocaJanela1) f.colocaJanela1(r); }
  void timerPeriodo() const override { if (f.timerPeriodo) f.timerPeriodo(); }
  void ajustaIntra() const override { if (f.ajustaIntra) f.ajustaIntra(); }
  void redimensiona() const override { if (f.redimensiona) f.redimensiona(); }
  void abreLayout(const std::string& c) const override { if (f.abreLayout) f.abreLayout(c); }
};

// The window under its support tick: no bars, no symbol, no rectangle.
class ApoioFalso : public ServicosApoio {
 public:
  // The unset answers come from the methods: false, an empty text, 0 or a default rectangle
  // according to the type. A test sets only the ones its case depends on.
  struct {
    std::function<bool()> simuladorAberto;
    std::function<std::string()> dataUltimaBarra, tagTicker, titulo;
    std::function<RetanguloTwips()> retangulo;
    std::function<void(int, bool)> marcaVincular;
    std::function<int()> monitorDoCentro;
    std::function<void(const std::string&)> abreSimbolo;
    std::function<void(const RetanguloTwips&)> aplicaLugar;
    std::function<void(int)> espera;
    std::function<void(const std::string&, const std::string&)> mostraErro;
    std::function<void()> atualizaCotacao, salvaLayoutTemp, luzConexaoVerde, luzFeederParado, fechaSemPerguntar,
        abreRoteador, encerraProcesso;
    std::function<bool()> feederRodando;
  } f;
  bool simuladorAberto() const override { return f.simuladorAberto && f.simuladorAberto(); }
  // A date is given only by a test's function; without one the text is empty, as for a chart that
  // has no bars.
  std::string dataUltimaBarra() const override { return f.dataUltimaBarra ? f.dataUltimaBarra() : std::string(); }
  void atualizaCotacao() const override { if (f.atualizaCotacao) f.atualizaCotacao(); }
  RetanguloTwips retangulo() const override { return f.retangulo ? f.retangulo() : RetanguloTwips{}; }
  void salvaLayoutTemp() const override { if (f.salvaLayoutTemp) f.salvaLayoutTemp(); }
  std::string tagTicker() const override { return f.tagTicker ? f.tagTicker() : std::string(); }
  std::string titulo() const override { return f.titulo ? f.titulo() : std::string(); }
  void luzConexaoVerde() const override { if (f.luzConexaoVerde) f.luzConexaoVerde(); }
  void luzFeederParado() const override { if (f.luzFeederParado) f.luzFeederParado(); }
  // False when unset, so a routine that asks sees a stopped feeder unless the test says otherwise.
  bool feederRodando() const override { return f.feederRodando && f.feederRodando(); }
  void marcaVincular(int i, bool m) const override { if (f.marcaVincular) f.marcaVincular(i, m); }
  int monitorDoCentro() const override { return f.monitorDoCentro ? f.monitorDoCentro() : 0; }
  void abreSimbolo(const std::string& s) const override { if (f.abreSimbolo) f.abreSimbolo(s); }
  void aplicaLugar(const RetanguloTwips& r) const override { if (f.aplicaLugar) f.aplicaLugar(r); }
  void fechaSemPerguntar() const override { if (f.fechaSemPerguntar) f.fechaSemPerguntar(); }
  void abreRoteador() const override { if (f.abreRoteador) f.abreRoteador(); }
  // Does not wait by itself, unlike the unload's processaEventos, which sleeps for the time it is
  // given.
  void espera(int ms) const override { if (f.espera) f.espera(ms); }
  void mostraErro(const std::string& t, const std::string& x) const override { if (f.mostraErro) f.mostraErro(t, x); }
  // The process goes on and the call returns to the routine, so statements after it still run in a
  // test. To check that the end was asked for, a test records the call in `f`.
  void encerraProcesso() const override { if (f.encerraProcesso) f.encerraProcesso(); }
  const Relogio& relogio() const override { return *relogioUsado; }
  const Relogio* relogioUsado = &RelogioDaMaquina();
};

// The window at its unload: the user answers Yes, and the waits of the
// closing screen only pass the time.
class DescargaFalsa : public ServicosDescarga {
 public:
  // A test can record the closing steps and their order by letting several of these functions
  // append to one list.
  struct {
    std::function<bool()> marcaReconexao;
    std::function<RetanguloTwips()> retangulo;
    std::function<bool(const std::string&, const std::string&)> pergunta;
    std::function<void(int)> processaEventos;
    std::function<void(const std::string&, int, int)> mostraFechamento;
    std::function<void()> limpaTagEnvioAnalise, salvaLayoutTemp, reabreJanelasAuxiliares, paraTimersEOculta,
        gravaPosicoesAuxiliares, encerraProcesso, fechaFeeder;
  } f;
  bool marcaReconexao() const override { return f.marcaReconexao && f.marcaReconexao(); }
  RetanguloTwips retangulo() const override { return f.retangulo ? f.retangulo() : RetanguloTwips{}; }
  void limpaTagEnvioAnalise() const override { if (f.limpaTagEnvioAnalise) f.limpaTagEnvioAnalise(); }
  // Yes unless a function says No. The question is answered here and does not pass through
  // `dialogos`, so a script set there has no effect on it.
  bool pergunta(const std::string& t, const std::string& x) const override { return !f.pergunta || f.pergunta(t, x); }
  void salvaLayoutTemp() const override { if (f.salvaLayoutTemp) f.salvaLayoutTemp(); }
  void reabreJanelasAuxiliares() const override { if (f.reabreJanelasAuxiliares) f.reabreJanelasAuxiliares(); }
  void paraTimersEOculta() const override { if (f.paraTimersEOculta) f.paraTimersEOculta(); }
  void gravaPosicoesAuxiliares() const override { if (f.gravaPosicoesAuxiliares) f.gravaPosicoesAuxiliares(); }
  // With no function set it blocks the thread for the full time and handles no events. A test with
  // long waits should set one, for instance to move its own clock forward.
  void processaEventos(int ms) const override {
    if (f.processaEventos)
      f.processaEventos(ms);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
  void mostraFechamento(const std::string& l, int p, int t) const override {
    if (f.mostraFechamento) f.mostraFechamento(l, p, t);
  }
  // Returns like any other call, so the routine continues past the point where the program would
  // have ended.
  void encerraProcesso() const override { if (f.encerraProcesso) f.encerraProcesso(); }
  void fechaFeeder() const override { if (f.fechaFeeder) f.fechaFeeder(); }
  // Gives the scripted dialogs, which a test prepares beforehand in `dialogos`.
  Dialogos& caixas() const override { return dialogos; }
  // Mutable for the same reason as the load's database: a const method hands it out for changing
  // use.
  mutable DialogosRoteiro dialogos;
  const Relogio& relogio() const override { return *relogioUsado; }
  const Relogio* relogioUsado = &RelogioDaMaquina();
};

// Neither call returns a value, so with nothing set both are simply swallowed; a test sets a
// function to see that the call was made and with which text.
class LblIntFalso : public ServicosLblInt {
 public:
  struct {
    std::function<void(const std::string&)> marcaArquivo29;
    std::function<void()> mnuAtivos;
  } f;
  void marcaArquivo29(const std::string& c) const override { if (f.marcaArquivo29) f.marcaArquivo29(c); }
  void mnuAtivos() const override { if (f.mnuAtivos) f.mnuAtivos(); }
};

}  // namespace qv::teste
