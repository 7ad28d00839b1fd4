#pragma once
// A chart window's order-book panel as the live links drive it: the chart's
// TimerBook (380 ms, then 250 ms; 1000 ms in the index view), the hidden
// tick that opens one book request (WinsockBook) to the two book hosts in
// turn, the index movers report (Winsock10, FazIBOV) painted on picBOOK,
// and what a book reply's payload leads to. The book itself is painted by
// the book painters (subsystem 28); until they exist the panel keeps the
// last message and says that the book is not available.
#include <QImage>
#include <QObject>

#include <memory>
#include <string>

#include "chart/janela/livro_janela.h"
#include "feeds/ligacao_w.h"
#include "platform/cliente_http_bruto.h"

class QFrame;
class QLabel;
class QTimer;

namespace qv {

class ComandosGrafico;
class LigacaoRoteador;
class ServicoAcoes;

// Hosts of the panel, settings of Quorvex\Servidores named by their role.
std::string HostLivro(int n);      // "HostLivro1" / "HostLivro2"
const char* ChaveHostLivro(int n); // the name of that setting
std::string HostAluguelWeb();      // "HostAluguelWeb": the signal-rental service's web host

class LivroQt : public QObject, public LivroJanela {
  Q_OBJECT

 public:
  // `acoes`: where the click orders and robot commands are queued.
  LivroQt(ComandosGrafico& janela, QFrame* fraBook, QLabel* aviso, ServicoAcoes& acoes);
  ~LivroQt() override;

  void LigaTimerBook(bool liga) override;

  void TimerBook_Timer();         // the chart window's
  void TimerBookOculto_Timer();   // the hidden window's
  void FazIBOV(const std::string& Dados);
  void WinsockBook_Close(const std::string& Text3);
  void WinsockBook_Error(const std::string& descricao);
  void Winsock10_Error();
  // The payload "Desconectado": the session ends, after the socket event.
  void QuedaDaSessao();

  // The panel's mouse: the book picture, the tab strip.
  void picBOOK_DblClick();
  void picBOOK_MouseMove();
  void picBOOK_MouseUp(int botao, double x = 0, double y = 0);
  void picBOOK_MouseMove(double x, double y);
  void picBookAba_MouseMove(double x, double y);
  void picBookAba_MouseUp(double x, double y);
  void TimerBookAba_Timer();  // repaints the strip: the selected tab and the one under the pointer

  // Timer1 of frmBookAba: the stored message handed to the painter again.
  void Timer1_Timer();

  const std::string& BookDados() const { return bookDados_; }
  const std::string& TagHostLivro() const { return tagHost_; }

 private:
  class Ouvinte;
  class Painel;
  void Pinta(bool boleta, std::string mensagem);
  bool IBOVMarcado() const;
  int64_t Agora() const;  // the clock's milliseconds, for the waits
  bool BoletaMarcada() const;
  // The process's router link, which the click orders and robot commands
  // of the ladder go through.
  LigacaoRoteador& Roteador() const;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void MostraRelatorio(bool relatorio);
  void MostraAvisoLivro();  // the hosts' failures, on the notice in place of the book
  void MostraPrevia(bool visivel, double y1, double y2, double yTexto, const std::string& texto, uint32_t fundo);

  ComandosGrafico& j_;
  QFrame* fraBook_;
  QLabel* aviso_;  // the window's notice in the panel
  ServicoAcoes& acoes_;
  QLabel* picBOOK_ = nullptr;
  QLabel* lblClick_ = nullptr;        // the click ladder's order preview
  QFrame* linClick_[2] = {nullptr, nullptr};
  QFrame* iSeta_ = nullptr;           // the pressure marker over the price pane
  void PoeSetaPressao(int estado);
  QWidget* picBookAba_ = nullptr;
  QTimer* TimerBookAba_ = nullptr;
  std::string tagAba_ = "1";          // the selected tab
  std::string tagTimerBookAba_ = "0"; // hover stamp; "0": no pointer over the strip
  int PosX = 0, PosY = 0;
  QImage imagem_;
  QImage imagemLivro_;        // what the book painters last showed
  bool livroPintado_ = false; // picBOOK shows the book (not the notice)
  QTimer* Timer1_ = nullptr;
  QTimer* TimerBook_ = nullptr;
  QTimer* TimerBookOculto_ = nullptr;
  std::string tagHost_;  // "" or "2": the host the next request goes to is the other one
  std::string hostPedido_;        // the host of the request in flight, as asked
  bool hostConfigurado_ = false;  // and whether its setting named it
  std::string avisoHost_[2];      // why host 1 / 2 gave no book, until it answers
  std::string bookDados_, emPeDados_;
  bool quedaEmCurso_ = false;
  // A host that failed is asked again after a doubling wait (up to 30 s),
  // back to the pace once it answers.
  RecuoReconexao recuoBook_{500}, recuo10_{1000};  // the session drop (its message and login) under way
  std::unique_ptr<Ouvinte> ouvinteBook_, ouvinte10_;
  std::unique_ptr<ClienteHttpBruto> WinsockBook_, Winsock10_;
};

class FabricaLivroQt : public FabricaLivroJanela {
 public:
  explicit FabricaLivroQt(ServicoAcoes& acoes) : acoes_(acoes) {}
  std::unique_ptr<LivroJanela> Cria(ComandosGrafico& janela, QFrame* fraBook, QLabel* aviso) override;

 private:
  ServicoAcoes& acoes_;
};

}  // namespace qv
