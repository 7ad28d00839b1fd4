/*
 * Turns the service interfaces that the chart's routines call into calls on one frmGraphic1. Every
 * adapter keeps a plain reference to the window and owns nothing, so none may be used once the
 * window is gone. The const on many methods covers the adapter alone: through the reference they
 * still repaint, move the focus or change the window's state. The load, the pane layout and the
 * paint's repaint request share one route, MaxMin(0, 0). Only the live-quote adapter holds data of
 * its own, the bar last shown.
 */
#pragma once
// The chart window as its plain routines call it: the load, the header
// controls and the view each reach the window through these, and what
// belongs to a subsystem above the chart goes on to that subsystem's
// service, handed over by the program's composition root.
#include "chart/carga/atualiza_cotacao.h"
#include "chart/visao/controles_cabecalho.h"
#include "chart/visao/controles_janela.h"
#include "chart/carga/estado_grafico.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/janela/comandos_estudos_janela.h"
#include "chart/janela/ligacoes_janela.h"
#include "chart/janela/servicos_janela.h"
#include "chart/visao/visao_escala.h"

namespace qv {

// Enough for the references below; a body that uses the window needs the full class and so belongs
// in a .cpp.
class frmGraphic1;

class CargaDaJanela : public ServicosCarga {
 public:
  explicit CargaDaJanela(frmGraphic1& j) : j_(j) {}
  void cargaIniciada() const override;
  void apagaObjetos() const override;
  void desmarcaComparativo() const override;
  void descarregaInet() const override;
  // Returns nothing: any answer but Obteve leaves a notice made of the text before the first '-',
  // so "ABC-D" gives "ABC: nenhum histórico novo". Without a '-' the whole request is used.
  void baixaHistorico(const std::string& pedido) const override;
  // Zero gives the window back its default pointer; every other value shows the same wait pointer.
  void ponteiroMouse(int ponteiro) const override;
  void maxMin() const override;
  // Calls MaxMin(0, 0) only when AntecipaZoomAdiado returns false, so the two never both paint
  // here.
  void maxMinDaCarga() const override;
  const Relogio& relogio() const override;
  ProgramaDoBanco& banco() const override;
  void gravaSugestao(const RegistroSugestao& registro) const override;

 private:
  frmGraphic1& j_;
};

class ControlesDaJanela : public ServicosControles {
 public:
  // The load adapter is kept by reference and handed out again by carga(), so it must outlive this
  // object.
  ControlesDaJanela(frmGraphic1& j, const CargaDaJanela& carga) : j_(j), carga_(carga) {}
  const ServicosCarga& carga() const override { return carga_; }
  ServicosBusca busca() const override;
  void focoP() const override;
  void organizaPaineis() const override;
  void zoomEnter() const override;
  void escondeCursor() const override;
  void leituraBarra() const override;
  void removeGrade() const override;
  bool temHistorico(const std::string& simbolo, Periodo periodo) const override;
  // Unlike the load's method of the same name, this returns the answer and sets no notice: the
  // caller decides what a failure means.
  RespostaDownload baixaHistorico(const std::string& pedido) const override;
  void esperaTentativa(int ms) const override;
  void publicaSimbolo(const std::string& simbolo) const override;
  void filtraSugestoes(const std::string& prefixo) const override;
  void apagaObjetosTicker() const override;
  // True only for Sim; any other answer counts as a refusal.
  bool pergunta(const std::string& titulo, const std::string& texto) const override;
  void avisa(const std::string& titulo, const std::string& texto) const override;
  void cboGraf2_Click() const override;

 private:
  frmGraphic1& j_;
  const CargaDaJanela& carga_;
};

// The window as study selection reads and sets it.
class EstudosNaJanela : public JanelaEstudos {
 public:
  explicit EstudosNaJanela(frmGraphic1& j) : j_(j) {}
  int NumJanela() const override;
  int Layout() const override;
  void DefineLayout(int indice) override;
  bool TickerHabilitado() const override;
  bool PainelVisivel(int painel) const override;
  std::string TagPainel(int painel) const override;
  bool Reduzido(int painel) const override;
  void DefineReduzido(int painel, bool reduzido) override;
  bool Iniciada() const override;
  MenusPintura& Menus() override;
  void TiraDaEstrategia(int painel) override;
  // This and the next two return references, so a caller's change lands in the referred state with
  // no further call.
  EstadoEstudosTendencia& Tendencia() override;
  EstadoEstudosVolume& Volume() override;
  DadosLegendasEstudos& Legendas() override;
  int Dias() const override;
  void MarcarRetas() override;
  void OrganizaPaineis() override;
  void MaxMin() override;
  void FocoP() override;
  Dialogos& Caixas() override;
  std::string Titulo() const override;
  std::string Intervalo() const override;
  DefinicaoEstrategia Estrategia() const override;
  void AplicaEstrategia(const DefinicaoEstrategia& d) override;

 private:
  frmGraphic1& j_;
};

class VisaoDaJanela : public ServicosVisao {
 public:
  explicit VisaoDaJanela(frmGraphic1& j) : j_(j) {}
  void displayGrap(double& maximo) const override;
  void ponteiroMouse(int ponteiro) const override;
  std::optional<int> comparativo() const override;
  bool buscaEmCurso() const override;
  void focoGrafico() const override;
  void desarmaFerramentas() const override;
  void teclaFuncao(int keyCode, bool shift, bool alt, bool ctrl) const override;
  void carregaPapel() const override;

 private:
  frmGraphic1& j_;
};

class PinturaDaJanela : public ServicosPintura {
 public:
  explicit PinturaDaJanela(frmGraphic1& j) : j_(j) {}
  void PosicionaControles(ContextoPintura& c) const override;
  void ConSup(ContextoPintura& c) const override;
  void FechaSup(ContextoPintura& c) const override;
  void EscreveLegendas(ContextoPintura& c) const override;
  void AtualizaCotacao() const override;
  void Repinta() const override;

 private:
  frmGraphic1& j_;
};

class AtualizacaoDaJanela : public ServicosAtualizacao {
 public:
  explicit AtualizacaoDaJanela(frmGraphic1& j) : j_(j) {}
  // Cf takes the bar count before Enter reaches the zoom, so the zoom starts from the newest bar:
  // with 250 bars, Cf is 250.
  void AplicaZoomQM() const override;

 private:
  frmGraphic1& j_;
};

// The same date and values: what the live quote and the live update may
// change of a bar.
inline bool MesmaBarra(const Barra& a, const Barra& b) {
  // Exact, with no tolerance: bars that differ only in neg, 10 against 11, are different, and
  // AvisaPartesAoVivo then sends TiqueAoVivo even with no new bar.
  return a.data.dia == b.data.dia && a.data.hora == b.data.hora && a.abert == b.abert && a.max == b.max &&
         a.min == b.min && a.fech == b.fech && a.vol == b.vol && a.neg == b.neg && a.reais == b.reais;
}

// The window as the live quote on its last bar reads and writes it.
class AoVivoDaJanela : public JanelaAoVivo {
 public:
  explicit AoVivoDaJanela(frmGraphic1& j) : j_(j) {}
  SerieBarras& Serie() override;
  int Cf() const override;
  void DefineCf(int cf) override;
  std::string SimboloChave() const override;
  char Periodo() const override;
  std::string Intervalo() const override;
  std::string Titulo() const override;
  std::string BasePeriodo() const override;
  bool DolarUlt() const override;
  bool Cursor() const override;
  EstadoAtualizacao& Leituras() override;
  void ReiniciaTimerQM(int ms) override;
  void AtualizaCotacao() override;
  void MaxMin() override;
  void AplicaZoomQM() override;
  void DesenhaUltimoPreco() override;
  const Relogio& RelogioJanela() const override;
  double AvaliaFormula(const std::string& texto) override;

 private:
  frmGraphic1& j_;
  // The last bar as the pane last showed it: a record that changes nothing
  // repaints nothing.
  struct Mostrada {
    // Zero means nothing shown yet: a series with at least one bar cannot match it.
    int n = 0, cf = 0;
    Barra barra;
    // The view's end counts too: the same bar of 250 seen with cf 250 and then 240 is not equal.
    bool operator==(const Mostrada& o) const { return n == o.n && cf == o.cf && MesmaBarra(barra, o.barra); }
  } mostrada_;
};

// The interval label's click: the symbol finder over this window.
class LblIntDaJanela : public ServicosLblInt {
 public:
  explicit LblIntDaJanela(frmGraphic1& j) : j_(j) {}
  void marcaArquivo29(const std::string& codigo) const override;
  void mnuAtivos() const override;

 private:
  frmGraphic1& j_;
};

}  // namespace qv
