#pragma once
// The Qt side of a chart window's life in the session: its support timer
// (TimerApoio, 2 s), the second stage of its start, and its unload. The
// chart window creates one of these and forwards its second stage and its
// close event; what only the chart itself knows comes in LigacoesJanela.
#include <QObject>

#include <functional>
#include <optional>
#include <string>

#include "chart/descarga_janela.h"
#include "chart/inicio_janela.h"
#include "chart/suporte_janela.h"

class QTimer;
class QWidget;

namespace qv {

struct LigacoesJanela {
  std::function<std::string()> tagTicker;        // txtTicker.Tag
  std::function<std::string()> titulo;           // lblTit caption
  std::function<std::string()> dataUltimaBarra;  // Data of bar n
  std::function<void(const std::string&)> abreSimbolo;  // the ticker box's Enter with that symbol
  std::function<void()> atualizaCotacao;
  std::function<void()> salvaLayoutTemp;         // TempLayout\<n>
  std::function<void(const std::string&)> abreLayout;  // Abrir
  std::function<void()> timerPeriodo;
  std::function<void()> redimensiona;
  std::function<void()> carregaPapel;            // the first symbol's load
};

class CoordenacaoJanela : public QObject {
 public:
  CoordenacaoJanela(QWidget* janela, int numJanela, LigacoesJanela ligacoes);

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

  // Ends the process at once (no unload handler runs). Tests replace it.
  std::function<void()> encerraProcesso;

 private:
  GanchosApoio GanchosDoApoio();
  GanchosDescarga GanchosDaDescarga();
  GanchosInicio GanchosDoInicio();
  RetanguloTwips Retangulo() const;
  void Coloca(const RetanguloTwips& r);

  QWidget* janela_;
  LigacoesJanela ligacoes_;
  EstadoApoio apoio_;
  EstadoInicio inicio_;
  bool descarregando_ = false;
  // Window 1's rectangle of the last session, read before this start
  // writes its own: the second stage puts the window back there.
  std::optional<RetanguloTwips> retanguloGuardado_;
};

}  // namespace qv
