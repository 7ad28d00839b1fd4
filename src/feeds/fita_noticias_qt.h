#pragma once
// A chart window's ticker tape (the strip Ti with rtbTi, lblTmp and the
// close image Fechar; MontaTi, mnuTicker_Click, TimerTi15, TimerTemp, the
// strip's mouse) and its news bar (News with lblNews, lblMais, FechNews and
// chkNot(0); mnuNoticias_Click, News_Click, TimerNews2, TNTimer). Their
// check marks are the menu container's mnuArquivo(22) and (24); the news
// headlines come from the outside RSS reader through the settings store.
#include <QObject>

#include <string>

#include "app/programas_auxiliares.h"
#include "chart/janela/fita_noticias.h"

class QCheckBox;
class QFrame;
class QLabel;
class QTimer;
class QToolButton;

namespace qv {

class ComandosGrafico;

class FitaNoticiasQt : public QObject, public FitaNoticiasJanela, public AuxiliaresDoProcesso {
  Q_OBJECT

 public:
  explicit FitaNoticiasQt(ComandosGrafico& janela);
  ~FitaNoticiasQt() override;

  QWidget* Ti() override;
  QWidget* News() override;
  void Inicializa() override;
  void TiqueTi(const TiqueTimerTi& t) override;
  int IntervaloTi15() const override;
  bool FitaMostrada() const override;
  bool NoticiasMostradas() const override;
  void mnuTicker_Click() override;
  void mnuNoticias_Click() override;
  void MontaTi(std::string& Retorno) override;
  void TNTimer() override;
  void CoresNoticias(uint32_t fundo, uint32_t texto) override;

  // What LeResultadoRSS shows through (the news label, the poll's re-arm).
  void MostraNoticias(const std::string& legenda) override;
  void ArmaTimerNoticias() override;

  void TimerTi15_Timer();
  void TimerTemp_Timer();
  void TimerNews2_Timer();
  void News_Click();
  void lblMais_Click();
  void lblNews_MouseUp(int yTwips);
  void Ti_MouseDown(int botao, int xTwips);
  void Ti_MouseMove(int botoes, int xTwips);
  void Ti_MouseUp(int botao);
  void Ti_DblClick();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  int Janela() const;
  bool Online() const;
  bool BuscaEmCurso() const;
  std::string NomeDaLista() const;
  void MostraControles();
  void ConstroiDaResposta(const std::string& lista, const std::string& resposta, const std::string& membros);
  void Mostra(const struct TextoFita& t);
  void Termina(const std::string& lista);
  void PoeFita();
  void ColocaFechar();
  int LarguraFaixa() const;  // twips

  ComandosGrafico& j_;
  QWidget* ti_ = nullptr;
  QWidget* faixa_ = nullptr;  // the strip left of the close image, where the text runs
  QLabel* rtbTi_ = nullptr;
  QLabel* lblTmp_ = nullptr;
  QToolButton* fechar_ = nullptr;
  QFrame* news_ = nullptr;
  QLabel* lblNews_ = nullptr;
  QLabel* lblMais_ = nullptr;
  QToolButton* fechNews_ = nullptr;
  QCheckBox* chkNot0_ = nullptr;
  QTimer* TimerTi15_ = nullptr;
  QTimer* TimerTemp_ = nullptr;
  QTimer* TimerNews2_ = nullptr;
  std::string tagNews2_;   // "1": the next tick reads the reader's results
  std::string tagRtbTi_;   // the list the tape was last built for
  int esquerda_ = 0;       // rtbTi's left edge, twips (negative once it runs out left)
  int largura_ = 0;        // rtbTi's width, twips
  double ancora_ = 0;      // the drag anchor, twips
  bool buscando_ = false;  // the ticker page is being fetched
};

// Registers the tape and the news bar of every chart window.
class FabricaFitaNoticiasQt : public FabricaFitaNoticias {
 public:
  std::unique_ptr<FitaNoticiasJanela> Cria(ComandosGrafico& janela) override;
};

}  // namespace qv
