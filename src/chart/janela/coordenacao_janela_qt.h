#pragma once
// The Qt side of a chart window's life in the session: its support timer
// (TimerApoio, 2 s), the second stage of its start, and its unload. The
// chart window creates one of these and forwards its second stage and its
// close event; what only the chart itself knows comes through JanelaCoordenada.
#include <QObject>
#include <QPointer>

#include <optional>
#include <string>

#include "chart/janela/poller_janela1.h"
#include "chart/janela/descarga_janela.h"
#include "chart/janela/inicio_janela.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/tela_fechamento.h"
#include "chart/janela/suporte_janela.h"

class QLabel;
class QTimer;
class QWidget;

namespace qv {

// What only the chart window itself knows or does, for its coordination.
class JanelaCoordenada {
 public:
  virtual ~JanelaCoordenada() = default;
  virtual std::string SimboloCarregado() = 0;          // txtTicker.Tag
  virtual std::string Titulo() = 0;                    // lblTit caption
  virtual std::string DataUltimaBarra() = 0;           // Data of bar n ("" without bars)
  virtual void AbreSimbolo(const std::string& s) = 0;  // the ticker box's Enter with that symbol
  virtual void AtualizaCotacao() = 0;                  // the live update of the newest bar
  virtual void SalvaLayoutTemp() = 0;                  // TempLayout\<n>
  virtual void AbreLayout(const std::string& caminho) = 0;  // Abrir
  virtual void RodaTimerPeriodo() = 0;                 // TimerPeriodo handler once
  virtual void Redimensiona() = 0;                     // the form's Resize handler
  virtual void CarregaPrimeiroPapel() = 0;             // CarregaPapel(True)
  virtual void PassoInicio(int passo) = 0;             // the window's own work at a start step
  virtual void LigaTimerQM(int ms) = 0;                // TimerQM on at that interval
  virtual bool TimerQMLigadoAte(int ms) = 0;           // TimerQM on, at that interval or faster
  virtual void TiqueQM() = 0;                          // TimerQM handler once
  virtual void PreparaBotoesPaineis() = 0;             // picFech strips painted
  virtual bool CarregaScript() = 0;                    // false: script evaluation suspended
  virtual void AjustaIntra() = 0;                      // cboIntra width and drop-down height
  virtual void OcultaCapa() = 0;                       // fraDesc
  virtual void EncerraProcesso() = 0;                  // at once: no unload handler runs
};

class CoordenacaoJanela;

// The window's start as its coordination carries it out: the window's own
// steps go to JanelaCoordenada, the news, index and announcement windows and
// the menus to the services above the chart.
class InicioDaCoordenacao : public ServicosInicio {
 public:
  explicit InicioDaCoordenacao(CoordenacaoJanela& c) : c_(c) {}
  void progresso(const std::string& passo) const override;
  const Relogio& relogio() const override;
  const GraficosDoProcesso& graficos() const override;
  void passo(int passo) const override;
  void minimiza() const override;
  void coloca(const RetanguloTwips& r) const override;
  void mostra(bool visivel) const override;
  void carregaPapel() const override;
  bool simuladorAberto() const override;
  void ligaTimerQM(int ms) const override;
  void preparaBotoesPaineis() const override;
  bool carregaScript() const override;
  void mostraNoticias() const override;
  void desabilitaNoticias() const override;
  void abreIndice() const override;
  void buscaSiteQM() const override;
  void tickQM() const override;
  void verificaAtualizacao() const override;
  void mostraMensagem(const std::string& texto) const override;
  void ocultaCapa() const override;
  TabelaMonitores monitores() const override;
  void colocaJanela1(const RetanguloTwips& r) const override;
  void timerPeriodo() const override;
  void ajustaIntra() const override;
  void redimensiona() const override;
  void abreLayout(const std::string& caminho) const override;

 private:
  CoordenacaoJanela& c_;
};

// The support tick's side of the window.
class ApoioDaCoordenacao : public ServicosApoio {
 public:
  explicit ApoioDaCoordenacao(CoordenacaoJanela& c) : c_(c) {}
  bool simuladorAberto() const override;
  std::string dataUltimaBarra() const override;
  void atualizaCotacao() const override;
  RetanguloTwips retangulo() const override;
  void salvaLayoutTemp() const override;
  std::string tagTicker() const override;
  std::string titulo() const override;
  void luzConexaoVerde() const override;
  void luzFeederParado() const override;
  bool feederRodando() const override;
  void marcaVincular(int item, bool marcado) const override;
  int monitorDoCentro() const override;
  void abreSimbolo(const std::string& simbolo) const override;
  void aplicaLugar(const RetanguloTwips& r) const override;
  void fechaSemPerguntar() const override;
  void abreRoteador() const override;
  void espera(int ms) const override;
  void mostraErro(const std::string& titulo, const std::string& texto) const override;
  void encerraProcesso() const override;
  const Relogio& relogio() const override;

 private:
  CoordenacaoJanela& c_;
};

// The unload's side of the window.
class DescargaDaCoordenacao : public ServicosDescarga {
 public:
  explicit DescargaDaCoordenacao(CoordenacaoJanela& c) : c_(c) {}
  bool marcaReconexao() const override;
  RetanguloTwips retangulo() const override;
  void limpaTagEnvioAnalise() const override;
  bool pergunta(const std::string& titulo, const std::string& texto) const override;
  void salvaLayoutTemp() const override;
  void reabreJanelasAuxiliares() const override;
  void paraTimersEOculta() const override;
  void gravaPosicoesAuxiliares() const override;
  void processaEventos(int ms) const override;
  void mostraFechamento(const std::string& desc, int pronto, int total) const override;
  void fechaFechamento() const override;
  void encerraProcesso() const override;
  void fechaFeeder() const override;
  Dialogos& caixas() const override;
  const Relogio& relogio() const override;

 private:
  CoordenacaoJanela& c_;
};

class CoordenacaoJanela : public QObject {
 public:
  // `servicos`: the registry the window was built with, for the clock,
  // boxes, monitors and updater its stages use.
  CoordenacaoJanela(QWidget* janela, int numJanela, JanelaCoordenada& coordenada, const Registro& servicos);

  // The load's initialisation: progress 25 to 92, the first symbol's load,
  // then the second stage.
  void Inicializa();
  // Timer4: the second stage (once per window).
  void SegundaEtapa();
  // The form's unload: false when the window stays open. When it returns
  // true for window 1 or a further window, the process is being ended.
  bool Descarrega();
  // One support tick now (the timer calls it every 2 s).
  void Tique();

  EstadoApoio& Apoio() { return apoio_; }
  EstadoInicio& Inicio() { return inicio_; }
  QTimer* TimerApoio = nullptr;

  // What each stage of the window's life asks of the window.
  const ServicosInicio& ServicosDoInicio() const { return servicosInicio_; }
  const ServicosApoio& ServicosDoApoio() const { return servicosApoio_; }
  const ServicosDescarga& ServicosDaDescarga() const { return servicosDescarga_; }
  // Timer3's tick: 15 s after the start.
  void Timer3();

 private:
  friend class InicioDaCoordenacao;
  friend class ApoioDaCoordenacao;
  friend class DescargaDaCoordenacao;
  RetanguloTwips Retangulo() const;
  void MostraFechamento(const std::string& desc, int pronto, int total);
  void FechaFechamento();
  void Coloca(const RetanguloTwips& r);

  // Window 1's live-quote timer as the classic feed's poller keeps it.
  class TimerQMCoordenado : public TimerQMDaJanela {
   public:
    explicit TimerQMCoordenado(JanelaCoordenada& j) : j_(j) {}
    bool LigadoAte(int ms) const override { return j_.TimerQMLigadoAte(ms); }
    void Liga(int ms) override { j_.LigaTimerQM(ms); }

   private:
    JanelaCoordenada& j_;
  };
  void IniciaPollerClassico();

  QWidget* janela_;
  JanelaCoordenada& j_;
  TimerQMCoordenado timerQM_{j_};
  const Registro& registro_;
  QPointer<QLabel> telaFechamento_;  // the closing label of window 1's exit, without a closing screen
  TelaFechamento* tela_ = nullptr;     // the registered closing screen, once opened
  EstadoApoio apoio_;
  EstadoInicio inicio_;
  bool descarregando_ = false;
  // Window 1's rectangle of the last session, read before this start
  // writes its own: the second stage puts the window back there.
  std::optional<RetanguloTwips> retanguloGuardado_;
  InicioDaCoordenacao servicosInicio_{*this};
  ApoioDaCoordenacao servicosApoio_{*this};
  DescargaDaCoordenacao servicosDescarga_{*this};
};

}  // namespace qv
